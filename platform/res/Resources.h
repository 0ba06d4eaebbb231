#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Resources as our own data: menus, accelerators, string tables, toolbars and dialog templates.
// Texts are UTF-8. Ids are the numbers the programs' command tables and templates give them.
namespace platform::res {

using CommandId = std::uint16_t;

// A command of the programs' command tables: its Polish and its English id, under one name.
// Shared ids have en == pl; Polish-only commands have en == 0.
struct CommandIds {
    CommandId pl = 0;
    CommandId en = 0;

    // The id of the menu of a language (0 English, 1 Polish).
    constexpr CommandId For(int language) const { return language == 0 ? en : pl; }
    constexpr bool Has(CommandId id) const { return id == pl || id == en; }
};

struct MenuItem {
    enum class Kind { Command, Popup, Separator, RecentFiles };
    Kind kind = Kind::Command;
    std::string text;  // "&File", "&Open...\tCtrl+O": '&' marks the access key, '\t' the shortcut
    CommandId id = 0;  // Command only
    std::vector<MenuItem> children;  // Popup only

    static MenuItem Command(std::string text, CommandId id) {
        return {Kind::Command, std::move(text), id, {}};
    }
    static MenuItem Popup(std::string text, std::vector<MenuItem> children) {
        return {Kind::Popup, std::move(text), 0, std::move(children)};
    }
    static MenuItem Separator() { return {Kind::Separator, {}, 0, {}}; }
    static MenuItem RecentFiles() { return {Kind::RecentFiles, {}, 0, {}}; }
};

struct Menu {
    int id = 0;
    std::vector<MenuItem> popups;  // the menu bar: a row of popups
};

struct Accelerator {
    enum class Kind { VirtKey, Char };
    Kind kind = Kind::VirtKey;
    std::uint32_t key = 0;  // a key code of platform/res/Keys.h, or the character
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    CommandId command = 0;
};

struct AcceleratorTable {
    int id = 0;
    std::vector<Accelerator> entries;

    // First entry that matches wins.
    const Accelerator* FindKey(std::uint32_t key, bool ctrl, bool shift, bool alt) const;
    const Accelerator* FindChar(std::uint32_t ch, bool ctrl, bool alt) const;
};

// Per resource set: for a command id "prompt\ntooltip"; other ids hold plain strings.
struct StringTable {
    std::map<unsigned, std::string> entries;

    std::string Get(unsigned id) const;
    std::string Prompt(unsigned id) const;   // text before the first '\n'
    std::string Tooltip(unsigned id) const;  // text after the first '\n'
};

struct ToolbarRes {
    int id = 0;
    std::vector<CommandId> buttons;  // 0 = separator
    int bitmapId = 0;
    int buttonWidth = 20;
    int buttonHeight = 20;
};

enum class ControlKind {
    Edit,
    Static,
    GroupBox,
    Button,
    CheckBox,
    RadioButton,
    ComboBox,
    ListBox,
    ScrollBar,
    Picture
};

// Style flags of a control template.
namespace style {
inline constexpr unsigned TabStop = 1u << 0, Group = 1u << 1, Hidden = 1u << 2, Disabled = 1u << 3,
                          DefaultButton = 1u << 4, ReadOnly = 1u << 5, Multiline = 1u << 6,
                          WantReturn = 1u << 7, AlignRight = 1u << 8, AlignCenter = 1u << 9,
                          Sorted = 1u << 10, DropDownList = 1u << 11, PushLike = 1u << 12,
                          Notify = 1u << 13, Sunken = 1u << 14, NoBorder = 1u << 15,
                          VScroll = 1u << 16, AutoHScroll = 1u << 17, LeftText = 1u << 18,
                          CenterVertical = 1u << 19, Vertical = 1u << 20,
                          Auto = 1u << 21;  // check boxes and radio buttons that toggle themselves
}  // namespace style

struct ControlTemplate {
    int id = -1;  // -1 for statics nobody addresses
    ControlKind kind = ControlKind::Static;
    std::string text;
    int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
    unsigned style = 0;
    std::vector<std::string> items;  // initial combo or list items
    int imageId = 0;                 // bitmap of a picture or bitmap button
    int limit = 0;                   // maximum characters of an edit, 0 = none
};

// A control of a template from its usual fields.
ControlTemplate Control(int id, ControlKind kind, std::string text, int x, int y, int cx, int cy,
                        unsigned style = 0, int limit = 0);

struct DialogTemplate {
    int id = 0;
    std::string caption;
    std::string fontFace = "Tahoma";
    int fontSize = 10;
    int cx = 0, cy = 0;  // dialog units
    std::vector<ControlTemplate> controls;

    const ControlTemplate* Find(int controlId) const;
};

// Dialog units convert at fixed base units, so pixel positions given for a dialog land where
// they should whatever the font.
inline constexpr double kDluX = 1.75;
inline constexpr double kDluY = 2.0;
inline int DluToPixelX(int dlu) {
    return static_cast<int>(dlu * kDluX + 0.5);
}
inline int DluToPixelY(int dlu) {
    return static_cast<int>(dlu * kDluY + 0.5);
}

}  // namespace platform::res
