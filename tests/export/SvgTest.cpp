/*
 * Builds small documents in memory, exports one layer of each with ExportSvg and checks the SVG
 * text and the picture list that come back. Elements cuts the text into lines through Lines, so
 * the checks count on CR LF line ends and on each element opening its own line. The expected
 * coordinates share one frame: the layer's box with a margin of 8 on each side, y turned to grow
 * downwards and angles negated. The line-kind colour source is state outside the documents, so the
 * test that installs tables also puts the default back.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "doc/Colours.h"
#include "export/Svg.h"
#include "platform/text/Utf8.h"
#include "tests/export/Support.h"

using namespace exporting;
using exporttest::Lines;
using exporttest::TestDoc;

namespace {

// Keeps file order, which the tests index by. The space after the tag makes the match a whole
// name, and closing tags such as </svg> never match.
std::vector<std::string> Elements(const std::string& text, const std::string& tag) {
    std::vector<std::string> out;
    for (const std::string& l : Lines(text))
        if (l.rfind("<" + tag + " ", 0) == 0) out.push_back(l);
    return out;
}

}  // namespace

// The box of 100 x 50 plus 8 on each side gives 116 x 66. With y flipped, the line's start at y 0
// lands on 66 - 8 = 58 and its end at y 50 on 8.
TEST(Svg, DocumentFrameAndUnits) {
    TestDoc t;
    t.d.AddLine(1, 0, 0, 100, 50);
    struct Case {
        int unit;
        const char* size;
        const char* stroke;
    };
    for (const Case& c :
         {Case{0, "116.00mm", "0.5"}, Case{1, "116.00pt", "1.5"}, Case{2, "116.00px", "2px"}}) {
        ExportSettings s;
        s.svgUnit = c.unit;
        const auto lines = Lines(ExportSvg(t.d, 0, s).text);
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[0], "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
        // The number in c.size is six characters long, so c.size + 6 points at the unit after it:
        // "116.00mm" yields "mm" for the height.
        EXPECT_EQ(lines[1], std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" "
                                        "xml:space=\"preserve\" width=\"") +
                                c.size + "\" height=\"66.00" + (c.size + 6) +
                                "\" viewBox=\"0 0 116.00 66.00\">");
        // Coordinates stay millimetres in every unit.
        EXPECT_EQ(lines[2], std::string("<line x1=\"8.0000\" y1=\"58.0000\" x2=\"108.0000\" "
                                        "y2=\"8.0000\" stroke-width=\"") +
                                c.stroke + "\" stroke=\"#" + doc::GetLineKindColorHex(1) +
                                "\" stroke-linecap=\"round\"/>");
        EXPECT_EQ(lines[3], "</svg>");
    }
    // With nothing drawn the box has no extent and only the margins remain, 8 + 8 = 16 each way.
    TestDoc empty;
    EXPECT_NE(ExportSvg(empty.d, 0, {}).text.find("viewBox=\"0 0 16.00 16.00\""),
              std::string::npos);
}

// Each file takes the colour tables installed when it is written, for every element of a kind,
// whatever the kind's number; a kind without an export colour is black.
TEST(Svg, ColoursFollowTheTablesFileByFile) {
    TestDoc t;
    t.d.AddLine(1, 0, 0, 10, 0);
    t.d.AddArc(1, 0, 0, 5, 0, 90);
    t.d.AddArc(22, 0, 0, 8, 0, 90);
    t.d.AddText(2000, 0, 5, 0, 3, 0, 9, "x");
    // Exports afresh on each call, so it sees the tables installed at that moment. Strokes are
    // gathered before fills, and sorting makes the lists comparable whatever the order of the
    // elements.
    const auto colours = [&] {
        std::vector<std::string> out;
        const std::string text = ExportSvg(t.d, 0, {}).text;
        for (const char* attribute : {"stroke=\"#", "fill=\"#"})
            for (std::size_t at = text.find(attribute); at != std::string::npos;
                 at = text.find(attribute, at + 1))
                out.push_back(text.substr(at + std::string(attribute).size(), 6));
        std::sort(out.begin(), out.end());
        return out;
    };
    doc::LineKindColourTables tables = doc::LineKindColourTables::Defaults();
    tables.exportTable[0] = platform::Rgb(0x12, 0x34, 0x56);
    tables.exportTable[10] = platform::Rgb(0xAB, 0xCD, 0xEF);
    const auto defaults = colours();
    // The tables are a local handed over by address. The source goes back to null before the first
    // check, so no failing check can leave the test with it still set.
    doc::SetLineKindColourSource(&tables);
    const auto installed = colours();
    doc::SetLineKindColourSource(nullptr);
    EXPECT_EQ(defaults, (std::vector<std::string>{"000000", "00c000", "00c000", "c0c0c0"}));
    // Slot 0 serves kind 1, so both its line and its arc change from 00c000 to 123456. Slot 10
    // recolours one of the other two elements, and the black one stays black.
    EXPECT_EQ(installed, (std::vector<std::string>{"000000", "123456", "123456", "abcdef"}));
    EXPECT_EQ(colours(), defaults);
}

TEST(Svg, ArcForms) {
    struct Case {
        double start, end;
        const char* form;
    };
    // The first digit is SVG's large-arc flag, set only above a half turn: 300 to 60 passes
    // through 0 and sweeps 120, 10 to 200 sweeps 190, and exactly 180 stays at 0. A full turn has
    // coinciding ends, which a single arc command cannot draw, so a circle is expected.
    const Case cases[] = {
        {300, 60, "0 0 "}, {10, 200, "1 0 "}, {0, 180, "0 0 "}, {0, 360, "circle"}};
    for (const Case& c : cases) {
        TestDoc t;
        t.d.AddArc(2, 0, 0, 10, c.start, c.end);
        const std::string text = ExportSvg(t.d, 0, {}).text;
        if (std::string(c.form) == "circle") {
            EXPECT_EQ(Elements(text, "circle").size(), 1u);
            continue;
        }
        const auto paths = Elements(text, "path");
        ASSERT_EQ(paths.size(), 1u) << c.start;
        EXPECT_NE(paths[0].find(std::string(" A10.0000,10.0000 0 ") + c.form), std::string::npos)
            << paths[0];
    }
}

// Texts keep commas and semicolons, are escaped for XML and written in UTF-8; an angle of 0
// is written 0.0000, never -0.0000.
TEST(Svg, TextsAndEscaping) {
    TestDoc t;
    // The ampersand arrives through the $CustName$ field, so the escaping has to come after the
    // substitution.
    t.d.m_strCustomer = "Kowalski & Syn";
    t.d.AddText(20, 10, 20, 0, 5, 0, 9, "Zażółć; 1,5 mm <\"$CustName$\">");
    t.d.AddText(20, 10, 20, 0, 5, 0, 3, "a");
    const auto texts = Elements(ExportSvg(t.d, 0, {}).text, "text");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NE(texts[0].find("rotate(0.0000,"), std::string::npos) << texts[0];
    EXPECT_NE(texts[0].find("text-anchor=\"middle\""), std::string::npos);
    EXPECT_NE(texts[0].find(">Zażółć; 1,5 mm &lt;&quot;Kowalski &amp; Syn&quot;&gt;</text>"),
              std::string::npos)
        << texts[0];
    EXPECT_TRUE(platform::text::IsValidUtf8(texts[0]));
    EXPECT_NE(texts[1].find("text-anchor=\"start\""), std::string::npos);
}

TEST(Svg, DimensionFromRightToLeft) {
    TestDoc t;
    // Drawn from x 100 back to 0, the line has a box of no height and lies at page y 8; the value
    // two below it is at 10.
    t.d.AddDimension(20, 100, 0, 0, 0);
    const std::string text = ExportSvg(t.d, 0, {}).text;
    ASSERT_EQ(Elements(text, "polygon").size(), 2u);
    const auto value = Elements(text, "text");
    ASSERT_EQ(value.size(), 1u);
    // Upside down, two units below the line (y grows downwards on the page).
    EXPECT_NE(value[0].find("rotate(-180.0000,"), std::string::npos) << value[0];
    EXPECT_NE(value[0].find(">100,00</text>"), std::string::npos);
    EXPECT_NE(value[0].find("y=\"10.0000\""), std::string::npos) << value[0];
}

TEST(Svg, KindsAndPlacedCopies) {
    TestDoc t;
    t.d.AddLine(11, 0, 0, 10, 0);
    t.d.AddLine(2000, 0, 0, 10, 0);
    t.d.AddLine(1, 0, 0, 10, 10);
    // Kinds 11 and 2000 lying directly on the layer yield no line element, whereas kind 11 inside
    // a placed block does, as the second half shows.
    EXPECT_EQ(Elements(ExportSvg(t.d, 0, {}).text, "line").size(), 1u);

    TestDoc f;
    f.d.AddBlock();
    f.d.GetBlock(0)->AddLine(1, 0, 0, 10, 0);
    f.d.GetBlock(0)->AddLine(11, 0, 0, 0, 5);
    f.d.AddFreeLayoutPlacement(0, 100, 50, 90, 0);
    f.d.m_nCurrentLayer = 5;
    f.d.AddLine(20, 90, 40, 110, 40);
    const auto lines = Elements(ExportSvg(f.d, 5, {}).text, "line");
    // The layer's own line comes first, then the block's two. Only the layer's own line sets the
    // box, so copies may fall outside the page: the block's first line, turned by 90, runs from
    // (100, 50) to (100, 60), giving x = 100 - 82 = 18 and y = 16 - (50 - 32) = -2, then -12.
    ASSERT_EQ(lines.size(), 3u);
    // The layer's box is 90..110 by 40..40: OX = -82, OY = -32, H = 16.
    EXPECT_NE(lines[1].find("x1=\"18.0000\" y1=\"-2.0000\" x2=\"18.0000\" y2=\"-12.0000\""),
              std::string::npos)
        << lines[1];
    EXPECT_NE(lines[2].find("stroke-width=\"0.5\""), std::string::npos);  // kind 11 in a copy
}

TEST(Svg, PicturesNameTheirBareFile) {
    TestDoc t;
    t.d.AddPicture(0, 0, 40, 30, 90, "C:\\obrazy\\logo & co.bmp");
    const SvgOutput out = ExportSvg(t.d, 0, {});
    ASSERT_EQ(out.pictures.size(), 1u);
    // The list holds the plain file name, while the href carries the same name escaped for XML.
    EXPECT_EQ(out.pictures[0].name, "logo & co.bmp");
    const auto images = Elements(out.text, "image");
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].rfind("<image href=\"logo &amp; co.bmp\"", 0), 0u) << images[0];
    EXPECT_NE(images[0].find("transform=\"rotate(-90.0000 "), std::string::npos);
    EXPECT_EQ(BareFileName("dir/sub/p.bmp"), "p.bmp");
}

// Pictures of one bare name from different folders are kept apart, in any case of the name;
// one picture shown twice is one file.
TEST(Svg, PicturesOfOneNameFromTwoFolders) {
    TestDoc t;
    t.d.AddPicture(0, 0, 40, 30, 0, "C:\\a\\logo.bmp");
    t.d.AddPicture(50, 0, 40, 30, 0, "C:\\b\\logo.bmp");
    t.d.AddPicture(0, 50, 40, 30, 0, "C:\\a\\logo.bmp");
    t.d.AddPicture(50, 50, 40, 30, 0, "/c/LOGO.bmp");
    t.d.AddPicture(50, 50, 40, 30, 0, "/d/logo_2.bmp");
    const SvgOutput out = ExportSvg(t.d, 0, {});
    std::vector<std::string> names;
    for (const SvgPicture& p : out.pictures) names.push_back(p.name);
    // The third picture repeats the first one's path and adds no entry. LOGO.bmp clashes with
    // logo.bmp, and its _2 form with the name already given out, so it takes _3. The last file's
    // real name equals that given-out name and gets a suffix of its own.
    EXPECT_EQ(names,
              (std::vector<std::string>{"logo.bmp", "logo_2.bmp", "LOGO_3.bmp", "logo_2_2.bmp"}));
    const auto images = Elements(out.text, "image");
    ASSERT_EQ(images.size(), 5u);
    EXPECT_EQ(images[1].rfind("<image href=\"logo_2.bmp\"", 0), 0u) << images[1];
    EXPECT_EQ(images[2].rfind("<image href=\"logo.bmp\"", 0), 0u) << images[2];
}
