// The text, symbol, picture and card-area tools with their commands.
#include <algorithm>
#include <cmath>

#include "doc/DocEnvironment.h"
#include "doc/TextBox.h"
#include "doc/Undo.h"
#include "platform/gfx/PictureFile.h"
#include "platform/io/TextFile.h"
#include "platform/text/Strings.h"
#include "platform/ui/Command.h"
#include "platform/ui/Host.h"
#include "tools/ChangeEntries.h"
#include "tools/DrawingTools.h"
#include "tools/Numbers.h"
#include "tools/ToolCommands.h"
#include "view/ViewTexts.h"

namespace tools {

using doc::CPunkt;
using platform::IPoint;
namespace ui = platform::ui;
using ui::CommandIds;

namespace {

// Text slots of the view's table.
constexpr int kSlotSaveError = 11, kSlotBitmapFile = 649, kSlotOpenBitmap = 650,
              kSlotResolution = 652, kSlotEnterResolution = 653, kSlotSymbolTitle = 642;

// One language's message strings. kMessages fills them by position, so a new or moved field needs
// the same change in both of its rows; the compiler would not notice two swapped strings.
struct SymbolMessages {
    const char *wrongFolder, *wrongFolderCaption, *selectFirst, *builtIn, *notVeltrano,
        *notVeltranoCaption, *writeFailed, *notBitmap, *drawingFilter;
};
// Row 0 is English and row 1 Polish, the order MessagesFor() relies on. A drawingFilter is a
// label, a '|' and its pattern, closed by "||".
constexpr SymbolMessages kMessages[2] = {
    {"Symbol must be placed in \"Symbols\" subdirectory", "Incorrect path!", "Select symbol first",
     "This is built-in symbol. It's not possible to rename.",
     "Selected file is not a Veltrano 2.x file", "Incorrect file",
     "The symbol library file \"SymbolsSet.db\" could not be written.",
     "The chosen file is not a bitmap that can be read.", "Veltrano file (*.VELTRA)|*.veltra||"},
    {"Symbol musi znajdować się w podkatalogu \"Symbols\"", "Incorrect path!",
     "Najpierw wybierz symbol", "To symbol wbudowany. Nie można zmienić jego nazwy.",
     "Selected file is not a Veltrano 2.x file", "Incorrect file",
     "Nie można zapisać pliku biblioteki symboli \"SymbolsSet.db\".",
     "Wybrany plik nie jest obsługiwaną bitmapą.", "Plik Veltrano (*.VELTRA)|*.veltra||"},
};

// Language 1 gives the Polish row and any other value the English one, so an unexpected language
// number cannot index past the table.
const SymbolMessages& MessagesFor(int language) {
    return kMessages[language == 1 ? 1 : 0];
}

// The lower-left and upper-right corners of two points.
void Corners(CPunkt a, CPunkt b, CPunkt& low, CPunkt& high) {
    // Smallest and largest value are taken per axis, so a result may be neither of the input
    // points: (50,40) and (10,70) give low (10,40) and high (50,70).
    low = {std::min(a.x, b.x), std::min(a.y, b.y)};
    high = {std::max(a.x, b.x), std::max(a.y, b.y)};
}

}  // namespace

// The handlers capture this and run later, on a command or an update, so this object has to live
// as long as the view can still call them.
void CDrawingTools::BindAnnotationCommands() {
    view::CVeltranoView& v = v_;
    // Builds the update handler for one tool code. The code is captured by value because the
    // returned closure outlives this call, while v_.Tool() is asked at each update, so the check
    // mark follows the current tool.
    auto tool = [this](int code) {
        return [this, code](ui::CmdUI& cmd) {
            cmd.Enable();
            cmd.SetCheck(v_.Tool() == code);
        };
    };
    v.On(
        toolcmd::Text, [this] { OnInsertText(); }, tool(ToolText));
    v.On(
        toolcmd::Symbol, [this] { OnInsertSymbol(); }, tool(ToolSymbol));
    v.On(
        toolcmd::CardArea, [this] { OnInsertCardArea(); }, tool(ToolCardArea));
    v.On(
        CommandIds{toolcmd::Picture, toolcmd::Picture}, [this] { OnInsertPicture(); },
        tool(ToolPicture));
    v.On(
        CommandIds{toolcmd::PictureInFrame, toolcmd::PictureInFrame},
        [this] { OnInsertPictureInFrame(); }, tool(ToolPictureInFrame));
    struct Row {
        CommandIds ids;
        int tool;
    };
    static constexpr Row kMeasure[] = {
        {toolcmd::MeasureLength, ToolMeasureLength},
        {toolcmd::MeasureDistance, ToolMeasureDistance},
        {toolcmd::MeasureParallelDistance, ToolMeasureParallelDistance},
        {toolcmd::MeasureRadius, ToolMeasureRadius},
        {toolcmd::MeasureLineAngle, ToolMeasureLineAngle},
        {toolcmd::MeasureAngleBetween, ToolMeasureAngleBetween},
    };
    // All measuring commands share one handler and differ just in the code passed to it. A further
    // command needs a row here and a matching test in AnnotationClick(), or its clicks do nothing.
    for (const Row& r : kMeasure) {
        const int code = r.tool;
        v.On(
            r.ids, [this, code] { OnMeasureTool(code); }, tool(code));
    }
    static constexpr Row kDimension[] = {
        {toolcmd::Dimension, ToolDimension},
        {toolcmd::DimensionParallel, ToolDimensionParallel},
        {toolcmd::DimensionHorizontal, ToolDimensionHorizontal},
        {toolcmd::DimensionVertical, ToolDimensionVertical},
        {toolcmd::DimensionRadius, ToolDimensionRadius},
    };
    for (const Row& r : kDimension) {
        const int code = r.tool;
        v.On(
            r.ids, [this, code] { OnDimensionTool(code); }, tool(code));
    }
}

// Copies the current language's texts into the dialogs' own members. Slot numbers are positions in
// each dialog's label table, so reordering a table means changing them here too. A dialog without
// an entry in the set keeps the texts it had.
void CDrawingTools::CopyAnnotationTexts() {
    const view::DialogTextSet& set = v_.DialogTexts();
    // A label table that is too short yields an empty text instead of a read past its end.
    auto at = [](const view::DialogStrings* s, std::size_t i) -> std::string {
        return s && i < s->labels.size() ? s->labels[i] : std::string();
    };
    if (const view::DialogStrings* s = set.Find("CTextDlg")) {
        CTextDlg& d = m_textDlg;
        d.m_caption = at(s, 0);
        for (std::size_t i = 0; i < 5; ++i) d.m_radioTexts[i] = at(s, 1 + i);
        // The 23 placeholder texts fill slots 6 to 28, right after the radio texts in 1 to 5,
        // which is why the cancel text follows at 29.
        for (std::size_t i = 0; i < 23; ++i) d.m_placeholderTexts[i] = at(s, 6 + i);
        d.m_cancelText = at(s, 29);
        d.m_fontLabel = at(s, 30);
        d.m_sizeLabel = at(s, 31);
        d.m_alignLabel = at(s, 32);
        d.m_textLabel = at(s, 33);
        d.m_placeholderLabel = at(s, 34);
    }
    if (const view::DialogStrings* s = set.Find("CSymbolListDlg")) {
        CSymbolListDlg& d = m_symbolListDlg;
        // The caption comes from its own field here, unlike the text dialog's, which is label 0.
        // The labels therefore start with the first control at 0.
        d.m_caption = s->caption;
        d.m_nameLabel = at(s, 0);
        d.m_addText = at(s, 1);
        d.m_renameText = at(s, 2);
        d.m_cancelText = at(s, 3);
    }
    if (const view::DialogStrings* s = set.Find("CPictureParamsDlg")) {
        CPictureParamsDlg& d = m_pictureParamsDlg;
        d.m_caption = s->caption;
        d.m_cancelText = at(s, 0);
        d.m_cornerLabel = at(s, 1);
        d.m_sizeLabel = at(s, 2);
        d.m_rotationLabel = at(s, 3);
        d.m_pathLabel = at(s, 5);
    }
    // Done even when the set has no entry for the symbol dialog, since these texts come from the
    // view's table and kMessages.
    CSymbolListDlg& d = m_symbolListDlg;
    const SymbolMessages& m = MessagesFor(v_.Language());
    d.m_addTitle = v_.Texts()[kSlotSymbolTitle];
    d.m_addFilter = m.drawingFilter;
    d.m_wrongFolder = m.wrongFolder;
    d.m_wrongFolderCaption = m.wrongFolderCaption;
    d.m_selectFirst = m.selectFirst;
    d.m_builtIn = m.builtIn;
    d.m_notVeltrano = m.notVeltrano;
    d.m_notVeltranoCaption = m.notVeltranoCaption;
    d.m_writeFailed = m.writeFailed;
}

// ---------------------------------------------------------------- commands

void CDrawingTools::OnInsertText() {
    // The pick count is cleared before the dialog opens, so it stays 0 after a cancel too, while
    // the current tool is left as it was.
    v_.SetSnapPickCount(0);
    if (m_textDlg.DoModal() != ui::kOk) return;
    SelectTool(ToolText);
}

// Hands the dialog all it works with before showing it. After OK its m_symbol holds the drawing
// that SymbolClick() copies at each click, so nothing is read from disk at that point.
void CDrawingTools::OnInsertSymbol() {
    v_.SetSnapPickCount(0);
    CSymbolListDlg& dlg = m_symbolListDlg;
    doc::CVeltranoDoc* d = v_.GetDoc();
    dlg.m_document = d;
    view::ViewFrame* frame = v_.Frame();
    // Without a frame the dialog gets an empty folder and a null library.
    dlg.m_databaseFolder = frame ? frame->Settings().databaseFolder : std::string();
    dlg.m_library = frame ? frame->Symbols() : nullptr;
    dlg.m_background = v_.BackgroundColour();
    dlg.m_initialSelection = d ? d->m_strLastSymbol : std::string();
    if (dlg.DoModal() != ui::kOk) return;
    // Runs even if the symbol tool is already current, so a newly chosen symbol starts at step 0
    // with both axis locks off.
    v_.SetTool(ToolSymbol);
    v_.SetToolStep(0);
    v_.SetLockX(0);
    v_.SetLockY(0);
    // Kept in the document, from where the next showing takes its initial selection.
    if (d) d->m_strLastSymbol = dlg.m_selectedName;
    UpdateCursor();
}

void CDrawingTools::OnInsertCardArea() {
    v_.SetSnapPickCount(0);
    // Cancel keeps the previous kind but does not stop the command: the tool is still selected
    // below.
    if (m_areaTypeDlg.DoModal() == ui::kOk) v_.SetCardAreaKind(m_areaTypeDlg.m_kind);
    const int layer = v_.Layer();
    // Card areas can be started from layers 0 and 1. On another layer the kind chosen above is
    // stored, but the tool stays as it is.
    if (v_.Tool() != ToolCardArea && (layer == 0 || layer == 1)) SelectTool(ToolCardArea);
}

// True means a file was chosen and its folder was saved; path is written in that case alone, so
// callers can leave their own state untouched on false.
bool CDrawingTools::ChoosePictureFile(std::string& path) {
    v_.SetSnapPickCount(0);
    ui::FileDialogRequest request;
    request.open = true;
    request.defaultExt = "bmp";
    request.filter =
        v_.Texts()[kSlotBitmapFile] + " (*.BMP;*.PNG;*.JPG;*.JPEG)|*.bmp;*.png;*.jpg;*.jpeg||";
    request.title = v_.Texts()[kSlotOpenBitmap];
    if (view::ViewFrame* frame = v_.Frame())
        request.initialFolder = frame->Settings().importBitmapsFolder;
    request.hideReadOnly = true;
    request.overwritePrompt = true;
    const ui::FileDialogResult chosen = ui::CurrentHost().ChooseFile(request);
    if (!chosen.ok) return false;
    v_.SetLastFilePath(chosen.path);
    const std::string folder = platform::text::FolderOf(chosen.path);
    if (view::ViewFrame* frame = v_.Frame()) frame->SetLastUsedFolder(folder);
    // The folder is taken from the document's environment the first time it is needed. The file
    // name below is appended without a separator, so the folder has to end in one.
    if (v_.ProgramFolder().empty())
        if (doc::CVeltranoDoc* d = v_.GetDoc())
            v_.SetProgramFolder(d->Environment().ProgramFolder());
    // A failed write is caught and turned into a message, and the command ends there without a
    // picture. The last file path and last used folder set above remain changed.
    bool saved = false;
    try {
        platform::io::WriteOneLineFile(v_.ProgramFolder() + "SettingsPathExport.db", folder);
        saved = true;
    } catch (const std::exception&) {
    }
    if (!saved) {
        ui::MessageBox(&v_, v_.Texts()[kSlotSaveError], ui::Caption::App(), ui::Buttons::Ok,
                       ui::Icon::Error);
        return false;
    }
    path = chosen.path;
    return true;
}

void CDrawingTools::OnInsertPicture() {
    std::string path;
    if (!ChoosePictureFile(path)) return;
    // The pixel size comes from the decoded bitmap; a file that is none stops here.
    const std::optional<platform::gfx::Image> image = platform::gfx::LoadPicture(path);
    if (!image || image->Width() <= 0 || image->Height() <= 0) {
        ui::MessageBox(&v_, MessagesFor(v_.Language()).notBitmap, ui::Caption::App(),
                       ui::Buttons::Ok, ui::Icon::Error);
        return;
    }
    // Stored before the resolution dialog, so cancelling it still places the new picture, at the
    // resolution used so far.
    m_picturePath = path;
    m_picturePixelWidth = image->Width();
    m_picturePixelHeight = image->Height();
    // The two-value scale dialog serves here for one number: the second field is hidden and its
    // label emptied. The value and its text are set together so that both show the current
    // resolution.
    CScaleDlg& dlg = m_scaleDlg;
    dlg.m_caption = v_.Texts()[kSlotEnterResolution];
    dlg.m_xLabel = v_.Texts()[kSlotResolution];
    dlg.m_yLabel.clear();
    dlg.m_bShowY = 0;
    dlg.m_x = v_.PictureDpi();
    dlg.m_xText = DecimalCommaText(v_.PictureDpi());
    // A resolution of 0 or below would make the picture's size infinite or negative.
    if (dlg.DoModal() == ui::kOk && dlg.m_x > 0) v_.SetPictureDpi(static_cast<float>(dlg.m_x));
    if (v_.Tool() != ToolPicture) SelectTool(ToolPicture);
}

void CDrawingTools::OnInsertPictureInFrame() {
    std::string path;
    if (!ChoosePictureFile(path)) return;
    // The bitmap is not decoded here, because the two clicked corners give the size and
    // PictureInFrameClick() does not use the pixel counts.
    m_picturePath = path;
    if (v_.Tool() != ToolPictureInFrame) SelectTool(ToolPictureInFrame);
}

// ---------------------------------------------------------------- blocks

void CDrawingTools::AnnotationClick(CPunkt p, IPoint point) {
    (void)point;
    // The current tool is asked anew on each line. A click method that switched to a tool tested
    // further down would have the same click handled twice.
    const auto is = [this](int tool) { return v_.Tool() == tool; };
    if (is(ToolText)) TextClick(p);
    if (is(ToolSymbol)) SymbolClick(p);
    if (is(ToolPicture)) PictureClick(p);
    if (is(ToolPictureInFrame)) PictureInFrameClick(p);
    if (is(ToolCardArea)) CardAreaClick(p);
    if (is(ToolMeasureLength)) MeasureLengthClick(p);
    if (is(ToolMeasureDistance)) MeasureDistanceClick(p);
    if (is(ToolMeasureParallelDistance)) MeasureParallelClick(p);
    // Radius and line angle work from the mouse position converted to world coordinates, not from
    // p as the other tools do.
    if (is(ToolMeasureRadius)) MeasureRadiusClick(v_.ScreenToWorld(point.x, point.y));
    if (is(ToolMeasureLineAngle)) MeasureLineAngleClick(v_.ScreenToWorld(point.x, point.y));
    if (is(ToolMeasureAngleBetween)) MeasureAngleBetweenClick(p);
    if (is(ToolDimension)) DimensionClick(p);
    if (is(ToolDimensionParallel)) DimensionParallelClick(p);
    if (is(ToolDimensionHorizontal)) DimensionLevelClick(p, true);
    if (is(ToolDimensionVertical)) DimensionLevelClick(p, false);
    if (is(ToolDimensionRadius)) DimensionRadiusClick(p);
}

// Places the text with whatever m_textDlg holds at the moment of the click, and records it as one
// undo step.
void CDrawingTools::TextClick(CPunkt p) {
    doc::CVeltranoDoc* d = v_.GetDoc();
    if (!d) return;
    const CTextDlg& t = m_textDlg;
    const int kind = v_.LineKind();
    // An empty text is refused: then nothing at all changes, not even the modified flag.
    if (!d->AddText(kind, p.x, p.y, 0, t.m_height, t.m_fontType, t.m_alignment, t.m_text)) return;
    // The new text is the last in the list. Its index goes into the undo entry, so it has to be
    // read before anything else is added.
    const int index = d->GetTextCount() - 1;
    doc::UpdateTextBox(*d->GetText(index), d);
    auto step = std::make_unique<doc::CUndoStep>();
    // Slots 4 to 7 hold x, y, height and angle, as in SymbolClick(): a text of height 5 at (10,20)
    // gives {0,0,0,0,10,20,5,0}.
    const double values[8] = {0, 0, 0, 0, p.x, p.y, t.m_height, 0};
    step->AddEntryEx(doc::kUndoTextAdded, index, kind, t.m_fontType, values, t.m_alignment,
                     t.m_text, 0);
    v_.PushUndo(std::move(step));
    Closing();
}

// Symbol coordinates are offsets from the click: a line from (0,0) to (10,5) placed at (100,50)
// runs to (110,55). All elements share one step, so the symbol is undone as a whole. The source
// lists are not changed, so further clicks place further copies.
void CDrawingTools::SymbolClick(CPunkt p) {
    doc::CVeltranoDoc* d = v_.GetDoc();
    if (!d) return;
    const SymbolDrawing& s = m_symbolListDlg.m_symbol;
    auto step = std::make_unique<doc::CUndoStep>();
    for (const doc::CLinia& l : s.lines) {
        const double x1 = l.x1 + p.x, y1 = l.y1 + p.y, x2 = l.x2 + p.x, y2 = l.y2 + p.y;
        // The undo helper works on the last line of the document, so it must directly follow a
        // successful add; after a refused one it would record an older line.
        if (d->AddLineWithBridges(l.kind, x1, y1, x2, y2, l.bridgeWidth, l.bridgeCount))
            AddLastLineAdded(*step, *d);
    }
    for (const doc::CLuk& a : s.arcs) {
        // Moving an arc shifts its centre; radius and angles stay the same.
        const double cx = a.cx + p.x, cy = a.cy + p.y;
        if (d->AddArcWithBridges(a.kind, cx, cy, a.radius, a.startAngle, a.endAngle, a.bridgeWidth,
                                 a.bridgeCount))
            AddLastArcAdded(*step, *d);
    }
    for (const doc::CNapis& t : s.texts) {
        const double x = t.x + p.x, y = t.y + p.y;
        // A refused text is skipped entirely, as the index taken below would otherwise name a text
        // that was there before.
        if (!d->AddText(t.kind, x, y, t.angle, t.height, t.fontType, t.alignment, t.text)) continue;
        const int index = d->GetTextCount() - 1;
        const double values[8] = {0, 0, 0, 0, x, y, t.height, t.angle};
        step->AddEntryEx(doc::kUndoTextAdded, index, t.kind, t.fontType, values, t.alignment,
                         t.text, 0);
        doc::UpdateTextBox(*d->GetText(index), d);
    }
    v_.PushUndo(std::move(step));
    Closing();
}

namespace {

// Adds the picture and an undo entry built from the stored record. If the document refuses the
// picture, the step is left as it was.
void RecordPicture(doc::CVeltranoDoc& d, doc::CUndoStep& step, double x, double y, double w,
                   double h, const std::string& path) {
    if (!d.AddPicture(x, y, w, h, 0, path)) return;
    const int index = d.GetPictureCount() - 1;
    AddRecordEntry(step, doc::kUndoPictureAdded, index, *d.GetPicture(index));
}

}  // namespace

void CDrawingTools::PictureClick(CPunkt p) {
    doc::CVeltranoDoc* d = v_.GetDoc();
    if (!d) return;
    const IPoint s = v_.WorldToScreen(p);
    LastScreen() = {static_cast<double>(s.x), static_cast<double>(s.y)};
    auto step = std::make_unique<doc::CUndoStep>();
    const double dpi = v_.PictureDpi();
    // Size in millimetres is pixels times 25.4 divided by dots per inch: 600 pixels at 300 dpi
    // become 50.8 mm. The test keeps a zero resolution out of the division.
    if (dpi > 0)
        RecordPicture(*d, *step, p.x, p.y, m_picturePixelWidth * 25.4 / dpi,
                      m_picturePixelHeight * 25.4 / dpi, m_picturePath);
    v_.PushUndo(std::move(step));
    Closing();
    Last() = p;
}

void CDrawingTools::PictureInFrameClick(CPunkt p) {
    // The first click is consumed as one corner. On the second, Last() still holds that corner, so
    // it must be read before being overwritten at the end.
    if (TakeFirstPoint(p)) return;
    doc::CVeltranoDoc* d = v_.GetDoc();
    if (!d) return;
    CPunkt low, high;
    Corners(Last(), p, low, high);
    auto step = std::make_unique<doc::CUndoStep>();
    // With sorted corners the size is never negative, whichever way the frame was drawn: (50,40)
    // then (10,70) gives a picture at (10,40), 40 wide and 30 high.
    RecordPicture(*d, *step, low.x, low.y, high.x - low.x, high.y - low.y, m_picturePath);
    v_.PushUndo(std::move(step));
    Closing();
    // Back to step 0, so the next click begins a new frame.
    v_.SetToolStep(0);
    Last() = p;
}

// Takes two corners the same way as PictureInFrameClick(), but stores the corners themselves
// instead of a position and size.
void CDrawingTools::CardAreaClick(CPunkt p) {
    if (TakeFirstPoint(p)) return;
    doc::CVeltranoDoc* d = v_.GetDoc();
    if (!d) return;
    CPunkt low, high;
    Corners(Last(), p, low, high);
    auto step = std::make_unique<doc::CUndoStep>();
    const int kind = v_.CardAreaKind();
    if (d->AddCardArea(kind, low.x, low.y, high.x, high.y)) {
        // The corners fill slots 0 to 3, unlike a text's position in 4 and 5, and the area kind
        // travels in the argument that carries the font type for texts.
        const double values[8] = {low.x, low.y, high.x, high.y, 0, 0, 0, 0};
        step->AddEntryEx(doc::kUndoCardAreaAdded, d->GetCardAreaCount() - 1, 0, kind, values, 0, "",
                         0);
    }
    v_.PushUndo(std::move(step));
    Closing();
    v_.SetToolStep(0);
    Last() = p;
}

}  // namespace tools
