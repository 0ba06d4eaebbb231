#include "cli/Commands.h"

#include <sys/stat.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>

#include "app/AboutDlg.h"
#include "app/BatchCommand.h"
#include "app/FolderFiles.h"
#include "app/ImportCommands.h"
#include "app/MainFrm.h"
#include "app/VeltranoApp.h"
#include "cli/Catalogues.h"
#include "cli/CliTexts.h"
#include "cli/Draw.h"
#include "cli/DrawingsFile.h"
#include "cli/Outputs.h"
#include "cli/Program.h"
#include "die/DieCommands.h"
#include "die/DrawingDieCheck.h"
#include "doc/DieCheck.h"
#include "doc/Document.h"
#include "export/Layers.h"
#include "import/BatchReport.h"
#include "models/standard/FefcoDlg.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/FileSystem.h"
#include "platform/io/Path.h"
#include "platform/io/TextFile.h"
#include "platform/svc/LinuxSystemInfo.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "strength/BoxStrength.h"
#include "strength/Compression.h"
#include "view/VeltranoView.h"
#include "view/ViewTexts.h"

// The build --version names (cli/BuildId.cmake).
#include "cli/BuildId.h"

namespace cli {

namespace {

using nlohmann::json;
using platform::text::Format;

// What every command shares: the language, the folder, the form of the output.
struct Common {
    int language = 0;
    std::string settings;
    bool json = false;
    // A program folder without the font or the database draws without them (told), as the
    // program with a window does, instead of refusing.
    bool bareFolder = false;
};

json GradeJson(const strength::BoardGrade& g) {
    return {{"name", g.name},
            {"flute", g.flute},
            {"walls", g.walls},
            {"caliper_mm", g.caliperMm},
            {"ect_kN_per_m", g.ectKnPerM}};
}

// The drawing's box compression strength as Project > Box compression (BCT) shows it: McKee's
// estimate in newtons with its inputs, or why there is none.
json BctJson(const doc::CVeltranoDoc& d, const std::string& databaseFolder) {
    const strength::BoxStrength s = strength::BoxStrengthOf(
        {d.m_strModelName, d.m_nBoardKind, d.m_strFlute, d.m_dLength, d.m_dWidth},
        strength::LoadStrengthTable(databaseFolder));
    static const char* const kKinds[] = {"no box", "not corrugated", "no grade", "no size",
                                         "estimated"};
    json j = {{"kind", kKinds[static_cast<int>(s.kind)]},
              {"formula", "BCT = 5.87 x ECT x sqrt(caliper x perimeter)"}};
    if (s.grade) j["grade"] = GradeJson(*s.grade);
    if (s.kind != strength::BoxStrengthKind::Estimated) return j;
    j["inside_length_mm"] = d.m_dLength;
    j["inside_width_mm"] = d.m_dWidth;
    j["perimeter_mm"] = s.perimeterMm;
    j["regular_slotted"] = s.regularSlotted;
    j["slotted_N"] = s.slottedBctN;
    j["factor_percent"] = s.factorPercent;
    j["factor_is_users"] = s.factorIsUsers;
    j["N"] = s.bctN;
    j["kgf"] = strength::NewtonsToKgf(s.bctN);
    j["lbf"] = strength::NewtonsToLbf(s.bctN);
    return j;
}

const char* KindName(doc::DieFaultKind kind) {
    switch (kind) {
        case doc::DieFaultKind::NotFinite:
            return "not-finite";
        case doc::DieFaultKind::ZeroLength:
            return "zero-length";
        case doc::DieFaultKind::Crossing:
            return "crossing";
        case doc::DieFaultKind::Overlap:
            return "overlap";
        case doc::DieFaultKind::Open:
            return "open";
        case doc::DieFaultKind::NoArea:
            return "no-area";
        case doc::DieFaultKind::RuleOutside:
            return "rule-outside";
        case doc::DieFaultKind::OpenEnd:
            return "open-end";
        case doc::DieFaultKind::Touching:
            return "touching";
        case doc::DieFaultKind::RuleThroughKnife:
            return "rule-through-knife";
        case doc::DieFaultKind::None:
            break;
    }
    return "none";
}

const char* OutlineName(doc::OutlineKind kind) {
    switch (kind) {
        case doc::OutlineKind::KnifeLoop:
            return "knife-loop";
        case doc::OutlineKind::PerforatedEdges:
            return "perforated-edges";
        case doc::OutlineKind::ScoresPastBlank:
            return "scores-past-blank";
        case doc::OutlineKind::NotFromSizes:
            break;
    }
    return "not-from-sizes";
}

// The language of the run: --lang, else the user's locale.
int LanguageOf(const std::vector<std::string>& args, bool& bad, std::string& given) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string value;
        if (args[i] == "--lang" && i + 1 < args.size())
            value = args[i + 1];
        else if (args[i].rfind("--lang=", 0) == 0)
            value = args[i].substr(7);
        else
            continue;
        given = value;
        const std::string v = platform::text::FoldCase(value);
        if (v == "pl" || v.rfind("pl_", 0) == 0 || v == "polski" || v == "polish") return 1;
        if (v == "en" || v.rfind("en_", 0) == 0 || v == "english") return 0;
        bad = true;
    }
    return platform::svc::LocaleIsPolish(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                                         std::getenv("LANG"))
               ? 1
               : 0;
}

int UsageError(std::ostream& err, const CliTexts& t, const std::string& message) {
    err << t.usage << "\n";
    if (!message.empty()) err << "veltrano-cli: " << message << "\n";
    return kExitUsage;
}

