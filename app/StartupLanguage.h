#pragma once
#include <string>

namespace veltrano {

// The language the program starts in, decided before any window exists: the system's, unless
// "SettingsV5.db" opens and is of version 5 or more (its language then), or, when that file
// does not open, "Settings.db" opens and has a first byte (that byte then). A value other
// than 0 or 1 from a damaged file falls back to the system's language.
int ChooseStartLanguage(const std::string& programFolder, bool systemIsPolish);

}  // namespace veltrano
