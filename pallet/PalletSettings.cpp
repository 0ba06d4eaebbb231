#include "pallet/PalletSettings.h"

#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/io/Archive.h"
#include "platform/io/File.h"
#include "platform/io/FileError.h"
#include "platform/io/FileSystem.h"
#include "platform/io/Path.h"
#include "platform/io/ProgramFolder.h"
#include "platform/svc/LinuxSystemInfo.h"
#include "platform/text/CodePage.h"
#include "platform/ui/Host.h"

namespace corvesta {

using platform::io::Archive;
using platform::io::File;

SettingsEnvironment ProgramSettingsEnvironment() {
    SettingsEnvironment env;
    env.programFolder = platform::io::ProgramFolder();
    env.systemIsPolish = platform::svc::LinuxSystemInfo().UserLanguageIsPolish();
    env.showMessage = [](const std::string& text, bool isError) {
        platform::ui::MessageBox(nullptr, text, platform::ui::Caption::None(),
                                 platform::ui::Buttons::Ok,
                                 isError ? platform::ui::Icon::Error : platform::ui::Icon::Warning);
    };
    return env;
}

namespace {

// At most this many bytes of an older raw settings file are read.
constexpr std::uint32_t kRawBuffer = 512;

std::string ReadHead(const std::string& path, std::uint64_t& length) {
    File f;
    if (!f.Open(path, File::OpenRead)) return {};
    length = f.GetLength();
    std::string bytes(kRawBuffer, '\0');
    const std::uint32_t n = f.Read(bytes.data(), kRawBuffer);
    bytes.resize(n);
    return bytes;
}

constexpr const char* kRunMainProgramFirst =
    "\n\nUruchom najpierw program Veltrano i wskaż folder bazy danych. Domyślnie jest to "
    "folder \"Database\" znajdujący się w folderze programu.";
constexpr const char* kRunMainProgramFirstEn =
    "\n\nRun Veltrano first and choose the database folder there. By default it is the "
    "\"Database\" folder in the program's folder.";

// The message for a settings file that names no folder (damaged), in the program's language;
// the folder used in the system's form.
std::string NamesNoFolderText(bool polish, const char* file, const std::string& used,
                              bool usedIsDefault) {
    const std::string folder = platform::io::ToNativePath(used);
    if (polish)
        return std::string("Plik ") + file +
               " jest uszkodzony i nie podaje folderu bazy danych programu. " +
               (usedIsDefault ? "Używany jest folder domyślny:\n" : "Używany jest folder:\n") +
               folder + kRunMainProgramFirst;
    return std::string("The file ") + file +
           " is damaged and does not name the program's database folder. " +
           (usedIsDefault ? "The default folder is used:\n" : "The folder used is:\n") + folder +
           kRunMainProgramFirstEn;
}

// Whether the first line of the older file can name a folder: no longer than the system's
// paths (259 characters), without control bytes but for a lone CR the line keeps. A damaged
// file's bytes fail this, whatever it held.
bool CouldBeAFolder(std::string_view line) {
    if (line.size() > 259) return false;
    for (char c : line) {
        const auto b = static_cast<unsigned char>(c);
        if ((b < 0x20 && b != '\r') || b == 0x7F) return false;
    }
    return true;
}

std::string ByteToText(char byte) {
    return platform::text::Cp1250ToUtf8(std::string_view(&byte, 1));
}

}  // namespace

PalletSettings::PalletSettings(const SettingsEnvironment& env) {
    m_programFolder = env.programFolder;
    if (m_programFolder.empty()) {
        if (env.showMessage) env.showMessage(kCannotAccessFile, true);
        // Without the program's own folder the current one stands in, said explicitly.
        m_programFolder = ".\\";
    }
    if (m_programFolder.back() != '\\') m_programFolder += '\\';

    // Each file tried that is there but cannot be read (a pipe, a folder, no permission) is
    // named once the language is known; one that is not there is nothing to tell.
    std::vector<std::pair<std::string, platform::io::ReadProblem>> unreadable;
    const auto opens = [&](const char* name) {
        const std::string path = m_programFolder + name;
        if (File::OpensExclusively(path)) return true;
        const platform::io::ReadProblem why = platform::io::WhyUnreadable(path);
        if (why != platform::io::ReadProblem::None && why != platform::io::ReadProblem::Missing)
            unreadable.emplace_back(path, why);
        return false;
    };
    const auto tellUnreadable = [&] {
        if (!env.showMessage) return;
        const int language = m_language == 1 ? 1 : 0;
        for (const auto& [path, why] : unreadable)
            env.showMessage((language == 1 ? "Nie można odczytać pliku \"" : "The file \"") +
                                platform::io::ToNativePath(path) +
                                (language == 1 ? "\": " : "\" cannot be read: ") +
                                platform::io::ReadProblemText(why, language) +
                                (language == 1 ? ". Program działa dalej bez niego."
                                               : ". The program goes on without it."),
                            false);
    };

    bool footerRead = false;
    const bool haveV5 = opens("SettingsV5.db") && ReadSettings(footerRead);
    if (!haveV5) {
        // The footer the main file gave stays whatever the older file holds.
        const std::string footer = m_footerText;
        const bool haveOld = opens("Settings.db") && ReadOldSettings();
        if (!haveOld) m_language = env.systemIsPolish ? 1 : 0;
        if (footerRead) m_footerText = footer;
    }

    // Where the database folder comes from; then every file that is there but cannot be read
    // is named.
    const auto decide = [&] {
        const std::string defaultFolder = m_programFolder + "Database\\";
        const bool polish = m_language == 1;
        const auto say = [&env](const std::string& text) {
            if (env.showMessage) env.showMessage(text, false);
        };
        bool pathFileDamaged = false;
        if (opens("SettingsDBPath.db")) {
            switch (ReadDbPathSettings()) {
                case DbPathRead::Folder: {
                    if (!m_databaseFolder.empty() && HoldsDatabase(m_databaseFolder)) return;
                    // A folder that is not there, or holds no card, would leave the card unprinted:
                    // the default stands in, and the file keeps naming the folder for Veltrano.
                    const std::string named = m_databaseFolder;
                    m_databaseFolder = defaultFolder;
                    if (named.empty() || !CouldBeAFolder(named)) {
                        say(NamesNoFolderText(polish, "SettingsDBPath.db", m_databaseFolder, true));
                        return;
                    }
                    const std::string shown = platform::io::ToNativePath(named);
                    const std::string used = platform::io::ToNativePath(m_databaseFolder);
                    say(polish ? "Folder bazy danych podany w pliku SettingsDBPath.db nie istnieje "
                                 "lub "
                                 "nie zawiera bazy danych programu:\n" +
                                     shown + "\n\nUżywany jest folder domyślny:\n" + used +
                                     kRunMainProgramFirst
                               : "The database folder named in SettingsDBPath.db does not exist or "
                                 "does not hold the program's database:\n" +
                                     shown + "\n\nThe default folder is used:\n" + used +
                                     kRunMainProgramFirstEn);
                    return;
                }
                case DbPathRead::NoFolder:
                    // An older file gives no folder: the default, as the main program has it.
                    m_databaseFolder = defaultFolder;
                    return;
                case DbPathRead::Damaged:
                    pathFileDamaged = true;
                    break;
            }
        }
        // A damaged path file counts as missing: the older file or the default decides, and the
        // damage is told first.
        std::vector<std::string> said;
        if (opens("SettingsCalc.db"))
            said = ReadOldCalcSettings();
        else
            m_databaseFolder = defaultFolder;
        if (pathFileDamaged)
            say(NamesNoFolderText(polish, "SettingsDBPath.db", m_databaseFolder,
                                  m_databaseFolder == defaultFolder));
        for (const std::string& text : said) say(text);
    };
    decide();
    tellUnreadable();
}

bool PalletSettings::HoldsDatabase(const std::string& folder) const {
    File probe;
    return probe.Open(folder + kPolishTemplateSubPath, File::OpenRead) ||
           probe.Open(folder + kEnglishTemplateSubPath, File::OpenRead);
}

bool PalletSettings::ReadSettings(bool& footerRead) {
    // Walks the version's whole layout item by item: the footer text is its last item.
    bool languageRead = false;
    footerRead = false;
    try {
        File f;
        f.OpenOrThrow(m_programFolder + "SettingsV5.db", File::OpenRead);
        Archive ar(f, Archive::Mode::Load, 65536);
        const std::uint32_t version = ar.ReadUInt32();
        if (version < 5) return true;  // an orderly end: the file gives no language
        m_language = ar.ReadInt32();
        // A word that names no language is none: the next source decides, as for a file that
        // ends before it (the window would have no texts at all).
        languageRead = m_language == 0 || m_language == 1;
        if (!languageRead) m_language = 0;
        for (int i = 0; i < 6; ++i) ar.ReadInt32();
        if (version <= 11) {
            if (version >= 9) ar.ReadInt32(), ar.ReadInt32();
            for (int i = 0; i < 60; ++i) ar.ReadDouble();
            static constexpr int kOptions[7] = {3, 3, 5, 5, 5, 6, 17};
            for (int i = 0; i < kOptions[version - 5]; ++i) ar.ReadInt32();
            ar.ReadDouble();
            for (int i = 0; i < 3; ++i) ar.ReadInt32();
            ar.ReadString();  // CNC header
            ar.ReadDouble();
            ar.ReadInt32();
            for (int tool = 0; tool < 7; ++tool) {
                if (version == 5)
                    ar.ReadInt32();
                else
                    ar.ReadString();
                ar.ReadInt32();
                ar.ReadDouble();
                ar.ReadInt32();
                ar.ReadInt32();
            }
            for (int i = 0; i < 3; ++i) ar.ReadDouble();
            ar.ReadInt32();
            if (version >= 8)
                for (int i = 0; i < 36; ++i) ar.ReadInt32();
        }
        m_footerText = ar.ReadString();
        footerRead = true;
        return languageRead;
    } catch (const platform::io::ArchiveException&) {
    } catch (const platform::io::FileException&) {
    }
    // A damaged file keeps what it gave before the damage; one that ended before its language
    // gives nothing, and the next source decides.
    return languageRead;
}

bool PalletSettings::ReadOldSettings() {
    std::uint64_t length = 0;
    const std::string bytes = ReadHead(m_programFolder + "Settings.db", length);
    if (bytes.empty()) return false;  // no byte 0: the system's language decides
    if (length == kRawBuffer && bytes.size() == kRawBuffer) {
        m_footerText.clear();
        for (std::size_t i = 256; i < kRawBuffer; ++i)
            if (bytes[i] != '\0') m_footerText += ByteToText(bytes[i]);
    }
    // A byte that names no language is none, as SettingsV5.db's word: the system's decides
    // (the window would have no texts at all), and the footer still counts.
    const std::int8_t language = static_cast<std::int8_t>(bytes[0]);
    if (language != 0 && language != 1) return false;
    m_language = language;
    return true;
}

std::vector<std::string> PalletSettings::ReadOldCalcSettings() {
    std::uint64_t length = 0;
    const std::string bytes = ReadHead(m_programFolder + "SettingsCalc.db", length);
    // The first line; a file without CR LF in the bytes read is one line.
    std::size_t end = bytes.size();
    for (std::size_t p = 0; p + 1 < bytes.size(); ++p) {
        if (bytes[p] == '\r' && bytes[p + 1] == '\n') {
            end = p;
            break;
        }
    }
    if (!CouldBeAFolder(std::string_view(bytes).substr(0, end))) {
        // A damaged file: its bytes are no folder and are not shown as one.
        m_databaseFolder = m_programFolder + "Database\\";
        return {NamesNoFolderText(m_language == 1, "SettingsCalc.db", m_databaseFolder, true)};
    }
    m_databaseFolder.clear();
    for (std::size_t i = 0; i < end; ++i)
        if (bytes[i] != '\0') m_databaseFolder += ByteToText(bytes[i]);

    File probe;
    if (probe.Open(m_databaseFolder + kPolishTemplateSubPath, File::OpenRead)) return {};
    return {"Nie znaleziono bazy danych programu w lokalizacji:\n" +
            platform::io::ToNativePath(m_databaseFolder) + kRunMainProgramFirst};
}

PalletSettings::DbPathRead PalletSettings::ReadDbPathSettings() {
    try {
        File f;
        f.OpenOrThrow(m_programFolder + "SettingsDBPath.db", File::OpenRead);
        Archive ar(f, Archive::Mode::Load, 65536);
        const std::uint32_t version = ar.ReadUInt32();
        if (version < 5) return DbPathRead::NoFolder;
        m_databaseFolder = ar.ReadString();
        return DbPathRead::Folder;
    } catch (const platform::io::ArchiveException&) {
    } catch (const platform::io::FileException&) {
    }
    m_databaseFolder.clear();
    return DbPathRead::Damaged;
}

PalletSettings::Page& PalletSettings::CurrentPage() {
    if (CardPage != 0 && CardPage != 1) throw platform::InvalidArgError();
    return pages_[CardPage];
}
const PalletSettings::Page& PalletSettings::CurrentPage() const {
    if (CardPage != 0 && CardPage != 1) throw platform::InvalidArgError();
    return pages_[CardPage];
}

int PalletSettings::AddCardLine(std::int32_t kind, double x1, double y1, double x2, double y2) {
    Extents& e = CardExtents;
    if (x1 > e.maxX) e.maxX = x1;
    if (x2 > e.maxX) e.maxX = x2;
    if (y1 > e.maxY) e.maxY = y1;
    if (y2 > e.maxY) e.maxY = y2;
    if (x1 < e.minX) e.minX = x1;
    if (x2 < e.minX) e.minX = x2;
    if (y1 < e.minY) e.minY = y1;
    if (y2 < e.minY) e.minY = y2;
    CLinia l;
    l.kind = kind;
    l.x1 = x1, l.y1 = y1, l.x2 = x2, l.y2 = y2;
    CurrentPage().lines.push_back(l);
    return 1;
}

int PalletSettings::AddCardArc(std::int32_t kind, double cx, double cy, double radius,
                               double startAngle, double endAngle) {
    CLuk a;
    a.kind = kind;
    a.cx = cx, a.cy = cy, a.radius = radius;
    a.startAngle = startAngle, a.endAngle = endAngle;
    UpdateArcBounds(a);
    Extents& e = CardExtents;
    if (a.minX < e.minX) e.minX = a.minX;
    if (a.maxX > e.maxX) e.maxX = a.maxX;
    if (a.minY < e.minY) e.minY = a.minY;
    if (a.maxY > e.maxY) e.maxY = a.maxY;
    CurrentPage().arcs.push_back(a);
    return 1;
}

int PalletSettings::AddCardText(std::int32_t kind, double x, double y, double angle, double height,
                                std::int32_t fontType, std::int32_t alignment, std::string text) {
    if (text.empty()) return 0;
    CNapis t;
    t.kind = kind;
    t.x = x, t.y = y, t.angle = angle, t.height = height;
    t.fontType = fontType;
    t.alignment = alignment;
    t.text = std::move(text);
    CurrentPage().texts.push_back(std::move(t));
    return 1;
}

int PalletSettings::AddCardArea(std::int32_t kind, double x1, double y1, double x2, double y2) {
    CRamka r;
    r.kind = kind;
    r.x1 = x1, r.y1 = y1, r.x2 = x2, r.y2 = y2;
    CurrentPage().areas.push_back(r);
    Extents& e = CardExtents;
    if (x2 > e.maxX) e.maxX = x2;
    if (y2 > e.maxY) e.maxY = y2;
    if (x1 < e.minX) e.minX = x1;
    if (y1 < e.minY) e.minY = y1;
    return 1;
}

namespace {
template <class T>
const T& Checked(const std::vector<T>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) throw platform::InvalidArgError();
    return list[static_cast<std::size_t>(index)];
}
}  // namespace

const CLinia& PalletSettings::GetCardLine(int i) const {
    return Checked(CurrentPage().lines, i);
}
const CLuk& PalletSettings::GetCardArc(int i) const {
    return Checked(CurrentPage().arcs, i);
}
const CNapis& PalletSettings::GetCardText(int i) const {
    return Checked(CurrentPage().texts, i);
}
const CRamka& PalletSettings::GetCardArea(int i) const {
    return Checked(CurrentPage().areas, i);
}
int PalletSettings::GetCardLineCount() const {
    return static_cast<int>(CurrentPage().lines.size());
}
int PalletSettings::GetCardArcCount() const {
    return static_cast<int>(CurrentPage().arcs.size());
}
int PalletSettings::GetCardTextCount() const {
    return static_cast<int>(CurrentPage().texts.size());
}
int PalletSettings::GetCardAreaCount() const {
    return static_cast<int>(CurrentPage().areas.size());
}

void PalletSettings::ClearCard() {
    for (Page& p : pages_) p = Page{};
}

}  // namespace corvesta
