#include "OutlineSweep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "DrawingDigest.h"
#include "app/Commands.h"
#include "app/MainFrm.h"
#include "models/standard/CatalogueDialogs.h"
#include "models/standard/CorrugatedDlgIds.h"
#include "models/standard/DieCheck.h"
#include "models/standard/EcmaDlg.h"
#include "models/standard/FefcoDlg.h"
#include "models/standard/ModelCommands.h"
#include "platform/text/Numbers.h"
#include "tests/testmain/Sampling.h"

namespace veltrano::sweep {

namespace {

// The processor time of the calling thread, in seconds.
double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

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
        "FEFCO",
        "FEFCO ",
        fd::kTemplateId,
        models::standard::modelcmd::Fefco.en,
        fd::kModel,
        fd::kL,
        fd::kW,
        fd::kH,
        fd::kThickness,
        fd::kFlute,
        fd::kClosingType,
        // The dialog opens at 0 x 0 x 0: a designer starts from a case of 300 x 200 x 150.
        {300, 200, 150, -1, -1, 0},
        {fd::kL2, fd::kW2, fd::kH2}};
    return c;
}

const Catalogue& EcmaCatalogue() {
    static const Catalogue c = {
        "ECMA",
        "ECMA ",
        E::kTemplateId,
        models::standard::modelcmd::Ecma.en,
        E::kModel,
        E::kL,
        E::kW,
        E::kH,
        E::kThickness,
        0,
        E::kClosingType,
        // The dialog opens at 0 x 0 x 0: a designer starts from a carton of 120 x 40 x 160.
        {120, 40, 160, -1, -1, 0}};
    return c;
}

const Catalogue& CorrugatedCatalogue() {
    static const Catalogue c = {"custom corrugated",
                                "FLUTE ",
                                models::standard::CCustomCorrugatedDlg::kTemplateId,
                                models::standard::modelcmd::CorrugatedSamples.en,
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
                                models::standard::modelcmd::FoldingSamples.en,
                                kFoldingModel,
                                kFoldingL,
                                kFoldingW,
                                kFoldingH,
                                kFoldingThickness,
                                0,
                                kFoldingLock};
    return c;
}

Rig::Rig(const Catalogue& c, bool withDatabase) : catalogue(c) {
    if (withDatabase)
        std::filesystem::copy(std::string(VELTRANO_BIN_DIR) + "/Database",
                              dir.NativeFile("Database"), std::filesystem::copy_options::recursive);
    app = std::make_unique<CVeltranoApp>(std::vector<std::string>{"/Embedding"}, dir.Win());
    EXPECT_TRUE(app->InitInstance());
    driver = std::make_unique<platform::testing::FrameDriver>(*app->Frame());
    EXPECT_TRUE(driver->Command(cmd::FileNew.en));
    drawing = dynamic_cast<doc::CVeltranoDoc*>(app->Frame()->ActiveDocument());
    EXPECT_NE(drawing, nullptr);
}

Rig::~Rig() = default;

void Rig::NewDrawing() {
    if (drawing != nullptr) app->Docs().DestroyDocument(*drawing);
    EXPECT_TRUE(driver->Command(cmd::FileNew.en));
    drawing = dynamic_cast<doc::CVeltranoDoc*>(app->Frame()->ActiveDocument());
    EXPECT_NE(drawing, nullptr);
}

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
            if (size->board >= 0) Choose(d, c.board, size->board);
            if (size->thickness > 0) Type(d, c.thickness, Number(size->thickness), c.model);
            if (size->closing >= 0) Choose(d, c.closing, size->closing);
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

