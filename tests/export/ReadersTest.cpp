#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <sstream>

#include "doc/Rotate.h"
#include "export/ExportCommand.h"
#include "tests/export/Support.h"

// The files of each writer read by the independent tools of the trade: ezdxf for DXF, hp2xx
// for HPGL, xmllint and rsvg-convert for SVG, ghostscript for Illustrator. A check whose tool
// is not installed is skipped (the project's install script installs them all). The files and
// the pictures the tools render stay in export-artifacts/ to be looked at.

using namespace exporting;
using exporttest::Shell;
using exporttest::TestDoc;

namespace {

#define REQUIRE_TOOL(name)                                                         \
    do {                                                                           \
        if (!exporttest::HaveTool(name)) GTEST_SKIP() << name " is not installed"; \
    } while (0)

bool HaveEzdxf() {
    return Shell("/usr/bin/python3 -c 'import ezdxf'").status == 0;
}

std::string Script(const std::string& name) {
    return std::string(VELTRANO_SOURCE_DIR) + "/tests/export/" + name;
}

std::string Write(doc::CVeltranoDoc& d, int layer, ExportFormat f, const std::string& name,
                  const ExportSettings& s = {}) {
    const std::string path = exporttest::ArtifactFolder() + "/" + name;
    exporttest::WriteFile(path, RunWriter(f, d, layer, s, "fixture", ExportTextsFor(0)).text);
    return path;
}

// The box of a layer's lines, arcs and text positions, as a reader sees the entities.
// arcCircles: an arc counts with its whole circle, as the reader's summary takes it.
doc::LayerExtents RecordBox(const doc::CVeltranoDoc& d, int layer, bool withTexts,
                            bool skipConstruction, bool arcCircles) {
    doc::LayerExtents b;
    const doc::LayerGroup& g = *d.Layer(layer);
    for (const auto& l : g.m_aLines) {
        if (skipConstruction && l->kind == 2000) continue;
        b.Widen(l->x1, l->y1);
        b.Widen(l->x2, l->y2);
    }
    for (const auto& a : g.m_aArcs) {
        if (arcCircles) {
            b.Widen(a->cx - a->radius, a->cy - a->radius);
            b.Widen(a->cx + a->radius, a->cy + a->radius);
        } else {
            b.Widen(doc::LayerExtents{a->minX, a->minY, a->maxX, a->maxY});
        }
    }
    if (withTexts)
        for (const auto& t : g.m_aTexts)
            if (!t->text.empty()) b.Widen(t->x, t->y);
    return b;
}

std::vector<double> Numbers(const std::string& text, const std::string& after) {
    std::vector<double> out;
    std::size_t at = text.find(after);
    if (at == std::string::npos) return out;
    std::string rest = text.substr(at + after.size());
    for (char& c : rest)
        if (c == '(' || c == ')' || c == ',') c = ' ';
    std::istringstream in(rest);
    std::string word;
    while (in >> word && out.size() < 4) {
        try {
            out.push_back(std::stod(word));
        } catch (...) {
            if (!out.empty() && word != "...") break;
        }
    }
    return out;
}

struct Fixture {
    const char* name;
    std::function<void(doc::CVeltranoDoc&)> build;
    int layer;
};

const Fixture kFixtures[] = {
    {"fefco0201", exporttest::BuildFefco0201, 0},
    {"ecma", exporttest::BuildEcmaCarton, 0},
    {"everykind", exporttest::BuildEveryKind, 0},
    {"layout2", exporttest::BuildLayoutWithBlocks, 2},
    {"layout4", exporttest::BuildLayoutWithBlocks, 4},
};

// The fixture built into t on its layer, written as `format` to the artifacts.
std::string WriteFixture(TestDoc& t, const Fixture& f, ExportFormat format, const char* ending) {
    f.build(t.d);
    t.d.m_nCurrentLayer = f.layer;
    return Write(t.d, f.layer, format, std::string(f.name) + ending);
}

}  // namespace