// Tells a message on standard error, each of its lines after the program's name and, for a
// line of a drawings file, the file and the line ("orders.txt:4: ...").
void Tell(std::ostream& err, const std::string& where, const std::string& message) {
    std::size_t from = 0;
    while (from <= message.size()) {
        std::size_t end = message.find('\n', from);
        if (end == std::string::npos) end = message.size();
        std::string line = message.substr(from, end - from);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty())
            err << "veltrano-cli: " << (where.empty() ? "" : where + ": ") << line << "\n";
        from = end + 1;
    }
}

void PrintNotes(std::ostream& err, const std::vector<std::string>& notes,
                const std::string& where = {}) {
    for (const std::string& n : notes) Tell(err, where, n);
}

// Why a file given to be read cannot be, as the program's dialogs tell it, or empty. It is
// looked at, not opened: the open of a pipe waits for a writer, a device reads on for ever.
std::string InputProblem(const std::string& path, int language, std::uint64_t most = 0) {
    const CliTexts& t = TextsFor(language);
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return Format(t.cannotRead, path);
    if (!S_ISREG(st.st_mode))
        return Format(t.cannotRead, path) + ": " + veltrano::NotARegularFileText(language);
    if (most > 0 && static_cast<std::uint64_t>(st.st_size) > most)
        return Format(t.cannotRead, path) + ": " + veltrano::FileTooLongText(language, most);
    if (::access(path.c_str(), R_OK) != 0) return Format(t.cannotRead, path);
    return {};
}

// The program started for a command, or the exit status that tells why not.
struct Started {
    std::unique_ptr<Program> program;
    int code = kExitDone;
};

// What a drawing needs of the program folder and the folder lacks: the laser font, the
// database folder and its built-in symbols (the flute-direction symbol); empty when nothing.
std::string LacksForDrawing(Program& p) {
    const CliTexts& t = TextsFor(p.Language());
    std::vector<std::string> lacks;
    const std::string font = p.Folder() + "Fonts\\laser.font";
    if (platform::io::WhyUnreadable(font) != platform::io::ReadProblem::None)
        lacks.push_back(Format(t.laserFont, platform::io::ToNativePath(font)));
    const veltrano::CMainFrame& f = p.Frame();
    if (veltrano::DatabaseFolderUnusable(f.DatabaseFolder))
        lacks.push_back(Format(t.databaseFolder, platform::io::ToNativePath(f.DatabaseFolder)));
    else if (!f.DefaultSymbolsFile.empty() &&
             platform::io::WhyUnreadable(f.DatabaseFolder + f.DefaultSymbolsFile) !=
                 platform::io::ReadProblem::None)
        lacks.push_back(platform::io::ToNativePath(f.DatabaseFolder + f.DefaultSymbolsFile));
    if (lacks.empty()) return {};
    std::string names;
    for (const std::string& l : lacks) names += (names.empty() ? "" : ", ") + l;
    return Format(t.programFolderLacks, platform::io::ToNativePath(p.Folder()), names);
}

// forDrawing: the command draws or writes a drawing, which needs the font and the database.
Started StartProgram(const Common& c, std::ostream& err, bool forDrawing = false) {
    const CliTexts& t = TextsFor(c.language);
    Started s;
    if (!c.settings.empty()) {
        std::error_code e;
        if (!std::filesystem::is_directory(c.settings, e)) {
            err << "veltrano-cli: " << Format(t.notFolder, c.settings) << "\n";
            s.code = kExitFile;
            return s;
        }
    }
    s.program = std::make_unique<Program>(c.language, c.settings);
    if (!s.program->Start()) {
        err << "veltrano-cli: " << Format(t.notStarted, s.program->Folder()) << "\n";
        PrintNotes(err, s.program->StartNotes());
        s.code = kExitFile;
        s.program.reset();
        return s;
    }
    // What the start told (a start file it could not read, in every command as in the window
    // program).
    PrintNotes(err, s.program->StartNotes());
    if (forDrawing && !c.bareFolder) {
        if (const std::string lacks = LacksForDrawing(*s.program); !lacks.empty()) {
            err << "veltrano-cli: " << lacks << "\n";
            s.code = kExitFile;
            s.program.reset();
        }
    }
    return s;
}

// ---- draw ---------------------------------------------------------------------------------

// Where a drawing came from, for its messages and its JSON: a line of a drawings file, or
// the command line (no file).
struct Where {
    std::string file;
    int line = 0;
    std::string Text() const {
        return file.empty() ? std::string() : file + ":" + std::to_string(line);
    }
    void Into(json& j) const {
        if (file.empty()) return;
        j["file"] = file;
        j["line"] = line;
    }
};

json AdviceJson(const std::optional<Advice>& a) {
    if (!a) return nullptr;
    json j = {{"field", a->field}, {"value", a->value}, {"bound", a->bound}};
    // Two sizes together: the second beside the first.
    if (!a->field2.empty())
        j["and"] = {{"field", a->field2}, {"value", a->value2}, {"bound", "exactly"}};
    // A third beside the second.
    if (!a->field2.empty() && !a->field3.empty())
        j["and"]["and"] = {{"field", a->field3}, {"value", a->value3}, {"bound", "exactly"}};
    return j;
}

