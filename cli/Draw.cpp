#include "cli/Draw.h"

#include <algorithm>

#include "cli/CliTexts.h"
#include "cli/Program.h"
#include "die/DieCommands.h"
#include "die/DieboardDlg.h"
#include "layout/LayoutCommands.h"
#include "layout/LayoutDialogs.h"
#include "platform/text/Format.h"
#include "platform/text/Strings.h"
#include "platform/ui/Dialog.h"

namespace cli {

namespace ui = platform::ui;
using platform::res::ControlKind;
using platform::text::Format;

namespace {

bool IsList(const ui::ControlState& c) {
    return c.kind == ControlKind::ComboBox || c.kind == ControlKind::ListBox;
}

bool InUse(const ui::ControlState& c) {
    return c.enabled && c.visible;
}

// The user types into a field and leaves it for another, so that its rules run.
void Type(ui::Dialog& d, int id, const std::string& text, int away) {
    d.UserFocuses(id);
    d.UserTypes(id, text);
    d.UserFocuses(away);
}

// The place of an item by its name in any case, else by its place in the list counted from 1.
int ItemOf(const ui::ControlState& c, const std::string& value) {
    for (std::size_t i = 0; i < c.items.size(); ++i)
        if (SameName(c.items[i], value)) return static_cast<int>(i);
    if (!value.empty() && value.find_first_not_of("0123456789") == std::string::npos) {
        const long place = std::strtol(value.c_str(), nullptr, 10);
        if (place >= 1 && place <= static_cast<long>(c.items.size()))
            return static_cast<int>(place - 1);
    }
    return -1;
}

std::string Joined(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& i : items) out += (out.empty() ? "" : ", ") + i;
    return out;
}

// The label a field shows beside it: the nearest text to its left on its first row (a combo's
// rectangle takes in its drop-down list).
std::string LabelOf(const ui::Dialog& d, const ui::ControlState& field) {
    const int rowBottom = field.rect.top + std::min(field.rect.Height(), 30);
    const ui::ControlState* best = nullptr;
    for (const ui::ControlState& c : d.Controls()) {
        if (c.kind != ControlKind::Static || c.text.empty() || !c.visible) continue;
        const int middle = (c.rect.top + c.rect.bottom) / 2;
        if (middle < field.rect.top || middle > rowBottom) continue;
        if (c.rect.left >= field.rect.left) continue;
        if (best == nullptr || c.rect.right > best->rect.right) best = &c;
    }
    return best ? platform::text::TrimRightWs(best->text) : std::string();
}

const char* KindOf(const ui::ControlState& c) {
    if (IsList(c)) return "list";
    if (c.kind == ControlKind::CheckBox || c.kind == ControlKind::RadioButton) return "check";
    return "number";
}

// The place of a style in the list: its whole name in any case, else the first style whose
// code (the name up to its first space) it is, as "A20.20.03.01" names "A20.20.03.01
// ReversedTuckEnd"; -1 when none.
}  // namespace

int StylePlace(const std::vector<std::string>& items, const std::string& style) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (SameName(items[i], style)) return static_cast<int>(i);
    for (std::size_t i = 0; i < items.size(); ++i)
        if (SameName(items[i].substr(0, items[i].find(' ')), style)) return static_cast<int>(i);
    return -1;
}

