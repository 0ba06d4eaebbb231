#include "platform/ui/FileDialogRules.h"

#include "platform/ui/FrameworkTexts.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace platform::ui {
namespace {

constexpr const char* kExportFilter = "DXF (*.dxf)|*.dxf|CF2 (*.cf2)|*.cf2|All (*.*)|*.*||";

TEST(FileDialogRules, NativeWildcardDropsTheClosingBarsAndAddsUpperCase) {
    EXPECT_EQ(NativeWildcard(kExportFilter),
              "DXF (*.dxf)|*.dxf;*.DXF|CF2 (*.cf2)|*.cf2;*.CF2|All (*.*)|*");
    EXPECT_EQ(NativeWildcard("Pictures (*.bmp;*.png)|*.bmp;*.png||"),
              "Pictures (*.bmp;*.png)|*.bmp;*.BMP;*.png;*.PNG");
    EXPECT_EQ(NativeWildcard(""), "All files (*.*)|*");
}

TEST(FileDialogRules, DefaultExtensionOnlyWhenTheTypedNameHasNone) {
    struct Case {
        const char* typed;
        int filter;
        const char* want;
    } cases[] = {
        {"/d/box", 0, "/d/box.dxf"},  // the chosen filter's extension
        {"/d/box", 1, "/d/box.cf2"},
        {"/d/box", 2, "/d/box.dxf"},      // "*.*" names none: the default extension
        {"/d/box.DXF", 1, "/d/box.DXF"},  // typed extension kept, in its case
        {"/d/box.old", 0, "/d/box.old"},
        {"/d/box.", 0, "/d/box.dxf"},  // a trailing dot is no extension
        {"/d/.profile", 0, "/d/.profile.dxf"},
        {"/d.x/box", 0, "/d.x/box.dxf"},  // a dot in the folder does not count
        {"/d/box", 7, "/d/box.dxf"},      // filter index outside the list
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithDefaultExtension(c.typed, "dxf", kExportFilter, c.filter), c.want)
            << c.typed << " with filter " << c.filter;
}

// A type chosen in a save dialog sets the name's extension where the name had another type's
// of the list; a name of the chosen type, of no type of the list, or the type left as the
// dialog opened keep what was typed.
TEST(FileDialogRules, AChosenTypeSetsTheNamesExtension) {
    constexpr const char* kTypes =
        "DXF (*.DXF)|*.dxf|PDF Die File (*.PDF)|*.pdf|HPGL (*.PLT)|*.plt;*.hpg|All (*.*)|*.*||";
    struct Case {
        const char* typed;
        int filter;
        const char* want;
    } cases[] = {
        {"/d/Veltrano1.dxf", 1, "/d/Veltrano1.pdf"},
        {"/d/Veltrano1.DXF", 1, "/d/Veltrano1.pdf"},
        {"/d/box.pdf", 2, "/d/box.plt"},
        {"/d/box.hpg", 2, "/d/box.hpg"},  // another pattern of the chosen type
        {"/d/box.pdf", 1, "/d/box.pdf"},
        {"/d/box.old", 1, "/d/box.old"},  // the user's own extension
        {"/d/box", 1, "/d/box"},          // none: the default extension's rule adds it
        {"/d.dxf/box", 1, "/d.dxf/box"},
        {"/d/box.pdf", 0, "/d/box.pdf"},  // the type as the dialog opened: as typed
        {"/d/box.dxf", 3, "/d/box.dxf"},  // "*.*" names no extension
        {"/d/box.dxf", 9, "/d/box.dxf"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithChosenTypeExtension(c.typed, kTypes, c.filter), c.want)
            << c.typed << " with filter " << c.filter;
}

TEST(FileDialogRules, NoDefaultExtensionMeansNothingIsAppended) {
    EXPECT_EQ(WithDefaultExtension("/d/box", "", kExportFilter, 0), "/d/box");
}

TEST(FileDialogRules, ChosenPathSplitsIntoNameAndTypedExtension) {
    PathParts p = SplitChosenPath("/home/a/Box.DXF");
    EXPECT_EQ(p.name, "Box.DXF");
    EXPECT_EQ(p.ext, "DXF");
    p = SplitChosenPath("/home/a.b/readme");
    EXPECT_EQ(p.name, "readme");
    EXPECT_EQ(p.ext, "");
}

TEST(FileDialogRules, FilterExtensionNeedsAPlainPattern) {
    EXPECT_EQ(FilterExtension({"x", "*.veltra"}), "veltra");
    EXPECT_EQ(FilterExtension({"x", "*.v?"}), "");
    EXPECT_EQ(FilterExtension({"x", "*"}), "");
    EXPECT_EQ(FilterExtension({"x", "*.bmp;*.png"}), "bmp");
}

}  // namespace
}  // namespace platform::ui

