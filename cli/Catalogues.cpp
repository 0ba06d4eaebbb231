/*
 * Ties the names typed on a command line to the dialog controls behind them. Four builder
 * functions each fill one Catalogue with a dialog's template, its command, the ids of its main
 * controls and a table of named fields; the two sample dialogs share AddSampleFields for their
 * lettered parameters and counts. Catalogues() builds the list once, and the lookups search it
 * without regard to case, handing out pointers into that one list. FindField goes from a name to a
 * control, FieldName from a control back to its name.
 */
#include "cli/Catalogues.h"

#include "models/standard/CatalogueDialogs.h"
#include "models/standard/CorrugatedDlgIds.h"
#include "models/standard/EcmaDlg.h"
#include "models/standard/FefcoDlg.h"
#include "models/standard/ModelCommands.h"
#include "platform/text/Strings.h"

namespace cli {

namespace {

namespace fd = models::standard::fefcodlg;
namespace cd = models::standard::corrugateddlg;
using E = models::standard::CEcmaDlg;
namespace mc = models::standard::modelcmd;

// The folding sample dialog's controls (template 497).
constexpr int kFoldingModel = 1361, kFoldingL = 1362, kFoldingW = 1363, kFoldingH = 1364,
              kFoldingLock = 1367, kFoldingThickness = 1370, kFoldingFirstParam = 1371;
// Listed one by one because the ids are not consecutive: 1367, between the second and the third,
// is the lock list.
constexpr int kFoldingCounts[4] = {1365, 1366, 1368, 1369};

// The members are filled by position, so the order here must follow the struct: style, board,
// thickness, closing, then L, W and H. These are all plain ints, so two ids exchanged by mistake
// would still compile and send a value to the wrong control.
Catalogue Fefco() {
    return {"fefco",
            "FEFCO ",
            fd::kTemplateId,
            mc::Fefco,
            fd::kModel,
            fd::kFlute,
            fd::kThickness,
            fd::kClosingType,
            fd::kL,
            fd::kW,
            fd::kH,
            {{"Flute", fd::kFlute},
             {"Thickness", fd::kThickness},
             {"L", fd::kL},
             {"W", fd::kW},
             {"H", fd::kH},
             {"L2", fd::kL2},
             {"W2", fd::kW2},
             {"H2", fd::kH2},
             {"GF", fd::kGF},
             {"SC", fd::kSC},
             {"ClosingType", fd::kClosingType},
             {"DH", fd::kDH},
             {"FirstWall", fd::kFirstWall},
             {"OuterL", fd::kOuterL},
             {"OuterW", fd::kOuterW},
             {"OuterH", fd::kOuterH},
             {"SW", fd::kSW},
             {"SE", fd::kSE},
             {"TFH", fd::kTFH},
             {"DLCB", fd::kDLCB},
             {"BEA", fd::kBEA},
             {"MFA", fd::kMFA},
             {"BottomLLL", fd::kBottomLLL},
             {"BottomLLW", fd::kBottomLLW},
             {"BottomLocksL", fd::kBottomLocksL},
             {"BottomLocksW", fd::kBottomLocksW},
             {"CellsAlongL", fd::kCellsAlongL},
             {"CellsAlongW", fd::kCellsAlongW},
             {"O", fd::kO},
             {"TC", fd::kTC},
             {"LidLocksL", fd::kLidLocksL},
             {"LidLocksW", fd::kLidLocksW},
             {"LidLLL", fd::kLidLLL},
             {"LidLLW", fd::kLidLLW},
             {"LidLengthCorrection", fd::kLidLengthCorrection},
             {"LidWidthCorrection", fd::kLidWidthCorrection},
             {"LidHeightCorrection", fd::kLidHeightCorrection},
             {"SlotType", fd::kSlotType}}};
}

// The 0 in the board's place says that the dialog has no flute list. FindField then looks for a
// field actually named "board", finds none in this table and returns null.
Catalogue Ecma() {
    return {"ecma",
            "ECMA ",
            E::kTemplateId,
            mc::Ecma,
            E::kModel,
            0,
            E::kThickness,
            E::kClosingType,
            E::kL,
            E::kW,
            E::kH,
            {{"ClosingType", E::kClosingType},
             {"Thickness", E::kThickness},
             {"L", E::kL},
             {"W", E::kW},
             {"H", E::kH},
             {"L2", E::kL2},
             {"W2", E::kW2},
             {"H2", E::kH2},
             {"W1", E::kW1},
             {"GF", E::kGF},
             {"SC", E::kSC},
             {"SL", E::kSL},
             {"SLH", E::kSLH},
             {"DH", E::kDH},
             {"TFH", E::kTFH},
             {"DLCB", E::kDLCB},
             {"BEA", E::kBEA},
             {"MFA", E::kMFA},
             {"BottomLLL", E::kBottomLLL},
             {"BottomLLW", E::kBottomLLW},
             {"BottomLocksL", E::kBottomLocksL},
             {"BottomLocksW", E::kBottomLocksW},
             {"CellsAlongL", E::kCellsAlongL},
             {"CellsAlongW", E::kCellsAlongW},
             {"O", E::kO},
             {"TC", E::kTC},
             {"LidLLL", E::kLidLLL},
             {"LidLLW", E::kLidLLW},
             {"LidLocksL", E::kLidLocksL},
             {"LidLocksW", E::kLidLocksW},
             {"LidLengthCorrection", E::kLidLengthCorrection},
             {"LidWidthCorrection", E::kLidWidthCorrection},
             {"InnerFlapSlot", E::kInnerFlapSlot}}};
}

// Parameters A to O and counts A to D of a sample dialog.
void AddSampleFields(std::vector<Field>& fields, const int* params, const int* counts) {
    // H and L of the parameters are PH and PL: H and L are the sizes.
    static const char* const paramNames[15] = {"A", "B", "C", "D",  "E", "F", "G", "PH",
                                               "I", "J", "K", "PL", "M", "N", "O"};
    static const char* const countNames[4] = {"CountA", "CountB", "CountC", "CountD"};
    // Reads 15 ids from params and 4 from counts, so the arrays passed in must be at least that
    // long. The ids are copied and the names are literals, so the arrays need not outlive the
    // call.
    for (int p = 0; p < 15; ++p) fields.push_back({paramNames[p], params[p]});
    for (int c = 0; c < 4; ++c) fields.push_back({countNames[c], counts[c]});
}

Catalogue Corrugated() {
    Catalogue c = {"corrugated",
                   "FLUTE ",
                   models::standard::CCustomCorrugatedDlg::kTemplateId,
                   mc::CorrugatedSamples,
                   cd::kModel,
                   cd::kFlute,
                   cd::kThickness,
                   cd::kLock,
                   cd::kLength,
                   cd::kWidth,
                   cd::kHeight,
                   {{"Flute", cd::kFlute},
                    {"Thickness", cd::kThickness},
                    {"Lock", cd::kLock},
                    {"Length", cd::kLength},
                    {"Width", cd::kWidth},
                    {"Height", cd::kHeight}}};
    // Goes after the six fields above, which keeps the lettered parameters and the counts at the
    // end of the table.
    AddSampleFields(c.fields, cd::kParamIds.data(), cd::kCountIds.data());
    return c;
}

Catalogue Folding() {
    Catalogue c = {"folding",
                   "FOLDING ",
                   models::standard::CCustomFoldingDlg::kTemplateId,
                   mc::FoldingSamples,
                   kFoldingModel,
                   0,
                   kFoldingThickness,
                   kFoldingLock,
                   kFoldingL,
                   kFoldingW,
                   kFoldingH,
                   {{"Lock", kFoldingLock},
                    {"Thickness", kFoldingThickness},
                    {"Length", kFoldingL},
                    {"Width", kFoldingW},
                    {"Height", kFoldingH}}};
    int params[15];
    // The parameter controls are numbered without a gap, in the order of the names: A is 1371, PH
    // at index 7 is 1378, and O at index 14 is 1385.
    for (int p = 0; p < 15; ++p) params[p] = kFoldingFirstParam + p;
    AddSampleFields(c.fields, params, kFoldingCounts);
    return c;
}

}  // namespace

const std::vector<Catalogue>& Catalogues() {
    // Made at the first call and constant from then on, so the pointers that FindCatalogue and
    // FindField return stay valid while the program runs.
    static const std::vector<Catalogue> all = {Fefco(), Ecma(), Corrugated(), Folding()};
    return all;
}

bool SameName(std::string_view a, std::string_view b) {
    return platform::text::FoldCase(a) == platform::text::FoldCase(b);
}

const Catalogue* FindCatalogue(std::string_view name) {
    for (const Catalogue& c : Catalogues())
        if (SameName(c.name, name)) return &c;
    return nullptr;
}

const Field* FindField(const Catalogue& catalogue, std::string_view name) {
    // The sample catalogues' sizes answer to L, W and H too, and every board to "board".
    int id = 0;
    // The short names are turned into a control id before the table is searched. In the folding
    // catalogue "L" gives 1362, which finds the field "Length"; "closing" gives 1367 and finds
    // "Lock". These names therefore win over a field of the same name, which is why a sample
    // parameter called plain "H" could not be reached and is listed as "PH".
    if (SameName(name, "board"))
        id = catalogue.board;
    else if (SameName(name, "closing"))
        id = catalogue.closing;
    else if (SameName(name, "L"))
        id = catalogue.L;
    else if (SameName(name, "W"))
        id = catalogue.W;
    else if (SameName(name, "H"))
        id = catalogue.H;
    // An id of 0 means that no short name applied, or that the catalogue lacks that control; the
    // search then goes by the field's own name.
    for (const Field& f : catalogue.fields)
        if (id != 0 ? f.id == id : SameName(f.name, name)) return &f;
    return nullptr;
}

std::string FieldName(const Catalogue& catalogue, int id) {
    // Gives the table's own spelling whatever the user typed: control 1362 of the folding dialog
    // comes back as "Length", even if it was asked for as "l".
    for (const Field& f : catalogue.fields)
        if (f.id == id) return f.name;
    return {};
}

}  // namespace cli
