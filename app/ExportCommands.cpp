/*
 * Connects two export commands of a drawing view to the exporters. Each handler builds its request
 * when the command runs: document, layer and language come from the view, the folders from the
 * frame if there is one. The first command also takes a settings block from ExportSettingsOf,
 * which joins the view's own switches with the frame's CNC, PDF and font data. Without a document
 * both handlers return at once.
 */
#include "app/ExportCommands.h"

#include "app/Commands.h"
#include "app/MainFrm.h"
#include "export/ExportCommand.h"
#include "export/ModelExport.h"
#include "platform/ui/Command.h"
#include "view/VeltranoView.h"

namespace veltrano {

namespace ui = platform::ui;

exporting::ExportSettings ExportSettingsOf(const view::CVeltranoView& v, const CMainFrame* frame) {
    exporting::ExportSettings s;
    s.showBridges = v.ShowBridges() != 0;
    s.dxfTrueColor = v.DxfTarget() != 0;
    s.dxfDimensions = v.DxfSaveDimensions() != 0;
    s.dxfBlocks = v.DxfBlocksAsBlocks() != 0;
    s.dimensionPrecision = v.DimensionDecimals();
    s.svgUnit = v.SvgUnit();
    s.hpglUnit = v.HpglUnit();
    if (const doc::CVeltranoDoc* d = v.GetDoc()) {
        const std::string& model = d->m_strModelName;
        // Searching backwards from position 0 tests the start of the name alone. The prefix has
        // six characters, so "FEFCO 0201" gives "0201"; other names leave the code at its default.
        if (model.rfind("FEFCO ", 0) == 0) s.fefcoStyleCode = model.substr(6);
    }
    // Without a frame the fields set below keep their defaults.
    if (frame) {
        const AppSettings& a = frame->AppSettings;
        s.cncHeader = a.CncHeader;
        s.cncSafeHeight = a.CncRapidDepth;
        for (std::size_t i = 0; i < s.cncTools.size(); ++i) {
            const CncTool& t = a.CncTools[i];
            s.cncTools[i] = {t.Name, t.SpindleSpeed, t.Depth, t.Feed, t.PlungeFeed};
        }
        s.cncHomeX = a.CncHomeX;
        s.cncHomeY = a.CncHomeY;
        s.cncHomeZ = a.CncHomeZ;
        s.cncZeroCorner = a.CncZeroCorner;
        s.pdf = a.PdfDie;
        // Points into the frame, so the frame must outlive the use of the returned settings.
        s.glyphs = &frame->FontStrokes;
        if (a.DimensionFontSize > 0) s.dimensionTextHeight = a.DimensionFontSize;
    }
    return s;
}

// The handlers hold v by reference and must not run after it is gone; the frame function is copied
// into them.
void BindExportCommand(view::CVeltranoView& v, std::function<CMainFrame*()> frame) {
    v.On(
        cmd::FileExport,
        [&v, frame] {
            doc::CVeltranoDoc* d = v.GetDoc();
            if (!d) return;
            // Looked up on each run, not at binding; an empty function counts as no frame.
            CMainFrame* f = frame ? frame() : nullptr;
            exporting::ExportRequest r;
            r.document = d;
            r.layer = v.Layer();
            r.settings = ExportSettingsOf(v, f);
            r.language = v.Language();
            r.batch = v.BatchMode() != 0;
            r.exportFolder = f ? &f->ExportFolder : nullptr;
            r.programFolder = f ? f->ProgramFolder : std::string();
            exporting::RunExportCommand(r);
        },
        [](ui::CmdUI& cmd) { cmd.Enable(); });
    v.On(
        cmd::FileExportModel,
        [&v, frame] {
            doc::CVeltranoDoc* d = v.GetDoc();
            if (!d) return;
            CMainFrame* f = frame ? frame() : nullptr;
            exporting::ModelExportRequest r;
            r.document = d;
            r.layer = v.Layer();
            r.language = v.Language();
            r.exportFolder = f ? &f->ExportFolder : nullptr;
            r.programFolder = f ? f->ProgramFolder : std::string();
            exporting::RunModelExportCommand(r);
        },
        [](ui::CmdUI& cmd) { cmd.Enable(); });
}

}  // namespace veltrano
