// A document with knife and crease lines, an arc, a single-stroke text, dimension lines, a
// picture and the grid, shown by the drawing view in a real window. The first argument is the
// number of zoom-in steps after Zoom all; the second the folder holding Fonts\laser.font.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/LaserFont.h"
#include "doc/Document.h"
#include "platform/gfx/Image.h"
#include "platform/ui/App.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/MainFrame.h"
#include "view/VeltranoView.h"
#include "wxhost/WxHost.h"

namespace {

namespace ui = platform::ui;

// Serves the view its settings and the glyphs loaded from the font file. The probe has no toolbar,
// so selections and thickness are dropped and no button counts as checked.
class ProbeFrame : public view::ViewFrame {
  public:
    view::ViewSettings settings;
    veltrano::GlyphTable glyphs;

    const view::ViewSettings& Settings() const override { return settings; }
    void SelectLayerInCombo(int) override {}
    bool IsButtonChecked(int) const override { return false; }
    void SetLineThickness(int) override {}
    int GlyphStrokeCount(int code) const override { return glyphs.StrokeCount(code); }
    const doc::CPathSegment* GetGlyphStroke(int code, int j) const override {
        return glyphs.GetGlyphStroke(code, j);
    }
    double GlyphAdvance(int code) const override {
        return glyphs.GlyphAdvance[static_cast<std::size_t>(code)];
    }
};

// The view is created by a factory without arguments, so main passes it the frame and the zoom
// steps through these globals and must fill them before the application runs.
ProbeFrame g_frame;
int g_zoomSteps = 0;

class ProbeView : public view::CVeltranoView {
  public:
    void OnInitialUpdate() override {
        // The frame comes first, because the view gets its settings and glyphs through it.
        SetFrame(&g_frame);
        OnActivateView(true, this, nullptr);
        doc::CVeltranoDoc& d = *GetDoc();
        d.m_nCurrentLayer = 0;
        d.AddLine(1, 0, 0, 200, 0);
        d.AddLine(1, 200, 0, 200, 120);
        d.AddLineWithBridges(1, 200, 120, 0, 120, 4, 2);
        d.AddLine(1, 0, 120, 0, 0);
        d.AddLine(2, 60, 0, 60, 120);
        d.AddLine(2, 140, 0, 140, 120);
        d.AddArc(1, 100, 120, 25, 0, 180);
        d.AddDimension(20, 0, -15, 200, -15);
        d.AddDimension(20, 215, 120, 215, 0);
        d.AddText(20, 70, 40, 0, 10, 1, 0, "Łódź 0201");
        d.AddText(21, 70, 20, 0, 6, 0, 0, "Arial CE");
        d.AddPicture(150, 60, 40, 30, 90, "C:\\Pictures\\logo.bmp");
        auto image = std::make_shared<platform::gfx::Image>(40, 30, 24);
        // The colours stay within a byte: red runs from 40 to 235 and green from 200 down to 55.
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x)
                image->SetPixel(x, y, platform::Rgb(40 + x * 5, 200 - y * 5, 120));
        // The bitmap is set by hand, so the first picture does not depend on a file; the second
        // picture is left without one.
        d.GetPicture(0)->bitmap = image;
        d.AddPicture(10, 130, 30, 20, 0, "C:\\Pictures\\missing.bmp");
        // The base runs once the document is filled, and the two flags are set after it so that
        // its own setup cannot replace them.
        CVeltranoView::OnInitialUpdate();
        m_showGrid = 1;
        m_showBridges = 1;
    }
    void OnDraw(platform::gfx::Canvas& canvas) override {
        // The fit waits for the first paint with a usable client size, since the initial update
        // may come before the window has one. The flag goes up before zooming, so a repaint caused
        // by the zoom does not fit again and later zooming by hand is kept.
        if (!fitted_ && GetDoc()->GetLineCount() > 0 && ClientSize().cx > 50 &&
            ClientSize().cy > 50) {
            fitted_ = true;
            OnZoomAll();
            for (int i = 0; i < g_zoomSteps; ++i) OnZoomIn();
        }
        CVeltranoView::OnDraw(canvas);
    }

  private:
    bool fitted_ = false;
};

class ProbeApp : public ui::App {
  public:
    bool InitInstance() override {
        Docs().AddTemplate(std::make_unique<ui::DocTemplate>(
            ui::DocStrings{}, nullptr, nullptr,
            [] { return std::make_unique<doc::CVeltranoDoc>(); }, nullptr,
            [] { return std::make_unique<ProbeView>(); }));
        SetMainWindow(std::make_unique<ui::MainFrame>());
        MainWindow()->SetAppTitle("View probe");
        if (!MainWindow()->Create()) return false;
        return Docs().NewDocument() != nullptr;
    }
};

}  // namespace

int main(int argc, char** argv) {
    g_zoomSteps = argc > 1 ? std::atoi(argv[1]) : 0;
    std::string fonts = argc > 2 ? argv[2] : ".";
    // The font folder is wanted with backslashes and one at its end: fonts/test becomes
    // fonts\test\. An empty argument stays empty.
    for (char& c : fonts)
        if (c == '/') c = '\\';
    if (!fonts.empty() && fonts.back() != '\\') fonts += '\\';
    g_frame.settings.backgroundColor = platform::Rgb(0, 0, 0);
    g_frame.settings.lineThickness = 2;
    const veltrano::FontReadResult font = veltrano::LoadLaserFont(fonts, g_frame.glyphs);
    std::printf("font=%d records=%d\n", font.opened ? 1 : 0, font.records);
    std::fflush(stdout);
    // Only the program name is passed on, so the toolkit does not try to interpret the probe's own
    // arguments.
    wxhost::WxHost host(1, argv);
    ui::SetCurrentHost(&host);
    int code = 1;
    {
        // The inner block destroys the application and its windows while the host is still the
        // current one.
        ProbeApp app;
        code = host.Run(app);
    }
    ui::SetCurrentHost(nullptr);
    return code;
}
