#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The file dialog's own rules, which every host applies to what the user chose: the filter
// text, the default extension and the parts of the result.
namespace platform::ui {

// One "Name|pattern" pair of a filter text.
struct FilterEntry {
    std::string name;
    std::string pattern;  // "*.dxf" or "*.dxf;*.cf2"
};

// "Name (*.dxf)|*.dxf|Name2 (*.cf2)|*.cf2||" -> its pairs; a trailing name without a pattern
// is dropped.
std::vector<FilterEntry> ParseFilter(std::string_view filter);

// The native wildcard text ("Name|*.dxf;*.DXF|..."): each pattern also in upper case, so that
// "DRAW.DXF" shows as well; "All files (*.*)|*.*" when the filter is empty.
std::string NativeWildcard(std::string_view filter);

// The extension a filter entry stands for: the first pattern's "*.ext" without wildcards in
// the extension; empty for "*.*" and the like.
std::string FilterExtension(const FilterEntry& entry);

// Whether a file name (no folder) carries an extension: a '.' that is neither its first nor
// its last character.
bool HasExtension(std::string_view name);

// The name the user means: when the typed name has no extension and the dialog has a default
// extension, the extension of the chosen filter is appended, or the default extension when
// that filter names none. `typed` is a native path; the folder part is left as it is.
std::string WithDefaultExtension(const std::string& typed, std::string_view defaultExt,
                                 std::string_view filter, int filterIndex);

// The name a save dialog gives when the user chose another file type than the one it opened
// with (filterIndex and initialIndex counted from 0): a name with the extension of another
// type of the filter takes the chosen type's extension ("Veltrano1.dxf" with "PDF (*.pdf)"
// chosen becomes "Veltrano1.pdf"), as choosing the type does to the name in the dialog. A name
// of the chosen type, without an extension or with one of no type of the list stays as typed.
std::string WithChosenTypeExtension(const std::string& typed, std::string_view filter,
                                    int filterIndex, int initialIndex = 0);

// The parts of a chosen path: the file name and the text after its last '.', in the case the
// user typed them.
struct PathParts {
    std::string name;
    std::string ext;
};
PathParts SplitChosenPath(std::string_view path);

// The dialog's title: the caller's, else "Open" or "Save As" in the framework's language.
std::string FileDialogTitle(const std::string& title, bool open);
// The file dialogs' questions in the framework's language: a name to open that is not there,
// and a name to save over that is.
std::string FileNotFoundPrompt(const std::string& name);
std::string ReplaceFilePrompt(const std::string& name);
// What the open dialog says of a chosen path (native) that is no file to open, in the
// framework's language: not found when nothing is there, what it is when something else than a
// file is (a folder, a named pipe, a device, a socket); nothing for a file.
std::optional<std::string> NotAFileToOpen(const std::string& nativePath, const std::string& name);

}  // namespace platform::ui
