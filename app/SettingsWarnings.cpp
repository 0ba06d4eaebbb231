#include "app/SettingsWarnings.h"

#include "costing/PriceBackup.h"
#include "platform/io/Path.h"
#include "platform/ui/Host.h"

namespace veltrano {

namespace {

// "cannot be read" with its reason, when one is known, up to the full stop.
std::string CannotRead(const std::string& quoted, const SettingsWarning& warning, bool pl) {
    const std::string why = platform::io::ReadProblemText(warning.reason, pl ? 1 : 0);
    return (pl ? "Nie można odczytać pliku " + quoted : "The file " + quoted + " cannot be read") +
           (why.empty() ? "" : ": " + why) + ".";
}

}  // namespace

std::string SettingsWarningText(const SettingsWarning& warning, int language) {
    const bool pl = language == 1;
    const std::string quoted = "\"" + platform::io::ToNativePath(warning.path) + "\"";
    const std::string cannotRead = CannotRead(quoted, warning, pl);
    switch (warning.kind) {
        case SettingsWarning::Kind::Damaged:
            return pl ? "Plik " + quoted +
                            " jest uszkodzony lub niekompletny. Wczytano jego poprawną część, "
                            "pozostałe ustawienia mają wartości domyślne."
                      : "The file " + quoted +
                            " is damaged or incomplete. Its readable part was used; the other "
                            "settings have their default values.";
        case SettingsWarning::Kind::NewerVersion:
            return pl ? "Plik " + quoted +
                            " został zapisany przez nowszą wersję programu. Wczytano ustawienia "
                            "znane tej wersji; pozostałe zostaną utracone, gdy ta wersja zapisze "
                            "ustawienia."
                      : "The file " + quoted +
                            " was written by a newer version of the program. The settings this "
                            "version knows were read; the others are lost when this version "
                            "saves the settings.";
        case SettingsWarning::Kind::FontDamaged:
            return pl ? "Plik " + quoted +
                            " jest uszkodzony lub niekompletny. Czcionka jednokreskowa jest "
                            "niedostępna; rysowane są tylko znaki wczytane przed uszkodzeniem."
                      : "The file " + quoted +
                            " is damaged or incomplete. The single-stroke font is not "
                            "available; only the characters read before the damage are drawn.";
        case SettingsWarning::Kind::FontUnreadable:
            return cannotRead + (pl ? " Czcionka jednokreskowa jest niedostępna."
                                    : " The single-stroke font is not available.");
        case SettingsWarning::Kind::SymbolsUnreadable:
            return cannotRead + (pl ? " Symbole z tego pliku są niedostępne."
                                    : " The symbols of this file are not available.");
        case SettingsWarning::Kind::RestoreFinished:
            return cannotRead + (pl ? " Przerwane odtwarzanie cenników z kopii zapasowej "
                                      "zostało dokończone."
                                    : " The restore of the price lists from a backup that was "
                                      "cut short has been finished.");
        case SettingsWarning::Kind::RestoreRolledBack:
            return cannotRead + (pl ? " Przerwane odtwarzanie cenników z kopii zapasowej "
                                      "zostało wycofane; cenniki są takie jak przed nim."
                                    : " The restore of the price lists from a backup that was "
                                      "cut short has been rolled back; the price lists are as "
                                      "they were before it.");
        case SettingsWarning::Kind::RestoreLeft:
            return pl ? "Nie można zastąpić pliku " + quoted +
                            ". Przerwanego odtwarzania cenników z kopii zapasowej nie udało się "
                            "dokończyć; cenniki pozostawiono w obecnym stanie."
                      : "The file " + quoted +
                            " cannot be replaced. The restore of the price lists from a backup "
                            "that was cut short could not be finished; the price lists are left "
                            "as they are.";
        case SettingsWarning::Kind::RestoreSetAside:
            return costing::SetAsideText({warning.path, warning.aside}, language);
        case SettingsWarning::Kind::RestoreBlocked:
            return costing::BlockedText(warning.path, language);
        case SettingsWarning::Kind::Unreadable:
            return cannotRead +
                   (pl ? " Użyto ustawień domyślnych." : " Default settings are used.");
        case SettingsWarning::Kind::DatabaseFolderNotFound: {
            const std::string used = "\"" + platform::io::ToNativePath(warning.replacement) + "\"";
            // A folder text that cannot be a path (a damaged file's bytes) is not shown as one.
            const std::string& named = warning.folder;
            bool shown = !named.empty() && named.size() <= 259;
            for (char c : named)
                shown = shown && static_cast<unsigned char>(c) >= 0x20 && c != 0x7F;
            const std::string folder = "\"" + platform::io::ToNativePath(named) + "\"";
            if (pl)
                return (shown ? "Folder bazy danych " + folder + " podany w pliku " + quoted +
                                    " nie istnieje lub nie zawiera bazy danych."
                              : "Plik " + quoted + " nie podaje poprawnego folderu bazy danych.") +
                       " Używany jest folder domyślny " + used +
                       ". Proszę ustawić folder tu: Menu/Ustawienia/Ustawienia bazy danych";
            return (shown ? "The database directory " + folder + " named in " + quoted +
                                " does not exist or holds no database."
                          : "The file " + quoted + " does not name a usable database directory.") +
                   " The default directory " + used +
                   " is used. Please set directory here: Menu/Settings/Database settings";
        }
        case SettingsWarning::Kind::NotWritten:
            return pl ? "Nie można zapisać pliku " + quoted +
                            ". Ustawienia obowiązują do zamknięcia programu."
                      : "The file " + quoted +
                            " cannot be written. The settings stay in effect until the program "
                            "ends.";
    }
    return {};
}

void FindReadProblems(SettingsWarnings& warnings) {
    using Kind = SettingsWarning::Kind;
    for (SettingsWarning& w : warnings)
        if ((w.kind == Kind::Unreadable || w.kind == Kind::FontUnreadable ||
             w.kind == Kind::SymbolsUnreadable) &&
            w.reason == platform::io::ReadProblem::None)
            w.reason = platform::io::WhyUnreadable(w.path);
}

void ShowSettingsWarnings(const SettingsWarnings& warnings, int language) {
    for (std::size_t i = 0; i < warnings.size(); ++i) {
        bool repeated = false;
        for (std::size_t j = 0; j < i; ++j) repeated = repeated || warnings[j] == warnings[i];
        if (repeated) continue;
        platform::ui::MessageBox(nullptr, SettingsWarningText(warnings[i], language),
                                 platform::ui::Caption::App(), platform::ui::Buttons::Ok,
                                 platform::ui::Icon::Warning);
    }
}

void ReportFileNotWritten(const std::string& path, int language) {
    const SettingsWarning warning{SettingsWarning::Kind::NotWritten, path};
    platform::ui::MessageBox(nullptr, SettingsWarningText(warning, language),
                             platform::ui::Caption::App(), platform::ui::Buttons::Ok,
                             platform::ui::Icon::Warning);
}

}  // namespace veltrano
