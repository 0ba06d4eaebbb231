#include "cli/Outputs.h"

#include <sys/stat.h>

#include <set>

#include "app/ExportCommands.h"
#include "app/MainFrm.h"
#include "app/VeltranoApp.h"
#include "cli/CliTexts.h"
#include "cli/Program.h"
#include "doc/Document.h"
#include "fold/Notes.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/FileError.h"
#include "platform/text/Format.h"
#include "platform/text/Strings.h"
#include "view/VeltranoView.h"

namespace cli {

std::optional<Output> OutputOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.find('.') == std::string::npos) return std::nullopt;
    const std::string ext = platform::text::FoldCase(platform::text::ExtAfterLastDot(name));
    Output o;
    o.path = path;
    if (ext == "veltra") {
        o.document = true;
        return o;
    }
    o.model = exporting::ModelFormatOfExtension(ext);
    if (o.model != exporting::ModelFormat::None) return o;
    // HPGL files are known as .plt as well as by the program's own .hpg.
    o.format = exporting::FormatOfExtension(ext == "plt" ? std::string("hpg") : ext);
    if (o.format == exporting::ExportFormat::None) return std::nullopt;
    return o;
}

WriteOutcome WriteOutputs(Program& p, const std::vector<Output>& outputs, double fold) {
    WriteOutcome w;
    const CliTexts& t = TextsFor(p.Language());
    doc::CVeltranoDoc* d = p.ActiveDrawing();
    view::CVeltranoView* v = p.ActiveView();
    if (d == nullptr || v == nullptr) {
        w.code = 3;
        w.error = t.noDrawing;
        return w;
    }
    // Nothing is written where one output is something else than a file (a pipe, a device,
    // a folder): a write aside and renamed would put a file in its place.
    std::set<std::string> folders;
    for (const Output& o : outputs) {
        struct stat st {};
        if (::stat(o.path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
            w.code = 4;
            w.error = platform::text::Format(t.notRegularOutput, o.path);
            return w;
        }
        folders.insert(platform::text::FolderOf(WinPathOf(o.path)));
    }
    // What a call killed half way left in these folders goes first.
    for (const std::string& folder : folders) platform::io::RemoveLeftoverTemporaryFiles(folder);
    std::vector<const Output*> ordered;
    for (const Output& o : outputs)
        if (o.document) ordered.push_back(&o);
    for (const Output& o : outputs)
        if (!o.document) ordered.push_back(&o);
    for (const Output* o : ordered) {
        const std::string winPath = WinPathOf(o->path);
        if (o->document) {
            const std::size_t told = p.Host().Messages().size();
            if (!p.App().Docs().SaveTo(*d, winPath)) {
                w.code = 4;
                w.error = platform::text::Format(t.cannotWrite, o->path);
                if (p.Host().Messages().size() > told)
                    w.error += "\n" + p.Host().Messages().back().text;
                return w;
            }
            w.written.push_back(o->path);
            continue;
        }
        if (o->model != exporting::ModelFormat::None) {
            exporting::ModelFold at;
            at.fraction = fold;
            const exporting::ModelOutput model = exporting::RunModelWriter(
                o->model, *d, v->Layer(), at, exporting::ModelTextsFor(v->Language()),
                exporting::DefaultExportName(d->Title()));
            if (!model.error.empty()) {
                w.code = 3;
                w.error = o->path + ": " + model.error;
                return w;
            }
            try {
                platform::io::WriteFileAtomically(winPath, model.bytes);
            } catch (const platform::io::FileException& e) {
                w.code = 4;
                w.error = platform::text::Format(t.cannotWrite, o->path) + " (" + e.what() + ")";
                return w;
            }
            w.written.push_back(o->path);
            // What the folded box cannot make as a hand would: said, the model written all the
            // same.
            for (const fold::FoldNote& note : fold::FoldedNotes(fold::BuildNet(*d, v->Layer()), {}))
                w.notes.push_back(o->path + ": " + fold::FoldNoteText(note, v->Language()));
            // And where the order it folds along passes boards through each other on the way.
            const std::string way = fold::OrderCrossingText(model.way, v->Language());
            if (!way.empty()) w.notes.push_back(o->path + ": " + way);
            continue;
        }
        const exporting::ExportTexts& texts = exporting::ExportTextsFor(v->Language());
        const exporting::ExportSettings settings = veltrano::ExportSettingsOf(*v, &p.Frame());
        exporting::WriterOutput out = exporting::RunWriter(
            o->format, *d, v->Layer(), settings, exporting::DefaultExportName(d->Title()), texts);
        if (!out.error.empty()) {
            w.code = 3;
            w.error = o->path + ": " + out.error;
            return w;
        }
        try {
            platform::io::WriteFileAtomically(winPath, out.text);
        } catch (const platform::io::FileException& e) {
            w.code = 4;
            w.error = platform::text::Format(t.cannotWrite, o->path) + " (" + e.what() + ")";
            return w;
        }
        w.written.push_back(o->path);
        if (!out.notice.empty()) w.notes.push_back(o->path + ": " + out.notice);
        const std::vector<std::string> missing =
            exporting::CopySvgPictures(out.pictures, platform::text::FolderOf(winPath));
        if (!missing.empty()) {
            std::string list = texts.picturesNotCopied;
            for (const std::string& m : missing) list += "\n" + m;
            w.notes.push_back(o->path + ": " + list);
        }
    }
    return w;
}

}  // namespace cli
