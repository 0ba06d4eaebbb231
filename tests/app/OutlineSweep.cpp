#include "OutlineSweep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

#include "app/Commands.h"
#include "app/MainFrm.h"
#include "tests/models/probe/ModelProbe.h"

namespace veltrano::sweep {

namespace {

using platform::testing::DialogDriver;

int EnvInt(const char* name, int fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') return fallback;
    return std::atoi(text);
}

std::string Number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// The user types into a field and leaves it for another, so that its rules run.
void Type(DialogDriver& d, int id, const std::string& text, int away) {
    if (!d.IsEnabled(id)) return;
    d.Focus(id);
    d.SetText(id, text);
    d.Focus(away);
}

void Choose(DialogDriver& d, int list, int place) {
    if (list == 0 || !d.IsEnabled(list)) return;
    const std::size_t n = d.Items(list).size();
    if (n == 0) return;
    d.Select(list, place % static_cast<int>(n));
}

}  // namespace

int SizesPerStyle(int fallback) {
    return EnvInt("VELTRANO_SWEEP_SIZES", fallback);
}

unsigned SweepSeed() {
    return static_cast<unsigned>(EnvInt("VELTRANO_SWEEP_SEED", 0));
}

bool EveryHeldPair() {
    return EnvInt("VELTRANO_SWEEP_HELD", 0) != 0;
}

std::vector<Size> RandomSizes(const std::string& style, const Ranges& r, int count) {
    std::mt19937 rng(static_cast<unsigned>(std::hash<std::string>{}(style)&0xffffffffu) ^
                     (SweepSeed() * 2654435761u));
    std::uniform_int_distribution<int> side(r.minSide, r.maxSide), narrow(r.minSide, r.narrowW),
        low(r.minSide, r.lowH), percent(0, 99), place(0, 11);
    std::uniform_real_distribution<double> board(r.minBoard, r.maxBoard);
    std::vector<Size> sizes;
    for (int i = 0; i < count; ++i) {
        double L = side(rng), W = percent(rng) < 30 ? narrow(rng) : side(rng);
        // Most boxes are longer than wide; a dialog that takes W > L is asked for that too.
        if (L < W && percent(rng) < 60) std::swap(L, W);
        const double H = percent(rng) < 30 ? low(rng) : side(rng);
        const int f = place(rng), c = place(rng);
        // Half on the board the list gives, half on one typed in, to a tenth of a millimetre
        // for corrugated board and to a hundredth for carton.
        const double step = r.maxBoard > 2 ? 10 : 100;
        const double t = std::round(board(rng) * step) / step;
        sizes.push_back({L, W, H, f, c, i % 2 ? t : 0.0});
    }
    return sizes;
}

Rig::Rig(const Catalogue& c) : catalogue(c) {
    app = std::make_unique<CVeltranoApp>(std::vector<std::string>{"/Embedding"}, dir.Win());
    EXPECT_TRUE(app->InitInstance());
    driver = std::make_unique<platform::testing::FrameDriver>(*app->Frame());
    EXPECT_TRUE(driver->Command(cmd::FileNew.en));
    drawing = dynamic_cast<doc::CVeltranoDoc*>(app->Frame()->ActiveDocument());
    EXPECT_NE(drawing, nullptr);
}

Rig::~Rig() = default;

std::vector<std::string> Rig::Styles() {
    std::vector<std::string> names;
    host.OnceDialog(catalogue.templateId, [&](DialogDriver& d) {
        names = d.Items(catalogue.model);
        d.Click(2);
    });
    driver->Command(catalogue.command);
    return names;
}

Rig::Outcome Rig::Draw(int style, const Size* size) {
    const Catalogue& c = catalogue;
    Outcome out;
    host.OnceDialog(c.templateId, [&](DialogDriver& d) {
        d.Select(c.model, style);
        if (size != nullptr) {
            Choose(d, c.board, size->board);
            if (size->thickness > 0) Type(d, c.thickness, Number(size->thickness), c.model);
            Choose(d, c.closing, size->closing);
            Type(d, c.L, Number(size->L), c.thickness);
            Type(d, c.W, Number(size->W), c.thickness);
            Type(d, c.H, Number(size->H), c.thickness);
        }
        out.values = d.Text(c.L) + " x " + d.Text(c.W) + " x " + d.Text(c.H);
        if (c.board != 0) out.values += " " + d.Text(c.board);
        out.values += " t " + d.Text(c.thickness);
        if (c.closing != 0 && d.IsEnabled(c.closing)) out.values += " closing " + d.Text(c.closing);
        // A refusal asks OK or Cancel in some dialogs: the factory answer is Cancel.
        d.Click(1);
        out.taken = d.IsEnded();
        if (!out.taken) d.Click(2);
    });
    EXPECT_TRUE(driver->Command(c.command));
    return out;
}

std::string Rig::Problem(bool outlineOfAnotherKind) {
    std::string out;
    for (int layer :
         {doc::layer::Bottom, doc::layer::Lid, doc::layer::BottomLiner, doc::layer::LidLiner}) {
        const model_probe::LayerProbe probe(*drawing, layer);
        if (probe.countByKind(1) + probe.arcCountByKind(1) == 0) {
            if (layer == 0) out += "layer 0 has no knife; ";
            continue;
        }
        const std::string where = "layer " + std::to_string(layer) + ": ";
        const std::string unsound = probe.soundnessProblem();
        if (!unsound.empty()) out += where + unsound + "; ";
        // A style cut out along its perforated edges closes its outline with them.
        model_probe::LayerProbe cuts = probe;
        if (outlineOfAnotherKind) {
            for (model_probe::Seg& s : cuts.lines)
                if (s.kind == 3) s.kind = 1;
            for (model_probe::ArcRec& a : cuts.arcs)
                if (a.kind == 3) a.kind = 1;
        }
        // Arcs bound the die box from their single-precision angles: 0.2 um a metre.
        const std::string open = cuts.outlineProblem(1e-3);
        if (!open.empty()) out += where + open + "; ";
        drawing->CopyLayerToWorkLayer(layer);
        if (!(drawing->ComputeKnifeOutlineArea(doc::layer::Work) > 0))
            out += where + "cuts no area; ";
    }
    if (!model_probe::ResultsFinite(*drawing)) out += "results not finite; ";
    return out;
}

namespace {

// A style's failures: how many drawings failed of how many drawn, and the first.
struct Tally {
    int drawn = 0, failed = 0;
    std::string first;

