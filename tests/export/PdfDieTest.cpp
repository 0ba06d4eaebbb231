#include <gtest/gtest.h>
#include <podofo/podofo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>

#include "die/Dieboard.h"
#include "doc/Undo.h"
#include "export/ExportCommand.h"
#include "export/Layers.h"
#include "export/PdfDie.h"
#include "tests/export/Support.h"

// The PDF die read back three ways: qpdf checks the file, poppler gives the page boxes,
// ghostscript separates the plates; the content stream, read with PoDoFo's tokenizer, gives
// each plate's geometry, measured against the document's records.

using namespace exporting;
using exporttest::Shell;
using exporttest::TestDoc;

namespace {

#define REQUIRE_TOOL(name)                                                         \
    do {                                                                           \
        if (!exporttest::HaveTool(name)) GTEST_SKIP() << name " is not installed"; \
    } while (0)

constexpr double kPt = 72.0 / 25.4;

// Every glyph a stroke up the text's height and one along its baseline; 0.6 heights apart.
class BarGlyphs : public StrokeGlyphs {
  public:
    int GlyphStrokeCount(int code) const override { return code == ' ' ? 0 : 2; }
    const doc::CPathSegment* GetGlyphStroke(int, int j) const override { return &strokes_[j]; }
    double GlyphAdvance(int) const override { return 0.6; }

