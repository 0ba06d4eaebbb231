#pragma once
#include <array>
#include <span>
#include <string>

#include "layout/LayoutTexts.h"
#include "layout/SheetList.h"
#include "platform/ui/Dialog.h"

namespace layout {

// Image ids of the dialogs' pictures: the base plus the bitmap number (180 to 1008).
inline constexpr int kLayoutPictureImageBase = 120000;
inline int LayoutPictureImageId(int bitmap) {
    return bitmap > 0 ? kLayoutPictureImageBase + bitmap : 0;
}

// The sheet part every layout dialog shares: the fitting mode, the standard-sheet list with
// "+" and "-", the sheet's size and margins and the fitting picture.
class SheetDialogBase : public platform::ui::Dialog {
  public:
    struct Ids {
        int fit = 0, sheet = 0, add = 1395, remove = 1396;
        std::array<int, 6> sizes{};  // width, height, gripper, top, left, right
        int fitPicture = 0;
    };

    std::string m_strDatabaseFolder;
    int m_nSheetFit = 0;
    std::string m_strSheetName;
    double m_dSheetWidth = 0.0, m_dSheetHeight = 0.0, m_dGripper = 0.0, m_dMarginTop = 0.0,
           m_dMarginLeft = 0.0, m_dMarginRight = 0.0;
    std::string m_strSheetWidth, m_strSheetHeight, m_strGripper, m_strMarginTop, m_strMarginLeft,
        m_strMarginRight;
    // The texts of the interface language; the command sets them before every showing.
    const LayoutTexts* m_texts = &TextsFor(0);
    SheetList m_arrSheets;

    // The six sizes in the order of the record: width, height, gripper, top, left, right.
    std::array<double*, 6> Sizes();
    std::array<std::string*, 6> SizeTexts();
    // Each size as a number and as text with one decimal (with a decimal comma or point).
    void SetSizes(const std::array<double, 6>& sizes, bool decimalComma);

    void ReadSheetFiles();
    void ShowSelectedSheet();
    void OnAddSheet();
    void OnDeleteSheet();

  protected:
    SheetDialogBase(const platform::res::DialogTemplate& tmpl, Ids ids, bool decimalComma);
    void ExchangeSheet(platform::ui::DataExchange& dx);
    // Shows or hides the standard sheet with its buttons and the size, the gripper and the
    // other three margins.
    void ShowSheetGroups(bool sheet, bool gripper, bool margins);
    void ShowFitPicture();
    // The sheet groups and the picture of the fitting mode, for the dialogs without the
    // optimal layout's own rules.
    void ShowSheetOfFit();
    // The caption, the sheets, the fitting modes and the Cancel text of the language.
    void FillSheetPart(const std::string& caption);
    // False (with the message) for a sheet without width or height in modes 2 and 3.
    bool SheetSizeAccepted();
    void OnLeaveSize(int index);
    // Each size's number from its text.
    void SyncSizes();
    Ids ids_;
    bool decimalComma_;
};

// What the two sample layout dialogs share beside the sheet: the two gaps, the sets line, the
// description and the join switch, the filling of their lists, their showing and their OK.
class SampleLayoutDialogBase : public SheetDialogBase {
  public:
    std::string m_strGapAcross, m_strGapDown;
    double m_dGapAcross = 0.0, m_dGapDown = 0.0;
    std::string m_strDescription, m_strSetsText;
    int m_bJoinTouchingLines = 0;
    double m_dPartsPerSet = 1.0;

  protected:
    struct LayoutIds {
        int kind = 0, gapAcross = 0, gapDown = 0, sets = 0, description = 0, join = 0;
    };
    SampleLayoutDialogBase(const platform::res::DialogTemplate& tmpl, Ids ids, LayoutIds layoutIds);
    // The gaps, the sheet, the sets line, the description and the join switch.
    void ExchangeLayout(platform::ui::DataExchange& dx);
    // After the labels are read: the caption, the sheets, the kinds and fits, the sets line
    // and the buttons' texts.
    void FillDialog(const std::string& caption, std::span<const std::string> kinds);
    void OnShowWindow(bool show) override;
    void OnOK() override;
    virtual void OnSelchangeLayoutKind() = 0;
    virtual void OnSelchangeSheetFit() = 0;
    virtual void UpdateSetsText() = 0;

