#pragma once
// The 3-D window of a drawing: the net of its current layer folded, one panel left flat (the
// base), the others turned about their hinges by the slider's fraction. It stands beside the
// drawing's window as a second window of the same document and closes with it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fold/Fold.h"
#include "fold/Notes.h"
#include "fold/Order.h"
#include "platform/ui/ChildFrame.h"
#include "platform/ui/View.h"
#include "view3d/FoldAngleDlg.h"
#include "view3d/FoldScene.h"

namespace doc {
class CVeltranoDoc;
}

namespace view3d {

// What the window says instead of folding, in the language; empty when the net folds.
std::string NetProblemText(const fold::Net& net, int language);
// The line that names two boards the fold's order still passes through each other on the way
// (the order's deepest crossing), in the language; empty where nothing crosses.
std::string OrderCrossingText(const fold::FoldOrder& order, int language);

// The most lines and arcs a layer may hold for the 3-D view to fold it. A larger one (a sheet
// of a great many copies, a whole imported plan) would keep the window from answering for the
// seconds its die check and net take: the view says so instead, at once.
inline constexpr std::size_t kMostRulesFolded = 10000;
// What the view says of a layer too large to fold, in the language; empty for any other.
std::string TooLargeToFoldText(const doc::CVeltranoDoc& d, int layer, int language);

class FoldView : public platform::ui::View {
  public:
    // A full fold runs in about this long.
    static constexpr int kPlayMs = 2000;
    static constexpr int kPlayTickMs = 16;
    // How often the window looks whether the drawing changed.
    static constexpr int kWatchMs = 400;
    // The strip with the play button and the slider, at the bottom.
    static constexpr int kStripHeight = 36;

    explicit FoldView(int language);
    ~FoldView() override;

    doc::CVeltranoDoc* Drawing() const;

    // ---- what the window shows ----
    const fold::Net& Net() const { return net_; }
    int Layer() const { return layer_; }
    double Fraction() const { return fraction_; }
    int Base() const { return base_; }
    const std::vector<double>& Angles() const { return angles_; }
    const std::vector<fold::Pose>& Poses() const { return poses_; }
    // The reason shown instead of the box, empty while the net folds.
    const std::string& Problem() const { return problem_; }
    bool Playing() const { return timer_ != 0; }
    const Camera& ViewCamera() const { return camera_; }
    FoldScene& Scene() { return scene_; }
    // How many times the net was built (the slider and play only pose it again).
    int NetBuilds() const { return builds_; }
    // The order the box folds in (each step its own part of the slider), and how many times it
    // was found (once a die, base or angle change).
    const fold::FoldOrder& Order() const { return order_; }
    int OrderBuilds() const { return orders_; }
    // What the box folded whole at the window's angles and base cannot make as a hand would
    // (fold/Notes.h): its panels are shown marked, and the line above the slider names them.
    const std::vector<fold::FoldNote>& Notes() const { return notes_; }
    const std::string& NotesLine() const { return notesLine_; }
    // The line naming the boards the order still passes through each other on the way.
    const std::string& WayLine() const { return wayLine_; }

    // ---- what the user does ----
    void SetFraction(double fraction);
    // Folds from where the slider stands (from flat when it is at the end) to 100 %; again
    // stops it.
    void TogglePlay();
    void SetBase(int panel);
    // Asks the hinge's angle (the dialog); true when one was set.
    bool AskHingeAngle(int hinge);
    void SetHingeAngle(int hinge, double degrees);
    void Turn(double yawDegrees, double pitchDegrees);
    void Zoom(double factor);
    void FitToWindow();
    // The crease marked in the window (under the mouse, or stepped to with Tab), -1 for none;
    // Enter asks its angle.
    int MarkedHinge() const { return marked_; }
    void MarkHinge(int hinge);
    // Looks at the drawing again: a changed die or another current layer builds the net anew.
    void FollowDrawing();

    // Layout in client pixels.
    platform::IRect SceneRect() const;
    platform::IRect PlayButtonRect() const;
    platform::IRect SliderRect() const;  // the track the knob runs on
    platform::IPoint SliderPoint(double fraction) const;

    CFoldAngleDlg m_dlgAngle;

    void OnInitialUpdate() override;
    void OnDraw(platform::gfx::Canvas& canvas) override;
    void OnMouse(const platform::ui::MouseEvent& event) override;
    void OnKey(const platform::ui::KeyEvent& event) override;
    void OnActivateView(bool activate, View* activated, View* deactivated) override;

  protected:
    void OnSize(platform::ISize size) override;

  private:
    void BuildNet(int layer, std::uint64_t stamp);
    void Pose();
    void Keep();
    void StopPlay();
    void Repaint();
    void DrawStrip(platform::gfx::Canvas& canvas) const;
    void DrawProblem(platform::gfx::Canvas& canvas) const;
    void JudgeFold();

    int language_ = 0;
    fold::Net net_;
    int layer_ = -1;
    std::uint64_t stamp_ = 0;
    bool built_ = false;
    int builds_ = 0;
    std::string problem_;
    std::vector<fold::FoldNote> notes_;
    std::string notesLine_;
    double fraction_ = 1;
    int base_ = -1;
    std::vector<double> angles_;
    bool anglesSet_ = false;  // the user set one: the settings keep them all
    std::vector<fold::Pose> poses_;
    fold::FoldOrder order_;
    fold::HingeTree tree_;
    bool ordered_ = false;
    std::string wayLine_;
    int orders_ = 0;
    FoldScene scene_;
    Camera camera_;
    bool fitted_ = false;
    bool projected_ = false;

    int timer_ = 0;
    double playFrom_ = 0;
    int watch_ = 0;

    enum class Drag { None, Pressed, Turning, Slider };
    Drag drag_ = Drag::None;
    platform::IPoint pressed_{}, last_{};
    int marked_ = -1;
    // The base before the last click changed it (-1: that click changed none), which the
    // double click that click began gives back.
    int baseBeforeClick_ = -1;
};

// The frame of a drawing's 3-D window: a companion of the drawing's own, captioned after it.
class CFoldFrame : public platform::ui::ChildFrame {
  public:
    explicit CFoldFrame(int language) : language_(language) { SetCompanion(true); }
    std::string Caption() const override;

    // The drawing's commands stay with the drawing while this window is the active one: a
    // command neither the 3-D view nor this frame binds goes to the drawing's own view (the
    // models, the die, printing, editing, the exports ...), but for those that act on what a
    // window shows (the zoom), which the 3-D window does its own way.
    bool OnCommand(platform::res::CommandId id) override;
    bool OnUpdate(platform::ui::CmdUI& ui) override;
    bool Binds(platform::res::CommandId id) const override;
    // Whether a command is one of the window's own that is not passed on.
    static bool KeepsOwn(platform::res::CommandId id);

  private:
    platform::ui::View* Drawing() const;

    int language_;
};

}  // namespace view3d