  private:
    doc::CPathSegment strokes_[2] = {{0, 0, 0, 0, 1, 0}, {0, 0, 0, 0.5, 0, 0}};
};

// A plate as the content stream draws it: its layer's name, its stroke width and the box of
// its geometry in page millimetres (curves by their true extremes).
struct Plate {
    std::string layer;
    double width = 0;
    doc::LayerExtents box;
    int subpaths = 0;
    std::vector<std::array<double, 8>> curves;  // page millimetres
    std::array<double, 4> alternate{};          // the CMYK the tint 1 gives, 0 to 1
};

struct ReadBack {
    std::map<std::string, Plate> plates;  // by separation name
    std::string version;
    double userUnit = 1;                   // points a page unit
    double pageWidth = 0, pageHeight = 0;  // page units
};

void WidenByCubic(doc::LayerExtents& b, const std::array<double, 8>& c) {
    b.Widen(c[0], c[1]);
    b.Widen(c[6], c[7]);
    for (int axis = 0; axis < 2; ++axis) {
        const double p0 = c[axis], p1 = c[2 + axis], p2 = c[4 + axis], p3 = c[6 + axis];
        // The derivative's roots: a t^2 + b t + c = 0.
        const double qa = -p0 + 3 * p1 - 3 * p2 + p3, qb = 2 * (p0 - 2 * p1 + p2), qc = p1 - p0;
        std::vector<double> ts;
        if (std::abs(qa) < 1e-12) {
            if (std::abs(qb) > 1e-12) ts.push_back(-qc / qb);
        } else {
            const double disc = qb * qb - 4 * qa * qc;
            if (disc >= 0) {
                ts.push_back((-qb + std::sqrt(disc)) / (2 * qa));
                ts.push_back((-qb - std::sqrt(disc)) / (2 * qa));
            }
        }
        for (double t : ts) {
            if (t <= 0 || t >= 1) continue;
            const double u = 1 - t;
            const auto at = [&](int a) {
                return u * u * u * c[a] + 3 * u * u * t * c[2 + a] + 3 * u * t * t * c[4 + a] +
                       t * t * t * c[6 + a];
            };
            b.Widen(at(0), at(1));
        }
    }
}

std::string NameOf(const PoDoFo::PdfObject* o) {
    return o && o->IsName() ? o->GetName().GetName() : std::string();
}

ReadBack Read(const std::string& bytes) {
    using namespace PoDoFo;
    ReadBack r;
    PdfError::EnableDebug(false);
    PdfError::EnableLogging(false);
    PdfMemDocument pdf;
    pdf.LoadFromBuffer(bytes.data(), static_cast<long>(bytes.size()));
    r.version = bytes.substr(0, 8);
    PdfPage* page = pdf.GetPage(0);
    if (const PdfObject* u = page->GetObject()->GetDictionary().GetKey("UserUnit"))
        r.userUnit = u->GetReal();
    r.pageWidth = page->GetMediaBox().GetWidth();
    r.pageHeight = page->GetMediaBox().GetHeight();
    const double unitPt = kPt / r.userUnit;
    PdfObject* res = page->GetResources();
    const auto lookup = [&](const char* dict, const std::string& key) -> PdfObject* {
        PdfObject* d = res->GetIndirectKey(dict);
        return d ? pdf.GetObjects().GetObject(d->GetDictionary().GetKey(key)->GetReference())
                 : nullptr;
    };
    PdfContentsTokenizer tok(page);
    EPdfContentsType type;
    const char* keyword = nullptr;
    PdfVariant v;
    std::vector<PdfVariant> args;
    double m[6] = {1, 0, 0, 1, 0, 0};
    std::string layer, separation;
    double width = 0, cx = 0, cy = 0;
    bool overprint = false;
    std::vector<std::array<double, 8>> curves;
    std::vector<std::array<double, 4>> lines;
    int moves = 0;
    const auto X = [&](double x, double y) { return (m[0] * x + m[2] * y + m[4]) / unitPt; };
    const auto Y = [&](double x, double y) { return (m[1] * x + m[3] * y + m[5]) / unitPt; };
    std::array<double, 4> alternate{};
    const auto num = [&](std::size_t i) { return args[i].GetReal(); };
    while (tok.ReadNext(type, keyword, v)) {
        if (type == ePdfContentsType_Variant) {
            args.push_back(v);
            continue;
        }
        const std::string op = keyword;
        if (op == "cm") {
            for (int i = 0; i < 6; ++i) m[i] = num(static_cast<std::size_t>(i));
        } else if (op == "BDC") {
            PdfObject* ocg = lookup("Properties", args[1].GetName().GetName());
            layer = ocg->GetDictionary().GetKey("Name")->GetString().GetStringUtf8();
        } else if (op == "gs") {
            PdfObject* g = lookup("ExtGState", args[0].GetName().GetName());
            overprint = g->GetDictionary().GetKey("OP")->GetBool() &&
                        g->GetDictionary().GetKey("OPM")->GetNumber() == 1;
        } else if (op == "CS") {
            PdfObject* cs = lookup("ColorSpace", args[0].GetName().GetName());
            const PdfArray& a = cs->GetArray();
            separation = NameOf(&a[0]) == "Separation" ? NameOf(&a[1]) : std::string();
            EXPECT_EQ(NameOf(&a[2]), "DeviceCMYK");
            // The tint function at 1: an exponential one's C1, a sampled one's last sample.
            const PdfObject* fn = pdf.GetObjects().GetObject(a[3].GetReference());
            const PdfDictionary& fd = fn->GetDictionary();
            if (fd.GetKey("FunctionType")->GetNumber() == 2) {
                const PdfArray& c1 = fd.GetKey("C1")->GetArray();
                for (std::size_t k = 0; k < 4; ++k) alternate[k] = c1[k].GetReal();
            } else {
                char* data = nullptr;
                pdf_long length = 0;
                const_cast<PdfObject*>(fn)->GetStream()->GetFilteredCopy(&data, &length);
                for (std::size_t k = 0; k < 4 && 4 + static_cast<long>(k) < length; ++k)
                    alternate[k] = static_cast<unsigned char>(data[4 + k]) / 255.0;
                podofo_free(data);
            }
        } else if (op == "w") {
            width = num(0);
        } else if (op == "m") {
            cx = X(num(0), num(1));
            cy = Y(num(0), num(1));
            ++moves;
        } else if (op == "l") {
            const double x = X(num(0), num(1)), y = Y(num(0), num(1));
            lines.push_back({cx, cy, x, y});
            cx = x, cy = y;
        } else if (op == "c") {
            std::array<double, 8> c = {cx, cy};
            for (int i = 0; i < 3; ++i) {
                c[2 + 2 * i] = X(num(2 * i), num(2 * i + 1));
                c[3 + 2 * i] = Y(num(2 * i), num(2 * i + 1));
            }
            curves.push_back(c);
            cx = c[6], cy = c[7];
        } else if (op == "S" || op == "f") {
            EXPECT_TRUE(overprint) << layer;
            EXPECT_FALSE(separation.empty()) << layer;
            Plate& p = r.plates[separation];
            p.layer = layer;
            p.alternate = alternate;
            if (op == "S") p.width = width;
            p.subpaths += op == "S" ? moves : 0;
            for (const auto& l : lines) {
                p.box.Widen(l[0], l[1]);
                p.box.Widen(l[2], l[3]);
            }
            for (const auto& c : curves) {
                WidenByCubic(p.box, c);
                p.curves.push_back(c);
            }
            if (op == "f") p.box.Widen(cx, cy);
            lines.clear();
            curves.clear();
            moves = 0;
        }
        args.clear();
    }
    return r;
}

std::string WritePdf(doc::CVeltranoDoc& d, int layer, const ExportSettings& s,
                     const std::string& name, int language = 0) {
    WriterOutput out =
        RunWriter(ExportFormat::Pdf, d, layer, s, "fixture", ExportTextsFor(language));
    EXPECT_TRUE(out.error.empty()) << out.error;
    exporttest::WriteFile(exporttest::ArtifactFolder() + "/" + name, out.text);
    return out.text;
}

void ExpectBox(const doc::LayerExtents& got, const doc::LayerExtents& want, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_NEAR(got.minX, want.minX, 0.01);
    EXPECT_NEAR(got.minY, want.minY, 0.01);
    EXPECT_NEAR(got.maxX, want.maxX, 0.01);
    EXPECT_NEAR(got.maxY, want.maxY, 0.01);
}

doc::LayerExtents Shifted(doc::LayerExtents b, double dx, double dy) {
    return {b.minX + dx, b.minY + dy, b.maxX + dx, b.maxY + dy};
}

// The records' own boxes by group: lines by their ends, arcs by the box the document keeps.
std::map<int, doc::LayerExtents> RecordBoxes(const doc::CVeltranoDoc& d, int layer) {
    std::map<int, doc::LayerExtents> out;
    const doc::LayerGroup& g = *d.Layer(layer);
    for (const auto& l : g.m_aLines) {
        const int group = PdfGroupOfKind(l->kind);
        if (group < 0) continue;
        out[group].Widen(l->x1, l->y1);
        out[group].Widen(l->x2, l->y2);
    }
    for (const auto& a : g.m_aArcs) {
        const int group = PdfGroupOfKind(a->kind);
        if (group >= 0) out[group].Widen(doc::LayerExtents{a->minX, a->minY, a->maxX, a->maxY});
    }
    return out;
}

}  // namespace

