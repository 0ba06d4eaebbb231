// The folded box: the panels and hinges of a die (goal: under 20 ms), for the catalogue drawing
// with the most rules (every FEFCO style at 300 x 200 x 150, every ECMA style at 120 x 40 x 160
// and every folding-carton sample at 200 x 150 x 50 with its row of defaults, drawn once before
// the timing, the largest that folds kept) and for a sheet of 3 x
// 2 FEFCO 0201 copies at 300 x 200 x 150; the poses of that sheet's panels at a fold; the check
// of the largest drawing's fold at every 1 % (the judge alone); and the order the largest
// drawing's net folds in, found, judged at every 1 % and mended (goal: under 50 ms for the order
// and the check, once a die change). Then one frame of the 3-D window (goal: under 16 ms): the
// panels posed along the order at the slider's fraction, projected, sorted and painted on a
// window's retained surface, the net and its order made once as the window keeps them, every
// frame a new fraction; for 2,000 panels and for that sheet.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "BenchDocument.h"
#include "doc/DieCheck.h"
#include "doc/Document.h"
#include "doc/ModelData.h"
#include "doc/Records.h"
#include "fold/Fold.h"
#include "fold/Judge.h"
#include "fold/Order.h"
#include "layout/Builders.h"
#include "models/catalogue/FoldingSampleRules.h"
#include "models/ecma/EcmaGenerator.h"
#include "models/fefco/FefcoGenerator.h"
#include "models/folding/FoldingGenerator.h"
#include "models/folding/Samples.h"
#include "platform/gfx/ImageCanvas.h"
#include "view3d/FoldScene.h"

