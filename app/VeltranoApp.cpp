/*
 * Starts the program and ties its parts together. The constructor binds the application-wide
 * commands, and InitInstance settles the language first, because the menus, texts and main window
 * made after it depend on it. It then installs the model generators, the document environment and
 * the document template, creates the main window and finally acts on the command line. The
 * template's factories run later, whenever a document is opened, and give each view its own
 * command sets. The destructor undoes the global registrations before the objects behind them go.
 */
#include "app/VeltranoApp.h"

#include <memory>

#include "app/AboutDlg.h"
#include "app/BatchCommand.h"
#include "app/ChildFrm.h"
#include "app/Commands.h"
#include "app/DocumentMenus.h"
#include "app/ExportCommands.h"
#include "app/MainFrm.h"
#include "app/Menus.h"
#include "app/ProgramEnvironment.h"
#include "app/StartupLanguage.h"
#include "app/ViewFrameAdapter.h"
#include "cards/CardCommands.h"
#include "cards/CostingSummary.h"
#include "cards/PrintCommands.h"
#include "costing/CostingCommands.h"
#include "die/DieCommands.h"
#include "doc/Document.h"
#include "edit/EditCommands.h"
#include "layout/LayoutCommands.h"
#include "models/catalogue/SheetForms.h"
#include "models/corrugated/FluteGenerator.h"
#include "models/ecma/EcmaGenerator.h"
#include "models/fefco/CellTrays.h"
#include "models/fefco/FefcoGenerator.h"
#include "models/folding/FoldingGenerator.h"
#include "models/standard/ModelCommands.h"
#include "platform/io/ProgramFolder.h"
#include "platform/svc/Services.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/FrameworkTexts.h"
#include "platform/ui/Host.h"
#include "tools/DrawingTools.h"
#include "view/VeltranoView.h"
#include "view3d/FoldCommands.h"