// The advice as standard error tells it.
std::string AdviceText(const CliTexts& t, const Advice& a) {
    const std::string& bound = a.bound == "at least"  ? t.atLeast
                               : a.bound == "at most" ? t.atMost
                                                      : t.exactly;
    // A thickness to the hundredth, as the dialogs show it.
    const int places = a.field == "thickness" ? 2 : 1;
    if (!a.field2.empty() && !a.field3.empty())
        return Format(t.adviceThree, a.field, platform::text::FormatDecimalComma(a.value, places),
                      a.field2, platform::text::FormatDecimalComma(a.value2, 1), a.field3,
                      platform::text::FormatDecimalComma(a.value3, 1));
    if (!a.field2.empty())
        return Format(t.adviceBoth, a.field, platform::text::FormatDecimalComma(a.value, places),
                      a.field2, platform::text::FormatDecimalComma(a.value2, 1));
    return Format(t.advice, a.field, bound, platform::text::FormatDecimalComma(a.value, places));
}

// The object of a drawing: drawn tells whether the drawing was made; status is the line's exit
// status, and refusal what refused it or one of its files.
json DrawJson(const DrawRequest& r, const DrawOutcome& o, const WriteOutcome* w, Program& p,
              const Where& where, int status) {
    json j;
    where.Into(j);
    j["status"] = status;
    j["catalogue"] = r.catalogue->name;
    j["style"] = o.style.empty() ? r.style : o.style;
    j["drawn"] = o.drawn;
    json sizes = json::object();
    json fields = json::object();
    for (const auto& [name, value] : o.shown) {
        fields[name] = value;
        const Field* f = FindField(*r.catalogue, name);
        if (f == nullptr) continue;
        const char* key = f->id == r.catalogue->L           ? "L"
                          : f->id == r.catalogue->W         ? "W"
                          : f->id == r.catalogue->H         ? "H"
                          : f->id == r.catalogue->thickness ? "thickness"
                          : f->id == r.catalogue->board     ? "board"
                                                            : nullptr;
        if (key == nullptr) continue;
        if (f->id == r.catalogue->board)
            sizes[key] = value;
        else if (auto v = NumberIn(value))
            sizes[key] = *v;
    }
    j["sizes"] = sizes;
    j["fields"] = fields;
    json results = json::object();
    if (o.drawn) {
        if (doc::CVeltranoDoc* d = p.ActiveDrawing()) {
            results["model"] = d->m_strModelName;
            const view::CVeltranoView* v = p.ActiveView();
            const int layer = v ? v->Layer() : 0;
            results["layer"] = layer;
            const doc::LayerExtents box = exporting::DieExtents(*d, layer);
            if (!box.IsEmpty()) {
                results["width"] = box.maxX - box.minX;
                results["height"] = box.maxY - box.minY;
            }
            j["bct"] = BctJson(*d, p.Frame().DatabaseFolder);
        }
    }
    j["results"] = results;
    json outputs = json::array();
    if (w != nullptr)
        for (const std::string& path : w->written) outputs.push_back(path);
    j["outputs"] = outputs;
    if (!o.refusal.empty())
        j["refusal"] = o.refusal;
    else if (w != nullptr && !w->error.empty())
        j["refusal"] = w->error;
    else
        j["refusal"] = nullptr;
    // The refusing messages as the dialog showed them, one a box.
    j["messages"] = o.refusals;
    json notes = json::array();
    for (const std::string& n : o.notes) notes.push_back(n);
    if (w != nullptr)
        for (const std::string& n : w->notes) notes.push_back(n);
    j["notes"] = notes;
    json adjusted = json::array();
    for (const Adjusted& a : o.adjusted)
        adjusted.push_back(
            {{"option", a.option}, {"field", a.field}, {"typed", a.typed}, {"used", a.used}});
    j["adjusted"] = adjusted;
    j["advice"] = AdviceJson(o.advice);
    return j;
}

// The object of a line the command cannot take (a usage error).
json UsageJson(const Where& where, const std::string& message) {
    json j;
    where.Into(j);
    j["status"] = kExitUsage;
    j["drawn"] = false;
    j["usageError"] = message;
    return j;
}

// A drawing's request and files, checked before anything is drawn.
struct Prepared {
    DrawRequest request;
    std::vector<Output> outputs;
    bool yes = false;
    double fold = 1.0;  // the 3-D models' fold, 0 flat to 1 folded
};

// The usage error of the arguments, or empty.
std::string Prepare(const CliTexts& t, const DrawArgs& a, Prepared& p) {
    DrawRequest& r = p.request;
    r.catalogue = FindCatalogue(a.catalogue);
    if (a.catalogue.empty() || a.style.empty()) return t.usage;
    if (r.catalogue == nullptr) return Format(t.noSuchCatalogue, a.catalogue);
    r.style = a.style;
    // The numbers as they stand, or not at all.
    for (const auto& [option, value] :
         {std::pair{"--L", &a.L}, std::pair{"--W", &a.W}, std::pair{"--H", &a.H},
          std::pair{"--thickness", &a.thickness}, std::pair{"--gap", &a.gap}})
        if (*value && !IsPlainDecimal(**value)) return Format(t.badNumber, option, **value);
    r.L = a.L;
    r.W = a.W;
    r.H = a.H;
    r.board = a.board;
    r.thickness = a.thickness;
    for (const std::string& s : a.sets) {
        const std::size_t eq = s.find('=');
        if (eq == 0 || eq == std::string::npos) return Format(t.badSet, s);
        r.sets.emplace_back(s.substr(0, eq), s.substr(eq + 1));
    }
    if (a.layout) {
        unsigned across = 0, down = 0;
        char x = 0, rest = 0;
        const std::string& text = *a.layout;
        if (std::sscanf(text.c_str(), "%u%c%u%c", &across, &x, &down, &rest) != 3 ||
            (x != 'x' && x != 'X') || across == 0 || down == 0)
            return Format(t.badLayout, text);
        r.layout = std::make_pair(across, down);
    }
    r.gap = a.gap;
    if (a.dieboard) {
        if (!SameName(*a.dieboard, "flat") && !SameName(*a.dieboard, "rotary"))
            return Format(t.badDieboard, *a.dieboard);
        r.dieboard = a.dieboard;
    }
    if (a.fold) {
        // A percentage from 0 (flat) to 100 (folded), with a point or a comma.
        std::string text = *a.fold;
        for (char& ch : text)
            if (ch == ',') ch = '.';
        const double percent = IsPlainDecimal(text) ? std::strtod(text.c_str(), nullptr) : -1;
        if (!(percent >= 0) || !(percent <= 100)) return Format(t.badFold, *a.fold);
        p.fold = percent / 100.0;
    }
    if (a.outs.empty()) return t.noOutput;
    for (const std::string& path : a.outs) {
        std::optional<Output> o = OutputOf(path);
        if (!o) return Format(t.badOutput, path);
        p.outputs.push_back(*o);
    }
    p.yes = a.yes;
    return {};
}

