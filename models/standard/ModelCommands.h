#pragma once
#include <array>
#include <functional>

#include "models/standard/CatalogueDialogs.h"
#include "models/standard/EcmaDlg.h"
#include "models/standard/FefcoDlg.h"
#include "platform/res/Resources.h"
#include "view/ViewFrame.h"

namespace doc {
class CVeltranoDoc;
}
namespace view {
class CVeltranoView;
}

namespace models::standard {

// Command ids of the model commands (Polish menu / English menu).
namespace modelcmd {
inline constexpr platform::res::CommandIds Fefco{32777, 32780};
inline constexpr platform::res::CommandIds BoxmakerFefco{32971, 33017};
inline constexpr platform::res::CommandIds BoxmakerExport{32972, 33018};
inline constexpr platform::res::CommandIds Ecma{32778, 32781};
inline constexpr platform::res::CommandIds SheetForms{32847, 32877};
inline constexpr platform::res::CommandIds CorrugatedSamples{32848, 32878};
inline constexpr platform::res::CommandIds FoldingSamples{32934, 32991};
}  // namespace modelcmd

// The model commands of one drawing view: Edit > Standards > FEFCO and ECMA, Boxmaker > FEFCO,
// the sheet forms and the two sample catalogues. It owns the view's model dialogs for the
// view's whole life (they keep their values between showings), passes the model parameters
// between them and the document, and regenerates the drawing after OK.
class ModelCommands : public view::ModelCommands {
  public:
    // Binds the commands on the view; the view must outlive this object.
    explicit ModelCommands(view::CVeltranoView& view);
    ~ModelCommands() override;
    ModelCommands(const ModelCommands&) = delete;
    ModelCommands& operator=(const ModelCommands&) = delete;

    // view::ModelCommands
    void RegenerateModel(view::CVeltranoView& view) override;
    void CopyModelToDialog(view::CVeltranoView& view) override;

    void OnFefcoStandard();
    void OnBoxmakerFefco();
    // Boxmaker > Export .csv file.
    void OnBoxmakerExportCsv();
    void OnEcmaStandard();
    void OnSheetForms();
    void OnCorrugatedSamples();
    void OnFoldingCartonSamples();

    // The editing command that merges the collinear overlapping knife lines of the current
    // layer; the forms command runs it after the regeneration. Not set: nothing is merged.
    std::function<void(view::CVeltranoView&)> ReduceOverlappingLines;

    CFefcoDlg m_fefcoDlg;
    CEcmaDlg m_ecmaDlg;
    CBoxmakerDlg m_boxmakerDlg;
    CSheetFormDlg m_sheetFormDlg;
    CCustomCorrugatedDlg m_corrugatedDlg;
    CCustomFoldingDlg m_foldingDlg;

    // OK in a catalogue dialog first draws the model aside and refuses a die that is not sound;
    // a test that puts spies in the generators' place turns that off.
    void CheckDiesOnOk(bool on) { checkDies_ = on; }

  private:
    void BindCommands();
    // The frame's settings, or defaults without a frame.
    const view::ViewSettings& Settings() const;
    // The row of a flute code compared exactly with F, E, B, C, EB, BC, or null.
    const view::FluteSettings* FluteRow(const std::string& flute) const;
    // The dialog's caption in the interface language from the view's dialog texts.
    void TakeCaption(CatalogueDialog& dlg, const char* className) const;
    // After OK: modified flag, layer 0 in the view and the document, regeneration.
    void AfterOk(doc::CVeltranoDoc& d);

    void FefcoToDocument(doc::CVeltranoDoc& d);
    void DocumentToFefco(doc::CVeltranoDoc& d);
    void BoxmakerToDocument(doc::CVeltranoDoc& d);
    void DocumentToBoxmaker(doc::CVeltranoDoc& d);
    void EcmaToDocument(doc::CVeltranoDoc& d);
    void DocumentToEcma(doc::CVeltranoDoc& d);
    void FormsToDocument(doc::CVeltranoDoc& d);
    void DocumentToForms(doc::CVeltranoDoc& d);
    void CorrugatedToDocument(doc::CVeltranoDoc& d);
    void FoldingToDocument(doc::CVeltranoDoc& d);
    void DocumentToSample(doc::CVeltranoDoc& d, CCustomSampleDlg& dlg);
    // The die check of a catalogue dialog: the model the dialog holds (put into a copy of the
    // document by toDocument) drawn aside; the message refusing it in the interface language,
    // or empty when its die is sound. A refusal tells the nearest value of one of the dialog's
    // sizes (L, W and H, which toDocument reads) that draws a sound die when typed into its
    // field (typing: the dialog's own rules derive the fields that follow it), the others as
    // typed.
    DieRefusal DieCheckOf(doc::CVeltranoDoc& d,
                          void (ModelCommands::*toDocument)(doc::CVeltranoDoc&),
                          std::array<const double*, 3> sizes, SizeTyping typing);
    // PA2 to PA5 of the flute's row into the document, and PA3 from them.
    void RefreshFlutePA(doc::CVeltranoDoc& d, const std::string& flute);
    // After OK in a corrugated-board dialog: RefreshFlutePA, HA and FA of the row, board kind
    // 1. The row, or null for a flute without one.
    const view::FluteSettings* TakeFluteRow(doc::CVeltranoDoc& d, const std::string& flute);

    view::CVeltranoView& view_;
    view::ViewSettings defaults_;
    bool checkDies_ = true;
};

}  // namespace models::standard
