#pragma once
#include <array>
#include <string>
#include <vector>

namespace layout {

// The standard-sheet files of the database folder: the user's and the built-in sheets.
inline constexpr const char* kUserSheetFile = "SheetSet.db";
inline constexpr const char* kDefaultSheetFile = "SheetSetDefault.db";
inline constexpr std::size_t kSheetRecordSize = 256;
inline constexpr std::size_t kSheetNameWidth = 50;

// One standard sheet: width, height, gripper (front), top (back), left and right margins, mm.
struct CSheet {
    int recordIndex = 0;
    int userFlag = 1;  // 1: "SheetSet.db", 0: "SheetSetDefault.db"
    std::string name;  // as stored in its file
    std::array<double, 6> sizes{};
    // The name as listed: a built-in sheet whose name a user sheet also has is shown with
    // "Default" appended; the file keeps the sheet's own name.
    std::string shownName;
};

// The 256-byte record of a sheet.
std::string EncodeSheetRecord(const std::string& name, const std::array<double, 6>& sizes);
CSheet DecodeSheetRecord(const unsigned char* record, int index, int userFlag);

// The list of both files, in the order a sorted combo box shows it.
class SheetList {
  public:
    // Reads both files of the folder (Windows form, ending with a separator); a file that
    // does not open lists nothing.
    void Read(const std::string& databaseFolder);
    // In the combo box's order: shown names sorted without regard to case, equal names in
    // reading order (the user's sheets, then the built-in ones).
    const std::vector<CSheet>& Listed() const { return listed_; }

    // "+": a new user sheet when `listedIndex` is -1 (appended to "SheetSet.db"), else the
    // listed user sheet takes the name and sizes in place. A listed built-in sheet is never
    // rewritten: the user's sheet of its name (its own name when saved under the shown one)
    // takes them, appended when there is none. False when nothing was written.
    bool Save(const std::string& databaseFolder, int listedIndex, const std::string& typedName,
              const std::array<double, 6>& sizes) const;
    // "-": removes the listed sheet's record from its file. False when nothing changed.
    bool Delete(const std::string& databaseFolder, int listedIndex) const;

  private:
    static bool Append(const std::string& userPath, const std::string& name,
                       const std::array<double, 6>& sizes);
    std::vector<CSheet> listed_;
};

}  // namespace layout