// Every kind on its own plate and layer, named in the program's language; the page is the
// drawing and 10 mm round it, each plate where its records are to 0.01 mm; the gaps of the
// bridges on a plate of their own.
TEST(PdfDie, EveryKindOnItsOwnPlateWhereTheRecordsAre) {
    TestDoc t;
    exporttest::BuildEveryKind(t.d);
    BarGlyphs font;
    ExportSettings s;
    s.glyphs = &font;
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        const ReadBack r =
            Read(WritePdf(t.d, 0, s, language ? "every_kind_pl.pdf" : "every_kind.pdf", language));
        EXPECT_EQ(r.version, "%PDF-1.5");
        const std::array<std::string, kPdfGroupCount>& names = PdfGroupNames(language);
        const auto spots = PdfDieSettings::DefaultSpots();
        // Everything drawn, dimensions and texts included, lies the margin in from the page.
        doc::LayerExtents all;
        for (const auto& [name, plate] : r.plates) all.Widen(plate.box);
        EXPECT_NEAR(all.minX, 10, 1e-4);
        EXPECT_NEAR(all.minY, 10, 1e-4);
        // The knives give the shift from the drawing to the page; every other plate keeps it.
        const std::map<int, doc::LayerExtents> records = RecordBoxes(t.d, 0);
        const doc::LayerExtents knives = records.at(0);
        ASSERT_EQ(r.plates.count("Knife"), 1u);
        const double ox = r.plates.at("Knife").box.minX - knives.minX;
        const double oy = r.plates.at("Knife").box.minY - knives.minY;
        int shown = 0;
        for (const auto& [group, box] : records) {
            const auto g = static_cast<std::size_t>(group);
            ASSERT_EQ(r.plates.count(spots[g].name), 1u) << spots[g].name;
            const Plate& p = r.plates.at(spots[g].name);
            EXPECT_EQ(p.layer, names[g]);
            EXPECT_DOUBLE_EQ(p.width, spots[g].width);
            if (group != static_cast<int>(PdfGroup::Dimensions))
                ExpectBox(p.box, Shifted(box, ox, oy), spots[g].name.c_str());
            ++shown;
        }
        EXPECT_EQ(shown, 9);  // five die kinds, graver, plywood, balancing knife, descriptions
        // The bridges of the line at y 0: gaps of 3 mm about a quarter and three quarters of
        // its 200 mm; the knife's pieces stop at them.
        const Plate& bridges = r.plates.at("Bridges");
        EXPECT_EQ(bridges.layer, names[static_cast<std::size_t>(PdfGroup::Bridges)]);
        EXPECT_NEAR(bridges.box.minX, ox + 48.5, 0.01);
        EXPECT_NEAR(bridges.box.minY, oy + 0, 0.01);
        EXPECT_EQ(r.plates.count("Texts"), 1u);
        EXPECT_EQ(r.plates.at("Texts").layer, names[static_cast<std::size_t>(PdfGroup::Texts)]);
    }
}