TEST(IndependentReaders, EzdxfReadsEveryDxf) {
    if (!HaveEzdxf()) GTEST_SKIP() << "python3-ezdxf is not installed";
    for (const Fixture& f : kFixtures) {
        SCOPED_TRACE(f.name);
        TestDoc t;
        f.build(t.d);
        t.d.m_nCurrentLayer = f.layer;
        ExportSettings s;
        s.dxfTrueColor = true;
        const std::string path =
            Write(t.d, f.layer, ExportFormat::Dxf, std::string(f.name) + ".dxf", s);
        const auto r = Shell("/usr/bin/python3 " + Script("dxf_check.py") + " summary " + path);
        ASSERT_EQ(r.status, 0) << r.output;
        const doc::LayerGroup& g = *t.d.Layer(f.layer);
        int lines = 0, texts = 0;
        for (const auto& l : g.m_aLines) lines += l->kind != 2000;
        for (const auto& x : g.m_aTexts) texts += !x->text.empty();
        lines += g.m_aDimensions.GetSize();
        texts += g.m_aDimensions.GetSize();
        int circles = 0;
        for (const auto& a : g.m_aArcs) circles += a->startAngle == 0 && a->endAngle == 360;
        const auto count = [&](const char* type, int n) {
            if (n == 0) return;
            EXPECT_NE(r.output.find("\"" + std::string(type) + "\": " + std::to_string(n)),
                      std::string::npos)
                << type << " " << n << "\n"
                << r.output;
        };
        count("LINE", lines);
        count("ARC", g.m_aArcs.GetSize() - circles);
        count("CIRCLE", circles);
        count("TEXT", texts);
        EXPECT_NE(r.output.find("\"errors\": []"), std::string::npos) << r.output;
        if (std::string(f.name) == "everykind") {
            EXPECT_NE(r.output.find("Zażółć gęślą jaźń & <karton> \\\"A\\\"; 1,5 mm"),
                      std::string::npos)
                << r.output;
        }

        // Without dimension lines the points span exactly the records' box.
        s.dxfDimensions = false;
        const std::string bare =
            Write(t.d, f.layer, ExportFormat::Dxf, std::string(f.name) + "_nodims.dxf", s);
        const auto b = Shell("/usr/bin/python3 " + Script("dxf_check.py") + " summary " + bare);
        const doc::LayerExtents box = RecordBox(t.d, f.layer, true, true, true);
        const auto values = Numbers(b.output, "\"box\": [");
        ASSERT_EQ(values.size(), 4u) << b.output;
        EXPECT_NEAR(values[0], box.minX, 1e-6);
        EXPECT_NEAR(values[1], box.minY, 1e-6);
        EXPECT_NEAR(values[2], box.maxX, 1e-6);
        EXPECT_NEAR(values[3], box.maxY, 1e-6);
    }
}