namespace {

// Chooses the style of the request in the dialog's list; false when the list has none.
bool ChooseStyle(ui::Dialog& d, const Catalogue& c, const std::string& style, std::string& name) {
    const ui::ControlState* list = d.Control(c.style);
    if (list == nullptr) return false;
    const int place = StylePlace(list->items, style);
    if (place < 0) return false;
    name = list->items[static_cast<std::size_t>(place)];
    d.UserSelects(c.style, place);
    return true;
}

// Sets one field as the user would: a list's item chosen, a check box clicked to the state, a
// field typed and left. A field the style does not use is noted and left; a name or choice
// the dialog does not know ends the drawing.
bool SetField(ui::Dialog& d, const Field& f, const std::string& value, int away, const CliTexts& t,
              DrawOutcome& out) {
    const ui::ControlState* s = d.Control(f.id);
    if (s == nullptr) return true;
    if (!InUse(*s)) {
        out.notes.push_back(Format(t.fieldNotUsed, f.name));
        return true;
    }
    if (IsList(*s)) {
        const int item = ItemOf(*s, value);
        if (item < 0) {
            out.usageError = Format(t.noSuchChoice, value, f.name) + Joined(s->items);
            return false;
        }
        d.UserSelects(f.id, item);
    } else if (s->kind == ControlKind::CheckBox) {
        const int want = value == "1" || SameName(value, "yes") || SameName(value, "on") ? 1 : 0;
        for (int i = 0; i < 3 && d.GetCheck(f.id) != want && !d.IsEnded(); ++i) d.UserClicks(f.id);
    } else {
        Type(d, f.id, value, away);
    }
    return true;
}

// The fields in use and what they show.
std::vector<std::pair<std::string, std::string>> Shown(const ui::Dialog& d, const Catalogue& c) {
    std::vector<std::pair<std::string, std::string>> shown;
    for (const Field& f : c.fields) {
        const ui::ControlState* s = d.Control(f.id);
        if (s == nullptr || !InUse(*s)) continue;
        std::string value = s->text;
        if (s->kind == ControlKind::CheckBox) value = std::to_string(s->check);
        if (IsList(*s) && value.empty() && s->sel >= 0 &&
            s->sel < static_cast<int>(s->items.size()))
            value = s->items[static_cast<std::size_t>(s->sel)];
        shown.emplace_back(f.name, value);
    }
    return shown;
}

// The messages shown since `from` into the refusal, one after another.
void RefuseWith(const HeadlessHost& host, std::size_t from, DrawOutcome& out) {
    for (std::size_t m = from; m < host.Messages().size(); ++m) {
        if (!out.refusal.empty()) out.refusal += "\n";
        out.refusal += host.Messages()[m].text;
        out.refusals.push_back(host.Messages()[m].text);
    }
}

// Runs a command whose dialog the script works; a dialog left open is refused with the
// messages it showed (or the fallback).
bool RunDialogCommand(Program& p, int templateId, platform::res::CommandIds command,
                      const std::function<void(ui::Dialog&)>& fill, const std::string& fallback,
                      DrawOutcome& out) {
    bool taken = false;
    const std::size_t before = p.Host().Messages().size();
    std::size_t told = before;
    p.Host().OnceDialog(templateId, [&](ui::Dialog& d) {
        fill(d);
        told = p.Host().Messages().size();
        d.UserClicks(ui::kOk);
        taken = d.IsEnded() && d.Result() == ui::kOk;
        if (!taken) {
            RefuseWith(p.Host(), told, out);
            if (!d.IsEnded()) d.UserClicks(ui::kCancel);
        }
        told = p.Host().Messages().size();
    });
    p.Command(command);
    // A command that stopped before its dialog (a folder it misses) told why.
    if (!taken && out.refusal.empty()) RefuseWith(p.Host(), before, out);
    if (!taken && out.refusal.empty()) out.refusal = fallback;
    // What the command told after its dialog (a note of the layout, a limit it met).
    if (taken)
        for (std::size_t m = told; m < p.Host().Messages().size(); ++m)
            out.notes.push_back(p.Host().Messages()[m].text);
    return taken;
}

}  // namespace

std::vector<std::string> StylesOf(Program& p, const Catalogue& c) {
    std::vector<std::string> names;
    p.Host().OnceDialog(c.templateId, [&](ui::Dialog& d) {
        if (const ui::ControlState* list = d.Control(c.style)) names = list->items;
        d.UserClicks(ui::kCancel);
    });
    p.Command(c.command);
    return names;
}

std::optional<std::vector<FieldState>> FieldsOf(Program& p, const Catalogue& c,
                                                const std::string& style) {
    std::optional<std::vector<FieldState>> fields;
    p.Host().OnceDialog(c.templateId, [&](ui::Dialog& d) {
        std::string name;
        if (ChooseStyle(d, c, style, name)) {
            fields.emplace();
            for (const Field& f : c.fields) {
                const ui::ControlState* s = d.Control(f.id);
                if (s == nullptr || !s->visible) continue;
                FieldState state;
                state.name = f.name;
                state.label = LabelOf(d, *s);
                state.kind = KindOf(*s);
                state.value = s->kind == ControlKind::CheckBox ? std::to_string(s->check) : s->text;
                if (IsList(*s)) {
                    state.choices = s->items;
                    if (state.value.empty() && s->sel >= 0 &&
                        s->sel < static_cast<int>(s->items.size()))
                        state.value = s->items[static_cast<std::size_t>(s->sel)];
                }
                state.enabled = s->enabled;
                state.maxChars = s->limit;
                fields->push_back(std::move(state));
            }
        }
        d.UserClicks(ui::kCancel);
    });
    p.Command(c.command);
    return fields;
}