// Texts are the strokes of the single-stroke font, no font in the file: each glyph where the
// alignment, the angle and the line spacing put it.
TEST(PdfDie, TextsAreTheFontsStrokes) {
    TestDoc t;
    t.d.AddLine(1, 0, 0, 10, 0);
    t.d.AddText(20, 300, 400, 0, 10, 0, 0, "AB");
    // Right-aligned, turned a quarter: each line 5/3 heights to the right of the one before.
    t.d.AddText(20, 0, 100, 90, 10, 0, 2, "A\r\nA");
    BarGlyphs font;
    ExportSettings s;
    s.glyphs = &font;
    const std::string bytes = WritePdf(t.d, 0, s, "texts.pdf");
    EXPECT_EQ(bytes.find("/Font"), std::string::npos);
    const ReadBack r = Read(bytes);
    // The drawing's corner is (-10, 0): the turned text reaches 10 mm left of its anchor.
    const double ox = 20, oy = 10;
    ExpectBox(r.plates.at("Knife").box, {ox + 0, oy + 0, ox + 10, oy + 0}, "knife");
    const doc::LayerExtents texts = r.plates.at("Texts").box;
    ExpectBox(texts, {ox - 10, oy + 94, ox + 311, oy + 410}, "texts");
    EXPECT_EQ(r.plates.at("Texts").subpaths, 2 * 2 + 2 * 2);
}

// Arcs stay within 0.001 mm of their circles, however large: every curve sampled along its
// length, in the page's millimetres.
TEST(PdfDie, ArcsStayWithinAThousandthOfAMillimetre) {
    TestDoc t;
    const struct {
        double x, r, start, end;
    } arcs[] = {{0, 0.5, 0, 360}, {100, 40, 10, 350}, {3000, 2500, 200, 170}, {9000, 90000, 0, 90}};
    for (const auto& a : arcs) t.d.AddArc(1, a.x, 0, a.r, a.start, a.end);
    const ReadBack r = Read(WritePdf(t.d, 0, {}, "arcs.pdf"));
    const Plate& knife = r.plates.at("Knife");
    const doc::LayerExtents records = RecordBoxes(t.d, 0).at(0);
    const double ox = 10 - records.minX, oy = 10 - records.minY;
    ExpectBox(knife.box, Shifted(records, ox, oy), "arcs");
    double worst = 0;
    for (const auto& c : knife.curves) {
        // Each curve belongs to the circle its start lies on.
        double best = 1e18, cx = 0, radius = 0;
        for (const auto& a : arcs) {
            const double d = std::abs(std::hypot(c[0] - ox - a.x, c[1] - oy) - a.r);
            if (d < best) best = d, cx = a.x, radius = a.r;
        }
        for (int i = 0; i <= 64; ++i) {
            const double tt = i / 64.0, u = 1 - tt;
            const auto p = [&](int k) {
                return u * u * u * c[k] + 3 * u * u * tt * c[2 + k] + 3 * u * tt * tt * c[4 + k] +
                       tt * tt * tt * c[6 + k];
            };
            worst = std::max(worst, std::abs(std::hypot(p(0) - ox - cx, p(1) - oy) - radius));
        }
    }
    EXPECT_LT(worst, kPdfArcTolerance);
    EXPECT_GE(knife.curves.size(), 20u);  // the large arcs take more pieces than a quarter each
}