// One drawing on the active drawing of the program, its files and its report; every message
// names where the drawing came from.
// told: the program's messages before the drawing's (its File > New among them).
int DrawOne(Program& p, const Common& c, const Prepared& d, const Where& where, std::size_t told,
            std::ostream& out, std::ostream& err) {
    const CliTexts& t = TextsFor(c.language);
    const DrawRequest& r = d.request;
    const std::string at = where.Text();
    p.Host().AnswerYes(d.yes);
    DrawOutcome o = Draw(p, r);
    p.Host().AnswerYes(false);
    // What the program told on the way and the drawing did not take as its refusal or its
    // notes (a file of the database it could not read) is a note too.
    for (std::size_t m = told; m < p.Host().Messages().size(); ++m) {
        const std::string& text = p.Host().Messages()[m].text;
        if (std::find(o.refusals.begin(), o.refusals.end(), text) == o.refusals.end() &&
            std::find(o.notes.begin(), o.notes.end(), text) == o.notes.end())
            o.notes.push_back(text);
    }
    if (!o.usageError.empty()) {
        if (c.json) out << UsageJson(where, o.usageError).dump() << "\n";
        err << t.usage << "\n";
        Tell(err, at, o.usageError);
        return kExitUsage;
    }
    PrintNotes(err, o.notes, at);
    for (const Adjusted& a : o.adjusted)
        Tell(err, at, Format(t.adjusted, a.option, a.typed, a.used));
    if (!o.drawn) {
        if (c.json) out << DrawJson(r, o, nullptr, p, where, kExitRefused).dump() << "\n";
        Tell(err, at, o.refusal);
        if (o.advice) Tell(err, at, AdviceText(t, *o.advice));
        return kExitRefused;
    }
    const WriteOutcome w = WriteOutputs(p, d.outputs, d.fold);
    PrintNotes(err, w.notes, at);
    if (c.json) out << DrawJson(r, o, &w, p, where, w.code).dump() << "\n";
    if (w.code != kExitDone) Tell(err, at, w.error);
    return w.code;
}

// The drawings one after another, each in a drawing window of its own whose dialogs start as
// in a program just started: a line draws as it draws alone, whatever the lines before it drew
// or refused. The status is the gravest of them.
int RunDraw(const Common& c, const std::vector<DrawArgs>& all, const std::string& file,
            std::ostream& out, std::ostream& err) {
    const CliTexts& t = TextsFor(c.language);
    std::vector<Prepared> prepared(all.size());
    std::vector<Where> wheres(all.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (!file.empty()) wheres[i] = {file, all[i].line};
        const std::string problem = Prepare(t, all[i], prepared[i]);
        if (problem.empty()) continue;
        if (c.json) out << UsageJson(wheres[i], problem).dump() << "\n";
        return UsageError(err, t, file.empty() ? problem : wheres[i].Text() + ": " + problem);
    }
    Started s = StartProgram(c, err, true);
    if (!s.program) return s.code;
    Program& p = *s.program;
    std::size_t told = p.Host().Messages().size();
    if (p.NewDrawing() == nullptr) {
        err << "veltrano-cli: " << t.noDrawing << "\n";
        return kExitRefused;
    }
    int code = kExitDone;
    for (std::size_t i = 0; i < prepared.size(); ++i) {
        if (i > 0) {
            told = p.Host().Messages().size();
            if (doc::CVeltranoDoc* before = p.ActiveDrawing())
                p.App().Docs().DestroyDocument(*before);
            if (p.NewDrawing() == nullptr) {
                err << "veltrano-cli: " << t.noDrawing << "\n";
                return kExitRefused;
            }
        }
        code = std::max(code, DrawOne(p, c, prepared[i], wheres[i], told, out, err));
    }
    return code;
}

// ---- list ---------------------------------------------------------------------------------

