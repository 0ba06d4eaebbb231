/*
 * Checks the lookup tables behind two model dialogs, FEFCO and ECMA: which fields a style code
 * enables, its lock modes, closing kinds and captions, and its picture numbers. Whole-table tests
 * compare row codes with the dialog lists and the generators' style names, so a style added in one
 * place must be added in the others. The remaining tests pass codes to the enabling step
 * (ControlStatesFor) and the picture step (ModelPicture), which are separate calls with separate
 * results. Some captions and the closing-type list of three ECMA styles come from the picture
 * step, so both steps are needed for a dialog's full state.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "models/ecma/EcmaGenerator.h"
#include "models/fefco/FefcoGenerator.h"
#include "models/standard/EcmaEnabling.h"
#include "models/standard/FefcoEnabling.h"
#include "models/standard/FefcoModels.h"

namespace ms = models::standard;
using FC = ms::FefcoControl;
using EC = ms::EcmaControl;

namespace {

// Turns the flag array into a set of enumerators, so a test can compare the complete field set at
// once: an extra enabled field fails just as a missing one does. The cast relies on the
// enumerators numbering the array slots from 0 to kFefcoControlCount - 1.
std::set<FC> EnabledFefco(const ms::FefcoControlStates& s) {
    std::set<FC> out;
    for (int i = 0; i < ms::kFefcoControlCount; ++i)
        if (s.Enabled[i]) out.insert(static_cast<FC>(i));
    return out;
}

// ECMA counterpart of EnabledFefco; it needs the same agreement between enumerator values and
// array slots.
std::set<EC> EnabledEcma(const ms::EcmaControlStates& s) {
    std::set<EC> out;
    for (int i = 0; i < ms::kEcmaControlCount; ++i)
        if (s.Enabled[i]) out.insert(static_cast<EC>(i));
    return out;
}

// Joins the modes in the order bottom L, bottom W, lid L, lid W, so "2002" means mode 2 for the
// bottom length and the lid width and 0 for the other two. The text is unambiguous only while each
// mode is a single digit.
std::string Locks(int a, int b, int c, int d) {
    return std::to_string(a) + std::to_string(b) + std::to_string(c) + std::to_string(d);
}

// Works for any row type with a Code that can build a std::string. Table order and repeated codes
// are kept, because callers compare order against the dialog list and look for duplicates by
// comparing sizes.
template <class Rows>
std::vector<std::string> Codes(const Rows& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.emplace_back(r.Code);
    return out;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Coverage of the tables

TEST(FefcoTables, EveryListedCodeHasOneEnablingAndOnePictureRow) {
    std::vector<std::string> listed;
    for (const auto& r : ms::FefcoModelTable()) listed.emplace_back(r.Code);

    const auto enabling = Codes(ms::FefcoEnablingRows());
    EXPECT_EQ(enabling.size(), 158u);
    // The vector and the set both having 158 entries proves that no code has two enabling rows.
    EXPECT_EQ(std::set<std::string>(enabling.begin(), enabling.end()).size(), 158u);
    std::set<std::string> extra(enabling.begin(), enabling.end());
    // erase returns 1 only the first time a code is found, so this fails both for a listed code
    // without an enabling row and for a code listed twice. What is left in the set are the rows
    // the list does not show: 158 - 155 = 3.
    for (const auto& c : listed) EXPECT_EQ(extra.erase(c), 1u) << c;
    EXPECT_EQ(extra, (std::set<std::string>{"0904 v2", "0905 v2", "0906 v2"}));

    // Vectors are compared here, not sets, so the picture rows must also stand in the same order
    // as the model list.
    EXPECT_EQ(Codes(ms::FefcoPictureRows()), listed);
    std::set<int> flat, folded;
    for (const auto& r : ms::FefcoPictureRows()) flat.insert(r.Flat), folded.insert(r.Folded);
    // With 155 rows, 155 distinct numbers mean that no two styles share a flat picture. Folded
    // pictures may be shared, hence the smaller count below: 0200 and 0200 2pcs both use 322.
    EXPECT_EQ(flat.size(), 155u);
    EXPECT_EQ(folded.size(), 139u);
}

// The dialog offers only styles the catalogue draws, and has the fields of every one of them
// (the three codes the list does not show included).
TEST(FefcoTables, EveryCodeIsACatalogueStyle) {
    std::set<std::string> catalogue;
    // Drops the six-character prefix of the generator's names to get the bare code the tables use.
    // substr throws if a name is shorter than six characters.
    for (const std::string& name : models::fefco::AllStyleNames()) catalogue.insert(name.substr(6));
    EXPECT_EQ(catalogue.size(), 158u);
    const auto enabling = Codes(ms::FefcoEnablingRows());
    EXPECT_EQ(std::set<std::string>(enabling.begin(), enabling.end()), catalogue);
    for (const auto& r : ms::FefcoModelTable()) EXPECT_EQ(catalogue.count(r.Code), 1u) << r.Code;
}

// A flute change sets the slot clearance from the flute's table for the slotted boxes only.
TEST(FefcoTables, SlotClearanceFollowsTheFluteForTheSlottedBoxes) {
    const std::set<std::string> slotted = {
        "0200", "0200 2pcs", "0201", "0201 2pcs", "0202", "0202 2pcs",
        "0203", "0203 2pcs", "0204", "0204 2pcs", "0206", "0206 2pcs",
        "0209", "0209 2pcs", "0230", "0231",      "0320"};
    // Runs over the whole enabling table, so a code that wrongly follows the flute fails as well
    // as a slotted one that does not. A new slotted style has to be added to the set above.
    for (const std::string& code : Codes(ms::FefcoEnablingRows()))
        EXPECT_EQ(ms::FefcoSlotClearanceFollowsFlute(code), slotted.count(code) == 1) << code;
    // Near misses: the match is on the exact code, so a trailing blank or the catalogue prefix is
    // enough to make the answer false.
    for (const char* other : {"", "0201 ", "FEFCO 0201", "0207", "0321"})
        EXPECT_FALSE(ms::FefcoSlotClearanceFollowsFlute(other)) << other;
}

TEST(EcmaTables, EveryListedTextHasOneEnablingAndOnePictureRow) {
    const auto texts = ms::EcmaModelTexts();
    // Fatal on purpose: front() and back() below are undefined on an empty vector.
    ASSERT_EQ(texts.size(), 94u);
    std::vector<std::string> listed(texts.begin(), texts.end());
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()).size(), 94u);
    EXPECT_EQ(listed.front(), "A01.01.00.00");
    EXPECT_EQ(listed.back(), "F80.51.00.00");
    // Both tables must follow the list order exactly; a row added in the middle of one has to go
    // to the same position in the other and in the list.
    EXPECT_EQ(Codes(ms::EcmaEnablingRows()), listed);
    EXPECT_EQ(Codes(ms::EcmaPictureRows()), listed);
    std::set<int> flat, folded;
    for (const auto& r : ms::EcmaPictureRows()) flat.insert(r.Flat), folded.insert(r.Folded);
    EXPECT_EQ(flat.size(), 94u);
    // 94 styles share 74 folded pictures, while each has its own flat one.
    EXPECT_EQ(folded.size(), 74u);
}

// The ECMA dialog lists every style of the generator's chain once, in its own order (texts at
// their places, which users and the window checks go by).
TEST(EcmaTables, ListHoldsTheChainsStylesInItsOrder) {
    std::set<std::string> chain;
    for (const std::string& text : models::ecma::AllEcmaStyleTexts())
        chain.insert(text.rfind("ECMA ", 0) == 0 ? text.substr(5) : text);
    const auto texts = ms::EcmaModelTexts();
    // Set equality ignores order and repeats. Order is sampled by the places below, and repeats
    // are excluded by the count of 94 distinct texts in the test above.
    EXPECT_EQ(std::set<std::string>(texts.begin(), texts.end()), chain);
    const std::pair<std::size_t, const char*> places[] = {
        {0, "A01.01.00.00"},
        {5, "A20.20.01.01 v2 Pharmacy"},
        {53, "A60.20.00.03 TuckToBackCrashLockBase"},
        {54, "A60.20.00.03 v3 Cosmetics"},
        {71, "B11.22.00.50 FourCornerHingedLid A"},
        {80, "B61.20.00.61 SixCornerGlued"},
        {89, "E10.21.00.00 Non glued wrap"},
        {93, "F80.51.00.00"},
    };
    // Must stay fatal and ahead of the loop, which indexes up to 93.
    ASSERT_EQ(texts.size(), 94u);
    // EXPECT_STREQ compares the characters; EXPECT_EQ on two C strings would compare their
    // addresses.
    for (const auto& [at, text] : places) EXPECT_STREQ(texts[at], text) << at;
}

// Checks the raw rows rather than the states built from them, so a slip in a hand-edited mask or
// lock string is reported with its code.
TEST(EnablingTables, RowsAreWellFormed) {
    for (const auto& r : ms::FefcoEnablingRows()) {
        // A control may not be in both masks of a row, as the row would then contradict itself.
        EXPECT_EQ(r.Enable & r.Disable, 0u) << r.Code;
        // Shifting out the valid bits leaves zero unless the mask names a control beyond the last
        // enumerator.
        EXPECT_EQ(r.Enable >> ms::kFefcoControlCount, 0u) << r.Code;
        // Fatal, because the loop below reads four characters and would run past the end of a
        // shorter string. Each character is a lock mode from 0 to 2.
        ASSERT_EQ(std::string(r.LockModes).size(), 4u) << r.Code;
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(r.LockModes[i] >= '0' && r.LockModes[i] <= '2');
    }
    for (const auto& r : ms::EcmaEnablingRows()) {
        EXPECT_EQ(r.Enable & r.Disable, 0u) << r.Code;
        EXPECT_EQ(r.Enable >> ms::kEcmaControlCount, 0u) << r.Code;
        ASSERT_EQ(std::string(r.LockModes).size(), 4u) << r.Code;
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(r.LockModes[i] >= '0' && r.LockModes[i] <= '2');
    }
    // Duplicate ids collapse in a set, so a size equal to the control count proves that no two
    // controls of one dialog share an id. The two dialogs are checked apart, so an id used in both
    // would not fail here.
    std::set<int> fefcoIds, ecmaIds;
    for (int i = 0; i < ms::kFefcoControlCount; ++i) fefcoIds.insert(ms::FefcoControlId(FC(i)));
    for (int i = 0; i < ms::kEcmaControlCount; ++i) ecmaIds.insert(ms::EcmaControlId(EC(i)));
    EXPECT_EQ(fefcoIds.size(), std::size_t(ms::kFefcoControlCount));
    EXPECT_EQ(ecmaIds.size(), std::size_t(ms::kEcmaControlCount));
    // Uniqueness alone would still pass if ids were swapped between controls; these fixed numbers
    // tie four controls to their ids.
    EXPECT_EQ(ms::FefcoControlId(FC::ClosingType), 1013);
    EXPECT_EQ(ms::FefcoControlId(FC::LidHeightCorrection), 1040);
    EXPECT_EQ(ms::EcmaControlId(EC::InnerFlapSlot), 1715);
    EXPECT_EQ(ms::EcmaControlId(EC::DH), 1229);
}

// ---------------------------------------------------------------------------------------------
// FEFCO enabling step

TEST(FefcoEnabling, FieldSetsOfTellingStyles) {
    // The default set: an empty or unknown code enables just these six size fields. The 0458 case
    // below expects the same set, so getting it does not by itself mean that the code was not
    // found.
    const std::set<FC> dims{FC::L, FC::W, FC::H, FC::OuterL, FC::OuterW, FC::OuterH};
    struct Case {
        const char* code;
        std::set<FC> enabled;
    };
    const Case cases[] = {
        {"", dims},
        {"0110", {FC::L, FC::W, FC::OuterL, FC::OuterW}},
        {"0901", {FC::L, FC::W, FC::OuterL, FC::OuterW}},
        {"0902", {FC::W, FC::H, FC::OuterW, FC::OuterH}},
        {"0903", {FC::L, FC::H, FC::OuterL, FC::OuterH}},
        {"0458", dims},
        {"0904 v2", {FC::L, FC::W, FC::H, FC::OuterL, FC::OuterW, FC::OuterH, FC::GF}},
        {"0201",
         {FC::L, FC::W, FC::H, FC::OuterL, FC::OuterW, FC::OuterH, FC::FirstWall, FC::SlotType,
          FC::GF, FC::SC, FC::SW, FC::SE}},
        {"0351",
         {FC::L, FC::H, FC::OuterL, FC::OuterH, FC::GF, FC::SC, FC::H2, FC::BottomLLL,
          FC::LidLengthCorrection}},
        {"0701 bottom+lid",
         {FC::L, FC::W, FC::H, FC::OuterL, FC::OuterW, FC::OuterH, FC::GF, FC::SE, FC::O, FC::H2,
          FC::DLCB, FC::BEA, FC::MFA, FC::BottomLLL, FC::BottomLocksL, FC::LidLengthCorrection,
          FC::LidWidthCorrection}},
        // The lock fields of 0752 stay disabled here; its lock mode 2 enables them later.
        {"0752",
         {FC::L, FC::W, FC::H, FC::OuterL, FC::OuterH, FC::O, FC::L2, FC::W2, FC::CellsAlongL}},
        {"0931 v2",
         {FC::L, FC::W, FC::H, FC::OuterL, FC::OuterW, FC::L2, FC::W2, FC::TC, FC::CellsAlongL,
          FC::CellsAlongW}},
        {"0201 ", dims},  // blanks count
        {"0700 display01", dims},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EnabledFefco(ms::FefcoControlStatesFor(c.code)), c.enabled)
            << '"' << c.code << '"';
    // In these styles the inner and outer width go off together; enabling only one of them would
    // fail.
    for (const char* code : {"0350", "0351", "0717", "0723", "0903"}) {
        const auto s = ms::FefcoControlStatesFor(code);
        EXPECT_FALSE(s.IsEnabled(FC::W)) << code;
        EXPECT_FALSE(s.IsEnabled(FC::OuterW)) << code;
    }
}

TEST(FefcoEnabling, LockModesAndClosingKinds) {
    struct Case {
        const char* code;
        const char* locks;
        // kind1 is 1 where the postal lock is offered and 0 where it is not; kind2 is 2 in every
        // case here.
        int kind1, kind2;
    };
    const Case cases[] = {
        {"0201", "0000", 1, 2}, {"0210", "1010", 1, 2}, {"0210 v2", "0101", 1, 2},
        {"0330", "2002", 1, 2}, {"0418", "0220", 0, 2}, {"0469", "0220", 0, 2},
        {"0752", "2000", 1, 2}, {"0759", "0000", 0, 2}, {"0761", "0000", 0, 2},
        {"0421", "0210", 1, 2}, {"", "0000", 1, 2},
    };
    for (const Case& c : cases) {
        const auto s = ms::FefcoControlStatesFor(c.code);
        EXPECT_EQ(Locks(s.BottomLockModeL, s.BottomLockModeW, s.LidLockModeL, s.LidLockModeW),
                  c.locks)
            << c.code;
        EXPECT_EQ(s.ClosingKind1, c.kind1) << c.code;
        EXPECT_EQ(s.ClosingKind2, c.kind2) << c.code;
    }
    // The four thumb-cut-first styles are the only ones without the postal lock.
    std::set<std::string> noPostal;
    // Scans all enabling rows, including the three codes the dialog list does not show, so a new
    // style without the postal lock must be added to the expected set.
    for (const auto& r : ms::FefcoEnablingRows())
        if (ms::FefcoControlStatesFor(r.Code).ClosingKind1 == 0) noPostal.insert(r.Code);
    EXPECT_EQ(noPostal, (std::set<std::string>{"0418", "0469", "0759", "0761"}));
}

TEST(FefcoEnabling, CaptionsAndThePictureStep) {
    using Cap = ms::FefcoCaption;
    // 0201 shows the default captions. The styles after it reuse the same L2 and H2 fields for
    // another measure, which only the caption tells apart.
    const auto standard = ms::FefcoControlStatesFor("0201");
    EXPECT_EQ(standard.L2Label, Cap::TopEdgeLength);
    EXPECT_EQ(standard.W2Label, Cap::TopEdgeWidth);
    EXPECT_EQ(standard.H2Label, Cap::LidHeight);
    EXPECT_EQ(ms::FefcoControlStatesFor("0446").L2Label, Cap::CupDiameter);
    EXPECT_EQ(ms::FefcoControlStatesFor("0771").L2Label, Cap::ObliqueWall);
    for (const char* code : {"0801", "0802", "0803"})
        EXPECT_EQ(ms::FefcoControlStatesFor(code).H2Label, Cap::FrontWallHeight) << code;

    // The cup and cell captions come with the picture step, whatever the view mode.
    for (int mode : {0, 1, 5}) {
        // The enabling step still gives 0752 the default caption, while the picture step returns
        // the cup one. Modes 1 and 5 give the same result, although 5 is not a mode that has
        // pictures.
        EXPECT_EQ(ms::FefcoControlStatesFor("0752").L2Label, Cap::TopEdgeLength);
        const auto cup = ms::FefcoModelPicture("0752", mode);
        EXPECT_EQ(cup.L2Label, Cap::TopCupDiameter);
        EXPECT_EQ(cup.W2Label, Cap::BottomCupDiameter);
        for (const char* code : {"0931", "0931 v2"}) {
            const auto cells = ms::FefcoModelPicture(code, mode);
            EXPECT_EQ(cells.L2Label, Cap::OuterCellLength);
            EXPECT_EQ(cells.W2Label, Cap::OuterCellWidth);
        }
    }
    const auto plain = ms::FefcoModelPicture("0201", 0);
    // An empty optional means the picture step has no caption of its own for this style, unlike
    // 0752 and 0931, and it is distinct from returning the default caption.
    EXPECT_FALSE(plain.L2Label.has_value());
    EXPECT_FALSE(plain.W2Label.has_value());
}

// Mode 0 gives the flat picture and mode 1 the folded one; any other mode tried here, -1 included,
// gives 0. Picture 0 also stands for a code without a picture row, such as 0904 v2, which has an
// enabling row only.
TEST(FefcoPictures, NumbersByViewMode) {
    struct Case {
        const char* code;
        int mode, picture;
    };
    const Case cases[] = {
        {"0201", 0, 145},    {"0201", 1, 323},      {"0200", 0, 144},    {"0200 2pcs", 0, 413},
        {"0200", 1, 322},    {"0200 2pcs", 1, 322}, {"0703 v2", 0, 281}, {"0703 v2", 1, 321},
        {"0215 v2", 1, 321}, {"0713 v2", 1, 321},   {"0972", 1, 1096},   {"0110", 0, 1010},
        {"0201", 2, 0},      {"0201", -1, 0},       {"0904 v2", 0, 0},   {"", 0, 0},
        {"0201 ", 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ms::FefcoModelPicture(c.code, c.mode).Picture, c.picture)
            << '"' << c.code << "\" mode " << c.mode;
}

// ---------------------------------------------------------------------------------------------
// ECMA enabling step

TEST(EcmaEnabling, FieldSetsOfTellingStyles) {
    const std::set<EC> dims{EC::W, EC::H};
    struct Case {
        const char* code;
        std::set<EC> enabled;
    };
    const Case cases[] = {
        {"", dims},
        {"B40.23.00.00 OutfoldFourCornerGluedTray", dims},
        {"A20.20.01.01", dims},
        {"A20.20.01.01 ReversedTuckEnd", dims},
        {"A20.20.01.01 AeroplaneTuckEnd",
         {EC::W, EC::H, EC::ClosingType, EC::GF, EC::SC, EC::DH, EC::InnerFlapSlot, EC::TFH,
          EC::SL}},
        {"F60.91.00.00", {EC::W, EC::ClosingType, EC::GF}},
        {"F80.51.00.00", {EC::H, EC::L2}},
        // Its closing-type list comes with the picture step.
        {"A10.01.03.00", {EC::W, EC::H, EC::GF, EC::SC}},
        {"B10.02.00.00 bottom+lid",
         {EC::W, EC::H, EC::SC, EC::TFH, EC::H2, EC::TC, EC::LidLengthCorrection,
          EC::LidWidthCorrection}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EnabledEcma(ms::EcmaControlStatesFor(c.code)), c.enabled) << '"' << c.code << '"';

    // Sweeps the whole list for the rare exceptions, so a style that loses its height or width, or
    // gains the cell count, fails here even if it has no case above.
    std::set<std::string> noHeight, noWidth, cells;
    for (const char* text : ms::EcmaModelTexts()) {
        const auto s = ms::EcmaControlStatesFor(text);
        if (!s.IsEnabled(EC::H)) noHeight.insert(text);
        if (!s.IsEnabled(EC::W)) noWidth.insert(text);
        if (s.IsEnabled(EC::CellsAlongL)) cells.insert(text);
    }
    EXPECT_EQ(noHeight, (std::set<std::string>{"F60.91.00.00", "F60.92.00.00"}));
    EXPECT_EQ(noWidth, (std::set<std::string>{"C10.40.20.20 HehagonalSamePanelTuck", "C10.40.55.20",
                                              "C10.40.55.90", "C10.40.90.90", "F80.51.00.00"}));
    EXPECT_EQ(cells, (std::set<std::string>{"E10.21.00.00 Non glued wrap"}));
}

TEST(EcmaEnabling, LockModesAndClosingKinds) {
    std::set<std::string> bottomLengthLocks;
    std::set<std::string> noPostal, noThumbCut;
    for (const char* text : ms::EcmaModelTexts()) {
        const auto s = ms::EcmaControlStatesFor(text);
        if (s.BottomLockModeL == 2) bottomLengthLocks.insert(text);
        if (s.ClosingKind1 == 0) noPostal.insert(text);
        if (s.ClosingKind2 == 0) noThumbCut.insert(text);
        // Ties the two kinds together: kind1 is 0 or 1, and where it is 0, kind2 must be 2. A
        // style without the postal lock therefore keeps the thumb cut, and no style loses both.
        EXPECT_TRUE(s.ClosingKind1 == 0 ? s.ClosingKind2 == 2 : s.ClosingKind1 == 1) << text;
    }
    EXPECT_EQ(bottomLengthLocks, (std::set<std::string>{"E10.21.00.00 Non glued wrap"}));
    EXPECT_EQ(noThumbCut, (std::set<std::string>{"A55.10.01.03 SquareFlapSkilletSnapLockBase"}));
    EXPECT_EQ(noPostal,
              (std::set<std::string>{"A55.20.01.01 v3 Cosmetics", "A55.20.01.03 v3 Cosmetics",
                                     "A60.20.00.01 v3 Cosmetics", "A60.20.00.03 v3 Cosmetics",
                                     "F60.91.00.00", "F60.92.00.00"}));
    struct Case {
        const char* code;
        const char* locks;
    };
    // Together these cases put a nonzero mode in each of the four positions, which would expose
    // swapped length and width or swapped bottom and lid.
    const Case cases[] = {
        {"A20.20.04.04 AeroplaneTuckEnd v2", "0101"},
        {"A55.75.01.03", "0020"},
        {"B20.01.00.50 TurnOverEndHingedLid B", "0210"},
        {"A10.10.03.03 SquareEndLoadFlapSkillet", "1010"},
        {"B40.23.00.00 OutfoldFourCornerGluedTray", "0000"},
    };
    for (const Case& c : cases) {
        const auto s = ms::EcmaControlStatesFor(c.code);
        EXPECT_EQ(Locks(s.BottomLockModeL, s.BottomLockModeW, s.LidLockModeL, s.LidLockModeW),
                  c.locks)
            << c.code;
    }
}

TEST(EcmaEnabling, Captions) {
    using Cap = ms::EcmaCaption;
    struct Case {
        const char* code;
        Cap l2, w2, w1;
    };
    const Case cases[] = {
        {"A55.01.01.00 OpenEndSnapLockBase", Cap::TopEdgeLength, Cap::TopEdgeWidth, Cap::WallWidth},
        {"A55.20.01.01 CarrierSnapLockBase", Cap::HandleWidth, Cap::HandleHeight, Cap::WallWidth},
        {"A60.20.00.04 CarrierCrashLockBase", Cap::HandleWidth, Cap::HandleHeight, Cap::WallWidth},
        {"A55.20.01.04 DisplayOuterSnapLockBase", Cap::TopperWidth, Cap::TopperHeight,
         Cap::NotchWall},
        {"A20.21.03.03", Cap::TopEdgeLength, Cap::TopperHeight, Cap::WallWidth},
        {"E10.21.00.00 Non glued wrap", Cap::TopCupDiameter, Cap::BottomCupDiameter,
         Cap::WallWidth},
        {"F80.51.00.00", Cap::CornerRadius, Cap::TopEdgeWidth, Cap::WallWidth},
    };
    for (const Case& c : cases) {
        const auto s = ms::EcmaControlStatesFor(c.code);
        EXPECT_EQ(s.L2Label, c.l2) << c.code;
        EXPECT_EQ(s.W2Label, c.w2) << c.code;
        EXPECT_EQ(s.W1Label, c.w1) << c.code;
    }
}

TEST(EcmaPictures, NumbersAndTheClosingTypeOfThePictureStep) {
    struct Case {
        const char* code;
        int mode, picture;
    };
    const Case cases[] = {
        {"A20.20.01.01 AeroplaneTuckEnd", 0, 204},
        {"A20.20.01.01 AeroplaneTuckEnd", 1, 290},
        {"B40.23.00.00 OutfoldFourCornerGluedTray", 0, 425},
        {"B40.23.00.00 OutfoldFourCornerGluedTray", 1, 426},
        {"A20.21.01.01 v4 Stand", 1, 1135},
        {"A20.21.03.03 v4 Stand", 1, 1135},
        {"F80.51.00.00", 0, 518},
        {"A20.20.01.01", 0, 0},
        {"A20.20.01.01 AeroplaneTuckEnd", 2, 0},
        {"", 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ms::EcmaModelPicture(c.code, c.mode).Picture, c.picture)
            << '"' << c.code << "\" mode " << c.mode;

    // Collects the styles whose closing-type list is switched on by the picture step. Mode 7 has
    // no picture, yet is included because the flag does not depend on a picture being found.
    std::set<std::string> enabling;
    for (const char* text : ms::EcmaModelTexts())
        for (int mode : {0, 1, 7})
            if (ms::EcmaModelPicture(text, mode).EnableClosingType) enabling.insert(text);
    EXPECT_EQ(enabling,
              (std::set<std::string>{"A10.01.03.00", "A10.10.03.03 SquareEndLoadFlapSkillet",
                                     "A55.10.01.03 SquareFlapSkilletSnapLockBase"}));
    for (const std::string& text : enabling) {
        EXPECT_TRUE(ms::EcmaModelPicture(text, 9).EnableClosingType);
        // The enabling step leaves the closing type off for these three styles, so a caller that
        // skips the picture step, or ignores its flag, would keep the list disabled.
        EXPECT_FALSE(ms::EcmaControlStatesFor(text).IsEnabled(EC::ClosingType)) << text;
    }
}
