#pragma once
#include "doc/Document.h"
#include "platform/res/Resources.h"
#include "view/ViewFrame.h"

namespace view {
class CVeltranoView;
}

namespace veltrano {

class CMainFrame;

// The main frame as the drawing views and documents see it: settings, the two check bars,
// the layer selector, the line thickness and the glyphs; also the source of the active
// document. While it lives, the layer selector drives the active drawing view.
class ViewFrameAdapter : public view::ViewFrame, public doc::CVeltranoDoc::ActiveDocumentProvider {
  public:
    explicit ViewFrameAdapter(CMainFrame& frame);
    ~ViewFrameAdapter() override;
    ViewFrameAdapter(const ViewFrameAdapter&) = delete;
    ViewFrameAdapter& operator=(const ViewFrameAdapter&) = delete;

    // Gives a new view this frame and the frame's layout commands, before its first update.
    void Attach(view::CVeltranoView& view);

    const view::ViewSettings& Settings() const override;
    void SelectLayerInCombo(int layerCode) override;
    bool IsButtonChecked(int commandId) const override;
    void CheckToolbarButton(int commandId) override;
    void SetLineThickness(int pixels) override { lineThickness_ = pixels; }
    int GlyphStrokeCount(int code) const override;
    const doc::CPathSegment* GetGlyphStroke(int code, int j) const override;
    double GlyphAdvance(int code) const override;
    view::SymbolTables* Symbols() override;
    void SetGlyphAdvance(int code, double advance) override;
    view::EntityClipboard* Clipboard() override;
    void SetLastUsedFolder(const std::string& folder) override;

    doc::CVeltranoDoc* ActiveDocument() const override;

  private:
    CMainFrame& frame_;
    int lineThickness_ = 1;
    mutable view::ViewSettings settings_;
};

}  // namespace veltrano
