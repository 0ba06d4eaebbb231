#pragma once
// What a user set in a drawing's 3-D window, kept while the drawing is open and no part of its
// file: the 3-D view writes it, the model export and the folded-box picture read it.
#include <cstdint>
#include <span>
#include <vector>

namespace doc {
class CVeltranoDoc;
}

namespace fold {

struct Net;

// A fold angle the user set, kept by the hinge's line on its layer (either way round): it
// holds through every edit that leaves that crease, whatever else the edit did to the net.
struct CreaseAngle {
    int layer = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double angle = 0;  // the pose angle (as FoldPoses takes it)
};

struct FoldSettings {
    int layer = 0;               // the layer folded
    double fraction = 1.0;       // the slider: 0 flat, 1 folded
    int base = -1;               // the panel left flat; -1 the net's (the largest)
    std::vector<double> angles;  // one a hinge, degrees; empty: the net's defaults
    std::uint64_t dieStamp = 0;  // the drawing these angles were set on (see DieStamp)
    // Every angle the user set other than its hinge's default, by crease: a deleted crease's
    // stays for an undo to bring it back.
    std::vector<CreaseAngle> creaseAngles;
};

// Keeps the angles of a net's hinges by their creases: an angle other than its hinge's
// default is kept (replacing what its crease had), a default one forgets its crease's.
void KeepCreaseAngles(FoldSettings& s, int layer, const Net& net, std::span<const double> angles);
// The angles of a net's hinges: each the one kept for its crease, else its default; any tells
// whether one was kept.
std::vector<double> KeptAngles(const FoldSettings& s, int layer, const Net& net,
                               bool* any = nullptr);

// The settings of a document's 3-D window, or null when none was opened. Kept by address: the
// window forgets them when its document closes (Forget).
const FoldSettings* SettingsOf(const doc::CVeltranoDoc& d);
FoldSettings& KeepSettings(const doc::CVeltranoDoc& d);
void Forget(const doc::CVeltranoDoc& d);

// A fingerprint of a layer's die rules (every line's and arc's kind and place) and the board's
// thickness: when it changes, so may the panels, hinges and angles, and the angles a user set
// no longer apply.
std::uint64_t DieStamp(const doc::CVeltranoDoc& d, int layerCode);

// The board's two faces, as the 3-D view paints them and the model files colour them (RGB).
inline constexpr std::uint32_t kOutsideColour = 0xC8A67A;  // the printed outside: kraft liner
inline constexpr std::uint32_t kInsideColour = 0xEDE3CF;   // the inside: a lighter test liner
inline constexpr std::uint32_t kEdgeColour = 0x8C6E4A;     // the cut edge

}  // namespace fold