// The file as the readers of the trade take it: qpdf finds nothing wrong, poppler gives
// MediaBox and TrimBox alike at the drawing and its margin in points, ghostscript makes a
// plate of every separation with ink inside that plate's box.
TEST(PdfDie, ReadersTakeTheFile) {
    REQUIRE_TOOL("qpdf");
    REQUIRE_TOOL("pdfinfo");
    REQUIRE_TOOL("gs");
    TestDoc t;
    t.d.AddLineWithBridges(1, 0, 0, 200, 0, 3.0, 2);
    t.d.AddLine(2, 0, 50, 200, 50);
    t.d.AddArc(3, 100, 25, 25, 0, 180);
    ExportSettings s;
    s.pdf.margin = 5;
    s.pdf.spots[static_cast<std::size_t>(PdfGroup::Crease)].name = "Rill";
    WritePdf(t.d, 0, s, "readers.pdf");
    const std::string folder = exporttest::ArtifactFolder();
    const exporttest::RunResult check = Shell("qpdf --check '" + folder + "/readers.pdf'");
    EXPECT_EQ(check.status, 0) << check.output;
    EXPECT_NE(check.output.find("No syntax or stream encoding errors"), std::string::npos);
    EXPECT_EQ(check.output.find("WARNING"), std::string::npos) << check.output;

    const exporttest::RunResult info = Shell("pdfinfo -box '" + folder + "/readers.pdf' 2>&1");
    ASSERT_EQ(info.status, 0) << info.output;
    EXPECT_EQ(info.output.find("Error"), std::string::npos) << info.output;
    for (const char* box : {"\nMediaBox:", "\nTrimBox:"}) {
        SCOPED_TRACE(box);
        const std::size_t at = info.output.find(box);
        ASSERT_NE(at, std::string::npos) << info.output;
        double b[4] = {-1, -1, -1, -1};
        ASSERT_EQ(std::sscanf(info.output.c_str() + at + std::strlen(box), "%lf %lf %lf %lf", &b[0],
                              &b[1], &b[2], &b[3]),
                  4);
        EXPECT_EQ(b[0], 0);
        EXPECT_EQ(b[1], 0);
        EXPECT_NEAR(b[2], 210 * kPt, 0.005);  // the drawing's 200 mm and 5 mm each side
        EXPECT_NEAR(b[3], 60 * kPt, 0.005);
    }

    // 254 dots an inch: a pixel a tenth of a millimetre.
    const exporttest::RunResult gs =
        Shell("cd '" + folder + "' && gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=tiffsep -r254 " +
              "-sOutputFile=plate.tif readers.pdf 2>&1");
    ASSERT_EQ(gs.status, 0) << gs.output;
    const struct {
        const char* plate;
        double minX, minY, maxX, maxY;  // page millimetres from the top left
    } plates[] = {{"Knife", 5, 55 - 0.125, 205, 55 + 0.125},
                  {"Rill", 5, 5 - 0.125, 205, 5 + 0.125},
                  {"Perforation", 105 - 25, 5 - 0.125, 105 + 25, 30},
                  {"Bridges", 5 + 48.5, 55 - 0.25, 5 + 151.5, 55 + 0.25}};
    for (const auto& p : plates) {
        SCOPED_TRACE(p.plate);
        const std::string file = folder + "/plate(" + p.plate + ").tif";
        ASSERT_TRUE(std::filesystem::exists(file));
        if (!exporttest::HaveTool("convert")) continue;
        // The box of the ink: the plate is white where it has none.
        const exporttest::RunResult trim =
            Shell("convert '" + file + "' -threshold 50% -format '%@' info: 2>&1");
        int tw = 0, th = 0, tx = 0, ty = 0;
        ASSERT_EQ(std::sscanf(trim.output.c_str(), "%dx%d+%d+%d", &tw, &th, &tx, &ty), 4)
            << trim.output;
        EXPECT_NEAR(tx / 10.0, p.minX, 0.3);
        EXPECT_NEAR(ty / 10.0, p.minY, 0.3);
        EXPECT_NEAR((tx + tw) / 10.0, p.maxX, 0.3);
        EXPECT_NEAR((ty + th) / 10.0, p.maxY, 0.3);
    }
    EXPECT_FALSE(std::filesystem::exists(folder + "/plate(Crease).tif"));
}