// The file dialogs' questions and default titles follow the program's language.
TEST(FileDialogRules, QuestionsInTheProgramsLanguage) {
    EXPECT_EQ(platform::ui::ReplaceFilePrompt("plan.veltra"),
              "plan.veltra already exists.\nDo you want to replace it?");
    EXPECT_EQ(platform::ui::FileNotFoundPrompt("plan.veltra"),
              "plan.veltra\nFile not found.\nCheck the file name and try again.");
    platform::ui::SetFrameworkLanguage(platform::ui::FrameworkLanguage::Polish);
    EXPECT_EQ(platform::ui::ReplaceFilePrompt("plan.veltra"),
              "plan.veltra już istnieje.\nCzy chcesz go zamienić?");
    EXPECT_EQ(platform::ui::FileNotFoundPrompt("plan.veltra"),
              "plan.veltra\nNie znaleziono pliku.\nSprawdź nazwę pliku i spróbuj ponownie.");
    EXPECT_EQ(platform::ui::FileDialogTitle("", false), "Zapisz jako");
    platform::ui::SetFrameworkLanguage(platform::ui::FrameworkLanguage::English);
}

// A chosen name that holds no file is said for what it is, in the program's language; a file
// is no refusal, and nothing there is not found.
TEST(FileDialogRules, ANameThatHoldsNoFileIsSaidForWhatItIs) {
    const std::string folder =
        (std::filesystem::temp_directory_path() / ("dialog_rules_" + std::to_string(::getpid())))
            .string();
    std::filesystem::create_directories(folder + "/plans");
    ASSERT_EQ(::mkfifo((folder + "/pipe.veltra").c_str(), 0600), 0);
    { std::ofstream(folder + "/plan.veltra") << "x"; }
    EXPECT_EQ(platform::ui::NotAFileToOpen(folder + "/pipe.veltra", "pipe.veltra"),
              "pipe.veltra\nIt is a named pipe (FIFO), not a file.\nChoose a file.");
    EXPECT_EQ(platform::ui::NotAFileToOpen(folder + "/plans", "plans"),
              "plans\nIt is a folder, not a file.\nChoose a file.");
    EXPECT_EQ(platform::ui::NotAFileToOpen(folder + "/none.veltra", "none.veltra"),
              platform::ui::FileNotFoundPrompt("none.veltra"));
    EXPECT_EQ(platform::ui::NotAFileToOpen(folder + "/plan.veltra", "plan.veltra"), std::nullopt);
    platform::ui::SetFrameworkLanguage(platform::ui::FrameworkLanguage::Polish);
    EXPECT_EQ(platform::ui::NotAFileToOpen(folder + "/pipe.veltra", "pipe.veltra"),
              "pipe.veltra\nTo potok nazwany (FIFO), nie plik.\nWybierz plik.");
    platform::ui::SetFrameworkLanguage(platform::ui::FrameworkLanguage::English);
    std::filesystem::remove_all(folder);
}
