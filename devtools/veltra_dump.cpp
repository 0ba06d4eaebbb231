// Prints the lines and arcs of every layer of a drawing file, one record a line, so scripts
// (the GUI tests among them) can read what a drawing holds:
//     veltra_dump FILE
// prints "layer L lines N arcs M", then "line KIND X1 Y1 X2 Y2" and "arc KIND CX CY R START END"
// for each record of that layer. Exit code 1 when the file cannot be read.
#include <cstdio>
#include <exception>

#include "doc/DocEnvironment.h"
#include "doc/Document.h"
#include "platform/testing/ScriptedHost.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: veltra_dump FILE\n");
        return 2;
    }
    platform::testing::ScriptedHost host;
    platform::ui::SetCurrentHost(&host);
    doc::PlainDocEnvironment env;
    int status = 0;
    try {
        doc::CVeltranoDoc document(env);
        if (!document.OnOpenDocument(argv[1])) {
            std::fprintf(stderr, "cannot read %s\n", argv[1]);
            status = 1;
        } else {
            for (int layer = 0; layer <= 10; ++layer) {
                document.m_nCurrentLayer = layer;
                std::printf("layer %d lines %d arcs %d\n", layer, document.GetLineCount(),
                            document.GetArcCount());
                for (int i = 0; i < document.GetLineCount(); ++i) {
                    const doc::CLinia& l = *document.GetLine(i);
                    std::printf("line %d %.4f %.4f %.4f %.4f\n", l.kind, l.x1, l.y1, l.x2, l.y2);
                }
                for (int i = 0; i < document.GetArcCount(); ++i) {
                    const doc::CLuk& a = *document.GetArc(i);
                    std::printf("arc %d %.4f %.4f %.4f %.4f %.4f\n", a.kind, a.cx, a.cy, a.radius,
                                a.startAngle, a.endAngle);
                }
                for (int i = 0; i < document.GetDimensionCount(); ++i) {
                    const doc::CLinia& l = *document.GetDimension(i);
                    std::printf("dimension %d %.4f %.4f %.4f %.4f\n", l.kind, l.x1, l.y1, l.x2,
                                l.y2);
                }
                for (int i = 0; i < document.GetTextCount(); ++i) {
                    const doc::CNapis& t = *document.GetText(i);
                    std::printf("text %d %.4f %.4f %.4f %.4f %s\n", t.kind, t.x, t.y, t.angle,
                                t.height, t.text.c_str());
                }
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cannot read %s: %s\n", argv[1], e.what());
        status = 1;
    }
    platform::ui::SetCurrentHost(nullptr);
    return status;
}