namespace veltrano {

namespace ui = platform::ui;

CVeltranoApp::CVeltranoApp(std::vector<std::string> args, std::string programFolder)
    : args_(std::move(args)), programFolder_(std::move(programFolder)) {
    SetAppName("Veltrano");
    // Each command is passed whole, with its Polish and English ids, so the binding does not
    // depend on the language, which is not yet known here.
    On(cmd::FileNew, [this] { OnFileNew(); });
    On(cmd::FileOpen, [this] { OnFileOpen(); });
    On(cmd::FileNewFromBatch, [this] { OnFileNewFromBatch(*this); });
    On(cmd::FilePrintSetup, [] { ui::CurrentHost().PrintSetup(); });
    On(cmd::AppAbout, [this] { OnAppAbout(); });
    On(cmd::AppExit, [this] { OnAppExit(); });
}

CVeltranoApp::~CVeltranoApp() {
    // The documents and views use the environment and the adapter, which go before the
    // base's document manager would close them.
    Docs().CloseAllDocuments();
    // The provider is the frame adapter, a member destroyed right after this body, so the global
    // pointer to it has to go first.
    doc::CVeltranoDoc::SetActiveDocumentProvider(nullptr);
    if (environment_) {
        // The defaults are cleared only if they still point to this object's environment; one
        // installed since by someone else stays in place.
        if (&doc::DefaultDocEnvironment() == environment_.get())
            doc::SetDefaultDocEnvironment(nullptr);
        if (doc::DefaultBitmapLoader() == environment_.get()) doc::SetDefaultBitmapLoader(nullptr);
    }
    // The framework's texts go back to the language they had before the program started.
    if (languageBefore_) ui::SetFrameworkLanguage(*languageBefore_);
}

// Null until InitInstance has set the main window. The cast is unchecked and relies on that window
// being a CMainFrame.
CMainFrame* CVeltranoApp::Frame() const {
    return static_cast<CMainFrame*>(MainWindow());
}

bool CVeltranoApp::InitInstance() {
    // Has to come before the language is chosen, since that choice looks in the program folder.
    if (programFolder_.empty()) programFolder_ = platform::io::ProgramFolder();
    const bool systemIsPolish = ui::CurrentHost().System().UserLanguageIsPolish();
    Language =
        startLanguage_ ? *startLanguage_ : ChooseStartLanguage(programFolder_, systemIsPolish);
    // The framework's own prompts (save changes?, a failed open) speak the program's language.
    if (!languageBefore_) languageBefore_ = ui::CurrentFrameworkLanguage();
    ui::SetFrameworkLanguage(Language == 0 ? ui::FrameworkLanguage::English
                                           : ui::FrameworkLanguage::Polish);
    // Sockets and OLE need nothing on this system.

    SetRegistryKey("Local AppWizard-Generated Applications");
    // Follows SetRegistryKey because the settings, with up to 8 recent files, are read from under
    // that key.
    LoadStdProfileSettings(8);

    models::fefco::Install();
    // The cell tray's note names its layers in the program's language.
    models::fefco::SetCellTrayTexts(Language == 0 ? models::fefco::EnglishCellTrayTexts()
                                                  : models::fefco::PolishCellTrayTexts());
    models::ecma::Install();
    models::corrugated::Install();
    models::folding::Install();
    models::catalogue::Install();
    // Must exist before the template can make a document, because the document factory
    // dereferences it.
    environment_ = std::make_unique<ProgramEnvironment>(*this);
    doc::SetDefaultDocEnvironment(environment_.get());
    doc::SetDefaultBitmapLoader(environment_.get());
    // The file dialogs name the drawings' type in the program's language.
    ui::DocStrings strings;
    if (Language == 1) strings.filterName = "Pliki Veltra (*.veltra)";
    // The menu and accelerators are picked once, for the language of the start. The factories
    // capture this, so they see members as they are when a document is opened, not as they are
    // now.
    Docs().AddTemplate(std::make_unique<ui::DocTemplate>(
        strings, &DocumentMenu(Language), &FrameAccelerators(Language),
        [this] { return std::make_unique<doc::CVeltranoDoc>(*environment_); },
        [] { return std::make_unique<CChildFrame>(); },
        [this] {
            auto v = std::make_unique<view::CVeltranoView>();
            // The adapter is still null while the template is being registered; it is made only
            // after the main window. Views opened by the command line below come later and are
            // attached.
            if (frameAdapter_) frameAdapter_->Attach(*v);
            v->OwnModelCommands(std::make_unique<models::standard::ModelCommands>(*v));
            v->OwnTools(std::make_unique<tools::CDrawingTools>(*v));
            BindExportCommand(*v, [this] { return Frame(); });
            auto edits = std::make_unique<edit::CEditCommands>(*v);
            auto layouts = std::make_unique<layout::LayoutCommands>(*v);
            // A fresh layout is cleaned up by the editing commands, which live as long as the
            // view does.
            edit::CEditCommands* e = edits.get();
            // The callbacks are set while layouts is still held here, as the pointer is empty once
            // the view takes it over. Moving edits later does not move the object, so e stays
            // valid.
            layouts->ReduceOverlappingLines = [e](view::CVeltranoView&) {
                e->OnReduceOverlappingLines();
            };
            layouts->ConnectTouchingLines = [e](view::CVeltranoView&) {
                e->OnConnectTouchingLines();
            };
            v->OwnLayoutCommands(std::move(layouts));
            v->OwnCommandSet(std::move(edits));
            v->OwnCommandSet(std::make_unique<die::DieCommands>(*v));
            v->OwnCommandSet(std::make_unique<view3d::FoldCommands>(*v));
            auto costings = std::make_unique<costing::CostingCommands>(*v);
            view::CVeltranoView* pv = v.get();
            // The dialog is part of a command set the view owns, so a plain pointer to the view is
            // enough.
            costings->m_dlgCosting.m_printSummary = [pv](costing::CCostingDlg& dlg) {
                cards::PrintCostingSummary(
                    *pv, cards::SummaryValuesFrom(dlg.m_data, dlg.m_lists, dlg.SheetItemTexts()),
                    dlg.m_strDbFolder, dlg.m_data.language, &dlg);
            };
            // The cards measure the drawing into the view's one costing dialog.
            costing::CCostingDlg* costingDlg = &costings->m_dlgCosting;
            v->OwnCommandSet(std::move(costings));
            v->OwnCommandSet(std::make_unique<cards::PrintCommands>(*v));
            v->OwnCommandSet(std::make_unique<cards::CardCommands>(*v, costingDlg));
            return v;
        }));

    auto frame = std::make_unique<CMainFrame>(programFolder_, Language, systemIsPolish);
    SetMainWindow(std::move(frame));
    MainWindow()->SetAppTitle(Language == 0 ? "Veltrano (EN)" : "Veltrano (PL)");
    // On failure the adapter has not been made yet, and the destructor copes with that.
    if (!MainWindow()->Create()) return false;
    frameAdapter_ = std::make_unique<ViewFrameAdapter>(*Frame());
    doc::CVeltranoDoc::SetActiveDocumentProvider(frameAdapter_.get());
    // These are copies taken once the frame exists; later changes in the frame do not reach them.
    DatabaseFolder = Frame()->DatabaseFolder;
    ImportBitmapsFolder = Frame()->ImportBitmapsFolder;

    const ui::CommandLineInfo info = ParseCommandLine(args_);
    // A start for embedding or automation succeeds without running any shell command, so no
    // document is opened here.
    if (info.embedding || info.automation) return true;
    return ProcessShellCommand(info);
}

// Gives outside callers the same path as the File > New command.
void CVeltranoApp::CreateNewDocument() {
    OnFileNew();
}

void CVeltranoApp::OnAppAbout() {
    CAboutBoxDlg about(Language);
    about.DoModal();
}

}  // namespace veltrano