// The spots the settings give: a name of the user's with its alternate colour; a name that
// would mean no plate or every plate falls back to the group's own.
TEST(PdfDie, SeparationNamesAndAlternatesFromTheSettings) {
    TestDoc t;
    t.d.AddLine(1, 0, 0, 10, 0);
    t.d.AddLine(2, 0, 5, 10, 5);
    t.d.AddLine(3, 0, 9, 10, 9);
    ExportSettings s;
    s.pdf.spots[0] = {"Stanzkontur", 10, 20, 30, 40, 0.7};
    s.pdf.spots[1].name = "None";
    s.pdf.spots[2].name = "";
    const ReadBack r = Read(WritePdf(t.d, 0, s, "names.pdf"));
    ASSERT_EQ(r.plates.count("Stanzkontur"), 1u);
    EXPECT_DOUBLE_EQ(r.plates.at("Stanzkontur").width, 0.7);
    EXPECT_EQ(r.plates.count("Crease"), 1u);
    EXPECT_EQ(r.plates.count("Perforation"), 1u);
    // The alternate is the parts as set, not in steps of 1/255 below them.
    const std::array<double, 4> alternate = r.plates.at("Stanzkontur").alternate;
    for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(alternate[k], 0.1 * (k + 1.0), 1e-6) << k;
    EXPECT_NEAR(r.plates.at("Crease").alternate[0], 1.0, 1e-6);
    EXPECT_FALSE(IsUsableSeparationName("All"));
    EXPECT_FALSE(IsUsableSeparationName(std::string(128, 'x')));
    EXPECT_TRUE(IsUsableSeparationName("Nóż"));
}

// A stored name no PDF name can hold (a NUL inside it) falls back to the group's own name, as
// an empty one does: the file is written.
TEST(PdfDie, ANameWithANulFallsBackToTheGroupsOwn) {
    TestDoc t;
    t.d.AddLine(1, 0, 0, 10, 0);
    ExportSettings s;
    s.pdf.spots[0].name = std::string("Kni\0fe", 6);
    EXPECT_FALSE(IsUsableSeparationName(s.pdf.spots[0].name));
    const ReadBack r = Read(WritePdf(t.d, 0, s, "nul_name.pdf"));
    EXPECT_EQ(r.plates.count("Knife"), 1u);
}

// A page side past 200 inches is written in a user unit of whole points, so that PDF 1.x
// readers take it, the drawing where it was in millimetres; a page within keeps points.
TEST(PdfDie, APagePast200InchesGetsAUserUnit) {
    EXPECT_EQ(PdfUserUnit(14400), 1);
    EXPECT_EQ(PdfUserUnit(14400.5), 2);
    EXPECT_EQ(PdfUserUnit(33167), 3);
    TestDoc t;
    t.d.AddLine(1, 0, 0, 11700, 0);  // a 20 x 20 layout's length
    t.d.AddLine(1, 0, 0, 0, 300);
    const std::string bytes = WritePdf(t.d, 0, {}, "long_layout.pdf");
    const ReadBack r = Read(bytes);
    EXPECT_EQ(r.version, "%PDF-1.6");
    EXPECT_EQ(r.userUnit, 3);
    EXPECT_LE(r.pageWidth, kPdfMostPageUnits);
    EXPECT_NEAR(r.pageWidth * r.userUnit / kPt, 11720, 0.01);
    ExpectBox(r.plates.at("Knife").box, {10, 10, 11710, 310}, "knife");
    // Within 200 inches nothing changes.
    TestDoc small;
    small.d.AddLine(1, 0, 0, 5000, 0);
    const ReadBack within = Read(WritePdf(small.d, 0, {}, "within.pdf"));
    EXPECT_EQ(within.userUnit, 1);
    EXPECT_EQ(within.version, "%PDF-1.5");
}

// A text of the graver's kind is engraved: it goes on the graver's plate; descriptions stay
// on the texts' plate.
TEST(PdfDie, AGraverTextGoesOnTheGraversPlate) {
    TestDoc t;
    t.d.AddLine(1, 0, 0, 10, 0);
    t.d.AddText(doc::kind::Graver, 0, 20, 0, 10, 0, 0, "AB");
    t.d.AddText(doc::kind::Description, 0, 40, 0, 10, 0, 0, "A");
    BarGlyphs font;
    ExportSettings s;
    s.glyphs = &font;
    const ReadBack r = Read(WritePdf(t.d, 0, s, "graver_text.pdf"));
    ASSERT_EQ(r.plates.count("Graver"), 1u);
    EXPECT_EQ(r.plates.at("Graver").subpaths, 2 * 2);
    EXPECT_EQ(r.plates.at("Graver").layer, "Graver");
    ASSERT_EQ(r.plates.count("Texts"), 1u);
    EXPECT_EQ(r.plates.at("Texts").subpaths, 2);
}

