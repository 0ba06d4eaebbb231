// Boxmaker > Export .csv file: the machine parameters of the last Boxmaker 0201 drawing into
// the box-making machine's job file.
#include "doc/Document.h"
#include "models/catalogue/BoxmakerCsv.h"
#include "models/standard/ModelCommands.h"
#include "platform/io/File.h"
#include "platform/ui/Host.h"
#include "view/VeltranoView.h"
#include "view/ViewTexts.h"

namespace models::standard {

namespace {

// Slots in the view's text table.
constexpr int kSaveError = 11, kNoData = 120, kExportTitle = 280, kFilterName = 471;
constexpr int kNoProjectName = 472, kNoMachineText = 473;

}  // namespace

// Checks the document before asking for a path, so the user doesn't choose a file for an export
// that can't be made.
void ModelCommands::OnBoxmakerExportCsv() {
    namespace ui = platform::ui;
    doc::CVeltranoDoc* d = view_.GetDoc();
    if (!d) return;
    // The view fills its table on activation; before that, the interface language's own.
    view::ViewTextTable own;
    const view::ViewTextTable* texts = &view_.Texts();
    // One empty slot is taken as the sign that the table is not filled yet. The substitute is
    // declared outside this block because the text lookup below keeps pointing to it.
    if (view_.Texts()[kNoData].empty()) {
        view::LoadViewTexts(own, view_.Language());
        texts = &own;
    }
    auto text = [texts](int slot) { return (*texts)[static_cast<std::size_t>(slot)]; };

    const models::catalogue::BoxmakerCsvCheck check = models::catalogue::CheckBoxmakerCsv(*d);
    // Both messages can appear in one run, so the user learns of both gaps before the command
    // ends.
    if (check.noProjectName)
        ui::MessageBox(&view_, text(kNoProjectName), ui::Caption::Of(text(kNoData)));
    if (check.noMachineText)
        ui::MessageBox(&view_, text(kNoMachineText), ui::Caption::Of(text(kNoData)));
    if (!check.Ok()) return;

    ui::FileDialogRequest q;
    q.open = false;
    q.defaultExt = "csv";
    q.initialName = models::catalogue::BoxmakerCsvName(d->Title());
    q.filter = text(kFilterName) + " (*.CSV)|*.csv||";
    q.title = text(kExportTitle);
    q.hideReadOnly = true;
    q.overwritePrompt = true;
    const ui::FileDialogResult answer = ui::CurrentHost().ChooseFile(q);
    // Cancelling the file dialog ends the command without a message.
    if (!answer.ok) return;
    // Only file errors become a message; other exceptions pass on to the caller.
    try {
        models::catalogue::WriteBoxmakerCsv(answer.path, *d);
    } catch (const platform::io::FileException&) {
        ui::MessageBox(&view_, text(kSaveError), ui::Caption::App(), ui::Buttons::Ok,
                       ui::Icon::Error);
    }
}

}  // namespace models::standard