int RunList(const Common& c, const std::vector<std::string>& what, std::ostream& out,
            std::ostream& err) {
    const CliTexts& t = TextsFor(c.language);
    if (what.size() > 2) return UsageError(err, t, {});
    if (what.empty()) {
        json j = json::array();
        for (const Catalogue& cat : Catalogues()) {
            if (c.json)
                j.push_back(cat.name);
            else
                out << cat.name << "\n";
        }
        if (c.json) out << json{{"catalogues", j}}.dump(2) << "\n";
        return kExitDone;
    }
    // The board grades of the database folder, as Settings > Board grades shows them.
    if (what.size() == 1 && what[0] == "grades") {
        Started s = StartProgram(c, err);
        if (!s.program) return s.code;
        const strength::StrengthTable table =
            strength::LoadStrengthTable(s.program->Frame().DatabaseFolder);
        json grades = json::array();
        for (const strength::BoardGrade& g : table.grades) {
            json one = GradeJson(g);
            one["chosen"] = table.GradeFor(g.flute) == &g;
            grades.push_back(one);
            if (!c.json)
                out << Format("%s\t%s\t%d\t%.2f mm\t%.2f kN/m%s\n", g.name.c_str(), g.flute.c_str(),
                              g.walls, g.caliperMm, g.ectKnPerM,
                              table.GradeFor(g.flute) == &g ? "\t*" : "");
        }
        if (c.json) out << json{{"grades", grades}}.dump(2) << "\n";
        return kExitDone;
    }
    const Catalogue* cat = FindCatalogue(what[0]);
    if (cat == nullptr) return UsageError(err, t, Format(t.noSuchCatalogue, what[0]));
    Started s = StartProgram(c, err);
    if (!s.program) return s.code;
    Program& p = *s.program;
    p.NewDrawing();
    const std::vector<std::string> styles = StylesOf(p, *cat);
    if (what.size() == 1) {
        if (c.json) {
            out << json{{"catalogue", cat->name}, {"styles", styles}}.dump(2) << "\n";
        } else {
            for (const std::string& style : styles) out << style << "\n";
        }
        return kExitDone;
    }
    const int place = StylePlace(styles, what[1]);
    const std::string style = place < 0 ? what[1] : styles[static_cast<std::size_t>(place)];
    const std::optional<std::vector<FieldState>> fields = FieldsOf(p, *cat, style, c.json);
    if (!fields) {
        std::string names;
        for (const std::string& known : styles) names += (names.empty() ? "" : ", ") + known;
        return UsageError(err, t, Format(t.noSuchStyle, what[1], cat->name) + names);
    }
    if (c.json) {
        json list = json::array();
        for (const FieldState& f : *fields) {
            json field = {{"name", f.name},
                          {"label", f.label},
                          {"kind", f.kind},
                          {"value", f.value},
                          {"enabled", f.enabled}};
            if (f.maxChars > 0) field["maxChars"] = f.maxChars;
            if (f.minimum) field["minimum"] = *f.minimum;
            if (f.maximum) field["maximum"] = *f.maximum;
            if (!f.rules.empty()) {
                json rules = json::array();
                for (const FieldState::Rule& r : f.rules)
                    rules.push_back(
                        {{"op", r.op}, {"field", r.other}, {"times", r.times}, {"plus", r.plus}});
                field["rules"] = rules;
            }
            if (f.kind == "list") field["choices"] = f.choices;
            list.push_back(field);
        }
        out << json{{"catalogue", cat->name}, {"style", style}, {"fields", list}}.dump(2) << "\n";
        return kExitDone;
    }
    for (const FieldState& f : *fields) {
        out << f.name << " = " << f.value;
        if (!f.label.empty()) out << "  [" << f.label << "]";
        if (!f.enabled) out << "  (-)";
        if (f.maxChars > 0) out << "  max " << f.maxChars;
        if (f.minimum || f.maximum)
            out << "  [" << (f.minimum ? platform::text::FormatDecimalComma(*f.minimum, 2) : "")
                << " .. " << (f.maximum ? platform::text::FormatDecimalComma(*f.maximum, 2) : "")
                << "]";
        out << "\n";
        if (f.kind == "list")
            for (const std::string& choice : f.choices) out << "    " << choice << "\n";
    }
    return kExitDone;
}

// ---- check and convert --------------------------------------------------------------------

// Opens a drawing (.veltra) or imports one (.dxf, .cf2) as the active drawing of the program;
// the exit status of a failure (told on err) or kExitDone.
int OpenDrawing(Program& p, const std::string& path, std::ostream& err) {
    const CliTexts& t = TextsFor(p.Language());
    if (const std::string problem = InputProblem(path, p.Language()); !problem.empty()) {
        err << "veltrano-cli: " << problem << "\n";
        return kExitFile;
    }
    const std::string winPath = WinPathOf(path);
    const std::string ext = platform::text::FoldCase(platform::text::ExtAfterLastDot(path));
    const std::size_t told = p.Host().Messages().size();
    if (ext == "veltra") {
        if (p.App().Docs().OpenDocumentFile(winPath, false) == nullptr) {
            err << "veltrano-cli: " << Format(t.cannotRead, path) << "\n";
            for (std::size_t m = told; m < p.Host().Messages().size(); ++m)
                err << p.Host().Messages()[m].text << "\n";
            return kExitFile;
        }
        return kExitDone;
    }
    if (ext != "dxf" && ext != "cf2") {
        err << t.usage << "\nveltrano-cli: " << Format(t.badOutput, path) << "\n";
        return kExitUsage;
    }
    if (p.NewDrawing() == nullptr) return kExitRefused;
    view::CVeltranoView* v = p.ActiveView();
    v->SetLastFilePath(winPath);
    const importing::ImportReport report =
        veltrano::ImportFile(*v, p.Frame(), veltrano::ImportTitleOf(winPath), ext);
    for (const std::string& s : report.skipped) err << "veltrano-cli: " << s << "\n";
    if (report.NothingImported()) {
        err << "veltrano-cli: " << Format(t.cannotRead, path) << "\n";
        for (std::size_t m = told; m < p.Host().Messages().size(); ++m)
            err << p.Host().Messages()[m].text << "\n";
        return kExitFile;
    }
    return kExitDone;
}

