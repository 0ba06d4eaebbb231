#pragma once
#include "platform/core/Geometry.h"
#include "platform/ui/Command.h"
#include "platform/ui/Input.h"
#include "platform/ui/Window.h"

namespace platform::gfx {
class Canvas;
}

namespace platform::ui {

class Document;
class ChildFrame;

// What a print run tells a view and the view tells the run.
struct PrintInfo {
    bool preview = false;
    int minPage = 1;
    int maxPage = 1;
    int currentPage = 1;
    bool continuePrinting = true;  // cleared by a view that has no more pages
    IRect printable;               // device pixels of the page
};

// A window showing a document. The host passes the user's mouse and keys to UserMouse and
// UserKey, which run the handlers inside the command guard.
class View : public Window, public CmdTarget {
  public:
    View();
    ~View() override;

    Document* GetDocument() const { return document_; }
    ChildFrame* Frame() const { return frame_; }

    // Once, after the view and its document are ready and before it is first shown.
    virtual void OnInitialUpdate();
    // The document changed (UpdateAllViews); the default repaints. The command target's
    // OnUpdate(CmdUI&), the enabling of a command, stays callable beside it.
    using CmdTarget::OnUpdate;
    virtual void OnUpdate(View* sender, long hint);
    // On activation and deactivation of the view, and whenever the main window becomes active
    // again (activated == deactivated == this then).
    virtual void OnActivateView(bool activate, View* activated, View* deactivated);
    // Draws the contents; painting the window's surface calls it.
    virtual void OnDraw(gfx::Canvas& canvas);
    virtual void OnMouse(const MouseEvent& event);
    virtual void OnKey(const KeyEvent& event);

    // Print hooks; the print flows call them in this order.
    virtual bool OnPreparePrinting(PrintInfo& info);  // false cancels; default true
    virtual void OnBeginPrinting(gfx::Canvas& canvas, PrintInfo& info);
    virtual void OnPrint(gfx::Canvas& canvas, const IRect& printable);
    virtual void OnEndPrinting(gfx::Canvas& canvas, PrintInfo& info);

    // Input from the host.
    void UserMouse(const MouseEvent& event);
    void UserKey(const KeyEvent& event);

    // Mouse capture through the host.
    void SetCapture();
    void ReleaseCapture();
    bool HasCapture() const;

  protected:
    void OnPaint(gfx::Canvas& canvas) override;

  private:
    friend class DocManager;
    friend class Document;
    friend class ChildFrame;
    Document* document_ = nullptr;
    ChildFrame* frame_ = nullptr;
};

}  // namespace platform::ui