Rig::Advised Rig::DrawAsAdvised(int style, const Size& size,
                                const std::vector<std::pair<int, std::string>>& held,
                                bool passWarnings) {
    const Catalogue& c = catalogue;
    Advised out;
    host.OnceDialog(c.templateId, [&](DialogDriver& d) {
        d.Select(c.model, style);
        if (size.board >= 0) Choose(d, c.board, size.board);
        if (size.thickness > 0) Type(d, c.thickness, Number(size.thickness), c.model);
        if (size.closing >= 0) Choose(d, c.closing, size.closing);
        for (const auto& [id, text] : held) Type(d, id, text, c.thickness);
        Type(d, c.L, Number(size.L), c.thickness);
        Type(d, c.W, Number(size.W), c.thickness);
        Type(d, c.H, Number(size.H), c.thickness);
        auto ok = [&](Outcome& o) {
            o.values = d.Text(c.L) + " x " + d.Text(c.W) + " x " + d.Text(c.H);
            const std::size_t told = host.Messages().size();
            const double cpuBefore = ThreadCpuSeconds();
            d.Click(1);
            o.cpu = ThreadCpuSeconds() - cpuBefore;
            o.taken = d.IsEnded();
            o.passing.clear();
            for (std::size_t m = told; m < host.Messages().size(); ++m) {
                const std::string& text = host.Messages()[m].text;
                o.told = text;
                o.passing = host.Messages()[m].passing;
                if (models::standard::DieFaultKindOfMessage(text) == doc::DieFaultKind::None)
                    continue;
                o.refusedFor = models::standard::DieFaultKindOfMessage(text);
                o.refusal = text;
            }
        };
        ok(out.first);
        for (int round = 0;
             passWarnings && round < 3 && !out.first.taken &&
             out.first.refusedFor == doc::DieFaultKind::None && !out.first.passing.empty();
             ++round) {
            for (const platform::ui::Passing& p : out.first.passing)
                Type(d, p.control, Number(p.value),
                     p.control == c.thickness ? c.model : c.thickness);
            ok(out.first);
        }
        const std::size_t line = out.first.refusal.find("\r\n");
        if (!out.first.taken && line != std::string::npos) {
            const std::string advice = out.first.refusal.substr(line + 2);
            // Each size the advice names, in its order ("Length (L) must be 389,8 mm and Width
            // (W) 25,0 mm ..."): the number before the first " mm" after its label.
            // Or the board's thickness that draws at these sizes.
            std::vector<std::pair<std::size_t, int>> named;
            for (auto [label, id] : {std::pair{"(L)", c.L},
                                     {"(W)", c.W},
                                     {"(H)", c.H},
                                     {"(L2)", c.others[0]},
                                     {"(W2)", c.others[1]},
                                     {"(H2)", c.others[2]},
                                     {"Material thickness", c.thickness},
                                     {"Grubość materiału", c.thickness}})
                if (const std::size_t at = advice.find(label); id != 0 && at != std::string::npos)
                    named.emplace_back(at, id);
            std::sort(named.begin(), named.end());
            bool typed = false;
            for (auto [at, id] : named) {
                const std::size_t mm = advice.find(" mm", at);
                const std::size_t number = advice.rfind(' ', mm == std::string::npos ? 0 : mm - 1);
                if (mm == std::string::npos || number == std::string::npos || number < at) continue;
                Type(d, id, advice.substr(number + 1, mm - number - 1),
                     id == c.thickness ? c.model : c.thickness);
                typed = true;
            }
            if (typed) {
                out.advice = advice;
                ok(out.second);
            }
        }
        if (!d.IsEnded()) d.Click(2);
    });
    EXPECT_TRUE(driver->Command(c.command));
    return out;
}

