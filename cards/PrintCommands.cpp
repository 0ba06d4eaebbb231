/*
 * Connects the three print commands of a view to the host's print jobs. Each handler stops without
 * a document, obtains a job from the host, stops again if none comes back, and passes it to
 * PrintOnePage, which lays out and draws the page inside the job's callback.
 */
#include "cards/PrintCommands.h"

#include <string>

#include "cards/LayerPrint.h"
#include "doc/Document.h"
#include "platform/ui/Command.h"
#include "platform/ui/Host.h"
#include "view/VeltranoView.h"

namespace cards {

namespace ui = platform::ui;

bool PrintOnePage(ui::PrintJob& job, std::string_view documentName, view::CVeltranoView& v,
                  bool trueScale) {
    // The page is laid out on the paper the job prints on, once its dialog has chosen it.
    return job.Print(documentName, [&](ui::PrintJob& j) {
        j.StartPage();
        const PrinterPage page = PageOf(j.Caps());
        // The map and the drawing both depend on the view's current layer, so it must stay the
        // same from here until PrintLayer returns.
        const PageMap map = trueScale ? TrueScaleMapFor(v, page) : PrintMapFor(v, page);
        PrintLayer(v, j.Page(), map);
        j.EndPage();
    });
}

PrintCommands::PrintCommands(view::CVeltranoView& v) : view_(v) {
    // The commands are enabled even with no document, so each handler makes that check itself.
    auto enable = [](ui::CmdUI& cmd) { cmd.Enable(); };
    view_.On(
        printcmd::FilePrint, [this] { OnFilePrint(); }, enable);
    view_.On(
        printcmd::FilePrintPreview, [this] { OnFilePrintPreview(); }, enable);
    view_.On(
        printcmd::FilePrintTrueScale, [this] { OnFilePrintTrueScale(); }, enable);
}

void PrintCommands::OnFilePrint() {
    doc::CVeltranoDoc* d = view_.GetDoc();
    if (!d) return;
    std::unique_ptr<ui::PrintJob> job = ui::CurrentHost().ChoosePrinter(&view_, true);
    if (!job) return;
    // An untitled document still needs a name for its job.
    const std::string name = d->Title().empty() ? std::string("Veltrano") : d->Title();
    PrintOnePage(*job, name, view_, false);
    view_.Redraw();
}

void PrintCommands::OnFilePrintPreview() {
    doc::CVeltranoDoc* d = view_.GetDoc();
    if (!d) return;
    std::unique_ptr<ui::PrintJob> job = ui::CurrentHost().PreviewPrinter(&view_);
    if (!job) return;
    const std::string name = d->Title().empty() ? std::string("Veltrano") : d->Title();
    PrintOnePage(*job, name, view_, false);
}

void PrintCommands::OnFilePrintTrueScale() {
    if (!view_.GetDoc()) return;
    std::unique_ptr<ui::PrintJob> job = ui::CurrentHost().ChoosePrinter(&view_, false);
    if (!job) return;
    PrintOnePage(*job, kTrueScaleJobName, view_, true);
}

}  // namespace cards