namespace {

std::size_t Rules(const doc::CVeltranoDoc& d, int layer) {
    const doc::LayerGroup* g = d.Layer(layer);
    return g ? static_cast<std::size_t>(g->m_aLines.GetSize() + g->m_aArcs.GetSize()) : 0;
}

// The drawing with the most rules on its first layer, and its name.
struct Largest {
    bench::NoFiles env;
    std::unique_ptr<doc::CVeltranoDoc> d;
    std::string name;
};

Largest& LargestDrawing() {
    static Largest largest = [] {
        Largest l;
        models::fefco::Install();
        models::ecma::Install();
        models::folding::Install();
        std::size_t most = 0;
        auto keep = [&](std::unique_ptr<doc::CVeltranoDoc> d, const std::string& name) {
            if (Rules(*d, 0) > most &&
                fold::BuildNet(*d, doc::layer::Bottom).problem == fold::NetProblem::None) {
                most = Rules(*d, 0);
                l.d = std::move(d);
                l.name = name;
            }
        };
        auto consider = [&](const std::string& name, bool fefco) {
            auto d = std::make_unique<doc::CVeltranoDoc>(l.env);
            doc::ModelParams p(*d);
            bench::SetFefcoBox(p, fefco ? 300 : 120, fefco ? 200 : 40, fefco ? 150 : 160, 280);
            p.ModelName = name;
            if (!fefco) p.Thickness = 0.5f, p.OT = 0, p.GF = 13, p.SC = 0.5, p.TFH = 18;
            p.EffectiveThickness = p.Thickness - p.OT;
            bench::ResetModelLayers(*d);
            fefco ? models::fefco::GenerateFefcoModel(*d) : models::ecma::GenerateEcmaModel(*d);
            keep(std::move(d), name);
        };
        for (const std::string& name : models::fefco::AllStyleNames()) consider(name, true);
        for (const std::string& text : models::ecma::AllEcmaStyleTexts())
            consider(text.rfind("ECMA ", 0) == 0 ? text : "ECMA " + text, false);
        // The folding-carton samples, each with the dialog's row of defaults.
        for (const std::string& sample : models::catalogue::FoldingSampleNames()) {
            models::catalogue::FoldingEntries e;
            e.model = sample;
            e.L = 200, e.W = 150, e.H = 50;
            models::catalogue::ModelTypeRefresh(e, false);
            auto d = std::make_unique<doc::CVeltranoDoc>(l.env);
            doc::ModelParams p(*d);
            p.ModelName = "FOLDING " + sample;
            p.Closing = e.lockType;
            p.Thickness = e.t;
            p.L = 200, p.W = 150, p.H = 50;
            for (int i = 0; i < 15; ++i)
                models::folding::ParamField(p, static_cast<char>('A' + i)) =
                    e.P[static_cast<std::size_t>(i)];
            for (int i = 0; i < 4; ++i)
                models::folding::CountField(p, static_cast<char>('A' + i)) =
                    static_cast<int>(e.N[static_cast<std::size_t>(i)]);
            bench::ResetModelLayers(*d);
            models::folding::GenerateFoldingModel(*d);
            keep(std::move(d), p.ModelName);
        }
        return l;
    }();
    return largest;
}

void Counters(benchmark::State& state, const fold::Net& net, std::size_t rules) {
    state.counters["rules"] = static_cast<double>(rules);
    state.counters["panels"] = static_cast<double>(net.panels.size());
    state.counters["hinges"] = static_cast<double>(net.hinges.size());
    // A die that does not fold is no figure.
    if (net.problem != fold::NetProblem::None)
        state.SkipWithError(("no net: " + net.fault.text).c_str());
}

void NetOfLargestDrawing(benchmark::State& state) {
    Largest& l = LargestDrawing();
    state.SetLabel(l.name);
    fold::Net net;
    for (auto _ : state) {
        net = fold::BuildNet(*l.d, doc::layer::Bottom);
        benchmark::DoNotOptimize(net.panels.data());
    }
    Counters(state, net, Rules(*l.d, 0));
}

// A 3 x 2 sheet of FEFCO 0201 copies, edge to edge (their shared edges cut once).
struct Sheet {
    bench::NoFiles env;
    doc::CVeltranoDoc d{env};
    Sheet() {
        doc::ModelParams p(d);
        bench::SetFefcoBox(p, 300, 200, 150, 280);
        p.ModelName = "FEFCO 0201";
        p.EffectiveThickness = p.Thickness - p.OT;
        models::fefco::GenerateFefcoModel(d);
        doc::LayoutGrid& g = *d.Grid(doc::layer::LayoutBottom);
        g.pattern = 0;
        g.columns = 3;
        g.rows = 2;
        g.gapX = g.gapY = 0;
        layout::BuildLayout(d, doc::layer::LayoutBottom);
    }
};

void NetOfLayout(benchmark::State& state) {
    Sheet sheet;
    fold::Net net;
    for (auto _ : state) {
        net = fold::BuildNet(sheet.d, doc::layer::LayoutBottom);
        benchmark::DoNotOptimize(net.panels.data());
    }
    Counters(state, net, Rules(sheet.d, doc::layer::LayoutBottom));
}

void PosesOfLayout(benchmark::State& state) {
    Sheet sheet;
    const fold::Net net = fold::BuildNet(sheet.d, doc::layer::LayoutBottom);
    std::vector<double> angles;
    for (const auto& h : net.hinges) angles.push_back(h.angle);
    for (auto _ : state) {
        const auto poses = fold::FoldPoses(net, angles, 0.5, net.base);
        benchmark::DoNotOptimize(poses.data());
    }
    Counters(state, net, Rules(sheet.d, doc::layer::LayoutBottom));
}

// The check of the largest drawing's fold at every 1 % from flat to folded, as a step along the
// fold is checked (the judge prepared once, then 101 poses judged).
void CheckOfLargestDrawing(benchmark::State& state) {
    Largest& l = LargestDrawing();
    state.SetLabel(l.name);
    const fold::Net net = fold::BuildNet(*l.d, doc::layer::Bottom);
    const std::vector<double> angles = fold::AnglesOf(net);
    const double tolerance = fold::CrossingTolerance(net);
    std::size_t found = 0;
    for (auto _ : state) {
        const fold::BoardJudge judge(net);
        found = 0;
        for (int percent = 0; percent <= 100; ++percent)
            found +=
                judge.Crossings(fold::FoldPoses(net, angles, percent / 100.0, net.base), tolerance)
                    .size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["crossings"] = static_cast<double>(found);
    Counters(state, net, Rules(*l.d, 0));
}

BENCHMARK(NetOfLargestDrawing)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckOfLargestDrawing)->Unit(benchmark::kMillisecond);

// The judge of that drawing prepared alone: each panel's board cut into convex slabs.
void JudgeOfLargestDrawing(benchmark::State& state) {
    Largest& l = LargestDrawing();
    state.SetLabel(l.name);
    const fold::Net net = fold::BuildNet(*l.d, doc::layer::Bottom);
    for (auto _ : state) {
        const fold::BoardJudge judge(net);
        benchmark::DoNotOptimize(&judge);
    }
    Counters(state, net, Rules(*l.d, 0));
}
BENCHMARK(JudgeOfLargestDrawing)->Unit(benchmark::kMillisecond);

// The order of the largest drawing's net: found, judged at every 1 % of the fold and mended, as
// the 3-D window and the model export make it once a die change.
void OrderOfLargestDrawing(benchmark::State& state) {
    Largest& l = LargestDrawing();
    state.SetLabel(l.name);
    const fold::Net net = fold::BuildNet(*l.d, doc::layer::Bottom);
    const std::vector<double> angles = fold::AnglesOf(net);
    fold::FoldOrder order;
    for (auto _ : state) {
        order = fold::FoldOrderOf(net, angles, net.base);
        benchmark::DoNotOptimize(order.steps.data());
    }
    Counters(state, net, Rules(*l.d, 0));
    state.counters["steps"] = static_cast<double>(order.steps.size());
    state.counters["crossing mm"] = order.deepest.depth;
}

// The order of the 3 x 2 sheet of FEFCO 0201 copies, as the 3-D window finds it.
void OrderOfLayout(benchmark::State& state) {
    Sheet sheet;
    const fold::Net net = fold::BuildNet(sheet.d, doc::layer::LayoutBottom);
    const std::vector<double> angles = fold::AnglesOf(net);
    fold::FoldOrder order;
    for (auto _ : state) {
        order = fold::FoldOrderOf(net, angles, net.base);
        benchmark::DoNotOptimize(order.steps.data());
    }
    Counters(state, net, Rules(sheet.d, doc::layer::LayoutBottom));
    state.counters["steps"] = static_cast<double>(order.steps.size());
    state.counters["crossing mm"] = order.deepest.depth;
}

BENCHMARK(OrderOfLayout)->Unit(benchmark::kMillisecond);
// A layout of many FEFCO 0310 sleeves (300 x 200 x 150), each with the lid of its end beside it,
// in a square grid of such pairs of about `lines` rules: the net as View > 3-D and the model
// export build it (each copy folded as its blank, each lid put on a tray, each sleeve stood in
// the nearest lid that fits it). The curve, not a point: 10,000 to 1,000,000 rules.
// `NetOfTraysAndLids`: the same of FEFCO 0303's tray and lid (every tray fits every lid).
// `NetOfSleevesAmongLidsTooSmall`: the sleeves beside their lids drawn at 0.7 of their size,
// which fit none of them.
struct SleevesAndLids {
    bench::NoFiles env;
    doc::CVeltranoDoc d{env};
    enum class Kind { Sleeves, Trays, LidsTooSmall };
    explicit SleevesAndLids(std::int64_t lines, Kind kind = Kind::Sleeves) {
        doc::ModelParams p(d);
        bench::SetFefcoBox(p, 300, 200, 150, 280);
        p.ModelName = kind == Kind::Trays ? "FEFCO 0303" : "FEFCO 0310";
        if (kind != Kind::Trays) {
            p.PA2 = p.PA3 = p.PA4 = p.FlapAllowance = 0;  // the sleeve's walls as the lid's
            p.EffectiveThickness = p.Thickness - p.OT;
        }
        models::fefco::GenerateFefcoModel(d);
        const doc::DieShape sleeve = doc::ReadDieShape(d, doc::layer::Bottom);
        const doc::LayerExtents s = *d.DieBox(doc::layer::Bottom);
        const doc::DieShape lid = doc::ReadDieShape(d, doc::layer::Lid);
        const doc::LayerExtents l = *d.DieBox(doc::layer::Lid);
        const std::int64_t each = static_cast<std::int64_t>(
            sleeve.lines.size() + sleeve.arcs.size() + lid.lines.size() + lid.arcs.size());
        const std::int64_t pairs =
            std::max<std::int64_t>(1, lines / std::max<std::int64_t>(each, 1));
        const auto columns = static_cast<std::int64_t>(std::ceil(std::sqrt(double(pairs))));
        const double gap = 10, sw = s.maxX - s.minX, lw = l.maxX - l.minX;
        const double pitchX = sw + gap + lw + gap;
        const double pitchY = std::max(s.maxY - s.minY, l.maxY - l.minY) + gap;
        // A copy whose lower left corner is (x, y), drawn at `scale` of its size.
        auto copy = [&](const doc::DieShape& shape, const doc::LayerExtents& e, double x, double y,
                        double scale) {
            auto at = [&](double v, double from, double to) { return to + (v - from) * scale; };
            for (const doc::DieLine& r : shape.lines)
                d.AddLineToLayoutBottomLid(r.kind, at(r.x1, e.minX, x), at(r.y1, e.minY, y),
                                           at(r.x2, e.minX, x), at(r.y2, e.minY, y));
            for (const doc::DieArc& a : shape.arcs)
                d.AddArcToLayoutBottomLidWithBridges(a.kind, at(a.cx, e.minX, x),
                                                     at(a.cy, e.minY, y), a.r * scale, a.start,
                                                     a.end, 0, 0);
        };
        const double lidScale = kind == Kind::LidsTooSmall ? 0.7 : 1.0;
        for (std::int64_t k = 0; k < pairs; ++k) {
            const double x = double(k % columns) * pitchX, y = double(k / columns) * pitchY;
            copy(sleeve, s, x, y, 1.0);
            copy(lid, l, x + sw + gap, y, lidScale);
        }
        d.RecalcLayerExtents();
        rules = static_cast<std::size_t>(pairs * each);
    }
    std::size_t rules = 0;
};

void NetOf(benchmark::State& state, SleevesAndLids::Kind kind) {
    SleevesAndLids drawing(state.range(0), kind);
    fold::Net net;
    for (auto _ : state) {
        net = fold::BuildNet(drawing.d, doc::layer::LayoutBottomLid);
        benchmark::DoNotOptimize(net.panels.data());
    }
    Counters(state, net, drawing.rules);
    state.counters["lines"] = static_cast<double>(drawing.rules);
    state.counters["stood"] = static_cast<double>(net.placed.size());
    state.counters["pieces"] = static_cast<double>(net.otherBases.size() + 1);
}

// A curve of the drawing's size: 10,000 to 1,000,000 lines, one run each.
void LinesCurve(benchmark::internal::Benchmark* b) {
    b->Arg(10'000)->Arg(40'000)->Arg(100'000)->Arg(1'000'000)->Iterations(1)->Unit(
        benchmark::kMillisecond);
}

void NetOfSleevesAndLids(benchmark::State& state) {
    NetOf(state, SleevesAndLids::Kind::Sleeves);
}
BENCHMARK(NetOfSleevesAndLids)->Apply(LinesCurve);

void NetOfTraysAndLids(benchmark::State& state) {
    NetOf(state, SleevesAndLids::Kind::Trays);
}
BENCHMARK(NetOfTraysAndLids)->Apply(LinesCurve);

void NetOfSleevesAmongLidsTooSmall(benchmark::State& state) {
    NetOf(state, SleevesAndLids::Kind::LidsTooSmall);
}
BENCHMARK(NetOfSleevesAmongLidsTooSmall)->Apply(LinesCurve);

BENCHMARK(OrderOfLargestDrawing)->Unit(benchmark::kMillisecond);
BENCHMARK(NetOfLayout)->Unit(benchmark::kMillisecond);
BENCHMARK(PosesOfLayout)->Unit(benchmark::kMicrosecond);

}  // namespace

