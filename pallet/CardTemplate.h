#pragma once

namespace platform::io {
class Archive;
}

namespace corvesta {

class PalletSettings;

// The card template subpaths under the database folder, by language.
inline constexpr const char* kCardTemplateEn = "ProjCards\\Corvesta\\PalletCard_01_EN.veltra";
inline constexpr const char* kCardTemplatePl = "ProjCards\\Corvesta\\PalletCard_01_PL.veltra";

// Reads a card template, a main-program document of version 2.2.0 to 2.5.0, from the start
// of the archive: the lines, arcs, texts and card areas of document layers 0 and 1 go to card
// pages 0 and 1 through the settings object's adders; everything else, the records of blocks,
// placements and the other layers included, is read in its stored form and dropped, so any
// document of those versions stays in step. Returns the version code, or 0 for any other
// version (nothing read after the leading block, nothing added). A short or damaged file
// throws the archive's error; the records added before it stay for the caller to empty.
int ReadCardTemplate(platform::io::Archive& ar, PalletSettings& settings);

}  // namespace corvesta
