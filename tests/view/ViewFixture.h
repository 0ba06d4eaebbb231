/*
 * Gives the view tests a working view and document without a real window or files. ViewRig
 * connects the two to a scripted host, an environment that finds no file and a frame that notes
 * what the view tells it. Tests set the view's fields directly or through Layer and Viewport, call
 * the view, and read the results back from the view, document, frame or host.
 */
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "doc/DocEnvironment.h"
#include "doc/Document.h"
#include "platform/gfx/RecordingCanvas.h"
#include "platform/testing/ScriptedHost.h"
#include "view/VeltranoView.h"

namespace viewtest {

class MemoryEnv : public doc::DocEnvironment {
  public:
    std::string ProgramFolder() const override { return "C:\\Veltrano\\"; }
    std::string DatabaseFolder() const override { return "C:\\Veltrano\\Database\\"; }
    std::optional<std::string> ReadFile(const std::string&) const override { return std::nullopt; }
};

// Settings, checked buttons and glyphs are input the test fills in; the other fields record the
// last or, for layers, every value the view sent.
class FakeFrame : public view::ViewFrame {
  public:
    view::ViewSettings settings;
    std::vector<int> selectedLayers;
    std::set<int> checked;
    int lineThickness = 0;
    // Glyphs: per code, strokes and an advance.
    std::map<int, std::vector<doc::CPathSegment>> glyphs;
    std::map<int, double> advances;
    std::string lastUsedFolder;

    const view::ViewSettings& Settings() const override { return settings; }
    void SelectLayerInCombo(int layer) override { selectedLayers.push_back(layer); }
    bool IsButtonChecked(int id) const override { return checked.count(id) > 0; }
    void SetLineThickness(int n) override { lineThickness = n; }
    int GlyphStrokeCount(int code) const override {
        auto it = glyphs.find(code);
        return it == glyphs.end() ? 0 : static_cast<int>(it->second.size());
    }
    const doc::CPathSegment* GetGlyphStroke(int code, int j) const override {
        // An unknown code throws here, while GlyphStrokeCount answers 0 for it, so callers ask for
        // the count first and keep j below it.
        return &glyphs.at(code)[static_cast<std::size_t>(j)];
    }
    double GlyphAdvance(int code) const override {
        auto it = advances.find(code);
        return it == advances.end() ? 0.6 : it->second;
    }
    void SetLastUsedFolder(const std::string& folder) override { lastUsedFolder = folder; }
};

// A view over a document in a window of the given client size, with a scripted host.
struct ViewRig {
    // The order of the members matters: env must exist before the document that is built with it,
    // and the view, declared last, is destroyed before the document, frame and host.
    platform::testing::ScriptedHost host;
    MemoryEnv env;
    doc::CVeltranoDoc document{env};
    FakeFrame frame;
    view::CVeltranoView view;

    explicit ViewRig(int width = 805, int height = 605) {
        platform::ui::SetCurrentHost(&host);
        view.AttachDocument(&document);
        view.SetFrame(&frame);
        view.Resize({width, height});
        view.m_clientWidth = width;
        view.m_clientHeight = height;
        view.m_backgroundColour = 0x000000;
    }
    // Without this the global host pointer would outlive the rig's host and reach into the next
    // test.
    ~ViewRig() { platform::ui::SetCurrentHost(nullptr); }

    // The layer shown and the document's current layer.
    void Layer(int layer) {
        // View and document each hold a current layer; setting one alone would leave them
        // disagreeing.
        view.m_layer = layer;
        document.m_nCurrentLayer = layer;
    }
    void Viewport(double scale, double ox = 0, double oy = 0) {
        view.m_scale = scale;
        view.m_offsetX = ox;
        view.m_offsetY = oy;
    }
};

inline std::vector<platform::gfx::RecordedOp> Lines(const platform::gfx::RecordingCanvas& c) {
    return c.OpsOf(platform::gfx::OpType::LineTo);
}

}  // namespace viewtest
