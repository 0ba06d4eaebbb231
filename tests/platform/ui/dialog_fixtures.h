#pragma once
#include <string>
#include <vector>

#include "platform/res/Resources.h"

// Small templates for the dialog tests.
namespace dialog_fixtures {

using platform::res::ControlKind;
namespace st = platform::res::style;

inline platform::res::ControlTemplate Ctl(ControlKind kind, int id, unsigned style = st::TabStop,
                                          std::string text = {}, int x = 0, int y = 0, int cx = 40,
                                          int cy = 12) {
    platform::res::ControlTemplate c;
    c.kind = kind;
    c.id = id;
    c.style = style;
    c.text = std::move(text);
    c.x = x;
    c.y = y;
    c.cx = cx;
    c.cy = cy;
    return c;
}

inline platform::res::DialogTemplate Tmpl(int id,
                                          std::vector<platform::res::ControlTemplate> controls,
                                          std::string caption = "Test") {
    platform::res::DialogTemplate t;
    t.id = id;
    t.caption = std::move(caption);
    t.cx = 200;
    t.cy = 120;
    t.controls = std::move(controls);
    return t;
}

inline platform::res::ControlTemplate Ok() {
    return Ctl(ControlKind::Button, 1, st::TabStop | st::DefaultButton, "OK", 140, 90, 50, 14);
}
inline platform::res::ControlTemplate Cancel() {
    return Ctl(ControlKind::Button, 2, st::TabStop, "Cancel", 140, 106, 50, 14);
}

}  // namespace dialog_fixtures