// A layer of graver, wood and balancing knives alone is a die's drawing too: ezdxf reads every
// rule, and the file's points span the rules' box.
TEST(IndependentReaders, EzdxfReadsALayerOfGraverWoodAndBalancingKnives) {
    if (!HaveEzdxf()) GTEST_SKIP() << "python3-ezdxf is not installed";
    TestDoc t;
    t.d.AddLine(doc::kind::Graver, 10, 20, 110, 20);
    t.d.AddLine(doc::kind::Wood, 10, 20, 10, 80);
    t.d.AddArc(doc::kind::BalancingKnife, 60, 50, 30, 0, 180);
    const std::string path = Write(t.d, 0, ExportFormat::Dxf, "rules.dxf");
    const auto r = Shell("/usr/bin/python3 " + Script("dxf_check.py") + " summary " + path);
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("\"LINE\": 2"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("\"ARC\": 1"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("\"errors\": []"), std::string::npos) << r.output;
    const auto values = Numbers(r.output, "\"box\": [");
    ASSERT_EQ(values.size(), 4u) << r.output;
    EXPECT_NEAR(values[0], 10, 1e-6);
    EXPECT_NEAR(values[1], 20, 1e-6);
    EXPECT_NEAR(values[2], 110, 1e-6);
    EXPECT_NEAR(values[3], 80, 1e-6);
}

// Read as a damaged file is read and audited, every entity keeps its own handle, so none is
// dropped; the texts decode by the file's own code page, and a text of several lines arrives
// as one TEXT per line.
TEST(IndependentReaders, EzdxfRecoverKeepsEveryEntity) {
    if (!HaveEzdxf()) GTEST_SKIP() << "python3-ezdxf is not installed";
    TestDoc t;
    exporttest::BuildEveryKind(t.d);
    t.d.m_strDescription = "line one\r\nline two";
    t.d.AddText(20, 10, 260, 0, 5, 0, 0, "$ProjDescript$");
    const std::string path = Write(t.d, 0, ExportFormat::Dxf, "recover.dxf");
    const auto r = Shell("/usr/bin/python3 " + Script("dxf_check.py") + " recover " + path);
    ASSERT_EQ(r.status, 0) << r.output;
    const doc::LayerGroup& g = *t.d.Layer(0);
    int lines = g.m_aDimensions.GetSize();
    for (const auto& l : g.m_aLines) lines += l->kind != 2000;
    EXPECT_NE(r.output.find("\"LINE\": " + std::to_string(lines)), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("\"TEXT\": 6"), std::string::npos) << r.output;  // 2 + 2 + 2 lines
    EXPECT_NE(r.output.find("\"unique\": true"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("\"line one\", \"line two\""), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Zażółć gęślą jaźń"), std::string::npos) << r.output;

    TestDoc layout;
    exporttest::BuildLayoutWithBlocks(layout.d);
    ExportSettings blocks;
    blocks.dxfBlocks = true;
    const std::string lid = Write(layout.d, 4, ExportFormat::Dxf, "recover_blocks.dxf", blocks);
    const auto b = Shell("/usr/bin/python3 " + Script("dxf_check.py") + " recover " + lid);
    ASSERT_EQ(b.status, 0) << b.output;
    EXPECT_NE(b.output.find("\"unique\": true"), std::string::npos) << b.output;
}

// Every insert of the block forms, exploded by the reader, lands where the flat export puts
// the same samples: layouts 2 and 4 and the free layout, at 0, 90, 180 and 270 degrees.
TEST(IndependentReaders, EzdxfInsertsEqualTheFlatExport) {
    if (!HaveEzdxf()) GTEST_SKIP() << "python3-ezdxf is not installed";
    TestDoc t;
    exporttest::BuildLayoutWithBlocks(t.d);
    t.d.Sheet(2)->choice = 0;  // the outline belongs to the block form only
    ExportSettings s;
    s.showBridges = true;
    s.dxfDimensions = false;
    ExportSettings blocks = s;
    blocks.dxfBlocks = true;

    // The free layout exploded by hand: each placed block turned and moved onto layer 0.
    TestDoc flat5;
    for (const auto& p : t.d.Layer(5)->m_aPlacements) {
        const doc::CBlock& b = *t.d.GetBlock(p->index);
        for (const auto& l : b.m_aLines) {
            doc::CLinia c(l->kind, l->x1 + p->x, l->y1 + p->y, l->x2 + p->x, l->y2 + p->y,
                          l->bridgeWidth, l->bridgeCount);
            doc::RotateLine(c, p->rotation, p->x, p->y);
            flat5.d.AddLineCopy(c);
        }
        for (const auto& a : b.m_aArcs) {
            doc::CLuk c(a->kind, a->cx + p->x, a->cy + p->y, a->radius, a->startAngle, a->endAngle,
                        a->bridgeWidth, a->bridgeCount);
            doc::RotateArc(c, p->rotation, p->x, p->y);
            flat5.d.AddArcCopy(c);
        }
        for (const auto& x : b.m_aTexts) {
            doc::CNapis c(x->kind, x->x + p->x, x->y + p->y, x->angle, x->height, x->fontType,
                          x->alignment, x->text);
            doc::RotateText(c, p->rotation, p->x, p->y);
            flat5.d.AddText(c.kind, c.x, c.y, c.angle, c.height, c.fontType, c.alignment, c.text);
        }
    }
    for (const auto& l : t.d.Layer(5)->m_aLines) flat5.d.AddLineCopy(*l);
    struct Pair {
        int layer;
        doc::CVeltranoDoc* flatDoc;
        int flatLayer;
    };
    for (const Pair& p : {Pair{2, &t.d, 2}, Pair{4, &t.d, 4}, Pair{5, &flat5.d, 0}}) {
        SCOPED_TRACE(p.layer);
        t.d.m_nCurrentLayer = p.layer;
        const std::string withBlocks = Write(t.d, p.layer, ExportFormat::Dxf,
                                             "blocks" + std::to_string(p.layer) + ".dxf", blocks);
        p.flatDoc->m_nCurrentLayer = p.flatLayer;
        const std::string exploded = Write(*p.flatDoc, p.flatLayer, ExportFormat::Dxf,
                                           "flat" + std::to_string(p.layer) + ".dxf", s);
        const auto r = Shell("/usr/bin/python3 " + Script("dxf_check.py") + " compare " +
                             withBlocks + " " + exploded);
        EXPECT_EQ(r.status, 0) << r.output;
        EXPECT_NE(r.output.find("differences 0"), std::string::npos) << r.output;
    }
}

TEST(IndependentReaders, Hp2xxConvertsEveryHpgl) {
    REQUIRE_TOOL("hp2xx");
    for (const Fixture& f : kFixtures) {
        SCOPED_TRACE(f.name);
        TestDoc t;
        const std::string path = WriteFixture(t, f, ExportFormat::Hpgl, ".hpg");
        // hp2xx keeps its file names in a short buffer: it is given them in its own folder.
        const std::filesystem::path file(path);
        const std::string name = file.filename().string();
        const auto r = Shell("cd '" + file.parent_path().string() + "' && hp2xx -m png -f " + name +
                             ".png " + name);
        ASSERT_EQ(r.status, 0) << r.output;
        const auto range = Numbers(r.output, "Coordinate range:");
        ASSERT_EQ(range.size(), 4u) << r.output;
        // Only die kinds are plotted; the die box's lower left is the origin, 40 units per mm.
        doc::LayerExtents box;
        const doc::LayerGroup& g = *t.d.Layer(f.layer);
        for (const auto& l : g.m_aLines)
            if (l->kind >= 1 && l->kind <= 6) {
                box.Widen(l->x1, l->y1);
                box.Widen(l->x2, l->y2);
            }
        for (const auto& a : g.m_aArcs)
            if (a->kind >= 1 && a->kind <= 6)
                box.Widen(doc::LayerExtents{a->minX, a->minY, a->maxX, a->maxY});
        const doc::LayerExtents die = *t.d.DieBox(f.layer);
        EXPECT_NEAR(range[0], (box.minX - die.minX) * 40, 2.0);
        EXPECT_NEAR(range[1], (box.minY - die.minY) * 40, 2.0);
        EXPECT_NEAR(range[2], (box.maxX - die.minX) * 40, 2.0);
        EXPECT_NEAR(range[3], (box.maxY - die.minY) * 40, 2.0);
    }
}

// The free layout's knives all come from the blocks it places: hp2xx plots them from the
// die box's lower left, and ghostscript finds the Illustrator file's drawing where the blocks
// lie once turned and moved onto the sheet.
TEST(IndependentReaders, Hp2xxAndGhostscriptDrawTheFreeLayoutsBlocks) {
    REQUIRE_TOOL("hp2xx");
    TestDoc t;
    exporttest::BuildLayoutWithBlocks(t.d);
    t.d.m_nCurrentLayer = 5;
    t.d.RecalcLayerExtents();
    TestDoc flat;
    for (const auto& p : t.d.Layer(5)->m_aPlacements) {
        const doc::CBlock& b = *t.d.GetBlock(p->index);
        for (const auto& l : b.m_aLines) {
            doc::CLinia c(l->kind, l->x1 + p->x, l->y1 + p->y, l->x2 + p->x, l->y2 + p->y);
            doc::RotateLine(c, p->rotation, p->x, p->y);
            flat.d.AddLineCopy(c);
        }
        for (const auto& a : b.m_aArcs) {
            doc::CLuk c(a->kind, a->cx + p->x, a->cy + p->y, a->radius, a->startAngle, a->endAngle);
            doc::RotateArc(c, p->rotation, p->x, p->y);
            flat.d.AddArcCopy(c);
        }
    }
    const doc::LayerExtents box = RecordBox(flat.d, 0, false, true, false);
    const doc::LayerExtents die = *t.d.DieBox(5);
    const std::filesystem::path file(Write(t.d, 5, ExportFormat::Hpgl, "layout5.hpg"));
    const std::string name = file.filename().string();
    const auto r = Shell("cd '" + file.parent_path().string() + "' && hp2xx -m png -f " + name +
                         ".png " + name);
    ASSERT_EQ(r.status, 0) << r.output;
    const auto range = Numbers(r.output, "Coordinate range:");
    ASSERT_EQ(range.size(), 4u) << r.output;
    EXPECT_NEAR(range[0], (box.minX - die.minX) * 40, 2.0);
    EXPECT_NEAR(range[1], (box.minY - die.minY) * 40, 2.0);
    EXPECT_NEAR(range[2], (box.maxX - die.minX) * 40, 2.0);
    EXPECT_NEAR(range[3], (box.maxY - die.minY) * 40, 2.0);

    if (!exporttest::HaveTool("gs")) GTEST_SKIP() << "gs is not installed";
    const std::string ai = Write(t.d, 5, ExportFormat::Illustrator, "layout5.ai");
    const auto g = Shell(
        "gs -q -dNOPAUSE -dBATCH -dSAFER -dDEVICEWIDTHPOINTS=20000 -dDEVICEHEIGHTPOINTS=20000 "
        "-dAIshiftX=5000 -dAIshiftY=5000 -sDEVICE=bbox " +
        Script("ai_prolog.ps") + " " + ai);
    ASSERT_EQ(g.status, 0) << g.output;
    const auto bb = Numbers(g.output, "%%HiResBoundingBox:");
    ASSERT_EQ(bb.size(), 4u) << g.output;
    const double k = 2.83464566;
    EXPECT_NEAR(bb[0] - 5000, box.minX * k, 2.5);
    EXPECT_NEAR(bb[1] - 5000, box.minY * k, 2.5);
    EXPECT_NEAR(bb[2] - 5000, box.maxX * k, 2.5);
    EXPECT_NEAR(bb[3] - 5000, box.maxY * k, 2.5);
}

TEST(IndependentReaders, XmllintAndRsvgReadEverySvg) {
    REQUIRE_TOOL("xmllint");
    REQUIRE_TOOL("rsvg-convert");
    TestDoc free;
    exporttest::BuildLayoutWithBlocks(free.d);
    for (const Fixture& f : kFixtures) {
        SCOPED_TRACE(f.name);
        TestDoc t;
        const std::string path = WriteFixture(t, f, ExportFormat::Svg, ".svg");
        const auto lint = Shell("xmllint --noout " + path);
        EXPECT_EQ(lint.status, 0) << lint.output;
        const auto png = Shell("rsvg-convert -b white -o " + path + ".png " + path);
        EXPECT_EQ(png.status, 0) << png.output;
        EXPECT_GT(exporttest::ReadFile(path + ".png").size(), 1000u);
    }
    free.d.m_nCurrentLayer = 5;
    const std::string path = Write(free.d, 5, ExportFormat::Svg, "layout5.svg");
    EXPECT_EQ(Shell("xmllint --noout " + path).status, 0);
    EXPECT_EQ(Shell("rsvg-convert -b white -o " + path + ".png " + path).status, 0);
}

// A text of several lines is one text element with a tspan per further line, which the
// readers take; no line is joined to the one before.
TEST(IndependentReaders, RsvgReadsTextsOfSeveralLines) {
    REQUIRE_TOOL("xmllint");
    REQUIRE_TOOL("rsvg-convert");
    TestDoc t;
    t.d.AddLine(1, 0, 0, 100, 0);
    t.d.AddText(20, 10, 50, 30, 5, 0, 1, "line one\r\nline two\nline & three");
    const std::string path = Write(t.d, 0, ExportFormat::Svg, "lines.svg");
    EXPECT_EQ(Shell("xmllint --noout " + path).status, 0);
    const std::string text = exporttest::ReadFile(path);
    EXPECT_NE(text.find(">line one<tspan x="), std::string::npos) << text;
    EXPECT_NE(text.find("\">line two</tspan><tspan x="), std::string::npos) << text;
    EXPECT_NE(text.find("\">line &amp; three</tspan></text>"), std::string::npos) << text;
    EXPECT_EQ(Shell("rsvg-convert -b white -o " + path + ".png " + path).status, 0);
}

// With a prolog that defines the operators the file names, ghostscript draws the file and
// finds the drawing's box times 2.83464566 points (widened by half the 2-point line).
TEST(IndependentReaders, GhostscriptReadsEveryIllustratorFile) {
    REQUIRE_TOOL("gs");
    for (const Fixture& f : kFixtures) {
        SCOPED_TRACE(f.name);
        TestDoc t;
        const std::string path = WriteFixture(t, f, ExportFormat::Illustrator, ".ai");
        const std::string gs =
            "gs -q -dNOPAUSE -dBATCH -dSAFER -dDEVICEWIDTHPOINTS=20000 "
            "-dDEVICEHEIGHTPOINTS=20000 ";
        const auto r = Shell(gs + "-dAIshiftX=5000 -dAIshiftY=5000 -sDEVICE=bbox " +
                             Script("ai_prolog.ps") + " " + path);
        ASSERT_EQ(r.status, 0) << r.output;
        const auto bb = Numbers(r.output, "%%HiResBoundingBox:");
        ASSERT_EQ(bb.size(), 4u) << r.output;
        // The layouts: every placed sample, as the flat copies of the layer hold them, and
        // the sheet.
        doc::LayerExtents box = RecordBox(t.d, f.layer, false, false, false);
        if (f.layer != 0 && t.d.Sheet(f.layer)->choice > 0) box.Widen(*t.d.SheetBox(f.layer));
        const double k = 2.83464566;
        EXPECT_NEAR(bb[0] - 5000, box.minX * k, 2.5);
        EXPECT_NEAR(bb[1] - 5000, box.minY * k, 2.5);
        EXPECT_NEAR(bb[2] - 5000, box.maxX * k, 2.5);
        EXPECT_NEAR(bb[3] - 5000, box.maxY * k, 2.5);
        const double w = (box.maxX - box.minX) * k + 40, h = (box.maxY - box.minY) * k + 40;
        const auto png = Shell(
            "gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=png16m -r36 "
            "-dDEVICEWIDTHPOINTS=" +
            std::to_string(static_cast<int>(w)) +
            " -dDEVICEHEIGHTPOINTS=" + std::to_string(static_cast<int>(h)) + " -dAIshiftX=" +
            std::to_string(20 - box.minX * k) + " -dAIshiftY=" + std::to_string(20 - box.minY * k) +
            " -o " + path + ".png " + Script("ai_prolog.ps") + " " + path);
        EXPECT_EQ(png.status, 0) << png.output;
    }
}