    void Add(const std::string& how, const Rig::Outcome& o, const std::string& problem) {
        ++drawn;
        if (problem.empty()) return;
        if (failed++ == 0) first = how + " " + o.values + ": " + problem;
    }
};

}  // namespace

void SweepShard(const Catalogue& c, const Ranges& ranges, const Exceptions& exceptions, int shard,
                int shards, int sizesPerStyle) {
    std::vector<std::string> styles;
    {
        Rig rig(c);
        styles = rig.Styles();
    }
    ASSERT_FALSE(styles.empty());
    const int count = static_cast<int>(styles.size());
    std::map<int, Tally> tallies;
    auto anotherKind = [&](int i) {
        return exceptions.count(c.prefix + styles[static_cast<std::size_t>(i)]) > 0;
    };
    int tried = 0;
    // The starting sizes, each in a program just started.
    for (int i = shard; i < count; i += shards) {
        Rig fresh(c);
        const Rig::Outcome o = fresh.Draw(i, nullptr);
        ++tried;
        if (!o.taken) continue;
        EXPECT_EQ(fresh.drawing->m_strModelName, c.prefix + styles[static_cast<std::size_t>(i)]);
        tallies[i].Add("starting", o, fresh.Problem(anotherKind(i)));
    }
    Rig rig(c);
    std::mt19937 rng(SweepSeed() + static_cast<unsigned>(shard));
    std::uniform_int_distribution<int> other(0, count - 1);
    for (int i = shard; i < count; i += shards) {
        const std::string model = c.prefix + styles[static_cast<std::size_t>(i)];
        Tally& tally = tallies[i];
        auto check = [&](const std::string& how, const Rig::Outcome& o) {
            ++tried;
            if (!o.taken) return;
            EXPECT_EQ(rig.drawing->m_strModelName, model);
            tally.Add(how, o, rig.Problem(anotherKind(i)));
        };
        // The sizes the dialog holds after other styles were drawn at what they hold.
        std::vector<int> before;
        if (EveryHeldPair()) {
            for (int a = 0; a < count; ++a)
                if (a != i) before.push_back(a);
        } else {
            before = {i == 0 ? count - 1 : i - 1, other(rng), other(rng)};
        }
        for (int a : before) {
            rig.Draw(a, nullptr);
            check("after " + styles[static_cast<std::size_t>(a)], rig.Draw(i, nullptr));
        }
        // Random sizes, each also leaving the dialog holding it for the next style.
        for (const Size& s :
             RandomSizes(styles[static_cast<std::size_t>(i)], ranges, sizesPerStyle))
            check("random", rig.Draw(i, &s));
    }
    int drawn = 0;
    for (const auto& [i, tally] : tallies) {
        const std::string model = c.prefix + styles[static_cast<std::size_t>(i)];
        drawn += tally.drawn;
        if (tally.failed > 0)
            ADD_FAILURE() << model << ": " << tally.failed << " of " << tally.drawn
                          << " drawings unsound; first " << tally.first;
        else if (anotherKind(i) && tally.drawn > 0)
            std::printf("%s: outline closed with its perforated edges: %s\n", model.c_str(),
                        exceptions.at(model));
    }
    std::printf("%s shard %d of %d: %d of %d drawings taken by the dialog\n", c.name.c_str(),
                shard + 1, shards, drawn, tried);
}

}  // namespace veltrano::sweep
