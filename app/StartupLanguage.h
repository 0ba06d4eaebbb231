#pragma once
#include <string>

namespace veltrano {

// The language the program starts in, decided before any window exists: the system's, unless
// "SettingsV5.db" is there and is of version 5 or more (its language then), or, when that
// file is not there, "Settings.db" is there and has a first byte (that byte then). A file is
// there when it opens for reading and writing, as the frame counts it. A value other than 0
// or 1 from a damaged file falls back to the system's language.
int ChooseStartLanguage(const std::string& programFolder, bool systemIsPolish);

}  // namespace veltrano
