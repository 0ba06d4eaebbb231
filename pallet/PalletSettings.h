#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "pallet/CardRecords.h"

namespace corvesta {

// What the settings object takes from its surroundings, so that tests can give their own.
struct SettingsEnvironment {
    // The program folder in Windows form with its trailing backslash; empty when the
    // program's own path cannot be found.
    std::string programFolder;
    bool systemIsPolish = false;
    // Shows a message box with no owner and no caption: an error icon, or a warning icon.
    std::function<void(const std::string& text, bool isError)> showMessage;
};
// The running program's: the folder both programs share, the system's language, message
// boxes through the current host.
SettingsEnvironment ProgramSettingsEnvironment();

inline constexpr const char* kCannotAccessFile = "Cannot access to file";
inline constexpr const char* kPolishTemplateSubPath =
    "ProjCards\\Corvesta\\PalletCard_01_PL.veltra";
inline constexpr const char* kEnglishTemplateSubPath =
    "ProjCards\\Corvesta\\PalletCard_01_EN.veltra";

// The add-on's one settings object: program folder, language, footer text and database folder
// from the main program's settings files (read only, never written), and the container of the
// card template's two pages.
class PalletSettings {
  public:
    explicit PalletSettings(const SettingsEnvironment& env);
    PalletSettings(const PalletSettings&) = delete;
    PalletSettings& operator=(const PalletSettings&) = delete;

    std::string m_programFolder;   // ends with a backslash
    std::string m_databaseFolder;  // as the settings files give it
    std::string m_cardTemplatePath;
    std::int32_t m_language = 0;  // 1 Polish, 0 English; any other value is kept
    std::string m_footerText;     // lines separated by CR LF

    // The card drawing container: the page the adders and getters work on, and one box over
    // both pages (min x, min y, max x, max y).
    std::int32_t CardPage = 0;
    struct Extents {
        double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
    } CardExtents;
    void ResetCardExtents() { CardExtents = Extents{}; }

    int AddCardLine(std::int32_t kind, double x1, double y1, double x2, double y2);
    int AddCardArc(std::int32_t kind, double cx, double cy, double radius, double startAngle,
                   double endAngle);
    // An empty text is refused with 0; texts never widen the extents.
    int AddCardText(std::int32_t kind, double x, double y, double angle, double height,
                    std::int32_t fontType, std::int32_t alignment, std::string text);
    int AddCardArea(std::int32_t kind, double x1, double y1, double x2, double y2);

    // Records of the current page; an index outside the list raises platform::InvalidArgError.
    const CLinia& GetCardLine(int index) const;
    const CLuk& GetCardArc(int index) const;
    const CNapis& GetCardText(int index) const;
    const CRamka& GetCardArea(int index) const;
    int GetCardLineCount() const;
    int GetCardArcCount() const;
    int GetCardTextCount() const;
    int GetCardAreaCount() const;
    // Empties all eight lists.
    void ClearCard();

  private:
    struct Page {
        std::vector<CLinia> lines;
        std::vector<CLuk> arcs;
        std::vector<CNapis> texts;
        std::vector<CRamka> areas;
    };
    Page& CurrentPage();
    const Page& CurrentPage() const;

    // The readers of the main program's files; each returns false when its file gave nothing
    // it could use (then the next source decides).
    // False also for a language word other than 0 and 1; footerRead tells whether the footer
    // text came.
    bool ReadSettings(bool& footerRead);
    bool ReadOldSettings();
    // Sets the database folder from the older file; returns what is to be said about it.
    std::vector<std::string> ReadOldCalcSettings();
    // Folder: the file named one (in m_databaseFolder); NoFolder: a version that holds none;
    // Damaged: the file ended or failed before its folder.
    enum class DbPathRead { Folder, NoFolder, Damaged };
    DbPathRead ReadDbPathSettings();
    // Whether a card template of either language opens under the folder: a folder that holds
    // the program's database.
    bool HoldsDatabase(const std::string& folder) const;

    Page pages_[2];
};

}  // namespace corvesta
