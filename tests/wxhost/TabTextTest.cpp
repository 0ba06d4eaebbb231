#include "wxhost/TabText.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/text/Utf8.h"

namespace wxhost {
namespace {

std::size_t Characters(const std::string& s) {
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < s.size(); ++n) platform::text::DecodeUtf8(s, pos);
    return n;
}

// A caption that fits is shown whole; a long one keeps its beginning and its end, cut at
// characters (Polish letters are two bytes), and is no longer than a tab's room.
TEST(TabText, LongCaptionsKeepTheirEnds) {
    EXPECT_EQ(TabText("plan.veltra"), "plan.veltra");
    const std::string forty(40, 'a');
    EXPECT_EQ(TabText(forty), forty);

    std::string name;
    while (Characters(name) < 240) name += "żółw";
    name += ".veltra";
    const std::string shown = TabText(name);
    EXPECT_EQ(Characters(shown), 40u);
    EXPECT_TRUE(platform::text::IsValidUtf8(shown));
    EXPECT_EQ(shown.rfind("żółwżółwżółwżółwżółwżółw\u2026", 0), 0u);
    EXPECT_EQ(shown.substr(shown.size() - 7), ".veltra");
    EXPECT_EQ(TabText(forty + "b"), std::string(24, 'a') + "\u2026" + std::string(14, 'a') + "b");
}

}  // namespace
}  // namespace wxhost
