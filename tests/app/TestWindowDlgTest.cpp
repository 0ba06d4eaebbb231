#include <gtest/gtest.h>

#include "app/TestWindowDlg.h"
#include "platform/testing/ScriptedHost.h"

namespace veltrano {
namespace {

using namespace testwindowdlg;

// The text window of the import: its field shows the string and gives back what was typed.
TEST(TestWindowDlg, AFieldOfTextWithOkAndCancel) {
    platform::testing::ScriptedHost host;
    platform::testing::ScopedHost scope{host};
    CTestWindowDlg dialog(nullptr);
    EXPECT_EQ(dialog.m_text, "");
    const auto& t = dialog.Template();
    EXPECT_EQ(t.caption, "Okno testowe");
    EXPECT_EQ(t.fontFace, "Courier New");
    EXPECT_EQ(t.cx, 932);
    EXPECT_EQ(t.cy, 507);
    dialog.m_text = "LINE\r\n0";
    host.OnceDialog(kTemplateId, [](platform::testing::DialogDriver& d) {
        EXPECT_EQ(d.Text(kText), "LINE\r\n0");
        d.SetText(kText, "ARC");
        d.Click(kOk);
    });
    EXPECT_EQ(dialog.DoModal(), platform::ui::kOk);
    EXPECT_EQ(dialog.m_text, "ARC");
}

}  // namespace
}  // namespace veltrano
