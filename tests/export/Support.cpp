/*
 * Gives the export tests their fixture documents and the means to check written files against line
 * lists, golden files and outside programs. The Build functions fill a document passed by the
 * caller and leave layer 0 current. AddPlacedCopy adds to a layer the flat records of a placed
 * sample, so the layouts on layers 2 and 4 hold each sample both as a placement and as loose
 * lines, arcs and texts. The file and shell helpers share no state but the disk.
 */
#include "tests/export/Support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "doc/ModelData.h"
#include "doc/Rotate.h"
#include "models/ecma/EcmaGenerator.h"
#include "models/fefco/FefcoGenerator.h"

namespace exporttest {

// Only CR LF ends a line, so a lone LF stays inside its entry. An unfinished last line gets a
// visible marker and so fails a comparison: "a\r\n\r\nb" gives "a", "" and "b<no CR LF>". Empty
// text gives no entries.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find("\r\n", at);
        if (end == std::string::npos) {
            out.push_back(text.substr(at) + "<no CR LF>");
            break;
        }
        out.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return out;
}

// Binary mode keeps the CR LF pairs that the comparisons count on. A file that cannot be opened
// reads as an empty string, not as an error.
std::string ReadFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f << bytes;
}

std::string Golden(const std::string& name) {
    return ReadFile(std::string(VELTRANO_SOURCE_DIR) + "/tests/export/golden/" + name);
}