int RunCheck(const Common& c, const std::string& path, std::ostream& out, std::ostream& err) {
    if (const std::string problem = InputProblem(path, c.language); !problem.empty()) {
        err << "veltrano-cli: " << problem << "\n";
        return kExitFile;
    }
    Started s = StartProgram(c, err);
    if (!s.program) return s.code;
    Program& p = *s.program;
    if (const int code = OpenDrawing(p, path, err); code != kExitDone) return code;
    doc::CVeltranoDoc* d = p.ActiveDrawing();
    if (d == nullptr) return kExitRefused;
    // The program's own Die cut > Check die: every layer with die rules, every fault.
    const doc::OutlineKind own = die::OutlineKindOfDrawing(*d);
    doc::OutlineKind blank = own;
    die::DrawingDieCheck check = die::CheckDrawingDie(*d, blank);
    // An imported drawing names no style: its blank may be one the catalogue bounds otherwise
    // than by a knife loop on purpose (pieces cut along perforated edges, scores run past the
    // blank), and it is sound when it is so as such a blank, as its own document is.
    const std::string ext = platform::text::FoldCase(platform::text::ExtAfterLastDot(path));
    if (ext != "veltra" && !check.faults.empty())
        for (doc::OutlineKind kind :
             {doc::OutlineKind::PerforatedEdges, doc::OutlineKind::ScoresPastBlank}) {
            die::DrawingDieCheck again = die::CheckDrawingDie(*d, kind);
            if (again.faults.empty() && !again.layers.empty()) {
                check = std::move(again);
                blank = kind;
                break;
            }
        }
    const bool sound = check.faults.empty() && !check.layers.empty();
    if (c.json) {
        json list = json::array();
        for (const die::DrawingFault& f : check.faults) {
            json fault = {{"layer", f.layer},
                          {"kind", KindName(f.kind)},
                          {"kindText", die::FaultKindText(f.kind, c.language)},
                          {"text", f.description}};
            if (f.placed) {
                fault["x"] = f.x;
                fault["y"] = f.y;
            }
            list.push_back(fault);
        }
        out << json{{"file", path},           {"sound", sound}, {"outline", OutlineName(blank)},
                    {"layers", check.layers}, {"faults", list}, {"more", check.more}}
                   .dump(2)
            << "\n";
        return sound ? kExitDone : kExitRefused;
    }
    // Its message, as the command shows it, of the check made once.
    if (const view::CVeltranoView* v = p.ActiveView())
        out << die::DrawingDieCheckText(check, LayerNamesOf(*v), v->Language()) << "\n";
    return sound ? kExitDone : kExitRefused;
}

// The board convert folds and keeps the drawing at: --board's flute, --thickness's thickness.
struct ConvertBoard {
    std::optional<std::string> flute, thickness;
};

using models::standard::fefcodlg::kFlutes;

// The board asked for, read: the flute's place in the FEFCO settings (kFlutes.size() for none)
// and the thickness (0 for none). A usage error's text when the flute is none of the settings'
// or the thickness no plain decimal number above 0.
struct BoardAsked {
    std::size_t flute = kFlutes.size();
    double thickness = 0;
    std::string error;
};
BoardAsked ReadBoard(const ConvertBoard& b, const CliTexts& t) {
    BoardAsked asked;
    if (b.thickness) {
        const std::optional<double> v = IsPlainDecimal(*b.thickness)
                                            ? platform::text::ParseStrictNumber(*b.thickness)
                                            : std::nullopt;
        if (!v || !(*v > 0) || !std::isfinite(*v)) {
            asked.error = Format(t.badThickness, *b.thickness);
            return asked;
        }
        asked.thickness = *v;
    }
    if (b.flute) {
        for (std::size_t i = 0; i < kFlutes.size(); ++i)
            if (SameName(*b.flute, std::string(kFlutes[i]))) asked.flute = i;
        if (asked.flute == kFlutes.size()) asked.error = Format(t.noSuchFlute, *b.flute);
    }
    return asked;
}

// Gives the drawing the board asked for: the flute with the thickness and outer liner of the
// program's FEFCO settings, then a thickness of its own.
void SetBoard(Program& p, doc::CVeltranoDoc& d, const BoardAsked& b) {
    if (b.flute < kFlutes.size()) {
        const veltrano::AppSettings& s = p.Frame().AppSettings;
        d.m_strFlute = std::string(kFlutes[b.flute]);
        d.m_nBoardKind = 1;
        d.m_fThickness = static_cast<float>(s.FluteTHK[b.flute]);
        d.m_fFluteOT = static_cast<float>(s.FluteOT[b.flute]);
        d.m_fThicknessLessOT = d.m_fThickness - d.m_fFluteOT;
    }
    if (b.thickness > 0) {
        d.m_fThickness = static_cast<float>(b.thickness);
        d.m_fThicknessLessOT = d.m_fThickness - d.m_fFluteOT;
    }
}

