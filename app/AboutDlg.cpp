#include "app/AboutDlg.h"

#include "platform/ui/DataExchange.h"
#include "platform/ui/Input.h"

namespace veltrano {

namespace res = platform::res;
namespace ui = platform::ui;
namespace st = platform::res::style;
using namespace aboutdlg;

const res::DialogTemplate& AboutDialogTemplate() {
    static const res::DialogTemplate t = [] {
        res::DialogTemplate d;
        d.id = kTemplateId;
        d.fontFace = "Tahoma";
        d.cx = 493;
        d.cy = 282;
        const unsigned text = st::ReadOnly | st::Multiline;
        const auto control = [](auto&&... a) {
            return res::Control(std::forward<decltype(a)>(a)...);
        };
        d.controls.push_back(control(kOk, res::ControlKind::Button, "OK", 16, 13, 50, 14,
                                     st::DefaultButton | st::Hidden));
        d.controls.push_back(control(kPicture, res::ControlKind::Picture, "", 158, 5, 71, 41, 0));
        d.controls.back().imageId = kPictureImage;
        d.controls.push_back(control(kFirst, res::ControlKind::Edit, "", 6, 53, 138, 48, text));
        // The one field whose focus does not close the box: the focus rests here.
        d.controls.push_back(
            control(kSecond, res::ControlKind::Edit, "", 236, 53, 138, 48, text | st::TabStop));
        d.controls.push_back(control(kMain, res::ControlKind::Edit, "", 6, 116, 375, 115, text));
        d.controls.push_back(control(kBottom, res::ControlKind::Edit, "", 6, 238, 375, 40, text));
        return d;
    }();
    return t;
}

CAboutBoxDlg::CAboutBoxDlg(int language) : Dialog(AboutDialogTemplate()), language_(language) {
    for (int id : {kMain, kFirst, kBottom}) On(id, ui::Notify::SetFocus, [this] { OnOK(); });
}

bool CAboutBoxDlg::OnInitDialog() {
    m_firstText = std::string("Veltrano ") + kProgramVersion;
    if (language_ == 1) {
        m_secondText = "Projektowanie opakowań\r\nz tektury falistej i kartonu";
        m_mainText =
            "Veltrano projektuje wykroje pudeł z tektury falistej i opakowań kartonowych: "
            "modele FEFCO i ECMA, rysunek, wymiary, układ na arkuszu, wykrojnik i koszty.";
        m_bottomText = "Kliknij, aby zamknąć.";
    } else {
        m_secondText = "Design of corrugated-board\r\nand folding-carton packaging";
        m_mainText =
            "Veltrano designs the blanks of corrugated boxes and folding cartons: FEFCO and "
            "ECMA models, drawing, dimensions, sheet layout, the die and the costs.";
        m_bottomText = "Click to close.";
    }
    Dialog::OnInitDialog();
    GotoControl(kSecond);
    return false;
}

void CAboutBoxDlg::DoDataExchange(ui::DataExchange& dx) {
    dx.Text(kMain, m_mainText);
    dx.Text(kBottom, m_bottomText);
    dx.Text(kFirst, m_firstText);
    dx.Text(kSecond, m_secondText);
}

void CAboutBoxDlg::OnMouse(const ui::MouseEvent& event) {
    if (event.kind == ui::MouseEvent::Kind::LeftDown) OnOK();
}

}  // namespace veltrano
