#pragma once
// The outline sweep: every style of a catalogue drawn through its own dialog, as a user would,
// at the dialog's starting sizes, at the sizes the dialog holds after another style was drawn
// and at seeded random sizes; every drawing the dialog takes must be a sound die. The dialogs
// refuse sizes whose die is not sound: the sweep holds those refusals to a table of the styles
// whose formulas leave no sound die at some sizes, and never at the starting sizes. Its
// ordinary run draws each style at the sizes designers type every day (half to twice where
// they start), where the die check must refuse nothing.
#include <array>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "TestSupport.h"
#include "app/VeltranoApp.h"
#include "doc/DieCheck.h"
#include "doc/Document.h"
#include "platform/testing/FrameDriver.h"
#include "platform/testing/ScriptedHost.h"

namespace veltrano::sweep {

// A size to type: sizes, board and closing list places (taken modulo the list's length; -1
// leaves the list as it is) and a thickness (0: the one the dialog shows).
struct Size {
    double L, W, H;
    int board, closing;
    double thickness;
};

// One catalogue's dialog: its template, the command that opens it and its fields.
struct Catalogue {
    std::string name;    // for the summaries
    std::string prefix;  // of the drawing's model name
    int templateId, command;
    int model, L, W, H, thickness;
    int board = 0;    // the flute list, 0 when the dialog has none
    int closing = 0;  // the closing or lock type list, 0 when none
    // Where a designer starts: for a dialog that opens at 0 x 0 x 0, a size it draws (on each
    // of its boards); L 0 for a dialog whose every style opens at sizes it draws.
    Size start = {0, 0, 0, -1, -1, 0};
    // The fields past L, W and H that an advice may name ("(L2)", "(W2)", "(H2)"), 0 for none.
    std::array<int, 3> others = {0, 0, 0};
};

// How a catalogue's random sizes are drawn.
struct Ranges {
    int minSide, maxSide;       // of L, W and H in general
    int narrowW;                // a narrow W runs from minSide to this
    int lowH;                   // a low carton's H runs from minSide to this (about its glue flap)
    double minBoard, maxBoard;  // a typed thickness
};

// The sizes per style: the fallback unless VELTRANO_SWEEP_SIZES says otherwise; the seed from
// VELTRANO_SWEEP_SEED (default 0) is mixed into each style's own seed.
int SizesPerStyle(int fallback);
unsigned SweepSeed();
// Whether VELTRANO_SWEEP_HELD asks for every other style before each (the long run); else
// each style follows a few others, chosen by the seed.
bool EveryHeldPair();

// Random sizes for a style, on its own seed mixed with seed (the sweep's by default) so that a
// failure repeats alone.
std::vector<Size> RandomSizes(const std::string& style, const Ranges& ranges, int count);
std::vector<Size> RandomSizes(const std::string& style, const Ranges& ranges, int count,
                              unsigned seed);

// The four catalogues' dialogs.
const Catalogue& FefcoCatalogue();
const Catalogue& EcmaCatalogue();
const Catalogue& CorrugatedCatalogue();
const Catalogue& FoldingCatalogue();
// Corrugated cases from 10 mm to 1.2 m, narrow ones from 10 to 60 mm wide, low ones about
// their glue flap, on every flute and on boards of 1 to 8 mm typed in.
inline constexpr Ranges kCorrugatedCases = {10, 1200, 60, 60, 1.0, 8.0};
// Cartons from 5 to 400 mm, narrow ones up to 20 mm wide, low ones up to 30 mm high, on
// carton of 0.2 to 1 mm.
inline constexpr Ranges kCartons = {5, 400, 20, 30, 0.2, 1.0};

// The whole program with its factory settings and one drawing.
class Rig {
  public:
    // With a database folder, the program's folder holds the one the build made, as the
    // program's folder a user starts from does; else it holds none.
    explicit Rig(const Catalogue& catalogue, bool withDatabase = false);
    ~Rig();

    const Catalogue& catalogue;
    platform::testing::ScriptedHost host;
    platform::testing::ScopedHost scope{host};
    apptest::TempFolder dir;
    std::unique_ptr<CVeltranoApp> app;
    std::unique_ptr<platform::testing::FrameDriver> driver;
    doc::CVeltranoDoc* drawing = nullptr;

    // The style names of the dialog's list, in its order.
    std::vector<std::string> Styles();
    // Closes the drawing and opens another in a window of its own (File > New), whose dialogs
    // start afresh.
    void NewDrawing();

