#include "cli/Commands.h"

#include <CLI/CLI.hpp>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>

#include "app/BatchCommand.h"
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
#include "platform/io/Path.h"
#include "platform/svc/LinuxSystemInfo.h"
#include "platform/text/Format.h"
#include "platform/text/Strings.h"
#include "view/VeltranoView.h"
#include "view/ViewTexts.h"

namespace cli {

namespace {

using nlohmann::json;
using platform::text::Format;

// What every command shares: the language, the folder, the form of the output.
struct Common {
    int language = 0;
    std::string settings;
    bool json = false;
};

// A number the dialog shows ("412,00"), or nothing.
std::optional<double> NumberOf(std::string text) {
    for (char& c : text)
        if (c == ',') c = '.';
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return std::nullopt;
    return v;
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

void PrintNotes(std::ostream& err, const std::vector<std::string>& notes) {
    for (const std::string& n : notes) err << "veltrano-cli: " << n << "\n";
}

// The program started for a command, or the exit status that tells why not.
struct Started {
    std::unique_ptr<Program> program;
    int code = kExitDone;
};

Started StartProgram(const Common& c, std::ostream& err) {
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
    }
    return s;
}

// ---- draw ---------------------------------------------------------------------------------

json DrawJson(const DrawRequest& r, const DrawOutcome& o, const WriteOutcome* w, Program& p) {
    json j;
    j["catalogue"] = r.catalogue->name;
    j["style"] = o.style.empty() ? r.style : o.style;
    j["drawn"] = o.drawn && (w == nullptr || w->code == kExitDone);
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
        else if (auto v = NumberOf(value))
            sizes[key] = *v;
    }
    j["sizes"] = sizes;
    j["fields"] = fields;
    json results = json::object();
    if (o.drawn) {
        if (doc::CVeltranoDoc* d = p.ActiveDrawing()) {
            results["model"] = d->m_strModelName;
            const view::CVeltranoView* v = p.ActiveView();
            const int layer = v ? v->m_layer : 0;
            results["layer"] = layer;
            const doc::LayerExtents box = exporting::DieExtents(*d, layer);
            if (!box.IsEmpty()) {
                results["width"] = box.maxX - box.minX;
                results["height"] = box.maxY - box.minY;
            }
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
        char* end = nullptr;
        const double percent = std::strtod(text.c_str(), &end);
        if (text.empty() || end != text.c_str() + text.size() || !(percent >= 0) ||
            !(percent <= 100))
            return Format(t.badFold, *a.fold);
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

// One drawing on the active drawing of the program, its files and its report.
int DrawOne(Program& p, const Common& c, const Prepared& d, std::ostream& out, std::ostream& err) {
    const CliTexts& t = TextsFor(c.language);
    const DrawRequest& r = d.request;
    p.Host().AnswerYes(d.yes);
    const DrawOutcome o = Draw(p, r);
    p.Host().AnswerYes(false);
    if (!o.usageError.empty()) return UsageError(err, t, o.usageError);
    PrintNotes(err, o.notes);
    if (!o.drawn) {
        if (c.json) out << DrawJson(r, o, nullptr, p).dump() << "\n";
        err << o.refusal << "\n";
        return kExitRefused;
    }
    const WriteOutcome w = WriteOutputs(p, d.outputs, d.fold);
    PrintNotes(err, w.notes);
    if (c.json) out << DrawJson(r, o, &w, p).dump() << "\n";
    if (w.code != kExitDone) err << "veltrano-cli: " << w.error << "\n";
    return w.code;
}

// The drawings one after another, each in a drawing window of its own whose dialogs start as
// in a program just started: a line draws as it draws alone, whatever the lines before it drew
// or refused. The status is the gravest of them.
int RunDraw(const Common& c, const std::vector<DrawArgs>& all, std::ostream& out,
            std::ostream& err) {
    const CliTexts& t = TextsFor(c.language);
    std::vector<Prepared> prepared(all.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        const std::string problem = Prepare(t, all[i], prepared[i]);
        if (problem.empty()) continue;
        return UsageError(err, t, all.size() > 1 ? all[i].where + ": " + problem : problem);
    }
    Started s = StartProgram(c, err);
    if (!s.program) return s.code;
    Program& p = *s.program;
    PrintNotes(err, p.StartNotes());
    if (p.NewDrawing() == nullptr) {
        err << "veltrano-cli: " << t.noDrawing << "\n";
        return kExitRefused;
    }
    int code = kExitDone;
    for (std::size_t i = 0; i < prepared.size(); ++i) {
        if (i > 0) {
            if (doc::CVeltranoDoc* before = p.ActiveDrawing())
                p.App().Docs().DestroyDocument(*before);
            if (p.NewDrawing() == nullptr) {
                err << "veltrano-cli: " << t.noDrawing << "\n";
                return kExitRefused;
            }
        }
        code = std::max(code, DrawOne(p, c, prepared[i], out, err));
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
    const std::optional<std::vector<FieldState>> fields = FieldsOf(p, *cat, style);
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
    std::ifstream probe(path, std::ios::binary);
    std::error_code e;
    if (!probe || std::filesystem::is_directory(path, e)) {
        err << "veltrano-cli: " << Format(t.cannotRead, path) << "\n";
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
    v->m_lastFilePath = winPath;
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
    Started s = StartProgram(c, err);
    if (!s.program) return s.code;
    Program& p = *s.program;
    if (const int code = OpenDrawing(p, path, err); code != kExitDone) return code;
    doc::CVeltranoDoc* d = p.ActiveDrawing();
    if (d == nullptr) return kExitRefused;
    // The program's own Die cut > Check die: every layer with die rules, every fault.
    const die::DrawingDieCheck check = die::CheckDrawingDie(*d, die::OutlineKindOfDrawing(*d));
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
        out << json{{"file", path},
                    {"sound", sound},
                    {"layers", check.layers},
                    {"faults", list},
                    {"more", check.more}}
                   .dump(2)
            << "\n";
        return sound ? kExitDone : kExitRefused;
    }
    // Its message, as the command shows it, of the check made once.
    const view::CVeltranoView* v = p.ActiveView();
    std::array<std::string, 11> names;
    for (int code = 0; code < static_cast<int>(names.size()); ++code) {
        const int slot = view::LayerNameSlot(code);
        names[static_cast<std::size_t>(code)] =
            v && slot >= 0 ? v->m_texts[static_cast<std::size_t>(slot)] : std::to_string(code);
    }
    out << die::DrawingDieCheckText(check, names, v ? v->m_language : c.language) << "\n";
    return sound ? kExitDone : kExitRefused;
}

int RunConvert(const Common& c, const std::vector<std::string>& files, std::ostream& out,
               std::ostream& err) {
    const CliTexts& t = TextsFor(c.language);
    if (files.size() < 2) return UsageError(err, t, {});
    std::vector<Output> outputs;
    for (std::size_t i = 1; i < files.size(); ++i) {
        std::optional<Output> o = OutputOf(files[i]);
        if (!o) return UsageError(err, t, Format(t.badOutput, files[i]));
        outputs.push_back(*o);
    }
    Started s = StartProgram(c, err);
    if (!s.program) return s.code;
    Program& p = *s.program;
    if (const int code = OpenDrawing(p, files[0], err); code != kExitDone) return code;
    const WriteOutcome w = WriteOutputs(p, outputs);
    PrintNotes(err, w.notes);
    if (c.json) {
        json j = {{"file", files[0]}, {"outputs", w.written}};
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

int RunBatch(const Common& c, const std::string& path, std::ostream& out, std::ostream& err) {
    const CliTexts& t = TextsFor(c.language);
    {
        std::ifstream probe(path, std::ios::binary);
        std::error_code e;
        if (!probe || std::filesystem::is_directory(path, e)) {
            err << "veltrano-cli: " << Format(t.cannotRead, path) << "\n";
            return kExitFile;
        }
    }
    Started s = StartProgram(c, err);
    if (!s.program) return s.code;
    Program& p = *s.program;
    PrintNotes(err, p.StartNotes());
    const std::string winPath = WinPathOf(path);
    const std::vector<importing::QueryOutcome> outcomes = veltrano::RunBatchFile(p.App(), winPath);
    // The run tells in a box only what stopped it or its report: a file it could not read or
    // write.
    const bool failed = !p.Host().Messages().empty();
    for (const auto& m : p.Host().Messages()) err << "veltrano-cli: " << m.text << "\n";
    const std::string report = platform::io::ToNativePath(importing::BatchReportPath(winPath));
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
    if (c.json)
        out << json{{"file", path}, {"report", report}, {"queries", queries}}.dump(2) << "\n";
    else if (!failed)
        out << Format(t.reportWritten, report) << "\n";
    if (failed) return kExitFile;
    return allDone ? kExitDone : kExitRefused;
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
    CLI::App *draw = nullptr, *list = nullptr, *check = nullptr, *convert = nullptr,
             *batch = nullptr, *help = nullptr;

    explicit Parser(Common& c) {
        // Before the commands, which take it over: -h and --help are answered before parsing.
        app.set_help_flag();
        app.require_subcommand(1);
        app.add_option("--lang", lang);
        app.add_option("--settings", c.settings);
        app.add_flag("--json", c.json);
        draw = app.add_subcommand("draw");
        drawOptions = std::make_unique<DrawOptions>(*draw, d);
        draw->add_option("--from", from);
        list = app.add_subcommand("list");
        list->add_option("what", listed);
        check = app.add_subcommand("check");
        check->add_option("file", checked)->required();
        convert = app.add_subcommand("convert");
        convert->add_option("files", converted)->required();
        batch = app.add_subcommand("batch");
        batch->add_option("queryfile", queryFile)->required();
        help = app.add_subcommand("help");
        help->add_option("command", helpOf);
        for (CLI::App* command : {draw, list, check, convert, batch, help}) command->fallthrough();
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
    static const char* const commands[] = {"draw", "list", "check", "convert", "batch"};
    std::string firstCommand;
    for (const std::string& a : args) {
        if (a == "-h" || a == "--help") return RunHelp(t, firstCommand, out, err);
        for (const char* known : commands)
            if (firstCommand.empty() && a == known) firstCommand = a;
    }

    Parser parser(c);

    // CLI11 takes the arguments last to first.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        parser.app.parse(reversed);
    } catch (const CLI::ParseError& e) {
        return UsageError(err, t, Format(t.badArguments, e.what()));
    }
    parser.drawOptions->Finish();
    const Parser& p = parser;
    if (*p.help) return RunHelp(t, p.helpOf, out, err);
    if (*p.draw) {
        if (p.from.empty()) return RunDraw(c, {p.d}, out, err);
        if (!p.d.catalogue.empty()) return UsageError(err, t, t.usage);
        std::vector<DrawArgs> all;
        std::string error;
        bool unreadable = false;
        if (!ReadDrawings(p.from, all, error, unreadable)) {
            if (unreadable) {
                err << "veltrano-cli: " << Format(t.cannotRead, p.from) << "\n";
                return kExitFile;
            }
            return UsageError(err, t, error);
        }
        return RunDraw(c, all, out, err);
    }
    if (*p.list) return RunList(c, p.listed, out, err);
    if (*p.check) return RunCheck(c, p.checked, out, err);
    if (*p.convert) return RunConvert(c, p.converted, out, err);
    if (*p.batch) return RunBatch(c, p.queryFile, out, err);
    return UsageError(err, t, {});
}

}  // namespace cli
