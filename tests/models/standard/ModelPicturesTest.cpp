/*
 * Checks the numbered model pictures from several sides: the tables that assign the numbers,
 * loading from a Pictures folder, lookup by image id, the drawing of flat, folded and legend
 * pictures, and the dialog boxes that show them. Drawn pictures are judged by size, by counts of
 * exact colours and by comparison with each other, not against stored images. The id lookup
 * depends on the VELTRANO_HOME variable and on a process-wide cache, so the test that uses it sets
 * both through ProgramHome. The last test instead reads the files beside the test executable and
 * therefore needs a finished build.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "doc/Colours.h"
#include "doc/Document.h"
#include "models/standard/EcmaDlg.h"
#include "models/standard/EcmaEnabling.h"
#include "models/standard/FefcoDlg.h"
#include "models/standard/FefcoEnabling.h"
#include "models/standard/ModelPictures.h"
#include "platform/gfx/ImageCanvas.h"
#include "platform/io/Path.h"
#include "tests/platform/io/TempDir.h"

namespace ms = models::standard;
namespace gfx = platform::gfx;
using platform::io::testing::TempDir;

namespace {

// Counts exact matches only: a pixel blended with its neighbour's colour is left out, which is one
// reason why the tests on drawn lines and letters use lower bounds. Colour 0 counts the untouched
// ground.
int CountColour(const gfx::Image& img, platform::Color c) {
    int n = 0;
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x)
            if (img.GetPixel(x, y) == c) ++n;
    return n;
}

// Puts the line straight into the layer's array, which takes ownership. It goes through no view or
// command, so the tests can also place coordinates such as NaN.
void AddLine(doc::CVeltranoDoc& d, int layer, int kind, double x1, double y1, double x2,
             double y2) {
    d.Layer(layer)->m_aLines.Add(std::make_unique<doc::CLinia>(kind, x1, y1, x2, y2));
}

// Points VELTRANO_HOME at a folder for one test and forgets the kept pictures around it.
class ProgramHome {
  public:
    explicit ProgramHome(const std::string& native) {
        // The value is copied at once, because the setenv below may invalidate the pointer that
        // getenv returned.
        if (const char* old = std::getenv("VELTRANO_HOME")) old_ = old;
        ::setenv("VELTRANO_HOME", native.c_str(), 1);
        // Cleared after the variable is set, so the next lookup has to go to the new folder.
        ms::ClearModelPictureCache();
    }
    ~ProgramHome() {
        if (old_)
            ::setenv("VELTRANO_HOME", old_->c_str(), 1);
        else
            ::unsetenv("VELTRANO_HOME");
        // Cleared again once the old value is back; otherwise pictures read from a temporary
        // folder would still be served to later tests in this process.
        ms::ClearModelPictureCache();
    }

  private:
    // Empty when the variable was not set at all, which differs from set to an empty text: the
    // first case is undone with unsetenv, the second with setenv.
    std::optional<std::string> old_;
};

constexpr platform::Color kWhite = platform::Rgb(0xFF, 0xFF, 0xFF);

}  // namespace

TEST(ModelPictures, FileNamesAndNumbers) {
    EXPECT_EQ(ms::ModelPictureFile(145), "Pictures\\145.png");
    const auto numbers = ms::ModelPictureNumbers();
    // A set drops repeats and sorts, so the comparison below demands that the list is ascending,
    // has no duplicates, includes the start picture and holds nothing beyond the two tables.
    std::set<int> expected{ms::kStartPicture};
    for (auto table : {ms::FefcoPictureRows(), ms::EcmaPictureRows()})
        for (const auto& r : table) expected.insert(r.Flat), expected.insert(r.Folded);
    EXPECT_EQ(std::vector<int>(expected.begin(), expected.end()), numbers);
    // No number serves as a flat picture in one place and a folded one in another.
    std::set<int> flat, folded;
    for (auto table : {ms::FefcoPictureRows(), ms::EcmaPictureRows()})
        for (const auto& r : table) flat.insert(r.Flat), folded.insert(r.Folded);
    // A number may recur within one column, since several models can share a picture; only a
    // number found in both columns fails.
    for (int n : flat) EXPECT_EQ(folded.count(n), 0u) << n;
    EXPECT_EQ(flat.count(ms::kStartPicture) + folded.count(ms::kStartPicture), 0u);

    // Mode 0 picks the flat number and mode 1 the folded one; another mode, here 2, gives 0, which
    // stands for no picture.
    EXPECT_EQ(ms::PictureForViewMode({"x", 5, 6}, 0), 5);
    EXPECT_EQ(ms::PictureForViewMode({"x", 5, 6}, 1), 6);
    EXPECT_EQ(ms::PictureForViewMode({"x", 5, 6}, 2), 0);
}

TEST(ModelPictures, EmptyFrame) {
    const gfx::Image img = ms::EmptyModelPicture();
    ASSERT_EQ(img.Width(), 200);
    ASSERT_EQ(img.Height(), 200);
    const platform::Color frame = img.GetPixel(0, 0);
    EXPECT_NE(frame, 0u);
    for (auto [x, y] : {std::pair{199, 0}, {0, 199}, {199, 199}, {100, 0}, {0, 100}})
        EXPECT_EQ(img.GetPixel(x, y), frame);
    // 198 * 198 = 39204 of the 40000 pixels are ground, which leaves 796 for the frame: exactly a
    // border one pixel wide.
    EXPECT_EQ(CountColour(img, 0), 198 * 198);
}

TEST(ModelPictures, LoadsAPictureFileAndReportsAMissingOrDamagedOne) {
    TempDir dir;
    std::filesystem::create_directories(dir.Native("Pictures"));
    gfx::Image img(200, 200, 24);
    // Three different channel values at an off-diagonal place, plus the last pixel of the image:
    // swapped channels, swapped axes or a cut edge would break the comparison with the loaded
    // picture.
    img.SetPixel(3, 4, platform::Rgb(10, 200, 30));
    img.SetPixel(199, 199, kWhite);
    ASSERT_TRUE(gfx::ImageCanvas(img).WritePng(dir.Native("Pictures/145.png")));
    dir.Write("Pictures/146.png", "not a picture");

    // The loader gets the folder in Windows form with its closing backslash, although the files
    // above were written through native paths.
    const std::string folder = dir.Win() + "\\";
    const auto loaded = ms::LoadModelPicture(folder, 145);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->BitsPerPixel(), 24);
    EXPECT_EQ(*loaded, img);

    // 146 exists but is no PNG, 147 was never written. Both must come back without a value and
    // with an error that names the file.
    for (int number : {146, 147}) {
        std::string error;
        EXPECT_FALSE(ms::LoadModelPicture(folder, number, &error).has_value()) << number;
        EXPECT_NE(error.find(std::to_string(number) + ".png"), std::string::npos) << error;
    }
}

TEST(ModelPictures, ImagesByIdFromTheProgramFolder) {
    TempDir dir;
    std::filesystem::create_directories(dir.Native("Pictures"));
    gfx::Image img(200, 200, 24);
    img.Fill(platform::Rgb(0, 0, 255));
    ASSERT_TRUE(gfx::ImageCanvas(img).WritePng(dir.Native("Pictures/323.png")));
    // Declared after dir and so destroyed before it: the variable stops pointing at the temporary
    // folder before that folder's own object goes.
    ProgramHome home(dir.Native());

    // An image id is the picture number plus 100000, so 323 becomes 100323. Number 0 stays 0 and
    // does not turn into the id 100000.
    EXPECT_EQ(ms::ModelPictureImageId(323), 100323);
    EXPECT_EQ(ms::ModelPictureImageId(0), 0);
    const gfx::Image* shown = ms::ModelPictureImage(ms::ModelPictureImageId(323));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(*shown, img);
    // Compares pointers, not pixels: a second lookup must return the same kept object.
    EXPECT_EQ(ms::ModelPictureImage(ms::ModelPictureImageId(323)), shown);  // kept, not reloaded

    // 145 is a listed number without a file in this folder. The lookup answers with the empty
    // frame, so a caller gets null only for an id that names no picture.
    const gfx::Image* missing = ms::ModelPictureImage(ms::ModelPictureImageId(145));
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(*missing, ms::EmptyModelPicture());
    const gfx::Image* start = ms::ModelPictureImage(ms::ModelPictureImageId(ms::kStartPicture));
    ASSERT_NE(start, nullptr);
    // The start picture has no file here either, but it comes back wholly black, 40000 pixels of
    // colour 0, and without the frame.
    EXPECT_EQ(CountColour(*start, 0), 200 * 200);

    const gfx::Image* legend =
        ms::ModelPictureImage(ms::ModelPictureImageId(ms::kEcmaLegendPicture));
    ASSERT_NE(legend, nullptr);
    EXPECT_EQ(*legend, ms::EmptyPictureFor(ms::kEcmaLegendPicture));
    EXPECT_EQ(legend->Width(), 646);

    // 139 and 468 lack the offset, 100000 would be picture 0 and 200000 picture 100000; together
    // with 0 and a negative id they must all give null.
    for (int id : {0, 139, 468, 100000, 200000, -5})
        EXPECT_EQ(ms::ModelPictureImage(id), nullptr) << id;
}

TEST(ModelPictures, Legends) {
    EXPECT_EQ(ms::LegendAbbreviations(ms::kFefcoLegendPicture),
              (std::vector<std::string>{"TFH", "SC", "DH", "GF", "SE", "SW", "TC", "DLCB", "MFA",
                                        "BEA", "O", "LLL", "LLW"}));
    EXPECT_EQ(ms::LegendAbbreviations(ms::kEcmaLegendPicture).size(), 12u);
    EXPECT_TRUE(ms::LegendAbbreviations(145).empty());
    const auto numbers = ms::ModelPictureNumbers();
    for (int legend : {ms::kFefcoLegendPicture, ms::kEcmaLegendPicture}) {
        // The legends stay out of the number list because they are 646 wide: the shipping test
        // below expects 200 x 200 from each listed picture and checks the legends on their own.
        EXPECT_EQ(std::count(numbers.begin(), numbers.end(), legend), 0) << legend;
        const gfx::Image img = ms::RenderLegendPicture(legend);
        ASSERT_EQ(img.Width(), 646);
        ASSERT_EQ(img.Height(), 200);
        EXPECT_GT(CountColour(img, doc::GetLineKindColor(1)), 1000);
        EXPECT_GT(CountColour(img, doc::GetLineKindColor(2)), 300);
        EXPECT_GT(CountColour(img, kWhite), 300);  // measures and abbreviations
        const gfx::Image frame = ms::EmptyPictureFor(legend);
        EXPECT_EQ(frame.Width(), 646);
        EXPECT_EQ(frame.Height(), 200);
    }
    EXPECT_EQ(ms::EmptyPictureFor(145), ms::EmptyModelPicture());
    // The legend renderer answers a number that is no legend with the wide FEFCO frame, whereas
    // EmptyPictureFor gives the square frame for the same number.
    EXPECT_EQ(ms::RenderLegendPicture(145), ms::EmptyPictureFor(ms::kFefcoLegendPicture));
}

TEST(ModelPictures, FlatPictureOfASample) {
    doc::CVeltranoDoc d;
    // A 300 x 150 body with its two creases across, a line of another layer and a
    // construction line far away that must not shrink the drawing.
    AddLine(d, 0, 1, 0, 0, 300, 0);
    AddLine(d, 0, 1, 300, 0, 300, 150);
    AddLine(d, 0, 1, 300, 150, 0, 150);
    AddLine(d, 0, 1, 0, 150, 0, 0);
    // One crease as long as the third size passed below, 150, and one as long as the first, 300.
    // These equal lengths are what earns them their letters.
    AddLine(d, 0, 2, 100, 0, 100, 150);
    AddLine(d, 0, 2, 0, 75, 300, 75);
    AddLine(d, 0, 2000, -5000, 0, 5000, 0);
    // A line with a NaN end must be kept out of the extents; otherwise no usable scale or centre
    // could be worked out and the edge checks below would fail.
    AddLine(d, 0, 1, std::numeric_limits<double>::quiet_NaN(), 0, 10, 10);
    // If layer 3 counted, its reach of 9000 would squeeze the 300 wide body to about a thirtieth
    // of the picture.
    AddLine(d, 3, 1, 0, 0, 9000, 9000);

    const gfx::Image img = ms::RenderFlatModelPicture(d, 300, 200, 150);
    ASSERT_EQ(img.Width(), 200);
    ASSERT_EQ(img.Height(), 200);
    const platform::Color knife = doc::GetLineKindColor(1), crease = doc::GetLineKindColor(2);
    // The body fills the width: the knife frame runs from near the left to near the right edge.
    int left = 200, right = -1, top = 200, bottom = -1;
    // Finds the bounding box of the knife colour. The start values lie outside the picture, so a
    // picture without a single knife pixel fails the checks on left and right.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            if (img.GetPixel(x, y) == knife) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    EXPECT_LE(left, 8);
    EXPECT_GE(right, 191);
    // Rows run from 0 to 199, so their middle is 99.5.
    EXPECT_NEAR((top + bottom) / 2.0, 99.5, 2);  // centred
    // A 300 x 150 body must keep its 2 : 1 ratio: with left at 8 and right at 191 the width is
    // 183, and the height has to be within 3 of 91.5.
    EXPECT_NEAR(bottom - top, (right - left) / 2.0, 3);
    EXPECT_GT(CountColour(img, crease), 100);
    // Letters "L" and "H" beside the creases of those lengths; no crease is 200 long.
    EXPECT_GT(CountColour(img, kWhite), 20);
    EXPECT_EQ(img.GetPixel(0, 0), 0u);  // black ground

    // Without the creases there is nothing to letter.
    doc::CVeltranoDoc plain;
    // These knife lines are as long as the first and third sizes too, yet get no letter: the right
    // length counts only on a crease.
    AddLine(plain, 0, 1, 0, 0, 300, 0);
    AddLine(plain, 0, 1, 0, 0, 0, 150);
    EXPECT_EQ(CountColour(ms::RenderFlatModelPicture(plain, 300, 200, 150), kWhite), 0);
}

TEST(ModelPictures, FlatPictureOfNothingIsTheEmptyFrame) {
    doc::CVeltranoDoc d;
    EXPECT_EQ(ms::RenderFlatModelPicture(d, 300, 200, 150), ms::EmptyModelPicture());
    // Neither kind may count as something to draw. A document that holds nothing else has no
    // extents to scale by, and the renderer falls back to the frame, as it does for no lines at
    // all.
    AddLine(d, 0, 2000, 0, 0, 10, 10);    // construction lines only
    AddLine(d, 0, 999989, 0, 0, 10, 10);  // a marker
    EXPECT_EQ(ms::RenderFlatModelPicture(d, 300, 200, 150), ms::EmptyModelPicture());

    // A lid alone is drawn.
    AddLine(d, 1, 1, 0, 0, 100, 0);
    // The line is only 100 units long but must give over 150 knife pixels, so it is scaled up to
    // the picture even though its extent has no height.
    EXPECT_GT(CountColour(ms::RenderFlatModelPicture(d, 300, 200, 150), doc::GetLineKindColor(1)),
              150);
}

TEST(ModelPictures, FoldedShapesOfTheFamilies) {
    using S = ms::FoldedShape;
    const std::pair<const char*, S> cases[] = {
        {"FEFCO 0110", S::Sheet},
        {"FEFCO 0200", S::OpenTray},
        {"FEFCO 0201", S::SlottedBox},
        {"FEFCO 0201 2pcs", S::SlottedBox},
        {"FEFCO 0310", S::Telescope},
        {"FEFCO 0403", S::ClosedBox},
        {"FEFCO 0422", S::OpenTray},
        {"FEFCO 0427", S::HingedLid},
        {"FEFCO 0501", S::Slide},
        {"FEFCO 0700 Display01", S::Display},
        {"FEFCO 0711", S::ClosedBox},
        {"FEFCO 0931 v2", S::Partitions},
        {"FEFCO 0902", S::Sheet},
        {"FEFCO 0910", S::Sleeve},
        {"ECMA A20.20.01.01 AeroplaneTuckEnd", S::TuckEndCarton},
        {"ECMA A20.21.01.01 v4 Stand", S::Display},
        {"ECMA A55.20.01.01 CarrierSnapLockBase", S::Carrier},
        {"ECMA A60.01.00.00 OpenEndCrashLockBase", S::OpenTray},
        {"ECMA A01.01.00.00", S::Sleeve},
        {"ECMA A55.70.01.00", S::Sleeve},
        {"ECMA B10.02.00.00 SelfLockingTray", S::OpenTray},
        {"ECMA B10.02.00.00 bottom+lid", S::Telescope},
        {"ECMA B11.22.00.50 FourCornerHingedLid A", S::HingedLid},
        {"ECMA C10.40.55.20", S::Hexagonal},
        {"ECMA C20.20.55.01", S::Octagonal},
        {"ECMA E10.21.00.00 Non glued wrap", S::Sleeve},
        {"ECMA F70.01.00.00 Pillow Pack", S::Pillow},
        {"", S::ClosedBox},
    };
    // Both sides are cast to int so that a failure prints plain numbers beside the model name.
    for (const auto& [name, shape] : cases)
        EXPECT_EQ(static_cast<int>(ms::FoldedShapeOf(name)), static_cast<int>(shape)) << name;
}

// Every folded picture is a shaded sketch: black corners, the board's shades in the middle,
// lit and shadowed faces, and a picture of its own for each shape.
TEST(ModelPictures, FoldedPicturesAreShadedSketches) {
    std::vector<gfx::Image> seen;
    // Relies on Carrier being the last enumerator and on the values running without gaps from 0. A
    // shape added after Carrier would not be tested until this bound is moved.
    for (int shape = 0; shape <= static_cast<int>(ms::FoldedShape::Carrier); ++shape) {
        SCOPED_TRACE(shape);
        for (bool corrugated : {true, false}) {
            const gfx::Image img =
                ms::RenderFoldedModelPicture(static_cast<ms::FoldedShape>(shape), corrugated);
            ASSERT_EQ(img.Width(), 200);
            ASSERT_EQ(img.Height(), 200);
            EXPECT_EQ(img.GetPixel(0, 0), 0u);
            EXPECT_EQ(img.GetPixel(199, 199), 0u);
            std::set<platform::Color> colours;
            int board = 0;
            for (int y = 0; y < 200; ++y)
                for (int x = 0; x < 200; ++x) {
                    const platform::Color c = img.GetPixel(x, y);
                    colours.insert(c);
                    if (c != 0) ++board;
                }
            // At least an eighth of the area, more than 5000 of 40000 pixels, must differ from the
            // ground.
            EXPECT_GT(board, 200 * 200 / 8);  // fills a fair part of the picture
            EXPECT_GE(colours.size(), 4u);    // ground, edges and at least two shades
            // The list spans both loops, so the corrugated and the plain version of one shape must
            // differ from each other as well as from the other shapes.
            EXPECT_EQ(std::count(seen.begin(), seen.end(), img), 0);
            seen.push_back(img);
        }
    }
}

// The picture box takes the size of its 200 x 200 pictures and overlaps no other control, the
// view buttons below it least of all.
TEST(ModelPictures, ThePictureBoxesLeaveTheOtherControlsClear) {
    // Kept as a local because the cases below hold a pointer to the template reached through it.
    const ms::CEcmaDlg ecma;
    struct Case {
        const platform::res::DialogTemplate* tmpl;
        int picture, view2D;
    } cases[] = {
        {&ms::FefcoDialogTemplate(), ms::fefcodlg::kPicture, ms::fefcodlg::kView2D},
        {&ecma.Template(), ms::CEcmaDlg::kPicture, ms::CEcmaDlg::kView2D},
    };
    using platform::res::DluToPixelX;
    using platform::res::DluToPixelY;
    // Converts both corners, not position and size, so that controls sharing an edge in dialog
    // units also share it in pixels. Rounding can then shift the width by one, hence the 199 to
    // 201 allowed below.
    auto pixels = [](const platform::res::ControlTemplate& c) {
        return platform::IRect{DluToPixelX(c.x), DluToPixelY(c.y), DluToPixelX(c.x + c.cx),
                               DluToPixelY(c.y + c.cy)};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tmpl->id);
        const auto& controls = c.tmpl->controls;
        auto pic = std::find_if(controls.begin(), controls.end(),
                                [&](const auto& t) { return t.id == c.picture; });
        ASSERT_NE(pic, controls.end());
        const platform::IRect box = pixels(*pic);
        EXPECT_GE(box.Width(), 199);
        EXPECT_LE(box.Width(), 201);
        EXPECT_EQ(box.Height(), 200);
        bool sawButton = false;
        for (const auto& other : controls) {
            // Skips the picture by address and not by id, so another control that happened to have
            // the same id would still be checked.
            if (&other == &*pic) continue;
            const platform::IRect r = pixels(other);
            // Strict comparisons: controls that only touch along an edge do not overlap.
            const bool overlaps = r.left < box.right && box.left < r.right && r.top < box.bottom &&
                                  box.top < r.bottom;
            EXPECT_FALSE(overlaps) << "control " << other.id;
            sawButton |= other.id == c.view2D;
        }
        // Proves that the loop really met the 2D view button; without it the overlap check could
        // pass simply because the button was absent.
        EXPECT_TRUE(sawButton);
    }
}

// The build draws every picture into the program folder beside the programs.
TEST(ModelPictures, TheBuildShipsEveryPicture) {
    // The pictures are looked for beside the running test program, so this fails when the build
    // has not yet drawn them there.
    const std::filesystem::path exe(platform::io::ExecutablePath());
    ASSERT_FALSE(exe.empty());
    const std::string folder = platform::io::FromNativePath(exe.parent_path().string()) + "\\";
    for (int number : ms::ModelPictureNumbers()) {
        std::string error;
        const auto img = ms::LoadModelPicture(folder, number, &error);
        ASSERT_TRUE(img.has_value()) << error;
        EXPECT_EQ(img->Width(), 200) << number;
        EXPECT_EQ(img->Height(), 200) << number;
    }
    // The folded pictures are drawn, none of them an empty frame.
    for (auto rows : {ms::FefcoPictureRows(), ms::EcmaPictureRows()})
        for (const ms::ModelPictureRow& row : rows) {
            const auto img = ms::LoadModelPicture(folder, row.Folded);
            ASSERT_TRUE(img.has_value()) << row.Folded;
            // The size checks above would accept an empty frame, since it is 200 x 200 as well, so
            // each folded picture is compared with the frame itself.
            EXPECT_FALSE(*img == ms::EmptyModelPicture()) << row.Code;
        }
    for (int legend : {ms::kFefcoLegendPicture, ms::kEcmaLegendPicture}) {
        std::string error;
        const auto img = ms::LoadModelPicture(folder, legend, &error);
        ASSERT_TRUE(img.has_value()) << error;
        // The shipped file must match what the renderer draws now, pixel for pixel: a change to
        // the legend drawing needs the pictures built again.
        EXPECT_EQ(*img, ms::RenderLegendPicture(legend));
    }
}
