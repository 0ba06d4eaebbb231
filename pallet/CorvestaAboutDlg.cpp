#include "pallet/CorvestaAboutDlg.h"

#include "platform/ui/DataExchange.h"
#include "platform/ui/Input.h"

namespace corvesta {

namespace res = platform::res;
namespace ui = platform::ui;
namespace st = platform::res::style;
using namespace aboutdlg;

const res::DialogTemplate& AboutTemplate() {
    static const res::DialogTemplate t = [] {
        res::DialogTemplate d;
        d.id = kTemplateId;
        d.fontFace = "Microsoft Sans Serif";
        d.fontSize = 10;
        d.cx = 386;
        d.cy = 243;
        // The logo's static takes the bitmap's size, centred where 63 x 41 units would be.
        d.controls.push_back(
            res::Control(kLogo, res::ControlKind::Picture, "", 157, 11, 72, 41, 0));
        d.controls.back().imageId = kLogoImage;
        d.controls.push_back(res::Control(kVersion, res::ControlKind::Static, "", 11, 59, 364, 35,
                                          st::AlignCenter | st::Group | st::TabStop));
        d.controls.push_back(res::Control(kDescription, res::ControlKind::Static, "", 11, 101, 364,
                                          85, st::AlignCenter | st::Group));
        d.controls.push_back(
            res::Control(kOk, res::ControlKind::Button, "OK", 267, 27, 50, 14,
                         st::DefaultButton | st::Group | st::TabStop | st::Hidden));
        d.controls.push_back(res::Control(kCredits, res::ControlKind::Static, "", 11, 193, 364, 40,
                                          st::AlignCenter | st::Group));
        d.controls.push_back(res::Control(-1, res::ControlKind::GroupBox, "", 5, 1, 376, 237));
        return d;
    }();
    return t;
}

CAboutDlg::CAboutDlg() : Dialog(AboutTemplate()) {
    SetDdxProfile(ui::DdxProfile::AddOn());
}

bool CAboutDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    static const char* const kEnglish[] = {
        "Program supports arranging of boxes on a pallet.\r\nIt is an optional add-on to "
        "Veltrano application.",
        "\r\n\r\nFunctions available for user:",
        "\r\n- counting the number of boxes/collective cartons on a pallet",
        "\r\n- counting optimal arrange products in the collective carton",
        "\r\n- presentation way of the arrangement of boxes/collective cartons on the pallet "
        "(isometric projection)",
        "\r\n- presentation way of the arrangement of products in collective carton (isometric "
        "projection)",
        "\r\n- instant update of the arrangement after change any parameter",
        "\r\n- printing cards containing table, isometric projections and footer/company logo"};
    static const char* const kPolish[] = {
        "Program wspomaga rozmieszczanie opakowań na palecie.\r\nStanowi opcjonalny dodatek do "
        "programu Veltrano.",
        "\r\n\r\nDo dyspozycji użytkownika są funkcje:",
        "\r\n- obliczanie ilości opakowań/kartonów zbiorczych mieszczących się na palecie",
        "\r\n- obliczanie optymalnego rozmieszczenia produktów w kartonie zbiorczym",
        "\r\n- prezentacja sposobu rozmieszczenia opakowań/kartonów zbiorczych na palecie (rzut "
        "izometryczny)",
        "\r\n- prezentacja sposobu rozmieszczenia produktów w kartonie zbiorczym (rzut "
        "izometryczny)",
        "\r\n- błyskawiczna aktualizacja rozmieszczenia po zmianie dowolnego parametru",
        "\r\n- drukowanie kart z tabelką, rzutami izometrycznymi i stopką/logo firmy"};
    if (m_nLanguage == 0 || m_nLanguage == 1) {
        const bool pl = m_nLanguage == 1;
        m_strVersion = pl ? "Corvesta wersja 1.4.2.0 (kompilacja z 2026-05-25)"
                          : "Corvesta version 1.4.2.0 (compilation 2026-05-25)";
        m_strDescription.clear();
        for (const char* piece : pl ? kPolish : kEnglish) m_strDescription += piece;
        m_strCredits = pl ? "Autor: zespół Veltrano\r\nveltrano.example\r\nWszelkie prawa "
                            "zastrzeżone."
                          : "Author: the Veltrano team\r\nveltrano.example\r\nAll rights "
                            "reserved.";
    }
    UpdateData(false);
    return true;
}

void CAboutDlg::DoDataExchange(ui::DataExchange& dx) {
    dx.Text(kVersion, m_strVersion);
    dx.Text(kDescription, m_strDescription);
    dx.Text(kCredits, m_strCredits);
}

void CAboutDlg::OnMouse(const ui::MouseEvent& event) {
    if (event.kind == ui::MouseEvent::Kind::LeftDown) Dialog::OnOK();
}

}  // namespace corvesta