Size Rig::Shown(int style, int& boards) {
    const Catalogue& c = catalogue;
    Size shown{0, 0, 0, -1, -1, 0};
    boards = 1;
    host.OnceDialog(c.templateId, [&](DialogDriver& d) {
        d.Select(c.model, style);
        auto value = [&](int id) {
            std::string text = d.Text(id);
            std::replace(text.begin(), text.end(), ',', '.');
            return std::atof(text.c_str());
        };
        shown.L = value(c.L);
        shown.W = value(c.W);
        shown.H = value(c.H);
        if (c.board != 0) boards = std::max<int>(1, static_cast<int>(d.Items(c.board).size()));
        d.Click(2);
    });
    EXPECT_TRUE(driver->Command(c.command));
    return shown;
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

// The refusals whose advice was typed back: how many named a size, and of those how many drew
// a sound die, were refused again or were taken unsound; the first of each failure.
struct AdviceTally {
    int refusals = 0, advised = 0, drew = 0, refusedAgain = 0, unsound = 0;
    std::string firstRefusedAgain, firstUnsound;
    std::vector<std::string> unadvised;  // the refusals that named no size

    void Follow(const std::string& model, Rig& rig, int style, const Size& size) {
        ++refusals;
        const Rig::Advised a = rig.DrawAsAdvised(style, size);
        // VELTRANO_SWEEP_LIST_ADVICE prints every refusal as told and what its advice gave, so
        // two builds' runs at one seed can be compared line by line.
        if (EnvInt("VELTRANO_SWEEP_LIST_ADVICE", 0) != 0) {
            std::string told = a.first.told;
            for (std::size_t at; (at = told.find("\r\n")) != std::string::npos;)
                told.replace(at, 2, " ");
            std::printf("refusal %s %s board %d: %s -> %s\n", model.c_str(), a.first.values.c_str(),
                        size.board, told.c_str(),
                        a.advice.empty() ? "-" : (a.second.taken ? "taken" : "refused again"));
        }
        // VELTRANO_SWEEP_TIME_REFUSALS prints the processor time each refusal's OK took (its
        // die check and the search for the advice), apart from the list above.
        if (EnvInt("VELTRANO_SWEEP_TIME_REFUSALS", 0) != 0 && !a.first.taken)
            std::printf("cpu of refusal %.1f ms: %s %s board %d\n", a.first.cpu * 1000,
                        model.c_str(), a.first.values.c_str(), size.board);
        if (a.first.taken) return;
        if (a.advice.empty()) {
            std::string told = a.first.told;
            for (std::size_t at; (at = told.find("\r\n")) != std::string::npos;)
                told.replace(at, 2, " ");
            unadvised.push_back(model + " " + a.first.values + " board " +
                                std::to_string(size.board) + " t " +
                                platform::text::FormatDecimalComma(size.thickness, 2) +
                                " closing " + std::to_string(size.closing) + ": " + told);
            return;
        }
        ++advised;
        const std::string where = model + " " + a.first.values + ": " + a.advice + " -> ";
        if (!a.second.taken) {
            if (refusedAgain++ == 0) firstRefusedAgain = where + a.second.told;
        } else if (const std::string p = rig.Problem(); !p.empty()) {
            if (unsound++ == 0) firstUnsound = where + p;
        } else {
            ++drew;
        }
    }
    void Print(const std::string& catalogue, int shard, int shards) const {
        std::printf(
            "%s shard %d of %d advice: %d refusals, %d advised, %d typed back draw, %d "
            "refused again, %d taken unsound\n",
            catalogue.c_str(), shard + 1, shards, refusals, advised, drew, refusedAgain, unsound);
        if (!firstRefusedAgain.empty())
            std::printf("  first refused again: %s\n", firstRefusedAgain.c_str());
        if (!firstUnsound.empty()) std::printf("  first unsound: %s\n", firstUnsound.c_str());
        for (const std::string& u : unadvised) std::printf("  no size named: %s\n", u.c_str());
    }
};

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
                int shard, int shards, int sizesPerStyle,
                const KnownOrdinaryRefusals& knownOrdinary) {
    std::vector<std::string> styles;
    {
        Rig rig(c);
        styles = rig.Styles();
    }
    ASSERT_FALSE(styles.empty());
    const int count = static_cast<int>(styles.size());
    std::map<int, Tally> tallies;
    // A sampled run (under the sanitizers) takes whole styles, each with all its sizes, so that
    // what it checks of a style is what the whole run checks of it.
    auto fromSizes = [&](int i) {
        const std::string model = c.prefix + styles[static_cast<std::size_t>(i)];
        return models::standard::OutlineKindOf(model) != doc::OutlineKind::NotFromSizes &&
               testsample::Takes(model);
    };
    int tried = 0;
    // The starting sizes, each in a program just started; for a dialog that opens at 0 x 0 x 0,
    // the catalogue's start on each of its boards.
    for (int i = shard; i < count; i += shards) {
        if (!fromSizes(i)) continue;
        Rig fresh(c);
        int boards = 1;
        if (c.start.L > 0 && c.board != 0) fresh.Shown(i, boards);
        for (int b = 0; b < boards; ++b) {
            Size start = c.start;
            if (c.board != 0) start.board = b;
            const Rig::Outcome o = fresh.Draw(i, c.start.L > 0 ? &start : nullptr);
            ++tried;
            if (o.taken) {
                EXPECT_EQ(fresh.drawing->m_strModelName,
                          c.prefix + styles[static_cast<std::size_t>(i)]);
            }
            tallies[i].Add("starting", "at its starting sizes", o, [&] { return fresh.Problem(); });
        }
    }
    Rig rig(c);
    // With VELTRANO_SWEEP_ADVICE set, each random size the die check refuses is drawn again
    // with its advice typed back into the dialog, and the outcomes counted.
    const bool followAdvice = EnvInt("VELTRANO_SWEEP_ADVICE", 0) != 0;
    AdviceTally advice;
    std::mt19937 rng(SweepSeed() + static_cast<unsigned>(shard));
    std::uniform_int_distribution<int> other(0, count - 1);
    for (int i = shard; i < count; i += shards) {
        const std::string model = c.prefix + styles[static_cast<std::size_t>(i)];
        if (!testsample::Takes(model)) continue;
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
             RandomSizes(styles[static_cast<std::size_t>(i)], ranges, sizesPerStyle)) {
            const Rig::Outcome o = rig.Draw(i, &s);
            check("random", Where(s, ranges), o);
            if (followAdvice && o.refusedFor != doc::DieFaultKind::None)
                advice.Follow(model, rig, i, s);
        }
    }
    if (followAdvice) advice.Print(c.name, shard, shards);
    // The table is held to the sizes of the unit tier, which it is filled for; a longer or
    // other seeded run only names the styles refused there that it does not list, and the
    // listed ones it saw no refusal of.
    const bool tableRun =
        SweepSeed() == 0 && !EveryHeldPair() && std::getenv("VELTRANO_SWEEP_SIZES") == nullptr;
    const bool listLines = EnvInt("VELTRANO_SWEEP_LIST_FAULTS", 0) != 0;
    if (shard == 0)
        for (const auto& entry : listed) {
            const std::string& model = entry.first;
            if (std::none_of(styles.begin(), styles.end(),
                             [&](const std::string& s) { return c.prefix + s == model; }))
                ADD_FAILURE() << model
                              << " is in the die check's table but not a style of the list";
        }
    int drawn = 0, refused = 0;
    for (const auto& [i, tally] : tallies) {
        const std::string model = c.prefix + styles[static_cast<std::size_t>(i)];
        drawn += tally.drawn;
        refused += tally.refused;
        const auto entry = listed.find(model);
        if (tally.failed > 0)
            ADD_FAILURE() << model << ": " << tally.failed << " of " << tally.drawn
                          << " drawings taken unsound; first " << tally.first;
        if (tally.refusedAtStart && knownOrdinary.count(model) != 0)
            std::printf("%s: known ordinary refusal at its starting sizes; first %s\n",
                        model.c_str(), tally.firstRefusal.c_str());
        else if (tally.refusedAtStart)
            ADD_FAILURE() << model << ": the die check refuses its starting sizes; first "
                          << tally.firstRefusal;
        if (tally.refused > 0 && listLines)
            std::printf("    {\"%s\", \"%s %s\"},\n", model.c_str(),
                        RefusalWords(tally.refusalKind), tally.refusalWhere.c_str());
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
        else if (entry != listed.end() && tableRun && testsample::Takes(model))
            ADD_FAILURE() << model << " is drawn soundly throughout now: take it out of the table";
        else if (entry != listed.end())
            std::printf("%s: listed (%s), but no refusal in this run\n", model.c_str(),
                        entry->second);
    }
    std::printf("%s shard %d of %d: %d of %d drawings taken, %d refused by the die check\n",
                c.name.c_str(), shard + 1, shards, drawn, tried, refused);
}

}  // namespace veltrano::sweep

