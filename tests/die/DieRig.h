#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "die/DieCommands.h"
#include "doc/SymbolDrawings.h"
#include "tests/layout/TempFolder.h"
#include "tests/view/ViewFixture.h"

namespace dietest {

using layouttest::ReadBytes;
using layouttest::TempFolder;
using layouttest::WriteBytes;

// A symbol file of one line (kind 20) from (0, 0) to (10, 0), or an arc for `arc`.
inline void WriteSymbol(const std::string& path, bool arc = false) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    doc::SymbolDrawing s{"fixture.veltra",
                         arc ? +[](doc::CVeltranoDoc& d) { d.AddArc(20, 0, 0, 5, 0, 360); }
                             : +[](doc::CVeltranoDoc& d) { d.AddLine(20, 0, 0, 10, 0); }};
    WriteBytes(path, doc::SymbolFileBytes(s, path + ".tmp"));
}

// A view with its die commands over a database folder of its own, with the three board
// symbols as fixtures.
struct Rig : viewtest::ViewRig {
    TempFolder db;
    die::DieCommands commands{view};
    view::SymbolTables library;

    struct Frame : viewtest::FakeFrame {
        view::SymbolTables* tables = nullptr;
        view::SymbolTables* Symbols() override { return tables; }
    };

    Rig() {
        frame.settings.databaseFolder = db.Folder();
        document.m_strDatabaseFolder = db.Folder();
        WriteSymbol(db.File("Symbols/Holder_110x30.veltra"));
        WriteSymbol(db.File("Symbols/Holder_Rotary_80x80.veltra"));
        WriteSymbol(db.File("Symbols/Dieboard_text.veltra"), true);
        symbolFrame.tables = &library;
        symbolFrame.settings = frame.settings;
        view.SetFrame(&symbolFrame);
        // Layer 0: a layout layer's die box always holds y = 0.
        Layer(0);
    }
    Frame symbolFrame;

    void Rect(double x0, double y0, double x1, double y1, int kind = 1) {
        document.AddLine(kind, x0, y0, x1, y0);
        document.AddLine(kind, x1, y0, x1, y1);
        document.AddLine(kind, x1, y1, x0, y1);
        document.AddLine(kind, x0, y1, x0, y0);
    }
    int Lines() const { return document.GetLineCount(); }
    int Arcs() const { return document.GetArcCount(); }
    platform::ObjArray<doc::CUndoStep>& Undo() { return *view.UndoStack(view.m_layer); }
};

}  // namespace dietest