int RunConvert(const Common& c, const std::vector<std::string>& files, const ConvertBoard& board,
               std::ostream& out, std::ostream& err) {
    const CliTexts& t = TextsFor(c.language);
    if (files.size() < 2) return UsageError(err, t, {});
    const BoardAsked asked = ReadBoard(board, t);
    if (!asked.error.empty()) return UsageError(err, t, asked.error);
    std::vector<Output> outputs;
    for (std::size_t i = 1; i < files.size(); ++i) {
        std::optional<Output> o = OutputOf(files[i]);
        if (!o) return UsageError(err, t, Format(t.badOutput, files[i]));
        outputs.push_back(*o);
    }
    if (const std::string problem = InputProblem(files[0], c.language); !problem.empty()) {
        err << "veltrano-cli: " << problem << "\n";
        return kExitFile;
    }
    Started s = StartProgram(c, err, true);
    if (!s.program) return s.code;
    Program& p = *s.program;
    if (const int code = OpenDrawing(p, files[0], err); code != kExitDone) return code;
    if (doc::CVeltranoDoc* d = p.ActiveDrawing()) SetBoard(p, *d, asked);
    const WriteOutcome w = WriteOutputs(p, outputs);
    PrintNotes(err, w.notes);
    if (c.json) {
        json j = {{"file", files[0]}, {"outputs", w.written}, {"notes", w.notes}};
        j["refusal"] = w.error.empty() ? json(nullptr) : json(w.error);
        out << j.dump(2) << "\n";
    }
    if (w.code != kExitDone) err << "veltrano-cli: " << w.error << "\n";
    return w.code;
}

// ---- batch --------------------------------------------------------------------------------

const char* ResultName(importing::QueryOutcome::Result r) {
    switch (r) {
        case importing::QueryOutcome::Result::Done:
            return "done";
        case importing::QueryOutcome::Result::Refused:
            return "refused";
        case importing::QueryOutcome::Result::NotGenerated:
            return "not generated";
        case importing::QueryOutcome::Result::NothingDrawn:
            return "nothing drawn";
    }
    return "";
}

// The query file (or standard input, "-") as File > New based on file runs it, one drawing
// held at a time: each query's drawing is closed once its files are written.
int RunBatch(const Common& c, const std::string& path, std::ostream& out, std::ostream& err) {
    const CliTexts& t = TextsFor(c.language);
    const bool fromInput = path == "-";
    veltrano::BatchRunOptions options;
    options.closeEachDrawing = true;
    if (fromInput) {
        // As much as a query file may hold, and one byte more to tell a longer one.
        std::string bytes;
        char buffer[1 << 16];
        while (bytes.size() <= veltrano::kMostQueryFileBytes &&
               std::cin.read(buffer, sizeof buffer).gcount() > 0)
            bytes.append(buffer, static_cast<std::size_t>(std::cin.gcount()));
        if (bytes.size() > veltrano::kMostQueryFileBytes) {
            err << "veltrano-cli: " << Format(t.cannotRead, "-") << ": "
                << veltrano::FileTooLongText(c.language, veltrano::kMostQueryFileBytes) << "\n";
            return kExitFile;
        }
        options.bytes = std::move(bytes);
        options.writeReport = false;
    } else if (const std::string problem =
                   InputProblem(path, c.language, veltrano::kMostQueryFileBytes);
               !problem.empty()) {
        err << "veltrano-cli: " << problem << "\n";
        return kExitFile;
    }
    Started s = StartProgram(c, err, true);
    if (!s.program) return s.code;
    Program& p = *s.program;
    // Standard input's queries write into the current folder; the report has no file to stand
    // beside and goes to standard output.
    const std::string named = fromInput ? std::string("stdin.txt") : path;
    const std::string winPath = WinPathOf(named);
    platform::io::RemoveLeftoverTemporaryFiles(platform::text::FolderOf(winPath));
    const std::vector<importing::QueryOutcome> outcomes =
        veltrano::RunBatchFile(p.App(), winPath, options);
    // The run tells in a box only what stopped it or its report: a file it could not read or
    // write, named by the query file.
    const bool failed = !p.Host().Messages().empty();
    for (const auto& m : p.Host().Messages()) Tell(err, path, m.text);
    const std::string report =
        fromInput ? std::string() : platform::io::ToNativePath(importing::BatchReportPath(winPath));
    bool allDone = true;
    json queries = json::array();
    for (const importing::QueryOutcome& o : outcomes) {
        allDone = allDone && o.result == importing::QueryOutcome::Result::Done;
        queries.push_back({{"line", o.line},
                           {"number", o.number},
                           {"model", o.model},
                           {"result", ResultName(o.result)},
                           {"written", o.written},
                           {"notes", o.notes}});
    }
    const std::string reportText =
        fromInput ? importing::FormatBatchReport("-", outcomes, c.language) : std::string();
    if (c.json) {
        json j = {{"file", path}, {"queries", queries}};
        j["report"] = fromInput ? json(nullptr) : json(report);
        if (fromInput) j["reportText"] = reportText;
        out << j.dump(2) << "\n";
    } else if (fromInput) {
        out << reportText;
    } else if (!failed) {
        out << Format(t.reportWritten, report) << "\n";
    }
    if (failed) return kExitFile;
    return allDone ? kExitDone : kExitRefused;
}

// ---- version ------------------------------------------------------------------------------

int RunVersion(const Common& c, std::ostream& out) {
    const CliTexts& t = TextsFor(c.language);
    const std::string build =
        std::string(VELTRANO_BUILD_COMMIT) +
        (std::string(VELTRANO_BUILD_DATE).empty() ? "" : " " + std::string(VELTRANO_BUILD_DATE));
    if (c.json)
        out << json{{"program", "veltrano-cli"},
                    {"version", veltrano::kProgramVersion},
                    {"build", VELTRANO_BUILD_COMMIT},
                    {"date", VELTRANO_BUILD_DATE}}
                   .dump(2)
            << "\n";
    else
        out << Format(t.version, veltrano::kProgramVersion, veltrano::kProgramVersion, build)
            << "\n";
    return kExitDone;
}

// ---- help ---------------------------------------------------------------------------------