    struct Outcome {
        bool taken = false;
        std::string values;  // what the dialog showed at OK: sizes, board, closing
        // A refusal by the die check: what it found, and its message.
        doc::DieFaultKind refusedFor = doc::DieFaultKind::None;
        std::string refusal;
        std::string told;  // the last message shown at OK, if any
        // The values the last warning at OK carried as passing it (its fields' controls).
        std::vector<platform::ui::Passing> passing;
        double cpu = 0;  // the processor time OK took, in seconds
    };
    // The board list of the dialog with the style at that place chosen: empty when the dialog
    // has none.
    std::vector<std::string> Boards(int style);

    // Chooses the style at that place of the list, types the size if one is given (else
    // chooses the board at the place given, if any) and presses OK; a refused size is
    // cancelled.
    Outcome Draw(int style, const Size* size, int board = -1);
    // Draw, and when the die check refuses with advice ("Width (W) must be at least 63,0 mm
    // ..."), the advised value typed into that field of the same dialog and OK pressed again:
    // first the refusal, then what the advised value gave (its values, refusal, taken).
    struct Advised {
        Outcome first, second;
        std::string advice;  // the refusal's second line; empty when it advised nothing
    };
    // held: fields typed before the sizes, as sizes typed before leave them (id, text). With
    // passWarnings, a warning at OK that carries the values passing it ("Height must be smaller
    // than or equal to half the width!") has them typed and OK pressed again, up to three times,
    // before a refusal's advice is followed: a designer who types what the warning asks for, not
    // one who draws anyway.
    Advised DrawAsAdvised(int style, const Size& size,
                          const std::vector<std::pair<int, std::string>>& held = {},
                          bool passWarnings = false);
    // The sizes the dialog shows for the style at that place of the list when it is chosen,
    // and the length of its board list (1 for a dialog without one); cancelled.
    Size Shown(int style, int& boards);

    // What makes the drawing's knives no sound die, described; empty when it is one. A style
    // whose outline is of another kind on purpose (models/standard/DieCheck.cpp names them) is
    // checked as that kind.
    std::string Problem();
};

// Styles whose formulas leave no sound die at some sizes their dialog's own rules take, with
// where and why: the die check refuses those sizes. In the unit tier's run the sweep fails for an
// unlisted style the check refuses and for a listed one it never refuses (the table can only
// shrink); in any run, for a refusal at a style's starting sizes and for every unsound drawing
// taken.
using RefusedByTheDieCheck = std::map<std::string, const char*>;

// Sweeps the styles at places shard, shard + shards, ... of the list: fresh starting sizes,
// the sizes held after other styles, and random sizes. Each failing style is one failure
// naming how many of its drawings failed and the first of them. With VELTRANO_SWEEP_LIST_FAULTS
// set, each style the die check refused also prints its table line.
// A style of knownOrdinary (below) refused at its starting sizes is named without failing.
using KnownOrdinaryRefusals = std::map<std::string, const char*>;
void SweepShard(const Catalogue& catalogue, const Ranges& ranges,
                const RefusedByTheDieCheck& refused, int shard, int shards, int sizesPerStyle,
                const KnownOrdinaryRefusals& knownOrdinary = {});

// The ordinary sizes of a style: where the designer starts (the style's starting sizes, or the
// catalogue's start) on every board, then sizes with each of L, W and H from half to twice
// that (a size it starts at 0 it does not use, and keeps 0), a square base (W = L) every third
// size, every board of the list in turn (the thicknesses typed for a dialog without one), on
// the style's own seed. How many per style: VELTRANO_SWEEP_ORDINARY, else a quarter
// of SizesPerStyle's (at least 2), so that a run scaling the one scales the other.
int OrdinarySizesPerStyle(int sizesPerStyle);
std::vector<Size> OrdinarySizes(const std::string& style, const Size& start, int boards,
                                const Ranges& ranges, int count);

// Known refusals at ordinary sizes: styles whose formulas the die check still refuses at some
// sizes a designer types every day, each with the first such size. The mends of those formulas
// empty the table; until then the ordinary run names them without failing (KnownOrdinaryRefusals
// is declared above).

// Draws every style at the places shard, shard + shards, ... of the list at its ordinary sizes
// through the dialog: every one must be taken (no refusal by the die check, unless the style is
// in known) and draw a sound die. In the unit tier's run a known style never refused fails too
// (the table can only shrink). With VELTRANO_SWEEP_LIST_FAULTS set, each style refused prints
// its table line.
void SweepOrdinary(const Catalogue& catalogue, const Ranges& ranges,
                   const KnownOrdinaryRefusals& known, int shard, int shards, int sizesPerStyle);

}  // namespace veltrano::sweep