bool HaveTool(const std::string& name) {
    return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

// The appended redirection binds to the last command of a chain: in "cd x && tool" only the tool's
// stderr joins the output.
RunResult Shell(const std::string& command) {
    RunResult r;
    std::FILE* p = popen((command + " 2>&1").c_str(), "r");
    if (!p) return r;
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
    // Closed only after reading to the end, as a child still writing would otherwise lose its
    // pipe.
    const int status = pclose(p);
    // A child ended by a signal has no exit code and reports -1.
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

std::string ArtifactFolder() {
    // One folder per test: ctest runs the tests side by side, and a name two tests gave their
    // files would be written by both at once.
    std::string folder = EXPORT_ARTIFACTS;
    // Null outside a running test; the plain folder is used then.
    if (const auto* test = ::testing::UnitTest::GetInstance()->current_test_info())
        folder += std::string("/") + test->test_suite_name() + "." + test->name();
    std::filesystem::create_directories(folder);
    return folder;
}

void BuildFefco0201(doc::CVeltranoDoc& d) {
    d.m_strModelName = "FEFCO 0201";
    d.m_dLength = 300;
    d.m_dWidth = 200;
    d.m_dHeight = 150;
    d.m_dGlueFlap = 35;
    d.m_fThickness = 3.0f;
    // The generator runs on the dimensions set above, so they must come first.
    models::fefco::GenerateFefcoModel(d);
    d.m_nCurrentLayer = 0;
}

void BuildEcmaCarton(doc::CVeltranoDoc& d) {
    d.m_strModelName = "ECMA A20.21.01.01";
    d.m_dLength = 80;
    d.m_dWidth = 40;
    d.m_dHeight = 150;
    d.m_dGlueFlap = 15;
    d.m_dTuckFlapHeight = 20;
    d.m_fThickness = 0.5f;
    models::ecma::GenerateEcmaModel(d);
    d.m_nCurrentLayer = 0;
}

void BuildEveryKind(doc::CVeltranoDoc& d) {
    d.m_nCurrentLayer = 0;
    // Thirteen rows 20 apart, y from 0 to 240; kinds 1 to 5 carry two bridges of width 3 on their
    // lines.
    const int kinds[] = {1, 2, 3, 4, 5, 6, 10, 11, 20, 21, 22, 23, 2000};
    double y = 0;
    for (int k : kinds) {
        d.AddLineWithBridges(k, 0, y, 200, y, k <= 5 ? 3.0 : 0.0, k <= 5 ? 2 : 0);
        d.AddArc(k, 240, y, 8, 0, 180);
        y += 20;
    }
    d.AddArcWithBridges(1, 100, 330, 40, 0, 360, 4.0, 3);
    // Runs from 350 to 10 degrees, a sweep across zero whose end is less than its start.
    d.AddArcWithBridges(2, 100, 330, 30, 350, 10, 2.0, 2);
    d.AddArc(1, 230, 330, 20, 0, 360);
    d.AddDimension(20, 0, -20, 200, -20);
    d.AddDimension(21, -20, 0, -20, 240);
    d.AddText(20, 10, 300, 0, 6, 0, 9, "Zażółć gęślą jaźń & <karton> \"A\"; 1,5 mm");
    d.AddText(21, 10, 280, 90, 4, 1, 0, "Pudełko $Length$");
}

// The target must differ from the sample layer, whose live records are walked while copies are
// added.
void AddPlacedCopy(doc::CVeltranoDoc& d, int targetLayer, int sampleLayer,
                   const doc::CSamplePlacement& p) {
    const doc::LayerGroup& s = *d.Layer(sampleLayer);
    const int current = d.m_nCurrentLayer;
    d.m_nCurrentLayer = targetLayer;
    for (const auto& l : s.m_aLines) {
        // Shifted first, then turned about the placement point, which keeps the sample's origin
        // there. Placed at (800, 150) with a half turn, corner (120, 80) goes to (920, 230), then
        // (680, 70).
        doc::CLinia c(l->kind, l->x1 + p.x, l->y1 + p.y, l->x2 + p.x, l->y2 + p.y, l->bridgeWidth,
                      l->bridgeCount);
        doc::RotateLine(c, p.rotation, p.x, p.y);
        d.AddLineCopy(c);
    }
    for (const auto& a : s.m_aArcs) {
        doc::CLuk c(a->kind, a->cx + p.x, a->cy + p.y, a->radius, a->startAngle, a->endAngle,
                    a->bridgeWidth, a->bridgeCount);
        doc::RotateArc(c, p.rotation, p.x, p.y);
        d.AddArcCopy(c);
    }
    for (const auto& x : s.m_aTexts) {
        doc::CNapis c(x->kind, x->x + p.x, x->y + p.y, x->angle, x->height, x->fontType,
                      x->alignment, x->text);
        doc::RotateText(c, p.rotation, p.x, p.y);
        d.AddText(c.kind, c.x, c.y, c.angle, c.height, c.fontType, c.alignment, c.text);
    }
    // The caller's current layer is put back, since the Add calls draw on whichever is current.
    d.m_nCurrentLayer = current;
}

namespace {

// Leaves the given layer current. The open arc on the left and the full circle on the right keep a
// half turn from mapping the sample onto itself.
void DrawSample(doc::CVeltranoDoc& d, int layer, double w, double h) {
    d.m_nCurrentLayer = layer;
    d.AddLine(1, 0, 0, w, 0);
    d.AddLine(1, w, 0, w, h);
    d.AddLineWithBridges(1, w, h, 0, h, 3, 2);
    d.AddLine(1, 0, h, 0, 0);
    d.AddLine(2, w / 2, 0, w / 2, h);
    d.AddArc(1, w / 4, h / 2, h / 6, 30, 300);
    d.AddArc(3, 3 * w / 4, h / 2, h / 8, 0, 360);
    d.AddText(20, w / 2, h / 2, 0, 5, 0, 9, layer == 0 ? "DNO" : "WIEKO");
}

}  // namespace

void BuildLayoutWithBlocks(doc::CVeltranoDoc& d) {
    DrawSample(d, 0, 120, 80);
    DrawSample(d, 1, 100, 60);
    const int rotations[] = {0, 90, 180, 270};
    // Layer 2: the bottom sample four times, one per quarter turn.
    for (int i = 0; i < 4; ++i) {
        const doc::CSamplePlacement p(0, 200.0 + 300 * i, 150.0, rotations[i]);
        // The placement and its flat copy must use the same numbers, as the block and flat exports
        // are compared.
        d.AddLayoutBottomPlacement(p.x, p.y, p.rotation);
        AddPlacedCopy(d, 2, 0, p);
    }
    *d.LayerUsed(2) = 1;
    d.Sheet(2)->choice = 1;
    *d.SheetBox(2) = doc::LayerExtents{-50, -50, 1300, 400};
    // Layer 4: bottoms and lids in mixed order.
    for (int i = 0; i < 4; ++i) {
        const doc::CSamplePlacement p(i % 2, 150.0 + 250 * i, 200.0, rotations[i]);
        d.AddLayoutBottomLidPlacement(p.index, p.x, p.y, p.rotation);
        AddPlacedCopy(d, 4, p.index == 0 ? 0 : 1, p);
    }
    *d.LayerUsed(4) = 1;
    // Layer 5: three blocks, the second never placed.
    for (int b = 0; b < 3; ++b) {
        // Blocks are fetched by index from 0, so the document must start without any.
        d.AddBlock();
        doc::CBlock& block = *d.GetBlock(b);
        block.AddLine(1, 0, 0, 50 + 10 * b, 0);
        block.AddLine(1, 50 + 10 * b, 0, 50 + 10 * b, 40);
        block.AddLineEx(2, 0, 40, 50 + 10 * b, 40, 0, 0);
        block.AddArc(1, 20, 20, 10, 45, 315);
        block.AddText(20, 5, 5, 0, 4, 0, 0, "BLOK");
    }
    // Blocks 0 and 2 alternate, at x 100, 300, 500 and 700. No flat copies are added here, so an
    // exporter reaches these knives only through the placements.
    for (int i = 0; i < 4; ++i)
        d.AddFreeLayoutPlacement(i % 2 == 0 ? 0 : 2, 100.0 + 200 * i, 100.0, rotations[i], 0);
    // The sheet outline the free layout draws on its own layer.
    d.m_nCurrentLayer = 5;
    d.AddLine(20, -50, -50, 950, -50);
    d.AddLine(20, 950, -50, 950, 250);
    d.AddLine(20, 950, 250, -50, 250);
    d.AddLine(20, -50, 250, -50, -50);
    d.m_nCurrentLayer = 0;
}

}  // namespace exporttest
