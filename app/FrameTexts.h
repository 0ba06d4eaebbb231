#pragma once
#include <array>
#include <string>

namespace veltrano {

inline constexpr int kLayerCount = 11;
inline constexpr int kToolbarCount = 11;

// The texts the frame keeps for itself and a few commands of other parts, filled once per run
// in the language of the start.
struct FrameTexts {
    std::string TextDbFolderMissing;
    // "%1" stands for the folder.
    std::string TextDbFolderUnreadable;
    std::string TextBuiltInSymbol;
    std::string TextSelectSymbolFirst;
    std::string TextSymbolFolder;
    std::string TextNoFile;
    std::string TextFileNotExist;
    std::string TextImportTitle;
    std::string TextOpenError;
    std::string TextDxfFilterName;
    std::string TextCf2FilterName;
    std::string TextBatchFilterName;
    // In the layer selector's position order (layers 0, 1, 6, 7, 2, 3, 4, 8, 9, 10, 5).
    std::array<std::string, kLayerCount> TextLayerNames;
    std::array<std::string, kToolbarCount> TextToolbarCaptions;
};

// 0 English, 1 Polish; any other value leaves every text empty.
FrameTexts MakeFrameTexts(int language);

// The per-language files: the help manual (program folder), the start-up log line of the
// language step; "" for any other value.
const char* HelpFileFor(int language);
const char* LanguageLogLine(int language);

// The status bar's message pane while no prompt shows, in the language of the resource set
// (0 English, 1 Polish; English for any other value).
const char* StatusIdleText(int language);

}  // namespace veltrano