namespace veltrano::sweep {

int OrdinarySizesPerStyle(int sizesPerStyle) {
    return EnvInt("VELTRANO_SWEEP_ORDINARY", std::max(2, sizesPerStyle / 4));
}

std::vector<Size> OrdinarySizes(const std::string& style, const Size& start, int boards,
                                const Ranges& r, int count) {
    std::mt19937 rng(
        static_cast<unsigned>(std::hash<std::string>{}(style + " ordinary") & 0xffffffffu) ^
        (SweepSeed() * 2654435761u));
    std::uniform_real_distribution<double> factor(0.5, 2.0);
    std::uniform_int_distribution<int> firstBoard(0, std::max(boards, 1) - 1);
    // Carton typed at three thicknesses through its range; corrugated board as the list gives.
    const double typed[] = {0.0, r.minBoard + (r.maxBoard - r.minBoard) / 4,
                            (r.minBoard + r.maxBoard) / 2};
    const int board0 = firstBoard(rng);
    std::vector<Size> sizes;
    // Where the designer starts, on every board.
    for (int b = 0; b < boards; ++b)
        sizes.push_back({start.L, start.W, start.H, boards > 1 ? b : -1, -1, 0.0});
    for (int i = 0; i < count; ++i) {
        // A size the style starts at 0 (a flat piece's H) it does not use: it stays 0.
        auto scaled = [&](double v) {
            const double f = factor(rng);
            return v > 0 ? std::max(1.0, std::round(v * f)) : 0.0;
        };
        const double L = scaled(start.L);
        double W = scaled(start.W);
        const double H = scaled(start.H);
        if (i % 3 == 2 && W > 0) W = L;
        Size s{L, W, H, -1, -1, 0.0};
        if (boards > 1)
            s.board = (board0 + i) % boards;
        else if (r.maxBoard <= 2)
            s.thickness = typed[(board0 + i) % 3];
        sizes.push_back(s);
    }
    return sizes;
}

void SweepOrdinary(const Catalogue& c, const Ranges& ranges, const KnownOrdinaryRefusals& known,
                   int shard, int shards, int sizesPerStyle) {
    std::vector<std::string> styles;
    {
        Rig rig(c);
        styles = rig.Styles();
    }
    ASSERT_FALSE(styles.empty());
    const int count = static_cast<int>(styles.size());
    const int perStyle = OrdinarySizesPerStyle(sizesPerStyle);
    const bool tableRun = SweepSeed() == 0 && std::getenv("VELTRANO_SWEEP_SIZES") == nullptr &&
                          std::getenv("VELTRANO_SWEEP_ORDINARY") == nullptr;
    const bool listLines = EnvInt("VELTRANO_SWEEP_LIST_FAULTS", 0) != 0;
    if (shard == 0)
        for (const auto& [model, reason] : known)
            if (std::none_of(styles.begin(), styles.end(),
                             [&](const std::string& s) { return c.prefix + s == model; }))
                ADD_FAILURE() << model << " is in the known ordinary refusals but not a style";
    int tried = 0, taken = 0, refusedInAll = 0;
    for (int i = shard; i < count; i += shards) {
        const std::string& style = styles[static_cast<std::size_t>(i)];
        const std::string model = c.prefix + style;
        if (models::standard::OutlineKindOf(model) == doc::OutlineKind::NotFromSizes) continue;
        // Each style in a program just started, from where a designer starts it.
        Rig rig(c);
        int boards = 1;
        Size start = rig.Shown(i, boards);
        if (c.start.L > 0) start = c.start;
        if (!(start.L > 0 || start.W > 0 || start.H > 0)) {
            ADD_FAILURE() << model << ": opens at " << start.L << " x " << start.W << " x "
                          << start.H << ", no size to start from";
            continue;
        }
        int refused = 0, failed = 0;
        std::string firstRefusal, firstFailure, tableLine;
        const std::vector<Size> sizes = OrdinarySizes(style, start, boards, ranges, perStyle);
        for (const Size& s : sizes) {
            const Rig::Outcome o = rig.Draw(i, &s);
            ++tried;
            if (o.refusedFor != doc::DieFaultKind::None) {
                if (refused++ == 0) {
                    firstRefusal = o.values + ": " + o.refusal;
                    tableLine = std::string(RefusalWords(o.refusedFor)) + " at " + o.values;
                }
                continue;
            }
            if (!o.taken) continue;
            ++taken;
            EXPECT_EQ(rig.drawing->m_strModelName, model);
            const std::string p = rig.Problem();
            if (!p.empty() && failed++ == 0) firstFailure = o.values + ": " + p;
        }
        refusedInAll += refused;
        std::replace(firstRefusal.begin(), firstRefusal.end(), '\r', ' ');
        std::replace(firstRefusal.begin(), firstRefusal.end(), '\n', ' ');
        if (failed > 0)
            ADD_FAILURE() << model << ": " << failed
                          << " drawings at ordinary sizes taken unsound; "
                          << "first " << firstFailure;
        const auto entry = known.find(model);
        if (refused > 0 && listLines)
            std::printf("    {\"%s\", \"%s\"},\n", model.c_str(), tableLine.c_str());
        if (refused > 0 && entry == known.end())
            ADD_FAILURE() << model << ": the die check refused " << refused << " of "
                          << sizes.size() << " ordinary sizes (mend the formula); first "
                          << firstRefusal;
        else if (refused > 0)
            std::printf("%s: known ordinary refusal: %d of %zu sizes; first %s\n", model.c_str(),
                        refused, sizes.size(), firstRefusal.c_str());
        else if (entry != known.end() && tableRun)
            ADD_FAILURE() << model
                          << " draws every ordinary size soundly now: take it out of the known "
                             "ordinary refusals";
    }
    std::printf(
        "%s ordinary shard %d of %d: %d of %d drawings taken, %d refused by the die "
        "check\n",
        c.name.c_str(), shard + 1, shards, taken, tried, refusedInAll);
}

}  // namespace veltrano::sweep
