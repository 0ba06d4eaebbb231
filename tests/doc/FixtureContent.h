#pragma once
#include "FixtureBuilder.h"

namespace doctest {

// Records for every list a version may hold, with a refused record in the middle of three
// lists, so a reader that falls out of step shows it in every later field.
inline FixtureSpec RichFixture() {
    FixtureSpec s;
    s.layers[0].lines = {{1, 0, 0, 10, 0, 2.0, 3}, {1, 5, 5, 5, 5}, {2, 0, 0, 0, 10}};
    s.layers[0].dims = {{3, 0, -5, 10, -5}};
    s.layers[0].arcs = {{1, 5, 5, 2, 0, 90, 1.5, 2}};
    s.layers[1].lines = {{1, 0, 0, 20, 0}};
    s.layers[6].lines = {{1, 5, 5, 5, 5}, {1, 0, 0, 30, 0}};
    s.layers[6].dims = {{3, 0, 1, 30, 1}};
    s.layers[6].arcs = {{1, 0, 0, 4, 0, 180}};
    for (int l : {2, 3, 4, 8, 9, 10, 5}) s.layers[l].lines = {{1, 0, 0, 40.0 + l, 0}};
    FxBlock b0{0, 10, 0, 10, {}, {}};
    b0.geo.lines = {{1, 0, 0, 5, 5}};
    b0.geo.arcs = {{1, 0, 0, 3, 0, 180}};
    b0.texts = {{20, 0, 0, 0, 2, 0, 9, "B"}};
    s.blocks = {b0, FxBlock{-2, -1, -2, -1, {}, {}}};
    s.placements = {{0, 10, 20, 90}, {1, 30, 40, 0}, {7, 1, 1, 0}};
    s.texts[0] = {{20, 1, 2, 90, 3.5, 1, 9, ""}, {20, 1, 2, 90, 3.5, 1, 9, "Hello $ProjName$"}};
    s.texts[6] = {{21, 0, 0, 0, 2, 0, 9, "L6"}};
    s.areas0 = {{10, 1, 1, 5, 5}};
    s.areas1 = {{20, 2, 2, 4, 4}};
    s.pictures[0] = {{1, 2, 30, 40, 90, "IMPORTEDPICTURESPATHlogo.bmp"}};
    s.pictures[7] = {{0, 0, 1, 1, 0, "IMPORTEDPICTURESPATH\\IMPORTEDPICTURESPATHy.bmp"},
                     {0, 0, 1, 1, 0, "importedpicturespathz.bmp"}};
    return s;
}

}  // namespace doctest
