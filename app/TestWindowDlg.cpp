/*
 * Supplies a dialog with one large text field above OK and Cancel: the layout is built in code as
 * a template for the Dialog base, and the data exchange ties the field to m_text.
 */
#include "app/TestWindowDlg.h"

#include "platform/ui/DataExchange.h"

namespace veltrano {

namespace res = platform::res;
namespace st = platform::res::style;
using namespace testwindowdlg;

const res::DialogTemplate& TestWindowDialogTemplate() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const res::DialogTemplate t = [] {
        res::DialogTemplate d;
        d.id = kTemplateId;
        d.caption = "Okno testowe";
        d.fontFace = "Courier New";
        d.cx = 932;
        d.cy = 507;
        const auto C = [](auto&&... a) { return res::Control(std::forward<decltype(a)>(a)...); };
        // WantReturn lets Enter start a new line here instead of pressing the default button.
        d.controls.push_back(C(kText, res::ControlKind::Edit, "", 5, 5, 920, 475,
                               st::TabStop | st::Multiline | st::WantReturn | st::VScroll));
        d.controls.push_back(C(kOk, res::ControlKind::Button, "OK", 810, 486, 54, 14,
                               st::TabStop | st::DefaultButton));
        d.controls.push_back(
            C(kCancel, res::ControlKind::Button, "Cancel", 871, 486, 54, 14, st::TabStop));
        return d;
    }();
    return t;
}

CTestWindowDlg::CTestWindowDlg(platform::ui::Window*) : Dialog(TestWindowDialogTemplate()) {}

void CTestWindowDlg::DoDataExchange(platform::ui::DataExchange& dx) {
    dx.Text(kText, m_text);
}

}  // namespace veltrano
