// The set-up the drawing-tool benchmarks share: a drawing of random records in a 1920 x 1080
// view with its drawing tools, driven through the scripted host.
#pragma once

#include <memory>

#include "BenchDocument.h"
#include "doc/Document.h"
#include "platform/testing/ScriptedHost.h"
#include "tools/DrawingTools.h"
#include "view/VeltranoView.h"

namespace bench {

// lineCount random lines (knife and crease in turn) and arcCount random arcs over 1000 x 600 mm,
// all selected when selected is true, in a 1920 x 1080 view at 1.8 pixels a millimetre whose
// tools the view owns.
struct ToolDrawing {
    platform::testing::ScriptedHost host;
    NoFiles env;
    doc::CVeltranoDoc document{env};
    view::CVeltranoView view;
    tools::CDrawingTools* tools = nullptr;

    ToolDrawing(int lineCount, int arcCount, bool selected) {
        platform::ui::SetCurrentHost(&host);
        Walk walk;
        for (int i = 0; i < lineCount; ++i)
            document.AddLine(1 + i % 2, walk.Next(1000), walk.Next(600), walk.Next(1000),
                             walk.Next(600));
        for (int i = 0; i < arcCount; ++i)
            document.AddArc(1, walk.Next(1000), walk.Next(600), 1 + walk.Next(20), walk.Next(180),
                            180 + walk.Next(180));
        if (selected) {
            for (int i = 0; i < lineCount; ++i) document.GetLine(i)->selected = 1;
            for (int i = 0; i < arcCount; ++i) document.GetArc(i)->selected = 1;
        }
        auto owned = std::make_unique<tools::CDrawingTools>(view);
        tools = owned.get();
        view.OwnTools(std::move(owned));
        view.AttachDocument(&document);
        view.Resize({1920, 1080});
        view.m_clientWidth = 1920;
        view.m_clientHeight = 1080;
        view.m_scale = 1.8;
        view.m_offsetX = 10;
        view.m_offsetY = 10;
    }
    ~ToolDrawing() { platform::ui::SetCurrentHost(nullptr); }
    ToolDrawing(const ToolDrawing&) = delete;
    ToolDrawing& operator=(const ToolDrawing&) = delete;
};

}  // namespace bench
