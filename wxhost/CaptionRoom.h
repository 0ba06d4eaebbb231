#pragma once
#include <wx/string.h>

#include <string>

namespace wxhost {

// The width a window needs to show its whole title: the caption in a bold face of the desktop's
// size, as window managers draw titles, and room for the icon and the title bar's buttons.
int CaptionRoom(const wxString& caption);

// While it lives, a message box of the toolkit that is shown is made at least `width` pixels
// wide: the toolkit sizes it by its text alone and the window manager would cut its title.
class MessageBoxWidth {
  public:
    explicit MessageBoxWidth(int width);
    ~MessageBoxWidth();
    MessageBoxWidth(const MessageBoxWidth&) = delete;
    MessageBoxWidth& operator=(const MessageBoxWidth&) = delete;

  private:
    int width_;
    unsigned signal_ = 0;
    unsigned long hook_ = 0;
};

// While it lives, a toolkit dialog of the named type (such as "GtkPageSetupUnixDialog") that is
// shown takes `title`: the toolkit gives its own dialogs titles in the system's language.
class ToolkitDialogTitle {
  public:
    ToolkitDialogTitle(const char* typeName, const wxString& title);
    ~ToolkitDialogTitle();
    ToolkitDialogTitle(const ToolkitDialogTitle&) = delete;
    ToolkitDialogTitle& operator=(const ToolkitDialogTitle&) = delete;

    struct Wanted {
        const char* typeName;
        std::string title;  // UTF-8
    };

  private:
    Wanted wanted_;
    unsigned signal_ = 0;
    unsigned long hook_ = 0;
};

}  // namespace wxhost
