#pragma once
#include <cstdint>
#include <string>

#include "import/Import.h"

namespace view {
class CVeltranoView;
}

namespace veltrano {

class CMainFrame;
struct FrameTexts;

// The messages File > Import shows after reading, in the user's language (0 English,
// 1 Polish).
struct ImportTexts {
    std::string nothingImported, partlyImported;
};
const ImportTexts& ImportTextsFor(int language);

// The largest file File > Import reads, and the largest query file of File > New based on
// file: larger ones are refused before they are read.
inline constexpr std::uint64_t kMostImportBytes = std::uint64_t{512} << 20;
inline constexpr std::uint64_t kMostQueryFileBytes = std::uint64_t{16} << 20;

// What File > Import and File > New based on file say of a path that is no regular file, or
// of a file longer than they read (limit in bytes), in the user's language.
std::string NotARegularFileText(int language);
std::string FileTooLongText(int language, std::uint64_t limit);

// The open dialog's filter: DXF first, then CF2.
std::string ImportFilter(const FrameTexts& texts);
// The document's title for a chosen file: its name without the folder, cut before the first
// '.' ("box.old.dxf" gives "box").
std::string ImportTitleOf(const std::string& path);

// File > Import (Ctrl+I): the file chosen in the open dialog, its folder remembered as the
// export folder and in "SettingsPathExport.db", then read into layer 0 of a new document.
// The current document is not touched.
void RunImportCommand(CMainFrame& frame);

// The import into the view of a new, empty document from the view's m_lastFilePath: the
// document takes the title, the file is read by its extension into layer 0, which ends
// unselected (passed through select all, cut, paste and select none), fitted in the window
// and shown in the layer selector. A file that does not read gives "Open error!", a path that
// is no regular file or a file longer than kMostImportBytes says so; a file with nothing to
// import, or one of which parts were left out, says so after the import.
importing::ImportReport ImportFile(view::CVeltranoView& view, CMainFrame& frame,
                                   const std::string& title, const std::string& extension);

}  // namespace veltrano
