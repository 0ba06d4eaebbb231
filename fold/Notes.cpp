/*
 * Turns a folded net into findings and the findings into English or Polish sentences. The folding
 * entry point picks the angles and base, poses the panels and hands the poses to the routine that
 * collects crossings and then torn creases. That list feeds the panel lookup and the text
 * builders, which only read it. Nothing is kept between calls, so the order of the list is what
 * links the two halves: the summary line quotes its first entry.
 */
#include "fold/Notes.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "fold/Judge.h"
#include "platform/text/Format.h"

namespace fold {
namespace {

double Dist(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
}

// Millimetres as the language writes them: one decimal (two below a millimetre, where thin
// board crosses by tenths), a comma in Polish.
std::string Mm(double mm, int language) {
    // The format is chosen from the unrounded value: 0.25 gives "0.25", 1.25 gives one decimal,
    // and 0.996 still takes two and reads "1.00".
    std::string s = platform::text::Format(mm < 1 ? "%.2f" : "%.1f", mm);
    if (language == 1) std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

}  // namespace

std::vector<FoldNote> FoldNotes(const Net& net, std::span<const Pose> poses) {
    std::vector<FoldNote> notes;
    const std::size_t n = net.panels.size();
    // Fewer poses than panels gives an empty list, since panel numbers index poses below; extra
    // poses are ignored.
    if (net.problem != NetProblem::None || n == 0 || poses.size() < n) return notes;
    for (const BoardCrossing& c : BoardCrossings(net, poses, CrossingTolerance(net)))
        notes.push_back({FoldNoteKind::Crossing, c.a, c.b, -1, c.depth, c.at});
    std::vector<FoldNote> tears;
    for (std::size_t h = 0; h < net.hinges.size(); ++h) {
        const Hinge& g = net.hinges[h];
        // The negative tests must come before the casts, because -1 cast to size_t becomes a huge
        // index.
        if (g.a < 0 || g.b < 0 || g.a == g.b || static_cast<std::size_t>(g.a) >= n ||
            static_cast<std::size_t>(g.b) >= n)
            continue;
        double apart = 0;
        Vec3 at;
        // Each end of the crease is placed once by either panel's pose. The wider of the two gaps
        // counts, and its midpoint becomes the note's place.
        for (Vec2 e : {g.p, g.q}) {
            const Vec3 fromA = poses[static_cast<std::size_t>(g.a)].Apply({e.x, e.y, 0});
            const Vec3 fromB = poses[static_cast<std::size_t>(g.b)].Apply({e.x, e.y, 0});
            if (Dist(fromA, fromB) > apart)
                apart = Dist(fromA, fromB),
                at = {(fromA.x + fromB.x) / 2, (fromA.y + fromB.y) / 2, (fromA.z + fromB.z) / 2};
        }
        // The give comes off before the threshold is applied, and the note carries the reduced
        // figure. With 0.5 mm board the limit is 1 mm: ends 1.8 mm apart with a give of 0.5 are
        // noted as 1.3 mm.
        const double torn = apart - DoubledGive(net, poses, g);
        if (torn > kTearBoards * net.thickness)
            tears.push_back({FoldNoteKind::Tear, std::min(g.a, g.b), std::max(g.a, g.b),
                             static_cast<int>(h), torn, at});
    }
    // Stable, so equally wide tears stay in hinge order and the output is repeatable.
    std::stable_sort(tears.begin(), tears.end(),
                     [](const FoldNote& x, const FoldNote& y) { return x.mm > y.mm; });
    // Tears go after the crossings whatever their size, so a crossing leads the list whenever
    // there is one.
    notes.insert(notes.end(), tears.begin(), tears.end());
    return notes;
}

std::vector<FoldNote> FoldedNotes(const Net& net, std::span<const double> angles, int base) {
    if (net.problem != NetProblem::None || net.panels.empty()) return {};
    std::vector<double> a = AnglesOf(net);
    // Angles of any other length than the net's are ignored without notice, and the defaults
    // stand.
    if (angles.size() == a.size()) a.assign(angles.begin(), angles.end());
    const std::vector<Pose> poses = FoldPoses(net, a, 1, base >= 0 ? base : net.base);
    return FoldNotes(net, poses);
}

std::vector<int> NotedPanels(std::span<const FoldNote> notes) {
    std::vector<int> panels;
    for (const FoldNote& note : notes)
        for (int p : {note.a, note.b})
            if (p >= 0) panels.push_back(p);
    std::sort(panels.begin(), panels.end());
    // unique drops only neighbouring repeats, so the sort has to come first.
    panels.erase(std::unique(panels.begin(), panels.end()), panels.end());
    return panels;
}

std::string FoldNoteText(const FoldNote& note, int language) {
    const bool pl = language == 1;
    const int a = note.a + 1, b = note.b + 1;
    if (note.kind == FoldNoteKind::Crossing)
        return pl ? platform::text::Format("Panele %d i %d przechodzą jeden przez drugi o %s mm.",
                                           a, b, Mm(note.mm, language))
                  : platform::text::Format("Panels %d and %d pass into each other by %s mm.", a, b,
                                           Mm(note.mm, language));
    return pl ? platform::text::Format(
                    "Big między panelami %d i %d musi się rozerwać lub wygiąć: jego końce "
                    "rozchodzą się o %s mm.",
                    a, b, Mm(note.mm, language))
              : platform::text::Format(
                    "The crease between panels %d and %d must tear or bend: its ends part by "
                    "%s mm.",
                    a, b, Mm(note.mm, language));
}

std::string FoldNotesLine(std::span<const FoldNote> notes, int language) {
    if (notes.empty()) return {};
    const bool pl = language == 1;
    std::string line = (pl ? "Tak się nie złoży: " : "This does not fold: ") +
                       FoldNoteText(notes.front(), language);
    const int more = static_cast<int>(notes.size() - 1);
    if (more > 0 && !pl) line += platform::text::Format(" (and %d more)", more);
    if (more > 0 && pl) {
        // 1 inna uwaga, 2-4 inne uwagi (but 12-14), else innych uwag.
        const bool few = more % 10 >= 2 && more % 10 <= 4 && (more % 100 < 12 || more % 100 > 14);
        // One is tested on the count itself, not its last digit: 21 takes "innych uwag", 22 "inne
        // uwagi" and 12 "innych uwag" again.
        line += more == 1 ? std::string(" (i 1 inna uwaga)")
                          : platform::text::Format(
                                few ? " (i %d inne uwagi)" : " (i %d innych uwag)", more);
    }
    return line;
}

std::string OrderCrossingText(const OrderCrossing& c, int language) {
    // Written as a negated comparison so that a NaN depth also yields the empty text.
    if (!(c.depth > 0) || c.a < 0 || c.b < 0) return {};
    const int a = std::min(c.a, c.b) + 1, b = std::max(c.a, c.b) + 1;
    // The position is a fraction of the fold, rounded to a whole percent: 0.374 becomes 37.
    const int at = static_cast<int>(std::lround(c.at * 100));
    if (language != 1)
        return platform::text::Format(
            "On the way, panels %d and %d pass through each other by %.1f mm (at %d %%).", a, b,
            c.depth, at);
    std::string text = platform::text::Format(
        "W drodze panele %d i %d przechodzą przez siebie o %.1f mm (przy %d %%).", a, b, c.depth,
        at);
    // The decimal comma of the millimetres.
    const std::size_t dot = text.find('.');
    // The sentence also ends in a full stop, so a dot is changed only when a digit follows it. The
    // cast is needed because isdigit is undefined for negative char values, which UTF-8 bytes can
    // be.
    if (dot != std::string::npos && dot + 1 < text.size() &&
        std::isdigit(static_cast<unsigned char>(text[dot + 1])))
        text[dot] = ',';
    return text;
}

}  // namespace fold
