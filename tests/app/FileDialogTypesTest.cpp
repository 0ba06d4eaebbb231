// Every file dialog of both programs, opened in each language, names its file types in the
// program's language: Veltrano's File > Open, Save as, Import, Export (the die's files and the
// 3-D model) and New from batch, the Boxmaker export, the project card's template and its DXF,
// the symbol library's Add, the laser font's single character, the pictures, the price lists'
// backup and restore, and Corvesta's save and open.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "app/CommandNames.h"
#include "app/MainFrm.h"
#include "app/VeltranoApp.h"
#include "costing/CostingDlg.h"
#include "doc/Document.h"
#include "pallet/CorvestinoDlg.h"
#include "platform/testing/FrameDriver.h"
#include "platform/testing/ScriptedHost.h"
#include "tools/AnnotationDialogs.h"

namespace veltrano {
namespace {

namespace ui = platform::ui;
using platform::testing::DialogDriver;
using platform::testing::FrameDriver;
using Filters = std::map<std::string, std::string>;

// The filter of every file dialog of the whole program in the language, each dialog answered
// with Cancel.
Filters VeltranoFilters(int language) {
    platform::testing::ScriptedHost host;
    platform::testing::ScopedHost scope{host};
    host.SystemFake().polish = language == 1;
    apptest::TempFolder dir;
    std::filesystem::create_directories(dir.NativeFile("Database/ProjCards"));
    auto app = std::make_unique<CVeltranoApp>(std::vector<std::string>{"/Embedding"}, dir.Win());
    EXPECT_TRUE(app->InitInstance());
    FrameDriver driver(*app->Frame());
    EXPECT_TRUE(driver.Command(cmd::FileNew.For(language)));
    driver.Idle();
    auto* d = dynamic_cast<doc::CVeltranoDoc*>(app->Frame()->ActiveDocument());
    EXPECT_NE(d, nullptr);
    if (!d) return {};
    d->AddLine(1, 0, 0, 100, 0);
    d->m_strProjectName = "Box";
    d->m_strBoxmakerParams = "03700\r\n";

    Filters shown;
    const auto take = [&](const std::string& name, auto&& open) {
        const std::size_t before = host.FileRequests().size();
        open();
        const auto& asked = host.FileRequests();
        EXPECT_GT(asked.size(), before) << name << " asked for no file";
        for (std::size_t i = before; i < asked.size(); ++i)
            shown[name + (asked.size() - before > 1 ? " " + std::to_string(i - before) : "")] =
                asked[i].filter;
    };
    const auto command = [&](int id) { return [&driver, id] { driver.Command(id); }; };
    const bool en = language == 0;
    take("open", command(cmd::FileOpen.For(language)));
    take("save as", command(en ? platform::ui::FileSaveAs.en : ui::FileSaveAs.pl));
    take("import", command(cmd::FileImport.For(language)));
    take("export", command(cmd::FileExport.For(language)));
    take("3-d model", command(cmd::FileExportModel.For(language)));
    take("batch", command(cmd::FileNewFromBatch.For(language)));
    take("boxmaker", command(en ? modelcmd::BoxmakerExport.en : modelcmd::BoxmakerExport.pl));
    take("card", command(en ? cardcmd::ExportProjectCard.en : cardcmd::ExportProjectCard.pl));
    host.OnceDialog(tools::CSymbolListDlg::kTemplateId, [](DialogDriver& dlg) {
        dlg.Click(tools::CSymbolListDlg::kAdd);
        dlg.Click(ui::kCancel);
    });
    take("symbol", command(en ? toolcmd::Symbol.en : toolcmd::Symbol.pl));
    host.OnceDialog(480, [](DialogDriver& dlg) {
        dlg.SetText(1356, "65");
        dlg.PressEnter();
    });
    take("character", command(editcmd::SaveFontPattern));
    take("picture", command(toolcmd::Picture));
    take("picture in frame", command(toolcmd::PictureInFrame));
    host.OnceDialog(costing::CCostingDlg::kTemplateId, [](DialogDriver& dlg) {
        dlg.Click(costing::CCostingDlg::kBackup);
        dlg.Click(costing::CCostingDlg::kRestore);
        dlg.Click(ui::kCancel);
    });
    take("price lists",
         command(en ? costcmd::CalculateDiePrice.en : costcmd::CalculateDiePrice.pl));
    return shown;
}

Filters CorvestaFilters(int language) {
    platform::testing::ScriptedHost host;
    platform::testing::ScopedHost scope{host};
    apptest::TempFolder dir;
    corvesta::SettingsEnvironment env;
    env.programFolder = dir.Win();
    env.systemIsPolish = language == 1;
    env.showMessage = [](const std::string&, bool) {};
    corvesta::CCorvestinoDlg dlg(env);
    host.OnceDialog(corvesta::maindlg::kTemplateId, [](DialogDriver& d) {
        d.Click(corvesta::maindlg::kSave);
        d.Click(corvesta::maindlg::kOpen);
        d.PressEscape();
    });
    dlg.DoModal();
    Filters shown;
    const auto& asked = host.FileRequests();
    EXPECT_EQ(asked.size(), 2u);
    for (std::size_t i = 0; i < asked.size(); ++i)
        shown[i == 0 ? "corvesta save" : "corvesta open"] = asked[i].filter;
    return shown;
}

// Each dialog's filter in English and in Polish.
struct Expected {
    const char *name, *english, *polish;
};
constexpr Expected kExpected[] = {
    {"open", "Veltra Files (*.veltra)|*.veltra|All Files (*.*)|*.*||",
     "Pliki Veltra (*.veltra)|*.veltra|Wszystkie pliki (*.*)|*.*||"},
    {"save as", "Veltra Files (*.veltra)|*.veltra|All Files (*.*)|*.*||",
     "Pliki Veltra (*.veltra)|*.veltra|Wszystkie pliki (*.*)|*.*||"},
    {"import", "AutoCad Interchange File (*.DXF)|*.dxf|CFF2 File (*.CF2)|*.cf2||",
     "Plik AutoCad Interchange (*.DXF)|*.dxf|Plik CFF2 (*.CF2)|*.cf2||"},
    {"export",
     "AutoCad Interchange File (*.DXF)|*.dxf|CFF2 File (*.CF2)|*.cf2|HPGL File (*.HPG)|*.hpg|"
     "CNC Machine Tool Path File (*.NC)|*.nc|Scalable Vector Graphics File (*.SVG)|*.svg|"
     "PDF Die File (*.PDF)|*.pdf||",
     "Plik AutoCad Interchange (*.DXF)|*.dxf|Plik CFF2 (*.CF2)|*.cf2|Plik HPGL (*.HPG)|*.hpg|"
     "Plik CNC (Machine Tool Path) (*.NC)|*.nc|Plik Scalable Vector Graphics (*.SVG)|*.svg|"
     "Plik wykrojnika PDF (*.PDF)|*.pdf||"},
    {"3-d model", "glTF Binary File (*.GLB)|*.glb|STL File (*.STL)|*.stl||",
     "Plik binarny glTF (*.GLB)|*.glb|Plik STL (*.STL)|*.stl||"},
    {"batch", "File containing template data (*.TXT)|*.txt||",
     "Plik zawierający dane szablonu (*.TXT)|*.txt||"},
    {"boxmaker", "Boxmaker File (*.CSV)|*.csv||", "Plik Boxmaker (*.CSV)|*.csv||"},
    {"card 0", "Veltrano file (*.VELTRA)|*.veltra||", "Plik Veltrano (*.VELTRA)|*.veltra||"},
    {"card 1", "AutoCad Interchange File (*.DXF)|*.dxf||",
     "Plik AutoCad Interchange (*.DXF)|*.dxf||"},
    {"symbol", "Veltrano file (*.VELTRA)|*.veltra||", "Plik Veltrano (*.VELTRA)|*.veltra||"},
    {"character", "Character file (*.FONT)|*.font||", "Plik znaku (*.FONT)|*.font||"},
    {"picture", "Bitmap file (*.BMP;*.PNG;*.JPG;*.JPEG)|*.bmp;*.png;*.jpg;*.jpeg||",
     "Plik bitmapy (*.BMP;*.PNG;*.JPG;*.JPEG)|*.bmp;*.png;*.jpg;*.jpeg||"},
    {"picture in frame", "Bitmap file (*.BMP;*.PNG;*.JPG;*.JPEG)|*.bmp;*.png;*.jpg;*.jpeg||",
     "Plik bitmapy (*.BMP;*.PNG;*.JPG;*.JPEG)|*.bmp;*.png;*.jpg;*.jpeg||"},
    {"price lists 0", "Backup (*.dat)|*.dat||", "Kopia zapasowa (*.dat)|*.dat||"},
    {"price lists 1", "Backup (*.dat)|*.dat||", "Kopia zapasowa (*.dat)|*.dat||"},
    {"corvesta save", "Corvesta file|*.cvsta||", "Plik Corvesta|*.cvsta||"},
    {"corvesta open", "Corvesta file|*.cvsta||", "Plik Corvesta|*.cvsta||"},
};

TEST(FileDialogTypes, EveryFileTypeIsNamedInTheProgramsLanguage) {
    for (int language : {0, 1}) {
        SCOPED_TRACE(language == 0 ? "English" : "Polish");
        Filters shown = VeltranoFilters(language);
        shown.merge(CorvestaFilters(language));
        Filters want;
        for (const Expected& e : kExpected) want[e.name] = language == 0 ? e.english : e.polish;
        // Every dialog asked, and no other.
        for (const auto& [name, filter] : want) {
            const auto found = shown.find(name);
            ASSERT_NE(found, shown.end()) << name;
            EXPECT_EQ(found->second, filter) << name;
        }
        EXPECT_EQ(shown.size(), want.size());
    }
}

// A type chosen in the save dialogs with several types gives the name its extension and the
// file its format: "Veltrano1.dxf" left in the field with the PDF die chosen writes
// "Veltrano1.pdf", a PDF; the 3-D model's STL chosen over "box.glb" writes "box.stl".
TEST(FileDialogTypes, TheChosenTypeSetsTheExtensionAndTheFormat) {
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        platform::testing::ScriptedHost host;
        platform::testing::ScopedHost scope{host};
        host.SystemFake().polish = language == 1;
        apptest::TempFolder dir;
        auto app =
            std::make_unique<CVeltranoApp>(std::vector<std::string>{"/Embedding"}, dir.Win());
        ASSERT_TRUE(app->InitInstance());
        FrameDriver driver(*app->Frame());
        ASSERT_TRUE(driver.Command(cmd::FileNew.For(language)));
        auto* d = dynamic_cast<doc::CVeltranoDoc*>(app->Frame()->ActiveDocument());
        ASSERT_NE(d, nullptr);
        // A cube's net: a die that folds.
        const double c[][2] = {{100, 0},   {200, 0},   {200, 100}, {300, 100},
                               {300, 200}, {200, 200}, {200, 400}, {100, 400},
                               {100, 200}, {0, 200},   {0, 100},   {100, 100}};
        for (int i = 0; i < 12; ++i)
            d->AddLine(1, c[i][0], c[i][1], c[(i + 1) % 12][0], c[(i + 1) % 12][1]);
        for (const auto& l : std::vector<std::array<double, 4>>{{100, 100, 200, 100},
                                                                {100, 200, 200, 200},
                                                                {100, 300, 200, 300},
                                                                {100, 100, 100, 200},
                                                                {200, 100, 200, 200}})
            d->AddLine(2, l[0], l[1], l[2], l[3]);
        host.AnswerFile(dir.Win() + "Veltrano1.dxf", 6);  // "PDF Die File (*.PDF)"
        ASSERT_TRUE(driver.Command(cmd::FileExport.For(language)));
        EXPECT_FALSE(dir.Exists("Veltrano1.dxf"));
        ASSERT_TRUE(dir.Exists("Veltrano1.pdf"));
        EXPECT_EQ(dir.Read("Veltrano1.pdf").substr(0, 5), "%PDF-");
        host.AnswerFile(dir.Win() + "box.glb", 2);  // "STL File (*.STL)"
        ASSERT_TRUE(driver.Command(cmd::FileExportModel.For(language)));
        EXPECT_FALSE(dir.Exists("box.glb"));
        EXPECT_TRUE(dir.Exists("box.stl"));
        host.AnswerFile(dir.Win() + "typed.pdf", 1);  // the type left as it opened
        ASSERT_TRUE(driver.Command(cmd::FileExport.For(language)));
        EXPECT_EQ(dir.Read("typed.pdf").substr(0, 5), "%PDF-");
    }
}

}  // namespace
}  // namespace veltrano
