/*
 * Compares the texts of the frame's toolbar buttons with the string table built for a start
 * language, where 1 is Polish and 0 is English. The first two tests read that table through Table
 * and check it against the bar definitions and against a list of known entries. The third leaves
 * the table aside and holds the Polish button texts against the labels of the Polish menu. The
 * tests share no state.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "app/Menus.h"
#include "app/Toolbars.h"
#include "platform/text/CodePage.h"
#include "platform/text/Utf8.h"

namespace veltrano {
namespace {

namespace res = platform::res;
namespace text = platform::text;

// Every code point of valid UTF-8 has a Windows-1250 byte.
bool FitsCp1250(const std::string& s) {
    if (!text::IsValidUtf8(s)) return false;
    // The loop header has no step because DecodeUtf8 moves pos past the code point it reads; at a
    // two-byte "ó" pos goes from 0 to 2.
    for (std::size_t pos = 0; pos < s.size();)
        if (!text::TryCp1250ByteOf(text::DecodeUtf8(s, pos))) return false;
    return true;
}

res::StringTable Table(int language) {
    res::StringTable strings;
    AddToolbarStrings(strings, language);
    return strings;
}

TEST(ToolbarTexts, EveryButtonHasBothTextsAndEachStartGivesTheRightOneToEachId) {
    const res::StringTable polish = Table(1);
    const res::StringTable english = Table(0);
    for (const ToolbarDef& def : FrameToolbars()) {
        // Fatal, because the loop below indexes the texts by button number and a shorter list
        // would be read past its end.
        ASSERT_EQ(def.polishTooltips.size(), def.resource.buttons.size());
        for (std::size_t i = 0; i < def.resource.buttons.size(); ++i) {
            const res::CommandId pl = def.resource.buttons[i];
            const res::CommandId en = def.english[i];
            const std::string& plText = def.polishTooltips[i];
            const std::string& enText = def.tooltips[i];
            SCOPED_TRACE(std::to_string(def.resource.id) + "/" + std::to_string(pl) + " " + enText);
            if (pl == 0) {
                EXPECT_TRUE(plText.empty());
                continue;
            }
            EXPECT_FALSE(plText.empty());
            // Prompt and tooltip share one table entry with a line feed between them, so a line
            // feed inside a text would split the entry in the wrong place.
            EXPECT_EQ(plText.find('\n'), std::string::npos);
            EXPECT_TRUE(FitsCp1250(plText)) << plText;
            EXPECT_TRUE(FitsCp1250(enText)) << enText;
            // A button on two bars must not leave one of its texts unused.
            EXPECT_EQ(polish.Prompt(pl), plText);
            EXPECT_EQ(polish.Tooltip(pl), plText);
            EXPECT_EQ(english.Prompt(pl), enText);
            EXPECT_EQ(english.Tooltip(en), enText);
            // A separate second id keeps its English text in the Polish start too. With one id for
            // both, the table holds the Polish text checked above, so the comparison would not
            // apply.
            if (en != pl) {
                EXPECT_EQ(polish.Prompt(en), enText);
                EXPECT_EQ(polish.Tooltip(en), enText);
            }
        }
    }
}

TEST(ToolbarTexts, KnownPromptsPerStart) {
    struct Case {
        res::CommandId id;
        const char* polishStart;
        const char* englishStart;
    };
    const Case cases[] = {
        {57600, "Nowy", "New"},
        {57608, "New", "New"},
        {32819, "Nóż", "Knife"},
        {32820, "Knife", "Knife"},
        {32859, "Cofnij", "Undo"},  // on two bars
        {32891, "Undo", "Undo"},
        {32829, "Bez przyciągania", "Without snapping"},
        {32969, "Rozbij tekst typu 'Laser' i linie perforacji",
         "Explode 'Laser' type text and perforation lines"},
        // No English id: the one id carries the Polish text in both starts.
        {33055, "Wstaw obraz z pliku .BMP z ramką", "Wstaw obraz z pliku .BMP z ramką"},
    };
    const res::StringTable polish = Table(1);
    const res::StringTable english = Table(0);
    const res::StringTable other = Table(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(polish.Get(c.id), std::string(c.polishStart) + "\n" + c.polishStart);
        EXPECT_EQ(english.Get(c.id), std::string(c.englishStart) + "\n" + c.englishStart);
        // Language 2 is neither start, and it must give the English entries.
        EXPECT_EQ(other.Get(c.id), english.Get(c.id));
    }
}

TEST(ToolbarTexts, PolishTextsUseThePolishMenuWording) {
    // The menu's label without its access key, shortcut and trailing dots.
    const auto bare = [](std::string s) {
        // The shortcut goes first, because only then are the dots at the end: "&Open...\tCtrl+O"
        // becomes "&Open...", then "Open...", then "Open". Without a tab, find gives npos and the
        // whole text stays.
        s = s.substr(0, s.find('\t'));
        std::erase(s, '&');
        while (!s.empty() && s.back() == '.') s.pop_back();
        return s;
    };
    std::map<res::CommandId, std::string> labels;
    const std::function<void(const std::vector<res::MenuItem>&)> walk = [&](const auto& items) {
        for (const res::MenuItem& item : items) {
            // emplace keeps the first label met when an id stands in the menu more than once.
            if (item.kind == res::MenuItem::Kind::Command) labels.emplace(item.id, bare(item.text));
            walk(item.children);
        }
    };
    walk(FrameMenu(1).popups);
    int shared = 0;
    for (const ToolbarDef& def : FrameToolbars())
        for (std::size_t i = 0; i < def.resource.buttons.size(); ++i) {
            const auto label = labels.find(def.resource.buttons[i]);
            if (label == labels.end()) continue;
            ++shared;
            EXPECT_EQ(bare(def.polishTooltips[i]), label->second);
        }
    // Buttons without a menu command are skipped above, so without this floor the test would pass
    // even if nothing had been compared.
    EXPECT_GE(shared, 3);  // New, Open, Import, About at least
}

}  // namespace
}  // namespace veltrano
