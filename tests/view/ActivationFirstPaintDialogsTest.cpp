/*
 * Drives a drawing view through activation, its first update, the first paint after a load or a
 * save, its two dialogs and the lookup of the active view. The tests set fields of the rig's
 * frame, view and document, call a view handler and compare what it leaves behind. For first
 * paints, flags on the document choose the work to be done and one shared log shows its order.
 * Dialog tests queue a script on the host before they call the handler, because the script plays
 * the user while the handler is still showing the dialog.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include "platform/gfx/ImageCanvas.h"
#include "platform/ui/App.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/MainFrame.h"
#include "tests/killpoints/KillPoints.h"
#include "tests/view/ViewFixture.h"

using platform::testing::DialogDriver;
using view::CLayerPropsDlg;
using view::CProjectDataDlg;
using viewtest::ViewRig;

// ---------------------------------------------------------------- activation

TEST(Activation, ToolbarsOfThePreviousLanguageSettingsAndPrices) {
    // The handler must read the buttons before it takes over the language of the settings. The
    // view still holds language 1 here, so of the two checked line buttons 32821 counts and gives
    // kind 2, and 32831 gives snap mode 2. Were the language switched first, 32820 would give kind
    // 1, as it does in the second half.
    ViewRig rig;
    rig.view.m_language = 1;                    // the toolbars still carry the Polish ids
    rig.frame.checked = {32821, 32820, 32831};  // crease (Polish), knife (English), end (Polish)
    rig.frame.settings.language = 0;
    rig.frame.settings.lineThickness = 4;
    rig.frame.settings.backgroundColor = 0x101010;
    rig.frame.settings.dimensionDecimals = 3;
    // Both prices have an exact binary value as floats, so the later comparison with a double can
    // be exact.
    rig.frame.settings.knifePrice = 12.5f;
    rig.frame.settings.paperPrice = 3.25f;
    rig.frame.settings.fefcoRoundTo1mm = true;
    rig.frame.settings.databaseFolder = "D:\\Db\\";
    rig.frame.settings.importBitmapsFolder = "D:\\Db\\Bitmaps\\";
    // Until the first activation the document has the environment's folder of bitmaps.
    EXPECT_EQ(rig.document.m_strImportBitmapsFolder, "C:\\Veltrano\\Database\\BitmapsForImport\\");
    // The two prices sit on either side of the cut-off. 1e9 gives way to the 12.5 of the settings,
    // while 999999999 still counts as the document's own price and survives although the settings
    // offer 3.25.
    rig.document.m_dKnifePrice = 1e9;
    rig.document.m_dPaperPrice = 999999999.0;
    // A leftover preview line, which activation has to drop.
    rig.view.m_previewLines.Add(std::make_unique<doc::CLinia>());
    rig.Layer(3);
    // The first argument is false, yet settings, texts and toolbar state are still taken over: the
    // expectations below hold for a view that is not being made active.
    rig.view.OnActivateView(false, nullptr, &rig.view);
    EXPECT_EQ(rig.view.m_lineKind, 2);
    EXPECT_EQ(rig.view.m_snapMode, 2);
    EXPECT_EQ(rig.frame.selectedLayers.back(), 3);
    EXPECT_EQ(rig.view.m_lineWidth, 4);
    EXPECT_EQ(rig.view.m_backgroundColour, 0x101010u);
    EXPECT_EQ(rig.view.m_dimensionDecimals, 3);
    EXPECT_EQ(rig.document.m_dKnifePrice, 12.5);
    EXPECT_EQ(rig.document.m_dPaperPrice, 999999999.0);
    EXPECT_EQ(rig.document.m_bRoundTo1mm, 1);
    EXPECT_EQ(rig.document.m_strDatabaseFolder, "D:\\Db\\");
    EXPECT_EQ(rig.document.m_strImportBitmapsFolder, "D:\\Db\\Bitmaps\\");
    EXPECT_EQ(rig.view.m_previewLines.GetSize(), 0);
    EXPECT_EQ(rig.view.m_texts[294], "1 sample - bottom");
    EXPECT_EQ(rig.view.m_fileNameLabel, "Filename:");
    EXPECT_EQ(rig.document.m_strMergeCaption, "Incorrect file or no file");

    // Now the toolbars carry English ids: the Polish crease button no longer counts.
    rig.frame.settings.language = 1;
    // The call above moved the view from language 1 to 0, so now 32820 is the button that counts.
    // The toolbars are read by language 0, and the texts and the labels of both dialogs then turn
    // Polish within the same call.
    rig.view.OnActivateView(true, &rig.view, nullptr);
    EXPECT_EQ(rig.view.m_lineKind, 1);
    EXPECT_EQ(rig.view.m_texts[3], "Błąd! Linia nie przecina wskazanego łuku.");
    EXPECT_EQ(rig.view.m_layerPropsDlg.m_labels[0], "Warstwa:");
    EXPECT_EQ(rig.view.m_projectDataDlg.m_caption, "Dane projektu");
}

// An activation reads the toolbars by the language held before it, so the 7 begins to matter one
// call later. The kind 5 is therefore set by hand between the second and the third call, and the
// third must leave it alone. There is no text set for 7, so the English one stays.
TEST(Activation, AnUnknownLanguageKeepsTheTexts) {
    ViewRig rig;
    rig.frame.settings.language = 0;
    rig.view.OnActivateView(true, &rig.view, nullptr);
    rig.frame.settings.language = 7;
    rig.frame.checked = {32819};
    rig.view.OnActivateView(true, &rig.view, nullptr);
    rig.view.m_lineKind = 5;
    rig.view.OnActivateView(true, &rig.view, nullptr);
    EXPECT_EQ(rig.view.m_lineKind, 5);  // the toolbar steps do nothing now
    EXPECT_EQ(rig.view.m_texts[0], "Incorrect action");
}

// The update has to take over the grid setting before it paints. In the reverse order m_showGrid
// would still be right at the end, and just the pixels of this first picture would show the
// mistake.
TEST(InitialUpdate, GridAndBridgesFollowTheSettings) {
    ViewRig rig;
    rig.frame.settings.showGrid = true;
    rig.view.OnInitialUpdate();
    EXPECT_EQ(rig.view.m_showGrid, 1);
    EXPECT_EQ(rig.view.m_showBridges, 0);
    // The first picture, painted by the update itself, already has the grid: an empty layer
    // shows nothing else on the background.
    const platform::gfx::Image first = rig.view.Surface().ToImage();
    // Counting whatever differs from the black background keeps the check independent of the
    // grid's colours and step.
    int grid = 0;
    for (int y = 0; y < first.Height(); ++y)
        for (int x = 0; x < first.Width(); ++x) grid += first.GetPixel(x, y) != 0x000000 ? 1 : 0;
    EXPECT_GT(grid, 0);
}

// ---------------------------------------------------------------- first paint

namespace {

// Implements both command interfaces in one object, so that model and layout calls land in a
// single log and their relative order can be compared. The number in a layout entry is that of the
// layer whose use flag asks for it: with layers 2 and 4 marked, "layout 2" and "layout 4" appear.
struct Calls : view::ModelCommands, view::LayoutCommands {
    std::vector<std::string> log;
    void RegenerateModel(view::CVeltranoView&) override { log.push_back("regenerate"); }
    void CopyModelToDialog(view::CVeltranoView&) override { log.push_back("dialog"); }
    void BuildLayoutBottom(view::CVeltranoView&) override { log.push_back("layout 2"); }
    void BuildLayoutLid(view::CVeltranoView&) override { log.push_back("layout 3"); }
    void BuildLayoutBottomLid(view::CVeltranoView&) override { log.push_back("layout 4"); }
    void BuildLayoutBottomLiner(view::CVeltranoView&) override { log.push_back("layout 8"); }
    void BuildLayoutLidLiner(view::CVeltranoView&) override { log.push_back("layout 9"); }
    void BuildLayoutBottomLidLiner(view::CVeltranoView&) override { log.push_back("layout 10"); }
    void DrawFreeLayoutSheet(view::CVeltranoView&) override { log.push_back("free sheet"); }
};

// A rig whose document has a path and whose program folder is a directory of its own, so that the
// folder file written by a paint can be read back. A test sets a flag on the document, through
// Loaded or directly, and calls OnDraw, which does the pending work.
struct FirstPaintRig : ViewRig {
    Calls calls;
    std::filesystem::path folder;
    FirstPaintRig() {
        // The process id keeps test programs that run at the same time out of each other's folder.
        // Within one process the name repeats from rig to rig, which works because the destructor
        // removes the folder with its contents.
        folder = std::filesystem::temp_directory_path() /
                 ("view_first_paint_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        // The view gets the folder in Windows form with a closing backslash, so /tmp/x becomes
        // \tmp\x\, while the tests go on using the native path.
        std::string win = folder.string() + "/";
        for (char& c : win)
            if (c == '/') c = '\\';
        view.m_programFolder = win;
        view.SetModelCommands(&calls);
        view.SetLayoutCommands(&calls);
        document.SetPathName("\\tmp\\Boxes\\box.veltra", false);
    }
    ~FirstPaintRig() { std::filesystem::remove_all(folder); }
    // Reads in binary mode so that the CR LF ending is compared exactly as written. A file that
    // does not exist gives an empty string.
    std::string SavedFolderFile() {
        std::ifstream in(folder / "SettingsPathSave.db", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Puts the document into the state the first paint looks for. The paint clears m_bLoaded, so a
    // test that wants the load steps again has to call this again.
    void Loaded(int version, std::string model) {
        document.m_nFileVersion = version;
        document.m_strModelName = std::move(model);
        document.m_bLoaded = 1;
    }
};

}  // namespace

TEST(FirstPaint, Version110RegeneratesAndRemembersTheFolder) {
    FirstPaintRig rig;
    rig.Loaded(110, "FEFCO 0201");
    platform::gfx::RecordingCanvas ignored;
    // With a load pending, OnDraw does the work and draws nothing on the canvas it was given; the
    // picture is left to the repaint.
    rig.view.OnDraw(ignored);
    EXPECT_EQ(rig.calls.log, (std::vector<std::string>{"regenerate", "dialog"}));
    // The file name is cut off and the closing backslash stays. The file adds a CR LF that the
    // document's copy of the folder does not have.
    EXPECT_EQ(rig.SavedFolderFile(), "\\tmp\\Boxes\\\r\n");
    EXPECT_EQ(rig.document.m_strSaveFolder, "\\tmp\\Boxes\\");
    EXPECT_EQ(rig.document.m_bLoaded, 0);
    EXPECT_EQ(rig.view.m_modelLoadedPaint, 0);  // cleared by the repaint
    EXPECT_TRUE(ignored.Ops().empty());
}

// At version 250 the model is not regenerated, but the layouts of the layers marked as used are
// rebuilt. Layer 5 is marked too and still adds nothing to the log, because its sheet is drawn for
// older files, as the next test shows.
TEST(FirstPaint, Version250ZoomsThenRebuildsLayouts) {
    FirstPaintRig rig;
    rig.Loaded(250, "ECMA A20.20");
    rig.document.m_nBoardKind = 1;  // stored in the file: kept
    *rig.document.LayerUsed(2) = 1;
    *rig.document.LayerUsed(4) = 1;
    *rig.document.LayerUsed(5) = 1;
    rig.view.OnDraw(rig.view.Surface());
    EXPECT_EQ(rig.calls.log, (std::vector<std::string>{"dialog", "layout 2", "layout 4"}));
    EXPECT_EQ(rig.document.m_nBoardKind, 1);
    EXPECT_FALSE(rig.frame.selectedLayers.empty());  // Zoom all ran
}

// Places the version limit of the free sheet between 220 and 230. Layer 5 stays marked from the
// first half, so a missing mark cannot explain the missing entry in the second.
TEST(FirstPaint, Version220DrawsTheFreeSheetAnd230DoesNot) {
    FirstPaintRig rig;
    rig.Loaded(220, "FEFCO 0201");
    *rig.document.LayerUsed(5) = 1;
    rig.view.OnDraw(rig.view.Surface());
    EXPECT_EQ(rig.calls.log, (std::vector<std::string>{"dialog", "free sheet"}));
    rig.Loaded(230, "x");
    rig.calls.log.clear();
    rig.view.OnDraw(rig.view.Surface());
    EXPECT_EQ(rig.calls.log, (std::vector<std::string>{"dialog"}));
}

// The window manager gives a maximised frame its final size after the first paint: a drawing
// opened (from the command line, or into an empty frame) is fitted to that size too, until the
// user works in the view or moves its viewport.
TEST(FirstPaint, AnOpenedDrawingStaysFittedUntilTheUserActs) {
    // Two different ways to end the automatic fit, each tried on a fresh rig with the same drawing
    // and the same sizes.
    const struct {
        const char* what;
        void (*act)(FirstPaintRig&);
    } acts[] = {
        {"a click",
         [](FirstPaintRig& r) {
             platform::ui::MouseEvent click;
             click.kind = platform::ui::MouseEvent::Kind::LeftDown;
             r.view.OnMouse(click);
         }},
        {"a viewport moved", [](FirstPaintRig& r) { r.Viewport(7, 1, 2); }},
    };
    for (const auto& a : acts) {
        SCOPED_TRACE(a.what);
        FirstPaintRig rig;  // 805 x 605
        rig.Loaded(250, "x");
        rig.document.AddLine(1, 0, 0, 400, 400);
        rig.view.OnDraw(rig.view.Surface());
        // Five pixels of the window's width and height stay free. The height gives (605 - 5) / 400
        // = 1.5 and the width (805 - 5) / 400 = 2, and the smaller one is used. At height 586 the
        // same rule gives 581 / 400 = 1.4525.
        EXPECT_DOUBLE_EQ(rig.view.m_scale, 1.5);
        rig.view.Resize({805, 586});  // the title bar and borders taken off
        EXPECT_DOUBLE_EQ(rig.view.m_scale, 581.0 / 400);
        EXPECT_DOUBLE_EQ(rig.view.m_offsetY, 3.0);
        a.act(rig);
        // Taken after the act, since moving the viewport changes both values itself. After the
        // click, a renewed fit would raise the scale from 1.4525 back to 1.5, so an unchanged
        // scale shows that the fitting has ended.
        const double scale = rig.view.m_scale, offsetY = rig.view.m_offsetY;
        rig.view.Resize({805, 605});
        EXPECT_EQ(rig.view.m_scale, scale);
        EXPECT_EQ(rig.view.m_offsetY, offsetY);
    }
}

// A file saved while a layout was current stores that layer; the view opens in its own layer
// 0 and fits what it shows, with that layer's dimensions, not the stored layer's: the same fit
// as Zoom all gives afterwards.
TEST(FirstPaint, AFileSavedInALayoutIsFittedToTheLayerShown) {
    FirstPaintRig rig;
    rig.Loaded(250, "x");
    rig.document.AddLine(1, 0, 0, 400, 300);
    rig.document.AddDimension(30, 0, -40, 400, -40);
    rig.document.AddDimension(30, -40, 0, -40, 300);
    rig.document.m_nCurrentLayer = 2;  // the layer the file was saved in
    // These dimensions go into layer 2 and span 3000 by 6000. A fit that counted them would need a
    // scale of about 600 / 6000 = 0.1, while the sample with its own dimensions allows up to 600 /
    // 340, about 1.76, less the room for labels. The check for more than 1.0 tells the two apart.
    for (int i = 0; i < 4; ++i) rig.document.AddDimension(30, 0, 2000.0 * i, 3000, 2000.0 * i);
    rig.view.OnDraw(rig.view.Surface());
    EXPECT_EQ(rig.view.m_layer, 0);
    EXPECT_EQ(rig.document.m_nCurrentLayer, 0);
    const double scale = rig.view.m_scale, x = rig.view.m_offsetX, y = rig.view.m_offsetY;
    EXPECT_GT(scale, 1.0);  // the sample fills the window
    // A first paint that measured before it switched to layer 0 would differ from this second fit.
    rig.view.OnZoomAll();
    EXPECT_DOUBLE_EQ(rig.view.m_scale, scale);
    EXPECT_DOUBLE_EQ(rig.view.m_offsetX, x);
    EXPECT_DOUBLE_EQ(rig.view.m_offsetY, y);
}

TEST(FirstPaint, OnlyFilesBefore210TakeTheBoardKindFromTheModelName) {
    // Below 210 an ECMA A20 name gives kind 0, a FEFCO 0201 name gives 1, and a name with neither
    // leaves the stored value. ECMA A20.20 with a stored 1 appears at 200 and at 210: it turns
    // into 0 at the first and stays 1 at the second, so 210 itself already belongs to the files
    // that keep their value.
    const struct {
        int version;
        const char* model;
        int stored, expected;
    } cases[] = {
        {200, "ECMA A20 FEFCO 0201", 0, 1},  // both match: the second test wins
        {200, "ECMA A20.20", 1, 0},         {200, "Other", 1, 1},
        {210, "ECMA A20.20", 1, 1},  // stored in the file: kept
        {250, "FEFCO 0201", 0, 0},
    };
    for (const auto& c : cases) {
        FirstPaintRig rig;
        rig.Loaded(c.version, c.model);
        rig.document.m_nBoardKind = c.stored;
        rig.view.OnDraw(rig.view.Surface());
        EXPECT_EQ(rig.document.m_nBoardKind, c.expected) << c.version << " " << c.model;
    }
}

// The plain FEFCO name of the version 110 test logs one regeneration, the QUORL_ name here two.
// The copy to the dialog comes last in both, so that it sees the finished model.
TEST(FirstPaint, QuorlModelsAreRegeneratedTwiceWhenOld) {
    FirstPaintRig rig;
    rig.Loaded(120, "QUORL_FEFCO 0201");
    rig.view.OnDraw(rig.view.Surface());
    EXPECT_EQ(rig.calls.log, (std::vector<std::string>{"regenerate", "regenerate", "dialog"}));
}

// m_bJustSaved without m_bLoaded asks the paint for the folder step alone, so no model, layout or
// dialog call may appear. The flag has to be cleared, or later paints would write the file again.
TEST(FirstPaint, AfterASaveOnlyTheFolder) {
    FirstPaintRig rig;
    rig.document.m_bJustSaved = 1;
    rig.view.OnDraw(rig.view.Surface());
    EXPECT_TRUE(rig.calls.log.empty());
    EXPECT_EQ(rig.SavedFolderFile(), "\\tmp\\Boxes\\\r\n");
    EXPECT_EQ(rig.document.m_bJustSaved, 0);
}

// The folder file is replaced whole: a kill at any moment of the write leaves the old folder
// or the new one, never an empty or cut file.
TEST(FirstPaint, TheRememberedFolderSurvivesAKillAtAnyMoment) {
    FirstPaintRig rig;
    const std::string before = "D:\\Projekty\\Stare\\\r\n", after = "\\tmp\\Boxes\\\r\n";
    // The first callback puts the old file back as the starting point. Its stream is a temporary
    // that closes at the end of the statement, so the old content is complete before the paint
    // starts to replace it.
    const int changes = veltrano::testing::ForEachKillPoint(
        [&] { std::ofstream(rig.folder / "SettingsPathSave.db", std::ios::binary) << before; },
        [&] {
            // A completed paint clears this flag; without setting it anew, a following run would
            // write nothing.
            rig.document.m_bJustSaved = 1;
            rig.view.OnDraw(rig.view.Surface());
        },
        [&](int n, bool finished) {
            const std::string now = rig.SavedFolderFile();
            EXPECT_TRUE(now == before || now == after) << "killed before change " << n;
            // The old folder passes the check above, but after an undisturbed run it would mean
            // that nothing was written.
            if (finished) {
                EXPECT_EQ(now, after);
            }
        });
    // With no change to interrupt, the checks on killed runs would prove nothing.
    EXPECT_GT(changes, 0);
}

// ---------------------------------------------------------------- dialogs

TEST(ProjectData, FillsEditsAndWritesBackOnOk) {
    ViewRig rig;
    // Activation loads the texts, and the caption checked in the script comes from them.
    rig.view.OnActivateView(true, &rig.view, nullptr);
    rig.document.SetTitle("box.v2.veltra");
    rig.document.m_strModelName = "FEFCO 0201";
    rig.document.m_dLength = 300;
    rig.document.m_nGluePoints = 0;
    // Moving the focus to the customer field is how the script ends an edit: the text is then
    // parsed and put back in its normal form, which the next line reads.
    rig.host.OnceDialog(CProjectDataDlg::kTemplateId, [](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), "Project properties");
        // The title is cut at its first dot, not just before the extension, so box.v2.veltra shows
        // as box.
        EXPECT_EQ(d.Text(CProjectDataDlg::kFileName), "box");
        EXPECT_EQ(d.Text(CProjectDataDlg::kLength), "300,00");
        EXPECT_TRUE(d.IsChecked(CProjectDataDlg::kCorrugated));
        EXPECT_TRUE(d.IsEnabled(CProjectDataDlg::kFlute));
        EXPECT_FALSE(d.IsChecked(CProjectDataDlg::kBottomGlued));
        // The last separator is the decimal mark and the earlier one is dropped, so the value is
        // 12345.6, shown with two decimals.
        d.SetText(CProjectDataDlg::kLength, "12.345,6");
        d.Focus(CProjectDataDlg::kCustomer);
        EXPECT_EQ(d.Text(CProjectDataDlg::kLength), "12345,60");
        // The sign is ignored when a thickness is read, so -3 turns into 3.
        d.SetText(CProjectDataDlg::kThickness, "-3");
        d.Focus(CProjectDataDlg::kCustomer);
        EXPECT_EQ(d.Text(CProjectDataDlg::kThickness), "3,00");
        // The check box follows the number of glue points: it starts unchecked at 0 and must be
        // checked once 4 is entered.
        d.SetText(CProjectDataDlg::kBottomGluePoints, "4");
        d.Focus(CProjectDataDlg::kCustomer);
        EXPECT_TRUE(d.IsChecked(CProjectDataDlg::kBottomGlued));
        // Choosing a flute replaces the 3,00 entered before with the flute's own thickness. Entry
        // 5 is the one the document receives as BC.
        d.Select(CProjectDataDlg::kFlute, 5);
        EXPECT_EQ(d.Text(CProjectDataDlg::kThickness), "7,00");
        // Button 1 is OK, and with it the edits go into the document.
        d.Click(1);
    });
    rig.view.OnCommand(view::cmd::ProjectData.en);
    EXPECT_DOUBLE_EQ(rig.document.m_dLength, 12345.6);
    EXPECT_EQ(rig.document.m_nGluePoints, 4);
    EXPECT_EQ(rig.document.m_strFlute, "BC");
    EXPECT_FLOAT_EQ(rig.document.m_fThickness, 7.0f);
    EXPECT_TRUE(rig.document.IsModified());
    EXPECT_EQ(rig.document.m_strModelName, "FEFCO 0201");
}

// Shows the dialog twice for one document, each time with its own script. The first types 99 and
// leaves with Escape, the second confirms without a change. The modified flag is read once at the
// end and so covers both.
TEST(ProjectData, CancelAndUnchangedOkLeaveTheDocument) {
    ViewRig rig;
    rig.document.m_strModelName = "ECMA A20.20.03.01";
    rig.document.m_dLength = 10;
    rig.host.OnceDialog(CProjectDataDlg::kTemplateId, [](DialogDriver& d) {
        // An ECMA name makes the board not corrugated, and the flute list is disabled along with
        // it.
        EXPECT_FALSE(d.IsChecked(CProjectDataDlg::kCorrugated));
        EXPECT_FALSE(d.IsEnabled(CProjectDataDlg::kFlute));
        d.SetText(CProjectDataDlg::kLength, "99");
        d.PressEscape();
    });
    rig.view.OnProjectData();
    EXPECT_EQ(rig.document.m_dLength, 10);
    rig.host.OnceDialog(CProjectDataDlg::kTemplateId, [](DialogDriver& d) { d.Click(1); });
    rig.view.OnProjectData();
    EXPECT_FALSE(rig.document.IsModified());
}

// A number beyond a double is refused: the field shows its previous value again and the
// document keeps it; a thickness beyond a float likewise.
TEST(ProjectData, NumbersBeyondRangeAreRefused) {
    ViewRig rig;
    rig.document.m_strModelName = "FEFCO 0201";
    rig.document.m_dLength = 300;
    rig.document.m_fThickness = 4.0f;
    rig.host.OnceDialog(CProjectDataDlg::kTemplateId, [](DialogDriver& d) {
        // 400 nines exceed the largest double, which is about 1.8e308.
        d.SetText(CProjectDataDlg::kLength, std::string(400, '9'));
        d.Focus(CProjectDataDlg::kCustomer);
        EXPECT_EQ(d.Text(CProjectDataDlg::kLength), "300,00");
        d.SetText(CProjectDataDlg::kThickness, std::string(400, '9'));
        d.Focus(CProjectDataDlg::kCustomer);
        EXPECT_EQ(d.Text(CProjectDataDlg::kThickness), "4,00");
        // 1e50 fits a double but not a float, which ends at about 3.4e38. A range check for
        // doubles alone would accept a value that m_fThickness cannot hold.
        d.SetText(CProjectDataDlg::kThickness, "1" + std::string(50, '0'));
        d.Focus(CProjectDataDlg::kCustomer);
        EXPECT_EQ(d.Text(CProjectDataDlg::kThickness), "4,00");
        d.Click(1);
    });
    rig.view.OnProjectData();
    EXPECT_EQ(rig.document.m_dLength, 300);
    EXPECT_EQ(rig.document.m_fThickness, 4.0f);
}

TEST(LayerProperties, SampleLayoutAndEmptyLayers) {
    ViewRig rig;
    rig.view.OnActivateView(true, &rig.view, nullptr);
    rig.document.m_strModelName = "FEFCO 0201";
    rig.document.m_strFlute = "B";
    rig.document.AddLine(1, 0, 0, 300, 0);
    rig.document.AddLine(1, 300, 0, 300, 200);
    rig.host.OnceDialog(CLayerPropsDlg::kTemplateId, [](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), "Current layer parameters");
        EXPECT_EQ(d.Text(CLayerPropsDlg::kLayer), "1 sample - bottom");
        EXPECT_EQ(d.Text(CLayerPropsDlg::kMaterial), "fala B");
        EXPECT_EQ(d.Text(CLayerPropsDlg::kUps), "1");
        // The two lines span 300 by 200 mm, which makes 60000 mm2 or 0,06 m2.
        EXPECT_EQ(d.Text(CLayerPropsDlg::kKnifeArea), "300,00x200,00mm (0,06m2)");
        EXPECT_EQ(d.Text(1331), "Layer:");
        d.Click(1);
    });
    rig.view.OnLayerProperties();

    rig.Layer(4);
    rig.document.AddLine(1, 0, 0, 10, 10);
    doc::LayoutGrid& g = *rig.document.Grid(4);
    // The main grid and the lid grid are counted apart, each as columns times rows: 3 x 2 = 6 and
    // 3 x 1 = 3, shown as 6+3.
    g.columns = 3, g.rows = 2, g.lidColumns = 3, g.lidRows = 1;
    rig.host.OnceDialog(CLayerPropsDlg::kTemplateId, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(CLayerPropsDlg::kUps), "6+3");
        EXPECT_EQ(d.Text(CLayerPropsDlg::kSheet), "-");
        EXPECT_EQ(d.Text(CLayerPropsDlg::kLeftMargin), "");
        EXPECT_EQ(d.Text(CLayerPropsDlg::kBoxType), "FEFCO 0201");
        d.Click(1);
    });
    rig.view.OnLayerProperties();

    // The working layer must be answered like an empty one, with 0 pieces and dashes for the
    // areas, not with the 1 that a sample shows.
    for (int layer : {7, 1000}) {  // empty, and the working layer
        rig.Layer(layer);
        rig.host.OnceDialog(CLayerPropsDlg::kTemplateId, [](DialogDriver& d) {
            EXPECT_EQ(d.Text(CLayerPropsDlg::kUps), "0");
            EXPECT_EQ(d.Text(CLayerPropsDlg::kKnifeArea), "-");
            EXPECT_EQ(d.Text(CLayerPropsDlg::kSampleArea), "-");
            d.Click(1);
        });
        rig.view.OnLayerProperties();
    }
    // One for the sample, one for the layout and two from the loop. A dialog that did not open
    // would leave its script, with the checks inside, unrun, and this count reveals it.
    EXPECT_EQ(rig.host.ShownDialogs().size(), 4u);
}

TEST(LayerProperties, MaterialByModelName) {
    // The Formatka name also contains FEFCO 0201, which on its own leads to a flute text such as
    // "fala B". The longer match therefore has to win. A name that fits no rule gives an empty
    // text.
    const struct {
        const char* model;
        const char* material;
    } cases[] = {{"FEFCO 0201 Formatka", "Lita 1.2mm"}, {"ECMA A20", "0,50mm"}, {"Other", ""}};
    for (const auto& c : cases) {
        ViewRig rig;
        rig.document.m_strModelName = c.model;
        std::string shown;
        rig.host.OnceDialog(CLayerPropsDlg::kTemplateId, [&](DialogDriver& d) {
            shown = d.Text(CLayerPropsDlg::kMaterial);
            d.Click(1);
        });
        rig.view.OnLayerProperties();
        EXPECT_EQ(shown, c.material) << c.model;
    }
}

// ---------------------------------------------------------------- the active view

namespace {

// Lets a document window be active without a drawing view in it.
class OtherView : public platform::ui::View {};

class GetViewApp : public platform::ui::App {
  public:
    explicit GetViewApp(bool drawingView) {
        // The view factory runs when a document is created, after this constructor has returned,
        // so it captures drawingView by value.
        Docs().AddTemplate(std::make_unique<platform::ui::DocTemplate>(
            platform::ui::DocStrings{}, nullptr, nullptr,
            [this] { return std::make_unique<doc::CVeltranoDoc>(env); }, nullptr,
            [drawingView]() -> std::unique_ptr<platform::ui::View> {
                // The two branches return pointers to different classes, which is why the lambda
                // names the base class as its return type.
                if (drawingView) return std::make_unique<view::CVeltranoView>();
                return std::make_unique<OtherView>();
            }));
        SetMainWindow(std::make_unique<platform::ui::MainFrame>());
    }
    viewtest::MemoryEnv env;
};

}  // namespace

TEST(GetView, TheActiveDrawingViewOrNull) {
    // The host is a local object, so the current-host pointer is reset before the test ends. Each
    // application lives in its own block and is gone before the next one is built.
    platform::testing::ScriptedHost host;
    platform::ui::SetCurrentHost(&host);
    EXPECT_EQ(view::CVeltranoView::GetView(), nullptr);  // no application
    {
        GetViewApp app(true);
        ASSERT_TRUE(app.MainWindow()->Create());
        EXPECT_EQ(view::CVeltranoView::GetView(), nullptr);  // no document window
        ASSERT_NE(app.Docs().NewDocument(), nullptr);
        view::CVeltranoView* v = view::CVeltranoView::GetView();
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v, app.MainWindow()->ActiveView());
    }
    {
        GetViewApp app(false);
        ASSERT_TRUE(app.MainWindow()->Create());
        ASSERT_NE(app.Docs().NewDocument(), nullptr);
        // A view is active here, so GetView has to test its class and not just whether there is
        // one.
        EXPECT_EQ(view::CVeltranoView::GetView(), nullptr);  // another kind of view
    }
    platform::ui::SetCurrentHost(nullptr);
}

TEST(ViewTexts, BothLanguagesOfMessagesAndNames) {
    // One table goes through all three loads, so the last one can show that an unknown language
    // leaves the Polish texts in place.
    view::ViewTextTable t;
    view::LoadViewTexts(t, 0);
    EXPECT_EQ(t[2], t[3]);  // the English set repeats one text
    EXPECT_EQ(t[121], "Incorrect data!");
    EXPECT_EQ(t[304], "Layout (sheet) any samples");
    EXPECT_EQ(t[179], "Form of circles  ");
    view::LoadViewTexts(t, 1);
    EXPECT_NE(t[2], t[3]);
    EXPECT_NE(t[3], t[5]);
    EXPECT_EQ(t[121], "Niewłaściwe dane!");
    EXPECT_EQ(t[139], "Za niski toper!");
    view::LoadViewTexts(t, 2);  // unknown: kept
    EXPECT_EQ(t[121], "Niewłaściwe dane!");
    // The honeycomb form name is not found by the plain circles' name.
    EXPECT_EQ(std::string(t[180]).find(t[179]), std::string::npos);
    // Slots do not follow the order of the layers: layer 5 has 304, layer 6 has 296. The working
    // layer has no name, so a caller must test for -1 before using the result as an index.
    EXPECT_EQ(view::LayerNameSlot(5), 304);
    EXPECT_EQ(view::LayerNameSlot(6), 296);
    EXPECT_EQ(view::LayerNameSlot(1000), -1);
}