DrawOutcome Draw(Program& p, const DrawRequest& r) {
    const Catalogue& c = *r.catalogue;
    const CliTexts& t = TextsFor(p.Language());
    DrawOutcome out;
    if (p.ActiveDrawing() == nullptr) {
        out.refusal = t.noDrawing;
        return out;
    }
    // Every name of the request is known before the dialog is worked.
    std::vector<std::pair<const Field*, std::string>> lists, fields;
    for (const auto& [name, value] : r.sets) {
        const Field* f = FindField(c, name);
        if (f == nullptr) {
            std::vector<std::string> names;
            for (const Field& known : c.fields) names.emplace_back(known.name);
            out.usageError = Format(t.noSuchField, name, c.name) + Joined(names);
            return out;
        }
        (f->id == c.board || f->id == c.closing ? lists : fields).emplace_back(f, value);
    }

    bool stopped = false;
    std::size_t told = 0;
    p.Host().OnceDialog(c.templateId, [&](ui::Dialog& d) {
        if (!ChooseStyle(d, c, r.style, out.style)) {
            std::vector<std::string> names;
            if (const ui::ControlState* list = d.Control(c.style)) names = list->items;
            out.usageError = Format(t.noSuchStyle, r.style, c.name) + Joined(names);
            stopped = true;
            d.UserClicks(ui::kCancel);
            return;
        }
        auto set = [&](const Field* f, const std::string& value, int away) {
            if (!stopped && !SetField(d, *f, value, away, t, out)) stopped = true;
        };
        if (r.board) {
            if (c.board == 0) {
                out.usageError = Format(t.noBoardList, c.name);
                stopped = true;
            } else {
                set(FindField(c, "board"), *r.board, c.style);
            }
        }
        if (r.thickness) set(FindField(c, "Thickness"), *r.thickness, c.style);
        for (const auto& [f, value] : lists) set(f, value, c.style);
        // The sizes, each left for the thickness as a designer moves on.
        if (r.L) set(FindField(c, "L"), *r.L, c.thickness);
        if (r.W) set(FindField(c, "W"), *r.W, c.thickness);
        if (r.H) set(FindField(c, "H"), *r.H, c.thickness);
        for (const auto& [f, value] : fields) set(f, value, c.style);
        if (stopped) {
            d.UserClicks(ui::kCancel);
            return;
        }
        out.shown = Shown(d, c);
        told = p.Host().Messages().size();
        d.UserClicks(ui::kOk);
        out.drawn = d.IsEnded() && d.Result() == ui::kOk;
        if (!out.drawn) {
            RefuseWith(p.Host(), told, out);
            if (out.refusal.empty()) out.refusal = t.notTaken;
            if (!d.IsEnded()) d.UserClicks(ui::kCancel);
        }
    });
    p.Command(c.command);
    if (!out.drawn || stopped) {
        out.drawn = false;
        return out;
    }
    // What the drawing's generation told after OK.
    for (std::size_t m = told; m < p.Host().Messages().size(); ++m)
        out.notes.push_back(p.Host().Messages()[m].text);

    if (r.layout) {
        using L = layout::CLayoutDlg;
        const auto [across, down] = *r.layout;
        const bool taken = RunDialogCommand(
            p, L::kTemplateId, layout::layoutcmd::ArrangeSamples,
            [&](ui::Dialog& d) {
                Type(d, L::kUpsAcross, std::to_string(across), L::kKind);
                Type(d, L::kUpsDown, std::to_string(down), L::kKind);
                if (r.gap) {
                    Type(d, L::kGapAcross, *r.gap, L::kKind);
                    Type(d, L::kGapDown, *r.gap, L::kKind);
                }
            },
            t.layoutNotMade, out);
        if (!taken) {
            out.drawn = false;
            return out;
        }
    }
    if (r.dieboard) {
        const bool rotary = SameName(*r.dieboard, "rotary");
        const int templateId =
            rotary ? die::CRotaryDieboardDlg::kTemplateId : die::CDieboardDlg::kTemplateId;
        const bool taken = RunDialogCommand(
            p, templateId, rotary ? die::diecmd::DrawRotaryDieboard : die::diecmd::DrawDieboard,
            [](ui::Dialog&) {}, t.dieboardNotMade, out);
        if (!taken) {
            out.drawn = false;
            return out;
        }
    }
    return out;
}

}  // namespace cli
