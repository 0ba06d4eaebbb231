/*
 * Runs the two project card commands of a drawing view, one printing the card and one saving it as
 * DXF. Both measure the drawing first, then empty and prepare the working layer and read a
 * template into it, and only then lay out the card. The steps communicate through the document:
 * its current layer number and the contents of the working layer. The last step of each command
 * therefore empties that layer and makes the drawing's layer current again.
 */
#include "cards/CardCommands.h"

#include <cctype>
#include <memory>

#include "cards/CardDxf.h"
#include "cards/CardPrint.h"
#include "cards/CardTemplate.h"
#include "costing/CostingCommands.h"
#include "costing/CostingDlg.h"
#include "doc/Document.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/FileError.h"
#include "platform/ui/Command.h"
#include "platform/ui/Host.h"
#include "view/VeltranoView.h"
#include "view/ViewTexts.h"

namespace cards {

namespace ui = platform::ui;

namespace {

constexpr int kChooserTitle = 530, kCardTrouble = 531, kIncorrectFile = 532, kOpenError = 281,
              kJobName = 441, kSaveError = 11, kExportTitle = 280, kDxfFilter = 463;

}  // namespace

// A dialog passed in is borrowed and must outlive this object; one is created here only when none
// is given. costing_ reads ownCosting_, which works because ownCosting_ is declared first and so
// initialised first.
CardCommands::CardCommands(view::CVeltranoView& v, costing::CCostingDlg* costing)
    : view_(v),
      ownCosting_(costing ? nullptr : std::make_unique<costing::CCostingDlg>()),
      costing_(costing ? costing : ownCosting_.get()) {
    // The handlers capture this, so they must not run once this object is gone.
    view_.On(
        cardcmd::ProjectPrintCard, [this] { OnProjectPrintCard(); },
        [](ui::CmdUI& cmd) { cmd.Enable(); });
    view_.On(
        cardcmd::ExportProjectCard, [this] { OnExportProjectCard(); },
        [](ui::CmdUI& cmd) { cmd.Enable(); });
}

// Defined here because the header only forward-declares CCostingDlg, and unique_ptr needs the
// complete type to delete it.
CardCommands::~CardCommands() = default;

void CardCommands::PrepareCalculation(doc::CVeltranoDoc& d) {
    // It measures through the working layer and leaves it empty, with the view's layer
    // current in the document.
    costing::PrepareCalculation(view_, d, *costing_);
}

void CardCommands::OnExportProjectCard() {
    doc::CVeltranoDoc* d = view_.GetDoc();
    if (!d) return;
    const int drawingLayer = view_.Layer();
    PrepareCalculation(*d);
    d->m_nCurrentLayer = drawingLayer;
    d->ClearLayer(kWorkLayer);
    PrepareWorkLayer(*d);
    // A read error leaves what was read; the card is built from it all the same.
    LoadCardTemplate();
    // The load result is not looked at, so a cancelled chooser also leads on to the save dialog.
    WriteProjectCardDxf(drawingLayer);
}

void CardCommands::WriteProjectCardDxf(int drawingLayer) {
    doc::CVeltranoDoc& d = *view_.GetDoc();
    d.m_nCurrentLayer = drawingLayer;
    // A view without a frame has no settings: the texts then load for language 0, and footer and
    // dimension text size keep their defaults.
    const view::ViewSettings* settings = view_.Frame() ? &view_.Frame()->Settings() : nullptr;
    view::ViewTextTable texts;
    view::LoadViewTexts(texts, settings ? settings->language : 0);
    ui::FileDialogRequest request;
    request.open = false;
    request.defaultExt = "dxf";
    request.initialName = ProjectCardName(d.Title());
    request.filter = texts[kDxfFilter] + " (*.DXF)|*.dxf||";
    request.title = texts[kExportTitle];
    request.hideReadOnly = true;
    request.overwritePrompt = true;
    const ui::FileDialogResult chosen = ui::CurrentHost().ChooseFile(request);
    std::string ext = chosen.ext;
    // The cast to unsigned char is needed because std::tolower is undefined for negative char
    // values.
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Another extension writes nothing, just like a cancelled dialog.
    if (chosen.ok && ext == "dxf") {
        CardDxfSettings s;
        s.exportSettings.showBridges = view_.ShowBridges() != 0;
        s.exportSettings.dxfTrueColor = view_.DxfTarget() != 0;
        s.exportSettings.dimensionPrecision = view_.DimensionDecimals();
        s.dimensionDecimals = view_.DimensionDecimals();
        if (settings) {
            s.footerText = settings->footerText;
            s.dimensionTextSize = settings->dimensionFontSize;
        }
        try {
            // The whole DXF text is built before the write begins. A FileException ends in a
            // message, so the cleanup below still runs.
            platform::io::WriteFileAtomically(chosen.path, ProjectCardDxf(d, drawingLayer, s));
        } catch (const platform::io::FileException&) {
            ui::MessageBox(&view_, texts[kSaveError], ui::Caption::App(), ui::Buttons::Ok,
                           ui::Icon::Error);
        }
    }
    d.ClearLayer(kWorkLayer);
    d.m_nCurrentLayer = drawingLayer;
}

void CardCommands::OnProjectPrintCard() {
    doc::CVeltranoDoc* d = view_.GetDoc();
    if (!d) return;
    const int projectLayer = view_.Layer();
    PrepareCalculation(*d);
    d->m_nCurrentLayer = projectLayer;
    d->ClearLayer(kWorkLayer);
    PrepareWorkLayer(*d);
    const bool loaded = LoadCardTemplate();
    PrintCard(projectLayer, loaded);
}

// Decides whether PrintCard prints: false stops the printing, but the caller still runs PrintCard
// for its cleanup.
bool CardCommands::LoadCardTemplate() {
    doc::CVeltranoDoc& d = *view_.GetDoc();
    const view::ViewSettings* settings = view_.Frame() ? &view_.Frame()->Settings() : nullptr;
    view::ViewTextTable texts;
    view::LoadViewTexts(texts, settings ? settings->language : 0);
    ui::FileDialogRequest request;
    request.open = true;
    request.defaultExt = "veltra";
    const bool polish = settings && settings->language == 1;
    request.filter =
        polish ? "Plik Veltrano (*.VELTRA)|*.veltra||" : "Veltrano file (*.VELTRA)|*.veltra||";
    request.title = texts[kChooserTitle];
    // The folder is joined as it stands, so databaseFolder must end with a separator.
    request.initialFolder = (settings ? settings->databaseFolder : std::string()) + "ProjCards\\";
    request.hideReadOnly = true;
    request.overwritePrompt = true;
    const ui::FileDialogResult chosen = ui::CurrentHost().ChooseFile(request);
    if (!chosen.ok) return false;
    switch (LoadTemplateFile(chosen.path, d)) {
        case TemplateLoad::Read:
        case TemplateLoad::NotOpened:
            return true;
        case TemplateLoad::NotAccepted:
            // The user is warned, yet the result is true and the card goes on to print.
            ui::MessageBox(&view_, texts[kCardTrouble], ui::Caption::Of(texts[kIncorrectFile]),
                           ui::Buttons::Ok, ui::Icon::Warning);
            return true;
        case TemplateLoad::ReadError:
            ui::MessageBox(nullptr, texts[kOpenError], ui::Caption::App(), ui::Buttons::Ok,
                           ui::Icon::Error);
            return false;
    }
    // None of the listed outcomes gets here; it gives the function a value after the switch.
    return false;
}

void CardCommands::PrintCard(int projectLayer, bool loaded) {
    doc::CVeltranoDoc& d = *view_.GetDoc();
    d.m_nCurrentLayer = projectLayer;
    if (loaded) {
        const view::ViewSettings* settings = view_.Frame() ? &view_.Frame()->Settings() : nullptr;
        view::ViewTextTable texts;
        view::LoadViewTexts(texts, settings ? settings->language : 0);
        if (std::unique_ptr<ui::PrintJob> job = ui::CurrentHost().ChoosePrinter(&view_, false)) {
            // Laid out on the paper the job's dialog chooses.
            job->Print(texts[kJobName], [&](ui::PrintJob& j) {
                // The locals are captured by reference, so this must run before Print returns.
                j.StartPage();
                CardInputs in;
                in.projectLayer = projectLayer;
                if (settings) {
                    in.databaseFolder = settings->databaseFolder;
                    in.footerText = settings->footerText;
                }
                PrintProjectCard(view_, j.Page(), j.Caps(), in);
                j.EndPage();
            });
        }
    }
    // Outside both conditions, so it also runs after a failed load or when no print job was
    // chosen.
    d.ClearLayer(kWorkLayer);
    d.m_nCurrentLayer = projectLayer;
    view_.Redraw();
}

}  // namespace cards
