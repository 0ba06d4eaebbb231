#include "app/BatchCommand.h"

#include "app/ExportCommands.h"
#include "app/FolderFiles.h"
#include "app/ImportCommands.h"
#include "app/MainFrm.h"
#include "app/VeltranoApp.h"
#include "doc/Document.h"
#include "export/ExportCommand.h"
#include "layout/LayoutCommands.h"
#include "models/standard/BatchRules.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/TextFile.h"
#include "platform/text/CodePage.h"
#include "platform/text/Strings.h"
#include "platform/ui/Host.h"
#include "view/VeltranoView.h"

namespace veltrano {

namespace ui = platform::ui;
using importing::QueryOutcome;

namespace {

importing::FluteRows FluteRowsOf(const view::CVeltranoView& v) {
    importing::FluteRows rows{};
    if (const view::ViewFrame* f = v.Frame()) {
        const auto& flutes = f->Settings().flutes;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const view::FluteSettings& s = flutes[i];
            rows[i] = {s.GF, s.PA2, s.PA3, s.PA4, s.PA5, s.HA, s.FA, s.SC, s.THK, s.OT};
        }
    }
    return rows;
}

void ShowError(const std::string& text) {
    ui::MessageBox(nullptr, text, ui::Caption::App(), ui::Buttons::Ok, ui::Icon::Error);
}

std::string NameOfPath(const std::string& path) {
    const std::size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Makes the layer current in the view and the document.
void MakeCurrent(view::CVeltranoView& v, doc::CVeltranoDoc& d, int layer) {
    v.SetLayer(layer);
    d.m_nCurrentLayer = layer;
}

}  // namespace

QueryOutcome RunBatchQuery(view::CVeltranoView& v, const importing::BatchQuery& q,
                           CMainFrame* frame) {
    QueryOutcome o;
    o.line = q.line;
    o.number = q.number;
    o.model = q.model;
    o.fluteSource = q.fluteSource;
    o.missing = q.missing;
    o.unclear = q.unclear;
    doc::CVeltranoDoc* d = v.GetDoc();
    if (!d) return o;

    importing::SetQueryValues(*d, q);
    const importing::BatchFamily family = importing::FamilyOf(q.model);
    if (family == importing::BatchFamily::None) {
        o.result = QueryOutcome::Result::NotGenerated;
        return o;
    }
    view::ModelCommands* models = v.GetModelCommands();
    if (models) models->CopyModelToDialog(v);
    const models::standard::BatchRuleOptions options = models::standard::BatchRuleOptionsOf(v);
    if (family == importing::BatchFamily::Fefco)
        importing::ApplyFefcoSteps(*d, FluteRowsOf(v), options);
    else
        importing::ApplyEcmaSteps(*d, options);
    if (models) models->RegenerateModel(v);
    bool drawn = false;
    for (int layer = 0; layer <= 3; ++layer) drawn = drawn || *d->LayerUsed(layer) != 0;
    if (!drawn) o.result = QueryOutcome::Result::NothingDrawn;

    // The layouts: the arrange command works without its dialog and sends its notes here.
    auto* layouts = dynamic_cast<layout::LayoutCommands*>(v.GetLayoutCommands());
    if (layouts) {
        // The notes go to this query only while it runs, even when the command throws.
        struct Restore {
            layout::LayoutCommands& l;
            view::CVeltranoView& v;
            ~Restore() {
                l.BatchReport = nullptr;
                v.SetBatchMode(0);
            }
        } restore{*layouts, v};
        layouts->BatchReport = [&o](const std::string& note) { o.notes.push_back(note); };
        auto arrange = [&](int sampleLayer, const importing::QuerySheet& sheet) {
            importing::SetBatchLayout(*d, sampleLayer + 2, sheet);
            MakeCurrent(v, *d, sampleLayer);
            v.SetBatchMode(1);
            layouts->OnArrangeSamples();
            v.SetBatchMode(0);
        };
        if (q.bottomLayout) arrange(0, q.bottomSheet);
        if (q.lidLayout) arrange(1, q.lidSheet);
    }

    // The export of every drawn layer into the query file's folder, without a dialog.
    v.SetBatchMode(1);
    for (int layer = 0; layer <= 3; ++layer) {
        if (*d->LayerUsed(layer) == 0) continue;
        MakeCurrent(v, *d, layer);
        exporting::ExportRequest r;
        r.document = d;
        r.layer = layer;
        r.settings = ExportSettingsOf(v, frame);
        r.language = v.Language();
        r.batch = true;
        r.exportFolder = frame ? &frame->ExportFolder : nullptr;
        r.programFolder = frame ? frame->ProgramFolder : std::string();
        const exporting::ExportOutcome out = exporting::RunExportCommand(r);
        v.SetLastFilePath(out.path);
        if (out.written) o.written.push_back(NameOfPath(out.path));
        if (!out.message.empty()) o.notes.push_back(NameOfPath(out.path) + ": " + out.message);
    }
    v.SetBatchMode(0);
    MakeCurrent(v, *d, 0);
    v.OnZoomAll();
    return o;
}

namespace {

// Every query that may name its files gets a new document and its run.
void RunQueries(CVeltranoApp& app, const std::string& path,
                const std::vector<importing::BatchQuery>& queries, bool closeEach,
                std::vector<QueryOutcome>& outcomes) {
    for (const importing::BatchQuery& q : queries) {
        const importing::QueryNameProblem problem = importing::CheckQueryNumber(q.number);
        if (problem != importing::QueryNameProblem::None) {
            // Its files would lie outside the query file's folder or have no name: refused.
            QueryOutcome o;
            o.line = q.line;
            o.number = q.number;
            o.model = q.model;
            o.result = QueryOutcome::Result::Refused;
            o.nameProblem = problem;
            outcomes.push_back(std::move(o));
            continue;
        }
        app.CreateNewDocument();
        view::CVeltranoView* v = view::CVeltranoView::GetView();
        if (!v) break;
        v->SetLastFilePath(path);
        doc::CVeltranoDoc* d = v->GetDoc();
        outcomes.push_back(RunBatchQuery(*v, q, app.Frame()));
        if (closeEach && d != nullptr) app.Docs().DestroyDocument(*d);
    }
}

}  // namespace

std::vector<QueryOutcome> RunBatchFile(CVeltranoApp& app, const std::string& path,
                                       const BatchRunOptions& options) {
    CMainFrame* frame = app.Frame();
    const FrameTexts& texts = frame->Texts;
    frame->ExportFolder = platform::text::FolderOf(path);
    std::optional<std::string> text;
    platform::io::FileRefusal refusal = platform::io::FileRefusal::None;
    try {
        WriteFolderFile(frame->ProgramFolder, "SettingsPathExport.db", frame->ExportFolder);
        if (options.bytes)
            text = importing::QueryFileText(*options.bytes);
        else if (auto bytes = platform::io::ReadRegularFile(path, kMostQueryFileBytes, &refusal))
            text = importing::QueryFileText(*bytes);
    } catch (const platform::io::FileException&) {
        text.reset();
        refusal = platform::io::FileRefusal::CannotOpen;
    }
    if (!text) {
        if (refusal == platform::io::FileRefusal::NotAFile)
            ShowError(NotARegularFileText(frame->Language()));
        else if (refusal == platform::io::FileRefusal::TooLong)
            ShowError(FileTooLongText(frame->Language(), kMostQueryFileBytes));
        else
            ShowError(texts.TextOpenError);
        return {};
    }

    std::vector<QueryOutcome> outcomes;
    bool fileError = false;
    try {
        RunQueries(app, path, importing::ReadQueryFile(*text), options.closeEachDrawing, outcomes);
    } catch (const platform::io::FileException&) {
        // The documents made so far stay open, and the report tells what they got.
        fileError = true;
    }
    importing::MarkReplacedFiles(outcomes);
    if (!options.writeReport) {
        if (fileError) ShowError(texts.TextOpenError);
        return outcomes;
    }

    const int language = frame->Language();
    const std::string report = importing::FormatBatchReport(NameOfPath(path), outcomes, language);
    const std::string reportPath = importing::BatchReportPath(path);
    try {
        platform::io::WriteFileAtomically(reportPath, platform::text::Utf8ToCp1250(report));
    } catch (const platform::io::FileException&) {
        ShowError(importing::BatchReportTextsFor(language).reportNotWritten + "\n" + reportPath);
    }
    if (fileError) ShowError(texts.TextOpenError);
    return outcomes;
}

void OnFileNewFromBatch(CVeltranoApp& app) {
    CMainFrame* frame = app.Frame();
    if (!frame) return;
    const FrameTexts& texts = frame->Texts;
    ui::FileDialogRequest q;
    q.open = true;
    q.defaultExt = "txt";
    q.filter = texts.TextBatchFilterName + " (*.TXT)|*.txt||";
    q.title = texts.TextImportTitle;
    q.initialFolder = frame->ExportFolder;
    q.hideReadOnly = true;
    q.overwritePrompt = true;
    const ui::FileDialogResult answer = ui::CurrentHost().ChooseFile(q);
    if (!answer.ok) return;
    RunBatchFile(app, answer.path);
}

}  // namespace veltrano
