#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace die {

// The two dieboard kinds, each with its own pair of preset files and record layout.
enum class BoardKind { Flat, Rotary };

inline constexpr std::size_t kPresetRecordSize = 512;
inline constexpr std::size_t kPresetNameWidth = 50;
inline constexpr const char* kFlatUserFile = "Dieboardset.db";
inline constexpr const char* kFlatDefaultFile = "DieboardsetDefault.db";
inline constexpr const char* kRotaryUserFile = "DieboardRotaryset.db";
inline constexpr const char* kRotaryDefaultFile = "DieboardRotarysetDefault.db";
const char* UserFile(BoardKind kind);
const char* DefaultFile(BoardKind kind);

// One machine preset. Each kind reads and writes only its own fields; the others keep the
// values given here.
struct CDieboardPreset {
    int recordIndex = 0;
    int fromUserFile = 1;  // 1 the user file, 0 the Default file
    std::string machineName;
    int fitX = 0, fitY = 0;
    double plywoodWidth = 0.0, plywoodHeight = 0.0, frontMargin = 0.0, backMargin = 0.0,
           leftMargin = 0.0, rightMargin = 0.0;
    // Flat.
    double cornerRadius = 0.0;
    int centreNotch = 0;
    double centreNotchWidth = 0.0, centreNotchHeight = 0.0, centreNotchShift = 0.0;
    int centringNotches = 0;
    // Both: the Easyset (flat) or net (rotary) symbol.
    int symbolOn = 0;
    std::string symbolName;
    // Flat.
    double easysetShift = 0.0;
    int balancingKnives = 0;
    double balancingTopMargin = 0.0, balancingBottomMargin = 0.0, balancingAmount = 100.0;
    // Rotary.
    int halfCylinders = 0;
    int posilock = 0;
    double posilockDistance = 350.0;
    int wasteKnives = 1;
    double wasteWidth = 80.0, wasteHeight = 80.0, knivesExtension = 30.0;
    // Both.
    int holders = 1;
    int description = 1;

    // The numbers a record stores, in record order (for the range check before writing).
    std::vector<double> StoredNumbers(BoardKind kind) const;
};

// The 512 bytes of a preset's record, the name written as `name`.
std::string EncodePreset(BoardKind kind, const CDieboardPreset& preset);
// A preset from a record. The holder and description bytes of a flat Default record are not
// read (those presets always have both on).
CDieboardPreset DecodePreset(BoardKind kind, const unsigned char* record, int index,
                             int fromUserFile);
// Every whole record of a file's bytes; a trailing part record is ignored.
std::vector<CDieboardPreset> DecodePresetFile(BoardKind kind, std::string_view bytes,
                                              int fromUserFile);

// Both preset files of a kind as the machine list shows them.
class PresetList {
  public:
    struct Entry {
        CDieboardPreset preset;  // its name as stored in its file
        // The name listed: a Default preset whose name a user preset also has is listed as
        // "Default"; its file keeps its own name.
        std::string shownName;
    };

    // Reads the user file, then the Default file, of the folder (ends with a separator); a
    // file that does not open lists nothing.
    void Load(const std::string& databaseFolder, BoardKind kind);
    // In the machine list's order: shown names without regard to case, equal names in reading
    // order (the user file first).
    const std::vector<Entry>& Listed() const { return listed_; }
    BoardKind Kind() const { return kind_; }

    // "+": `listedIndex` -1 appends a new preset to the user file (created when missing);
    // otherwise the listed preset takes the name and values in its own place. A preset listed
    // as "Default" and saved under that shown name keeps its own name. False when nothing was
    // written (the user file's length could not be learnt, or the write failed).
    bool Save(const std::string& databaseFolder, int listedIndex, const std::string& typedName,
              const CDieboardPreset& values) const;
    // "-": removes the listed preset's record from its file; false when nothing changed.
    bool Delete(const std::string& databaseFolder, int listedIndex) const;

  private:
    BoardKind kind_ = BoardKind::Flat;
    std::vector<Entry> listed_;
};

// Makes sure a file of the database folder exists (created empty when missing).
enum class PresetFileState { Exists, Created, MissingFolder, AccessDenied, Failed };
PresetFileState EnsurePresetFile(const std::string& path);

}  // namespace die
