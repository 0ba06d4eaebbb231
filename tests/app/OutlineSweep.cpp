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
#include "models/standard/CatalogueDialogs.h"
#include "models/standard/CorrugatedDlgIds.h"
#include "models/standard/DieCheck.h"
#include "models/standard/EcmaDlg.h"
#include "models/standard/FefcoDlg.h"
#include "models/standard/ModelCommands.h"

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
    if (list == 0 || place < 0 || !d.IsEnabled(list)) return;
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
    return RandomSizes(style, r, count, SweepSeed());
}

std::vector<Size> RandomSizes(const std::string& style, const Ranges& r, int count, unsigned seed) {
    std::mt19937 rng(static_cast<unsigned>(std::hash<std::string>{}(style)&0xffffffffu) ^
                     (seed * 2654435761u));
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

namespace fd = models::standard::fefcodlg;
namespace cd = models::standard::corrugateddlg;
using E = models::standard::CEcmaDlg;

// The folding sample dialog's fields.
constexpr int kFoldingModel = 1361, kFoldingL = 1362, kFoldingW = 1363, kFoldingH = 1364,
              kFoldingLock = 1367, kFoldingThickness = 1370;

const Catalogue& FefcoCatalogue() {
    static const Catalogue c = {
        "FEFCO",        "FEFCO ",   fd::kTemplateId, models::standard::modelcmd::FefcoEn,
        fd::kModel,     fd::kL,     fd::kW,          fd::kH,
        fd::kThickness, fd::kFlute, fd::kClosingType};
    return c;
}

const Catalogue& EcmaCatalogue() {
    static const Catalogue c = {
        "ECMA",        "ECMA ", E::kTemplateId, models::standard::modelcmd::EcmaEn,
        E::kModel,     E::kL,   E::kW,          E::kH,
        E::kThickness, 0,       E::kClosingType};
    return c;
}

const Catalogue& CorrugatedCatalogue() {
    static const Catalogue c = {"custom corrugated",
                                "FLUTE ",
                                models::standard::CCustomCorrugatedDlg::kTemplateId,
                                models::standard::modelcmd::CorrugatedSamplesEn,
                                cd::kModel,
                                cd::kLength,
                                cd::kWidth,
                                cd::kHeight,
                                cd::kThickness,
                                cd::kFlute,
                                cd::kLock};
    return c;
}

const Catalogue& FoldingCatalogue() {
    static const Catalogue c = {"custom folding",
                                "FOLDING ",
                                models::standard::CCustomFoldingDlg::kTemplateId,
                                models::standard::modelcmd::FoldingSamplesEn,
                                kFoldingModel,
                                kFoldingL,
                                kFoldingW,
                                kFoldingH,
                                kFoldingThickness,
                                0,
                                kFoldingLock};
    return c;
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

std::vector<std::string> Rig::Boards(int style) {
    std::vector<std::string> boards;
    if (catalogue.board == 0) return boards;
    host.OnceDialog(catalogue.templateId, [&](DialogDriver& d) {
        d.Select(catalogue.model, style);
        if (d.IsEnabled(catalogue.board)) boards = d.Items(catalogue.board);
        d.Click(2);
    });
    driver->Command(catalogue.command);
    return boards;
}

Rig::Outcome Rig::Draw(int style, const Size* size, int board) {
    const Catalogue& c = catalogue;
    Outcome out;
    host.OnceDialog(c.templateId, [&](DialogDriver& d) {
        d.Select(c.model, style);
        if (size == nullptr && board >= 0) Choose(d, c.board, board);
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
        const std::size_t told = host.Messages().size();
        d.Click(1);
        out.taken = d.IsEnded();
        for (std::size_t m = told; m < host.Messages().size(); ++m) {
            const std::string& text = host.Messages()[m].text;
            out.told = text;
            const doc::DieFaultKind kind = models::standard::DieFaultKindOfMessage(text);
            if (kind == doc::DieFaultKind::None) continue;
            out.refusedFor = kind;
            out.refusal = text;
        }
        if (!out.taken) d.Click(2);
    });
    EXPECT_TRUE(driver->Command(c.command));
    return out;
}

std::string Rig::Problem() {
    const doc::DieFault fault =
        doc::CheckDie(*drawing, models::standard::OutlineKindOf(drawing->m_strModelName));
    if (!fault) return {};
    return "layer " + std::to_string(fault.layer) + ": " + fault.text;
}

namespace {

// A style's drawings: how many were drawn and how many of them were unsound, how many sizes the
// die check refused, and the first of each.
struct Tally {
    int drawn = 0, failed = 0, refused = 0;
    bool refusedAtStart = false;
    std::string first, firstRefusal, refusalWhere;
    doc::DieFaultKind refusalKind = doc::DieFaultKind::None;

    void Add(const std::string& how, const std::string& where, const Rig::Outcome& o,
             const std::function<std::string()>& problem) {
        if (o.refusedFor != doc::DieFaultKind::None) {
            if (refused++ == 0) {
                firstRefusal = how + " " + o.values + ": " + o.refusal;
                refusalWhere = where;
                refusalKind = o.refusedFor;
            }
            if (how == "starting") refusedAtStart = true;
            return;
        }
        if (!o.taken) return;
        ++drawn;
        const std::string p = problem();
        if (p.empty()) return;
        if (failed++ == 0) first = how + " " + o.values + ": " + p;
    }
};

// A fault kind in a few words.
const char* FaultWords(doc::DieFaultKind kind) {
    switch (kind) {
        case doc::DieFaultKind::Crossing:
            return "crossing knives";
        case doc::DieFaultKind::Overlap:
            return "overlapping knives";
        case doc::DieFaultKind::ZeroLength:
            return "zero-length knife";
        case doc::DieFaultKind::NotFinite:
            return "coordinates not finite";
        case doc::DieFaultKind::NoArea:
            return "no area";
        case doc::DieFaultKind::Open:
            return "open outline";
        case doc::DieFaultKind::None:
            break;
    }
    return "no fault";
}

// Where a random size lies in the ranges, for a fault's reason.
std::string Where(const Size& s, const Ranges& r) {
    const bool narrow = s.W <= r.narrowW, low = s.H <= r.lowH;
    if (narrow && low) return "at narrow W and low H";
    if (narrow) return "at narrow W";
    if (low) return "at low H";
    return "at random sizes";
}

}  // namespace

void SweepShard(const Catalogue& c, const Ranges& ranges, const RefusedByTheDieCheck& listed,
                int shard, int shards, int sizesPerStyle) {
    std::vector<std::string> styles;
    {
        Rig rig(c);
        styles = rig.Styles();
    }
    ASSERT_FALSE(styles.empty());
    const int count = static_cast<int>(styles.size());
    std::map<int, Tally> tallies;
    auto fromSizes = [&](int i) {
        return models::standard::OutlineKindOf(c.prefix + styles[static_cast<std::size_t>(i)]) !=
               doc::OutlineKind::NotFromSizes;
    };
    int tried = 0;
    // The starting sizes, each in a program just started.
    for (int i = shard; i < count; i += shards) {
        if (!fromSizes(i)) continue;
        Rig fresh(c);
        const Rig::Outcome o = fresh.Draw(i, nullptr);
        ++tried;
        if (o.taken) {
            EXPECT_EQ(fresh.drawing->m_strModelName,
                      c.prefix + styles[static_cast<std::size_t>(i)]);
        }
        tallies[i].Add("starting", "at its starting sizes", o, [&] { return fresh.Problem(); });
    }
    Rig rig(c);
    std::mt19937 rng(SweepSeed() + static_cast<unsigned>(shard));
    std::uniform_int_distribution<int> other(0, count - 1);
    for (int i = shard; i < count; i += shards) {
        const std::string model = c.prefix + styles[static_cast<std::size_t>(i)];
        if (!fromSizes(i)) {
            std::printf("%s: left out: it draws from the designer's drawing\n", model.c_str());
            continue;
        }
        Tally& tally = tallies[i];
        auto check = [&](const std::string& how, const std::string& where, const Rig::Outcome& o) {
            ++tried;
            if (o.taken) {
                EXPECT_EQ(rig.drawing->m_strModelName, model);
            }
            tally.Add(how, where, o, [&] { return rig.Problem(); });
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
            check("after " + styles[static_cast<std::size_t>(a)],
                  "at sizes held from another style", rig.Draw(i, nullptr));
        }
        // Random sizes, each also leaving the dialog holding it for the next style.
        for (const Size& s :
             RandomSizes(styles[static_cast<std::size_t>(i)], ranges, sizesPerStyle))
            check("random", Where(s, ranges), rig.Draw(i, &s));
    }
    // The table is held to the sizes of the unit tier, which it is filled for; a longer or
    // other seeded run only names the styles refused there that it does not list, and the
    // listed ones it saw no refusal of.
    const bool tableRun =
        SweepSeed() == 0 && !EveryHeldPair() && std::getenv("VELTRANO_SWEEP_SIZES") == nullptr;
    const bool listLines = EnvInt("VELTRANO_SWEEP_LIST_FAULTS", 0) != 0;
    if (shard == 0)
        for (const auto& [model, reason] : listed)
            if (std::none_of(styles.begin(), styles.end(),
                             [&](const std::string& s) { return c.prefix + s == model; }))
                ADD_FAILURE() << model
                              << " is in the die check's table but not a style of the list";
    int drawn = 0, refused = 0;
    for (const auto& [i, tally] : tallies) {
        const std::string model = c.prefix + styles[static_cast<std::size_t>(i)];
        drawn += tally.drawn;
        refused += tally.refused;
        const auto entry = listed.find(model);
        if (tally.failed > 0)
            ADD_FAILURE() << model << ": " << tally.failed << " of " << tally.drawn
                          << " drawings taken unsound; first " << tally.first;
        if (tally.refusedAtStart)
            ADD_FAILURE() << model << ": the die check refuses its starting sizes; first "
                          << tally.firstRefusal;
        if (tally.refused > 0 && listLines)
            std::printf("    {\"%s\", \"%s %s\"},\n", model.c_str(), FaultWords(tally.refusalKind),
                        tally.refusalWhere.c_str());
        if (tally.refused > 0 && entry != listed.end())
            std::printf("%s: refused by the die check (%s): %d sizes; first %s\n", model.c_str(),
                        entry->second, tally.refused, tally.firstRefusal.c_str());
        else if (tally.refused > 0 && tableRun)
            ADD_FAILURE() << model << ": the die check refused " << tally.refused
                          << " sizes its formulas should draw (mend it, or list it with why); "
                          << "first " << tally.firstRefusal;
        else if (tally.refused > 0)
            std::printf("%s: refused by the die check, not listed: %d sizes; first %s\n",
                        model.c_str(), tally.refused, tally.firstRefusal.c_str());
        else if (entry != listed.end() && tableRun)
            ADD_FAILURE() << model << " is drawn soundly throughout now: take it out of the table";
        else if (entry != listed.end())
            std::printf("%s: listed (%s), but no refusal in this run\n", model.c_str(),
                        entry->second);
    }
    std::printf("%s shard %d of %d: %d of %d drawings taken, %d refused by the die check\n",
                c.name.c_str(), shard + 1, shards, drawn, tried, refused);
}

}  // namespace veltrano::sweep
