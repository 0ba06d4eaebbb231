/*
 * Brings a drawing file chosen by the user into a new document and reports what could not be taken
 * over. The command asks for the file first, then creates the document, leaves the path in its
 * view and remembers the folder. The import step takes the path back from that view, so it must be
 * set beforehand. It then reads the bytes under a size limit, hands them to the importer and runs
 * the result through the clipboard commands. Refused files and left-out parts are told in message
 * boxes.
 */
#include "app/ImportCommands.h"

#include <optional>

#include "app/FolderFiles.h"
#include "app/FrameTexts.h"
#include "app/MainFrm.h"
#include "app/VeltranoApp.h"
#include "edit/EditCommands.h"
#include "export/ExportCommand.h"
#include "platform/io/FileError.h"
#include "platform/io/TextFile.h"
#include "platform/text/Strings.h"
#include "platform/ui/App.h"
#include "platform/ui/Host.h"
#include "view/VeltranoView.h"

namespace veltrano {

namespace ui = platform::ui;

const ImportTexts& ImportTextsFor(int language) {
    // Both sets are built on the first call and live until the program ends, so callers may keep
    // the reference.
    static const ImportTexts english{"The file holds nothing that can be imported.",
                                     "The drawing was imported, but some of it was left out:"};
    static const ImportTexts polish{"Plik nie zawiera niczego, co można zaimportować.",
                                    "Rysunek zaimportowano, ale część pominięto:"};
    return language == 1 ? polish : english;
}

std::string NotARegularFileText(int language) {
    return language == 1 ? "Wybrana ścieżka nie jest zwykłym plikiem (to folder, urządzenie lub "
                           "potok); nie odczytano jej."
                         : "The chosen path is no regular file (a folder, a device or a pipe); "
                           "it was not read.";
}

std::string FileTooLongText(int language, std::uint64_t limit) {
    // Shifting by 20 bits divides by 1048576 and drops the rest: 536870912 bytes show as 512, and
    // a limit below 1 MB would show as 0.
    const std::string mb = std::to_string(limit >> 20);
    return language == 1 ? "Plik jest większy niż " + mb + " MB; nie odczytano go."
                         : "The file is larger than " + mb + " MB; it was not read.";
}

std::string ImportFilter(const FrameTexts& t) {
    // Each filter is a label and a pattern separated by '|', and the double bar closes the list.
    return t.TextDxfFilterName + " (*.DXF)|*.dxf|" + t.TextCf2FilterName + " (*.CF2)|*.cf2||";
}

std::string ImportTitleOf(const std::string& path) {
    // The folder is cut off before the dot is searched, so a dot in a folder name does no harm:
    // "C:\a.b\box.dxf" gives "box". A name that begins with a dot, such as ".dxf", gives an empty
    // title.
    const std::size_t slash = path.find_last_of("\\/");
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return name.substr(0, name.find('.'));
}

namespace {

void OpenError(const CMainFrame& frame) {
    ui::MessageBox(nullptr, frame.Texts.TextOpenError, ui::Caption::App(), ui::Buttons::Ok,
                   ui::Icon::Error);
}

// Tells what the import could not bring in; a clean import says nothing.
void TellOutcome(const importing::ImportReport& r, int language) {
    const ImportTexts& t = ImportTextsFor(language);
    if (!r.NothingImported() && r.skipped.empty()) return;
    std::string text = r.NothingImported() ? t.nothingImported : t.partlyImported;
    // Adds a blank line between the "nothing" sentence and the list. The other text ends in a
    // colon, so its list follows directly.
    if (r.NothingImported() && !r.skipped.empty()) text += "\n";
    for (const std::string& line : r.skipped) text += "\n" + line;
    ui::MessageBox(nullptr, text, ui::Caption::App(), ui::Buttons::Ok, ui::Icon::Warning);
}

}  // namespace

importing::ImportReport ImportFile(view::CVeltranoView& v, CMainFrame& frame,
                                   const std::string& title, const std::string& extension) {
    importing::ImportReport report;
    doc::CVeltranoDoc* d = v.GetDoc();
    if (!d) return report;
    // The title is set before the file is read, so a refused file leaves an empty document that
    // already bears its name.
    d->SetTitle(title);
    std::optional<std::string> bytes;
    platform::io::FileRefusal refusal = platform::io::FileRefusal::None;
    try {
        bytes = platform::io::ReadRegularFile(v.LastFilePath(), kMostImportBytes, &refusal);
    } catch (const platform::io::FileException&) {
        bytes.reset();
        // Puts an exception on the same path as a refusal without one; both end in the general
        // open error below.
        refusal = platform::io::FileRefusal::CannotOpen;
    }
    if (!bytes) {
        if (refusal == platform::io::FileRefusal::NotAFile)
            ui::MessageBox(nullptr, NotARegularFileText(frame.Language()), ui::Caption::App(),
                           ui::Buttons::Ok, ui::Icon::Error);
        else if (refusal == platform::io::FileRefusal::TooLong)
            ui::MessageBox(nullptr, FileTooLongText(frame.Language(), kMostImportBytes),
                           ui::Caption::App(), ui::Buttons::Ok, ui::Icon::Error);
        else
            OpenError(frame);
        return report;
    }
    // Document, view and layer selector each hold a current layer, so all three are set to 0
    // before the drawing is read.
    d->m_nCurrentLayer = 0;
    v.SetLayer(0);
    frame.SelectLayerInCombo(0);
    // The bytes are moved, not copied, as they may run to 512 MB; the variable must not be used
    // after this.
    report = importing::ImportDrawing(std::move(*bytes), extension, *d);
    // Set again so that the paste below starts from layer 0, whatever layer the importer ended on.
    d->m_nCurrentLayer = 0;

    // Passed through the program's clipboard, so the drawing ends as pasted records with
    // their undo steps and the clipboard holds a copy. An empty import leaves the clipboard
    // as the user had it.
    if (!report.NothingImported()) {
        // The order matters: Cut works on the selection, Paste on what Cut put on the clipboard,
        // and the last step clears the selection.
        v.OnCommand(edit::cmd::SelectAll.en);
        v.OnCommand(edit::cmd::Cut.en);
        v.OnCommand(edit::cmd::Paste.en);
        v.OnCommand(edit::cmd::SelectNone.en);
    }
    // The extents are brought up to date before the view zooms to the whole drawing.
    d->RecalcLayerExtents();
    v.Redraw();
    v.OnZoomAll();
    TellOutcome(report, frame.Language());
    return report;
}

void RunImportCommand(CMainFrame& frame) {
    // The cast gives null when there is no application object or it is of another type, and the
    // command then does nothing.
    auto* app = dynamic_cast<CVeltranoApp*>(ui::App::Instance());
    if (!app) return;
    ui::FileDialogRequest q;
    q.open = true;
    q.defaultExt = "dxf";
    q.filter = ImportFilter(frame.Texts);
    q.title = frame.Texts.TextImportTitle;
    q.initialFolder = frame.ExportFolder;
    q.hideReadOnly = true;
    q.overwritePrompt = true;
    const ui::FileDialogResult answer = ui::CurrentHost().ChooseFile(q);
    if (!answer.ok) return;

    // Created only after a file was chosen, so cancelling the dialog leaves no empty document
    // behind. The view is fetched afterwards because the import belongs in the new document.
    app->CreateNewDocument();
    view::CVeltranoView* v = view::CVeltranoView::GetView();
    if (!v) return;
    v->SetLastFilePath(answer.path);
    frame.ExportFolder = platform::text::FolderOf(answer.path);
    try {
        WriteFolderFile(frame.ProgramFolder, kExportFolderFileName, frame.ExportFolder);
    } catch (const platform::io::FileException&) {
        OpenError(frame);
        return;
    }
    ImportFile(*v, frame, ImportTitleOf(answer.path), answer.ext);
}

}  // namespace veltrano
