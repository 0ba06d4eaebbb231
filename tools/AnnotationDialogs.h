#pragma once
#include <array>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "doc/Records.h"
#include "platform/core/Color.h"
#include "tools/ValueDialogs.h"
#include "view/SymbolLibrary.h"

namespace doc {
class CVeltranoDoc;
}

namespace tools {

// The text the text tool places: its font, height, alignment and the text with placeholders.
// The dialog keeps all of it between showings; the tool reads the members at every click.
class CTextDlg : public CValueDialog {
  public:
    static constexpr int kTemplateId = 665;
    enum : int {
        kFontLabel = 1638,
        kFontSystem = 1639,
        kFontLaser = 1640,
        kSizeLabel = 1641,
        kSize = 1642,
        kAlignLabel = 1643,
        kAlignLeft = 1644,
        kAlignCentre = 1645,
        kAlignRight = 1646,
        kTextLabel = 1647,
        kText = 1637,
        kPlaceholderLabel = 1648,
    };
    CTextDlg();

    std::string m_caption;
    std::array<std::string, 5> m_radioTexts;  // system, laser, left, centre, right
    std::array<std::string, 23> m_placeholderTexts;
    std::string m_cancelText;
    double m_height = 0.0;
    std::string m_fontLabel;
    int m_fontType = 0;
    std::string m_sizeLabel;
    std::string m_sizeText = "5.00mm";
    std::string m_alignLabel;
    int m_alignment = 1;
    std::string m_textLabel;
    std::string m_text;
    std::string m_placeholderLabel;

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::ui::DataExchange& dx) override;

  private:
    void SizeLeft();
};

// A measured result: one line per label and value, "%.8f" (with "mm" when unit), joined by
// CR LF, every '.' made a ','.
std::string MeasureResultText(std::initializer_list<std::pair<std::string, double>> rows,
                              bool unit);

// Position, size, rotation and file of the selected pictures. Only the fields the user changed
// during a showing are applied: each has a change flag, cleared when the dialog shows.
class CPictureParamsDlg : public CCaptionedDialog {
  public:
    static constexpr int kTemplateId = 1162;
    enum : int {
        kCornerLabel = 1743,
        kX = 1744,
        kY = 1745,
        kSizeLabel = 1749,
        kWidth = 1747,
        kHeight = 1748,
        kRotationLabel = 1750,
        kRot0 = 1751,
        kRot90 = 1752,
        kRot180 = 1095,
        kRot270 = 1096,
        kPathLabel = 1753,
        kPath = 1754,
    };
    CPictureParamsDlg();

    std::string m_cancelText;
    std::string m_xText, m_yText, m_widthText, m_heightText;
    std::string m_cornerLabel, m_sizeLabel, m_rotationLabel;
    int m_rotation = -1;
    std::string m_pathText;
    std::string m_pathLabel;
    double m_x = 0.0, m_y = 0.0, m_width = 0.0, m_height = 0.0;
    unsigned char m_xChanged = 0, m_yChanged = 0, m_widthChanged = 0, m_heightChanged = 0,
                  m_rotationChanged = 0, m_pathChanged = 0;

  protected:
    void OnShowWindow(bool show) override;

  private:
    void Leaving(unsigned char& flag, std::string& text, double& value);
};

// What the preview reads of a symbol drawing: layer 0's lines, arcs and texts as the symbol
// tool places them, and the union of the layer's boxes.
struct SymbolDrawing {
    std::vector<doc::CLinia> lines;
    std::vector<doc::CLuk> arcs;
    std::vector<doc::CNapis> texts;
    double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
    int version = 0;  // 220 ... 250; 0 when the file is none of the accepted versions
    void Clear() { *this = SymbolDrawing{}; }
    // The symbol's own rules: a line of zero length or of the construction kind, an arc with
    // equal angles or no radius, a text without height are not kept (construction lines still
    // count as read).
    int AddSymbolLine(int kind, double x1, double y1, double x2, double y2, double bw, int bc);
    int AddSymbolArc(int kind, double cx, double cy, double r, double start, double end, double bw,
                     int bc);
    int AddSymbolText(int kind, double x, double y, double angle, double height, int fontType,
                      int alignment, const std::string& text);
};

enum class SymbolRead { Ok, NotOpened, NotVeltrano };
// Reads the symbol drawing of a file (native or Windows path). A file that does not open
// leaves the drawing empty; one of another version, or cut short or damaged anywhere, leaves
// it empty too and reads as not a drawing of ours.
SymbolRead ReadSymbolDrawing(const std::string& path, SymbolDrawing& drawing);

// The fit of a symbol's box into the preview rectangle: pixels per millimetre and offsets.
struct PreviewFit {
    double scale = 0, offsetX = 0, offsetY = 0;
    double X(double x) const { return x * scale + offsetX; }
    double Y(double y) const;
};
PreviewFit FitSymbolPreview(double minX, double maxX, double minY, double maxY);

// The symbol library: every entry listed, a preview of the selected one's drawing, adding a
// drawing of the database's "Symbols\" folder as a user entry and renaming user entries.
// After OK the preview's lists are the symbol the tool places.
class CSymbolListDlg : public CValueDialog {
  public:
    static constexpr int kTemplateId = 650;
    enum : int { kRename = 1396, kAdd = 1395, kList = 1632 };
    static constexpr int kPreviewLeft = 366, kPreviewTop = 16, kPreviewWidth = 227,
                         kPreviewHeight = 216;
    CSymbolListDlg();

    // Texts of the view's language.
    std::string m_caption, m_nameLabel, m_addText, m_renameText, m_cancelText;
    std::string m_addTitle, m_addFilter;
    // Message texts: wrong folder, its caption, no selection, built-in, not a drawing, its
    // caption, a record that could not be written.
    std::string m_wrongFolder, m_wrongFolderCaption, m_selectFirst, m_builtIn, m_notVeltrano,
        m_notVeltranoCaption, m_writeFailed;
    double m_pi = 3.141592653589793;
    doc::CVeltranoDoc* m_document = nullptr;
    platform::Color m_background = 0x000000;
    std::string m_databaseFolder;  // Windows form, ending in '\'
    view::SymbolTables* m_library = nullptr;
    std::string m_previewPath;
    SymbolDrawing m_symbol;
    PreviewFit m_fit;
    std::string m_initialSelection;
    CTextInputDlg m_nameDlg;
    std::string m_selectedName;

    // The preview: reads the selected entry's drawing into the symbol lists and paints it.
    void DrawPreview(platform::gfx::Canvas& dc);
    void OnSelChangeSymbolList();
    void OnAddSymbol();
    void OnRenameSymbol();

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::ui::DataExchange& dx) override;
    void OnPaint(platform::gfx::Canvas& canvas) override;

  private:
    bool warned_ = false;  // the wrong-version warning of the current selection was shown
    // Writes bytes at offset of "SymbolsSet.db" (the end when offset < 0); the record number
    // written, or -1 when the file could not be written.
    int WriteUserRecord(const std::string& bytes, long long offset);
};

}  // namespace tools