// ---- one frame of the 3-D window ----------------------------------------------------------

namespace {

// A sheet of rows x columns square panels of side mm, each row joined to the next at its first
// panel and its panels one to the next: a spanning tree of creases, the angles alternating so
// that the sheet folds into a zigzag like a map.
fold::Net Map(int rows, int columns, double side, double thickness) {
    fold::Net n;
    n.thickness = thickness;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            fold::Panel p;
            const double x = c * side, y = r * side;
            p.outline = {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
            p.area = side * side;
            p.centroid = {x + side / 2, y + side / 2};
            n.panels.push_back(p);
        }
    auto at = [columns](int r, int c) { return r * columns + c; };
    for (int r = 0; r < rows; ++r) {
        for (int c = 1; c < columns; ++c) {
            const double x = c * side, y = r * side;
            n.hinges.push_back(
                {at(r, c - 1), at(r, c), {x, y}, {x, y + side}, c % 2 ? 40.0 : -40.0});
        }
        if (r > 0) {
            const double y = r * side;
            n.hinges.push_back({at(r - 1, 0), at(r, 0), {side, y}, {0, y}, r % 2 ? 25.0 : -25.0});
        }
    }
    n.base = 0;
    return n;
}

// together: every hinge turning by the same fraction (the fold before its order), to compare.
void Frame(benchmark::State& state, const fold::Net& net, bool together = false) {
    std::vector<double> angles;
    for (const fold::Hinge& h : net.hinges) angles.push_back(h.angle);
    // The window beside the drawing on a 1366 x 768 screen, as large as it gets there.
    platform::gfx::ImageCanvas canvas(960, 700);
    const platform::IRect area{0, 0, 960, 664};
    view3d::FoldScene scene;
    scene.SetNet(net);
    view3d::Camera camera;
    const fold::HingeTree tree = fold::TreeOf(net, net.base);
    const fold::FoldOrder order =
        together ? fold::FoldOrder{} : fold::FoldOrderOf(net, angles, net.base);
    scene.SetPoses(fold::PosesAlong(net, tree, order, angles, 1));
    scene.Fit(camera, area);
    int step = 0;
    for (auto _ : state) {
        const double fraction = (step++ % 100) / 99.0;
        scene.SetPoses(fold::PosesAlong(net, tree, order, angles, fraction));
        canvas.FillSolidRect({0, 0, 960, 700}, 0xF8F6F4);
        scene.Project(camera, area);
        scene.Paint(canvas);
        benchmark::DoNotOptimize(canvas.GetPixel(480, 350));
    }
    state.counters["panels"] = static_cast<double>(net.panels.size());
    state.counters["faces"] = scene.PaintedFaces();
    state.counters["steps"] = static_cast<double>(order.steps.size());
}

// Board thinner than a pixel at this zoom (its outline stands for its edge), and board thick
// enough that every panel's cut edge is painted.
void BM_FrameOf2000Panels(benchmark::State& state) {
    Frame(state, Map(40, 50, 20, 0.5));
}
BENCHMARK(BM_FrameOf2000Panels)->Unit(benchmark::kMillisecond);

void BM_FrameOf2000PanelsThickBoard(benchmark::State& state) {
    Frame(state, Map(40, 50, 20, 8));
}
BENCHMARK(BM_FrameOf2000PanelsThickBoard)->Unit(benchmark::kMillisecond);

void BM_FrameOf2000PanelsThickBoardTogether(benchmark::State& state) {
    Frame(state, Map(40, 50, 20, 8), true);
}
BENCHMARK(BM_FrameOf2000PanelsThickBoardTogether)->Unit(benchmark::kMillisecond);

void BM_FrameOfLayout(benchmark::State& state) {
    Sheet sheet;
    Frame(state, fold::BuildNet(sheet.d, doc::layer::LayoutBottom));
}
BENCHMARK(BM_FrameOfLayout)->Unit(benchmark::kMillisecond);

}  // namespace