  private:
    LayoutIds layoutIds_;
};

// The layout dialog of one sample layer.
class CLayoutDlg : public SampleLayoutDialogBase {
  public:
    static constexpr int kTemplateId = 175;
    enum : int {
        kKind = 1015,
        kUpsAcross = 1016,
        kUpsDown = 1017,
        kGapAcross = 1028,
        kGapDown = 1029,
        kFit = 1018,
        kSheet = 1019,
        kWidth = 1030,
        kHeight = 1034,
        kGripper = 1035,
        kTop = 1036,
        kLeft = 1031,
        kRight = 1032,
        kSets = 1712,
        kKindPicture = 1047,
        kFitPicture = 1046,
        kJoin = 1755,
        kDescription = 1198,
    };
    CLayoutDlg();

    int m_nKindIndex = 0;
    int m_nLayoutKind = 0;
    unsigned m_nUpsAcross = 2, m_nUpsDown = 2;

    static int ListPositionToKind(int position);
    static int KindToPosition(int kind);
    void KindToListPosition();

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::ui::DataExchange& dx) override;
    void OnSelchangeLayoutKind() override;
    void OnSelchangeSheetFit() override;
    void UpdateSetsText() override;

  private:
    void ShowKindPicture();
    std::array<std::string, 13> m_labelTexts{};
    // The counts the command gave: an optimal search can find more than 32.
    unsigned m_nGivenUpsAcross = 0, m_nGivenUpsDown = 0;
};

// The layout dialog of bottom and lid on one sheet.
class CBottomLidLayoutDlg : public SampleLayoutDialogBase {
  public:
    static constexpr int kTemplateId = 386;
    enum : int {
        kKind = 1181,
        kBottomsAcross = 1182,
        kBottomsDown = 1183,
        kLidsAcross = 1196,
        kLidsDown = 1197,
        kGapAcross = 1184,
        kGapDown = 1185,
        kFit = 1186,
        kSheet = 1187,
        kSets = 1712,
        kKindPicture = 1194,
        kFitPicture = 1195,
        kJoin = 1755,
        kDescription = 1199,
    };
    CBottomLidLayoutDlg();

    int m_nLayoutKind = 0;
    unsigned m_nBottomsAcross = 0, m_nBottomsDown = 0, m_nLidsAcross = 0, m_nLidsDown = 0;
    double m_dLidPartsPerSet = 1.0;

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::ui::DataExchange& dx) override;
    void OnSelchangeLayoutKind() override;
    void OnSelchangeSheetFit() override;
    void UpdateSetsText() override;

  private:
    void ShowKindPicture();
    std::array<std::string, 15> m_labelTexts{};
};

// The sheet dialog of the draw-sheet command.
class CSheetLayoutDlg : public SheetDialogBase {
  public:
    static constexpr int kTemplateId = 464;
    enum : int {
        kFit = 1217,
        kSheet = 1218,
        kWidth = 1219,
        kHeight = 1220,
        kGripper = 1221,
        kTop = 1222,
        kLeft = 1223,
        kRight = 1224,
        kFitPicture = 1216,
    };
    CSheetLayoutDlg();

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::ui::DataExchange& dx) override;
    void OnOK() override;
    void OnShowWindow(bool show) override;

  private:
    std::array<std::string, 8> m_labelTexts{};
};

// The bitmap numbers of the pictures.
int LayoutKindBitmap(int kind);     // one-sample kinds 0 to 11 and 20; 0 for none
int BottomLidKindBitmap(int kind);  // 0 to 11; 0 for none
int FitBitmap(int mode);            // 0 to 3; 0 for none

}  // namespace layout