// An empty die says so in the user's language and gives no bytes, as DXF and CF2 do; a layer
// of descriptions alone is as empty.
TEST(PdfDie, AnEmptyDieWritesNothing) {
    for (int language : {0, 1}) {
        TestDoc t;
        WriterOutput out =
            RunWriter(ExportFormat::Pdf, t.d, 0, {}, "fixture", ExportTextsFor(language));
        EXPECT_EQ(out.error, ExportTextsFor(language).noDieLines);
        EXPECT_TRUE(out.text.empty());
        t.d.AddText(20, 0, 0, 0, 5, 0, 0, "note");
        out = RunWriter(ExportFormat::Pdf, t.d, 0, {}, "fixture", ExportTextsFor(language));
        EXPECT_EQ(out.error, ExportTextsFor(language).noDieLines);
    }
}

// Without a font the texts cannot be drawn: the file is written and the user told.
TEST(PdfDie, TextsWithoutAFontAreTold) {
    TestDoc t;
    t.d.AddLine(1, 0, 0, 10, 0);
    t.d.AddText(20, 0, 0, 0, 5, 0, 0, "note");
    const WriterOutput out = RunWriter(ExportFormat::Pdf, t.d, 0, {}, "fixture", ExportTextsFor(1));
    EXPECT_FALSE(out.text.empty());
    EXPECT_EQ(out.notice, ExportTextsFor(1).textsLeftOut);
}

// A layout with its flat dieboard exports whole: every copy's knives, the board's balancing
// knives on their own plate and its plywood on another; the free layout brings its placed
// blocks.
TEST(PdfDie, ALayoutWithItsDieboardExportsWhole) {
    TestDoc t;
    exporttest::BuildLayoutWithBlocks(t.d);
    t.Layer(2);
    const int sampleKnives = [&] {
        int n = 0;
        for (const auto& l : t.d.Layer(0)->m_aLines) n += l->kind == 1 && l->bridgeCount == 0;
        return n;
    }();
    const int placements = t.d.Layer(2)->m_aPlacements.GetSize();
    // The board 300 mm higher than the layout and its front margin: room for balancing knives.
    const doc::LayerExtents layout = DieExtents(t.d, 2);
    doc::DieboardParams p;
    p.plywoodFitX = 0;
    p.plywoodFitY = 2;
    p.plywoodHeight = layout.Height() + p.frontMargin + 300;
    p.balancingKnives = 1;
    p.holders = p.engravedDescription = 0;
    doc::CUndoStep step;
    ASSERT_TRUE(die::DrawFlatDieboard(t.d, p, {}, step));
    const ReadBack r = Read(WritePdf(t.d, 2, {}, "layout_dieboard.pdf"));
    ASSERT_EQ(r.plates.count("Waste knife"), 1u);
    ASSERT_EQ(r.plates.count("Dieboard"), 1u);
    EXPECT_EQ(r.plates.at("Waste knife").layer, "Waste knife");
    EXPECT_EQ(r.plates.at("Dieboard").layer, "Plywood");
    EXPECT_GE(r.plates.at("Knife").subpaths, sampleKnives * placements);
    const std::map<int, doc::LayerExtents> boxes = RecordBoxes(t.d, 2);
    const doc::LayerExtents board = boxes.at(static_cast<int>(PdfGroup::Board));
    doc::LayerExtents all;
    for (const auto& [g, b] : boxes) all.Widen(b);
    for (const auto& d : t.d.Layer(2)->m_aDimensions) {
        all.Widen(d->x1, d->y1);
        all.Widen(d->x2, d->y2);
    }
    const double ox = 10 - all.minX, oy = 10 - all.minY;
    ExpectBox(r.plates.at("Dieboard").box, Shifted(board, ox, oy), "board");
    ExpectBox(r.plates.at("Knife").box,
              Shifted(boxes.at(static_cast<int>(PdfGroup::Knife)), ox, oy), "knives");

    // The free layout: its two placed blocks.
    const ReadBack free = Read(WritePdf(t.d, 5, {}, "free_layout.pdf"));
    EXPECT_FALSE(free.plates.empty());
}
