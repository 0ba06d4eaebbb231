#pragma once
#include <memory>
#include <string>

#include "platform/ui/Command.h"
#include "platform/ui/Window.h"

namespace platform::ui {

class View;
class Document;
class MainFrame;

// The frame of one document window: it holds one view and is always shown maximised. Its
// caption is the document's title.
class ChildFrame : public Window, public CmdTarget {
  public:
    ChildFrame();
    ~ChildFrame() override;

    View* GetView() const { return view_.get(); }
    Document* GetDocument() const;
    MainFrame* Parent() const { return parent_; }

    std::string Caption() const override;
    bool IsMaximized() const { return true; }

    // A frame that shows its document beside the document's own window (a second view of
    // it): the host tiles it beside that window, and it closes with it.
    bool IsCompanion() const { return companion_; }
    void SetCompanion(bool companion) { companion_ = companion; }

    // The child's close box: when it is the document's last frame the document closes, with
    // the save prompt. False when the user cancelled.
    bool UserCloses();

  private:
    friend class DocManager;
    friend class MainFrame;
    std::unique_ptr<View> view_;
    MainFrame* parent_ = nullptr;
    bool companion_ = false;
};

}  // namespace platform::ui