int RunHelp(const CliTexts& t, const std::string& command, std::ostream& out, std::ostream& err) {
    if (command.empty())
        out << t.usage << "\n\n" << t.help;
    else if (command == "draw")
        out << t.helpDraw;
    else if (command == "list")
        out << t.helpList;
    else if (command == "check")
        out << t.helpCheck;
    else if (command == "convert")
        out << t.helpConvert;
    else if (command == "batch")
        out << t.helpBatch;
    else if (command == "version")
        out << t.helpVersion;
    else
        return UsageError(err, t, Format(t.unknownCommand, command));
    return kExitDone;
}

// The command line's parser and what it reads into.
struct Parser {
    CLI::App app{"veltrano-cli"};
    std::string lang;
    DrawArgs d;
    std::unique_ptr<DrawOptions> drawOptions;
    std::string from, checked, queryFile, helpOf;
    std::vector<std::string> listed, converted;
    ConvertBoard board;
    bool version = false;
    CLI::App *draw = nullptr, *list = nullptr, *check = nullptr, *convert = nullptr,
             *batch = nullptr, *help = nullptr, *versionCommand = nullptr;

    explicit Parser(Common& c) {
        // Before the commands, which take it over: -h and --help are answered before parsing.
        app.set_help_flag();
        app.require_subcommand(1);
        app.add_option("--lang", lang);
        app.add_option("--settings", c.settings);
        app.add_flag("--json", c.json);
        app.add_flag("--version", version);
        app.add_flag("--bare-folder", c.bareFolder);
        draw = app.add_subcommand("draw");
        drawOptions = std::make_unique<DrawOptions>(*draw, d);
        draw->add_option("--from", from);
        list = app.add_subcommand("list");
        list->add_option("what", listed);
        check = app.add_subcommand("check");
        check->add_option("file", checked)->required();
        convert = app.add_subcommand("convert");
        convert->add_option("files", converted)->required();
        convert->add_option("--board", board.flute);
        convert->add_option("--thickness", board.thickness);
        batch = app.add_subcommand("batch");
        batch->add_option("queryfile", queryFile)->required();
        help = app.add_subcommand("help");
        help->add_option("command", helpOf);
        versionCommand = app.add_subcommand("version");
        for (CLI::App* command : {draw, list, check, convert, batch, help, versionCommand})
            command->fallthrough();
    }
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;
};

}  // namespace

std::vector<std::pair<std::string, std::vector<std::string>>> ParserOptions() {
    Common c;
    Parser parser(c);
    auto names = [](const CLI::App& command) {
        std::vector<std::string> all;
        for (const CLI::Option* o : command.get_options()) {
            if (!o->nonpositional()) continue;
            for (const std::string& n : o->get_snames()) all.push_back("-" + n);
            for (const std::string& n : o->get_lnames()) all.push_back("--" + n);
        }
        return all;
    };
    std::vector<std::pair<std::string, std::vector<std::string>>> options = {
        {"", names(parser.app)}};
    for (const CLI::App* command : parser.app.get_subcommands({}))
        options.emplace_back(command->get_name(), names(*command));
    return options;
}

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Common c;
    bool badLanguage = false;
    std::string givenLanguage;
    c.language = LanguageOf(args, badLanguage, givenLanguage);
    const CliTexts& t = TextsFor(c.language);
    if (badLanguage) return UsageError(err, t, Format(t.badLanguage, givenLanguage));

    // --help anywhere asks for the help of the command it follows, or the whole help.
    static const char* const commands[] = {"draw", "list", "check", "convert", "batch", "version"};
    std::string firstCommand;
    for (const std::string& a : args) {
        if (a == "-h" || a == "--help") return RunHelp(t, firstCommand, out, err);
        for (const char* known : commands)
            if (firstCommand.empty() && a == known) firstCommand = a;
    }

    Parser parser(c);
    // --version alone is no command.
    if (std::find(args.begin(), args.end(), "--version") != args.end())
        parser.app.require_subcommand(0, 1);

    // CLI11 takes the arguments last to first.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        parser.app.parse(reversed);
    } catch (const CLI::ParseError& e) {
        const std::string problem = ParseErrorText(e, c.language);
        if (c.json) out << UsageJson({}, problem).dump() << "\n";
        return UsageError(err, t, problem);
    }
    parser.drawOptions->Finish();
    const Parser& p = parser;
    if (*p.help) return RunHelp(t, p.helpOf, out, err);
    if (p.version || *p.versionCommand) return RunVersion(c, out);
    if (*p.draw) {
        if (p.from.empty()) return RunDraw(c, {p.d}, {}, out, err);
        if (!p.d.catalogue.empty()) return UsageError(err, t, t.usage);
        if (p.from != "-")
            if (const std::string problem =
                    InputProblem(p.from, c.language, kMostDrawingsFileBytes);
                !problem.empty()) {
                err << "veltrano-cli: " << problem << "\n";
                return kExitFile;
            }
        std::vector<DrawArgs> all;
        std::string error;
        bool unreadable = false;
        int badLine = 0;
        if (!ReadDrawings(p.from, all, error, unreadable, &badLine, c.language)) {
            if (unreadable) {
                err << "veltrano-cli: " << Format(t.cannotRead, p.from) << "\n";
                return kExitFile;
            }
            if (c.json) out << UsageJson({p.from, badLine}, error).dump() << "\n";
            return UsageError(err, t, error);
        }
        return RunDraw(c, all, p.from, out, err);
    }
    if (*p.list) return RunList(c, p.listed, out, err);
    if (*p.check) return RunCheck(c, p.checked, out, err);
    if (*p.convert) return RunConvert(c, p.converted, p.board, out, err);
    if (*p.batch) return RunBatch(c, p.queryFile, out, err);
    return UsageError(err, t, {});
}

}  // namespace cli
