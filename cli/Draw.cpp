#include "cli/Draw.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <set>

#include "app/MainFrm.h"
#include "cli/CliTexts.h"
#include "cli/Program.h"
#include "die/DieCommands.h"
#include "die/DieboardDlg.h"
#include "die/DrawingDieCheck.h"
#include "doc/Document.h"
#include "layout/LayoutCommands.h"
#include "layout/LayoutDialogs.h"
#include "models/standard/CatalogueDialogs.h"
#include "models/standard/DieCheck.h"
#include "models/standard/EcmaDlg.h"
#include "models/standard/FefcoDlg.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "platform/ui/Dialog.h"
#include "view/VeltranoView.h"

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

// The user types into a field and leaves it for another, so that its rules run. What the
// field held once typed, before it was left (its keystroke filter and length have run).
std::string Type(ui::Dialog& d, int id, const std::string& text, int away) {
    d.UserFocuses(id);
    d.UserTypes(id, text);
    const ui::ControlState* c = d.Control(id);
    std::string held = c ? c->text : text;
    d.UserFocuses(away);
    return held;
}

std::string Decimal(std::string text) {
    for (char& c : text)
        if (c == ',') c = '.';
    return text;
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

}  // namespace

std::array<std::string, 11> LayerNamesOf(const view::CVeltranoView& v) {
    std::array<std::string, 11> names;
    for (int code = 0; code < static_cast<int>(names.size()); ++code) {
        const int slot = view::LayerNameSlot(code);
        names[static_cast<std::size_t>(code)] =
            slot >= 0 ? v.Texts()[static_cast<std::size_t>(slot)] : std::to_string(code);
    }
    return names;
}

std::optional<double> NumberIn(std::string text) {
    for (char& c : text)
        if (c == ',') c = '.';
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return std::nullopt;
    return v;
}

bool IsPlainDecimal(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    bool digit = false, mark = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if ((c == '.' || c == ',') && !mark) {
            mark = true;
        } else {
            return false;
        }
    }
    return digit;
}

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

// The number fields typed, for what the dialog made of them at OK.
struct Typed {
    const Field* field;
    std::string option, value;
};

// Sets one field as the user would: a list's item chosen, a check box clicked to the state, a
// field typed and left. A field the style does not use is noted and left; a name or choice
// the dialog does not know, or a value that is no plain number or that the field would read
// otherwise, ends the drawing (option: what gave it, for the usage error).

bool SetField(ui::Dialog& d, const Field& f, const std::string& value, int away, const CliTexts& t,
              const std::string& option, std::vector<Typed>& typed, DrawOutcome& out) {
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
        const bool on = value == "1" || SameName(value, "yes") || SameName(value, "on");
        if (!on && value != "0" && !SameName(value, "no") && !SameName(value, "off")) {
            out.usageError = Format(t.badCheck, option, value);
            return false;
        }
        const int want = on ? 1 : 0;
        for (int i = 0; i < 3 && d.GetCheck(f.id) != want && !d.IsEnded(); ++i) d.UserClicks(f.id);
    } else {
        // A machine's value is taken as it stands or not at all: nothing the field's keystroke
        // filter or its length would change.
        if (!IsPlainDecimal(value)) {
            out.usageError = Format(t.badNumber, option, value);
            return false;
        }
        const std::string held = Type(d, f.id, value, away);
        if (Decimal(held) != Decimal(value)) {
            out.usageError = Format(t.fieldRefuses, option, value, held);
            return false;
        }
        // A field that reads its number without the sign takes none: "-300" would draw 300.
        const ui::ControlState* left = d.Control(f.id);
        const std::optional<double> want = NumberIn(value),
                                    got = left ? NumberIn(left->text) : want;
        if (want && got && *want < 0 && *got >= 0 && std::fabs(*got + *want) < 1e-9) {
            out.usageError = Format(t.fieldRefuses, option, value, left->text);
            return false;
        }
        typed.push_back({&f, option, value});
    }
    return true;
}

// What the dialog made of each number typed, at OK: a value its rules changed is told.
void TellAdjusted(const std::vector<Typed>& typed,
                  const std::vector<std::pair<std::string, std::string>>& shown, DrawOutcome& out) {
    for (const Typed& t : typed) {
        for (const auto& [name, value] : shown) {
            if (name != t.field->name) continue;
            const std::optional<double> want = NumberIn(t.value), got = NumberIn(value);
            if (want && got && std::fabs(*want - *got) > 1e-9) {
                bool told = false;
                for (const Adjusted& a : out.adjusted) told = told || a.field == name;
                if (!told) out.adjusted.push_back({t.option, name, t.value, value});
            }
        }
    }
}

// The sizes a catalogue dialog holds, its own typing of them and its die check.
struct SizesOfDialog {
    double *L = nullptr, *W = nullptr, *H = nullptr;
    models::standard::SizeTyping typing;
    const models::standard::DieRefusal* die = nullptr;
};

std::optional<SizesOfDialog> SizesOf(ui::Dialog& d) {
    namespace ms = models::standard;
    SizesOfDialog s;
    if (auto* f = dynamic_cast<ms::CFefcoDlg*>(&d)) {
        s = {&f->L, &f->W, &f->H, f->TypingOfSizes(), &f->RefuseUnsoundDie};
    } else if (auto* e = dynamic_cast<ms::CEcmaDlg*>(&d)) {
        s = {&e->L, &e->W, &e->H, e->TypingOfSizes(), &e->RefuseUnsoundDie};
    } else if (auto* c = dynamic_cast<ms::CCustomCorrugatedDlg*>(&d)) {
        s = {&c->L, &c->W, &c->H, c->TypingOfSizes(), &c->RefuseUnsoundDie};
    } else if (auto* g = dynamic_cast<ms::CCustomFoldingDlg*>(&d)) {
        s = {&g->L, &g->W, &g->H, g->TypingOfSizes(), &g->RefuseUnsoundDie};
    } else {
        return std::nullopt;
    }
    if (!s.typing.type || !s.typing.passes || !s.typing.keep) return std::nullopt;
    return s;
}

// The sizes' fields, and the board's thickness by its option's name.
const char* const kSizeNames[4] = {"L", "W", "H", "thickness"};

// The dialog's fields past the sizes and the thickness that the die check's advice may name (a
// cup's diameters), in the order the check numbers them: the label the dialog shows, which the
// message names, and the name --set takes.
struct OtherFields {
    std::vector<std::string> labels, names;
};

OtherFields OthersOf(ui::Dialog& d, const Catalogue& c) {
    OtherFields o;
    const std::optional<SizesOfDialog> s = SizesOf(d);
    if (!s || !s->typing.others) return o;
    for (const models::standard::SizeTyping::Field& f : s->typing.others()) {
        const auto named = std::find_if(c.fields.begin(), c.fields.end(),
                                        [&](const Field& field) { return field.id == f.id; });
        o.labels.push_back(f.label);
        o.names.push_back(named != c.fields.end() ? named->name : f.label);
    }
    return o;
}

// A field of the advice by the name the command line takes.
std::string FieldName(int field, const OtherFields& others) {
    if (field < models::standard::kOtherField) return kSizeNames[field];
    const auto k = static_cast<std::size_t>(field - models::standard::kOtherField);
    return k < others.names.size() ? others.names[k] : std::string("?");
}

Advice AdviceOf(const models::standard::SizeAdvice& a, const OtherFields& others = {}) {
    Advice out;
    out.field = FieldName(a.field, others);
    // A thickness is told to the hundredth, a size to the tenth.
    const double places = a.field == models::standard::kThicknessField ? 100 : 10;
    out.value = std::round(a.value * places) / places;
    out.bound = a.exact ? "exactly" : a.up ? "at least" : "at most";
    if (a.field2 >= 0) {
        out.field2 = FieldName(a.field2, others);
        out.value2 = std::round(a.value2 * 10) / 10;
    }
    if (a.field3 >= 0) {
        out.field3 = FieldName(a.field3, others);
        out.value3 = std::round(a.value3 * 10) / 10;
    }
    return out;
}

// The fields a message may name first (the sizes, the thickness, the others), and those it may
// name with them (the sizes, or the others with the others).
std::vector<int> FirstFields(const OtherFields& others) {
    std::vector<int> fields = {0, 1, 2, models::standard::kThicknessField};
    for (std::size_t k = 0; k < others.labels.size(); ++k)
        fields.push_back(models::standard::kOtherField + static_cast<int>(k));
    return fields;
}
std::vector<int> FieldsWith(int field, const OtherFields& others) {
    if (field < models::standard::kOtherField) return {0, 1, 2};
    std::vector<int> fields;
    for (std::size_t k = 0; k < others.labels.size(); ++k)
        fields.push_back(models::standard::kOtherField + static_cast<int>(k));
    return fields;
}

// The message with each number in it made one mark and its lines ended alike, so that two
// messages of one form compare equal whatever their values.
std::string FormOf(const std::string& text) {
    std::string form;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto digit = [&](std::size_t k) { return text[k] >= '0' && text[k] <= '9'; };
        // The lines end either way.
        if (text[i] == '\r') continue;
        if (!digit(i)) {
            form += text[i];
            continue;
        }
        form += '#';
        while (i + 1 < text.size() && (digit(i + 1) || text[i + 1] == ',')) ++i;
    }
    return form;
}

// The three values told together ("Length (L) must be 23,8 mm, Width (W) 21,8 mm and Height
// (H) 17,8 mm ...", or the thickness and two sizes): the form each order of fields gives, held
// to the message, and its numbers in their order.
std::optional<models::standard::SizeAdvice> ThreeInDieMessage(const std::string& message,
                                                              const doc::DieFault& fault,
                                                              int language,
                                                              const OtherFields& others) {
    namespace ms = models::standard;
    const std::string wanted = FormOf(message);
    for (int field : FirstFields(others))
        for (int second : FieldsWith(field, others))
            for (int third : FieldsWith(field, others)) {
                if (third <= second || second == field || third == field) continue;
                ms::SizeAdvice a{field, 0, true, true, second, 0};
                a.field3 = third;
                if (FormOf(ms::DieFaultMessage(fault, language, a, others.labels)) != wanted)
                    continue;
                // The numbers after the fault's own line, in their order.
                const std::size_t line = message.find('\n');
                std::vector<double> values;
                for (std::size_t i = line == std::string::npos ? 0 : line + 1; i < message.size();
                     ++i) {
                    if (message[i] < '0' || message[i] > '9') continue;
                    std::size_t j = i;
                    while (j < message.size() &&
                           ((message[j] >= '0' && message[j] <= '9') || message[j] == ','))
                        ++j;
                    if (const std::optional<double> v = NumberIn(message.substr(i, j - i)))
                        values.push_back(*v);
                    i = j;
                }
                // The labels' own "(L)" hold no digits: three numbers, the values.
                if (values.size() != 3) continue;
                a.value = values[0];
                a.value2 = values[1];
                a.value3 = values[2];
                return a;
            }
    return std::nullopt;
}

// The advice the die check's own message gives ("Width (W) must be at least 48,5 mm ..."):
// each form of it is made by the check's own text and the value read after it.
std::optional<Advice> AdviceInDieMessage(const std::string& message, int language,
                                         const OtherFields& others) {
    namespace ms = models::standard;
    const doc::DieFaultKind kind = ms::DieFaultKindOfMessage(message);
    if (kind == doc::DieFaultKind::None) return std::nullopt;
    doc::DieFault fault;
    fault.kind = kind;
    if (const std::optional<ms::SizeAdvice> three =
            ThreeInDieMessage(message, fault, language, others))
        return AdviceOf(*three, others);
    for (int field : FirstFields(others))
        for (int form = 0; form < 3; ++form) {
            ms::SizeAdvice a;
            a.field = field;
            a.value = 0;
            a.up = form == 0;
            a.exact = form == 2;
            std::string text = ms::DieFaultMessage(fault, language, a, others.labels);
            const std::size_t line = text.find('\n');
            const std::size_t zero = text.rfind(
                platform::text::FormatDecimalComma(0, field == ms::kThicknessField ? 2 : 1));
            if (line == std::string::npos || zero == std::string::npos || zero < line) continue;
            const std::string lead = text.substr(line + 1, zero - line - 1);
            const std::size_t at = message.find(lead);
            if (at == std::string::npos) continue;
            if (const std::optional<double> v = NumberIn(message.substr(at + lead.size()))) {
                a.value = *v;
                // A second size told with it: its label, then its value.
                for (int second : FieldsWith(field, others)) {
                    if (form != 2 || second == field) continue;
                    ms::SizeAdvice both = a;
                    both.field2 = second;
                    const std::string pair =
                        ms::DieFaultMessage(fault, language, both, others.labels);
                    const std::size_t two = pair.rfind(platform::text::FormatDecimalComma(0, 1));
                    const std::size_t label = pair.rfind(" ", pair.rfind(" ", two - 1) - 1);
                    if (two == std::string::npos || label == std::string::npos) continue;
                    const std::string secondLead = pair.substr(label, two - label);
                    const std::size_t at2 = message.find(secondLead, at + lead.size());
                    if (at2 == std::string::npos) continue;
                    if (const std::optional<double> v2 =
                            NumberIn(message.substr(at2 + secondLead.size()))) {
                        a.field2 = second;
                        a.value2 = *v2;
                        break;
                    }
                }
                return AdviceOf(a, others);
            }
        }
    return std::nullopt;
}

// The nearest size that draws for a catalogue dialog that refused at OK, found by the search
// the die check uses (models/standard/DieCheck.h:NearestSoundSize): each size tried is typed
// into the dialog's own values, held to its own checks and its die check, and put back.
std::optional<Advice> NearestDrawing(ui::Dialog& d, const Catalogue& c, const std::string& refusal,
                                     int language) {
    namespace ms = models::standard;
    // The die check's message may follow the dialog's warning answered "generate anyway": the
    // die check's own advice is told then.
    for (std::size_t at = 0; at != std::string::npos;
         at = refusal.find('\n', at) == std::string::npos ? std::string::npos
                                                          : refusal.find('\n', at) + 1) {
        const std::string message = refusal.substr(at);
        if (ms::DieFaultKindOfMessage(message) == doc::DieFaultKind::None) continue;
        return AdviceInDieMessage(message, language, OthersOf(d, c));
    }
    std::optional<SizesOfDialog> s = SizesOf(d);
    if (!s) return std::nullopt;
    // Only a refusal of the dialog's own checks is the search's (the die check's tells its
    // own advice): one they do not make (a field that does not read, a count) has no size to
    // tell.
    if (s->typing.passes()) return std::nullopt;
    // Only the sizes in use are tried.
    ms::Sizes typed = {*s->L, *s->W, *s->H};
    const int ids[3] = {c.L, c.W, c.H};
    for (std::size_t i = 0; i < 3; ++i) {
        const ui::ControlState* field = d.Control(ids[i]);
        if (field == nullptr || !InUse(*field)) typed[i] = std::nan("");
    }
    ms::SizeAdvice a;
    {
        ms::TypedSizes typedAs(s->typing, typed);
        a = ms::NearestSoundSize(typed, [&](const ms::Sizes& sizes) {
            return typedAs(sizes,
                           [&] { return s->typing.passes() && (!*s->die || (*s->die)().empty()); });
        });
    }
    if (!a) return std::nullopt;
    return AdviceOf(a);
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
        if (!out.usageError.empty()) {
            d.UserClicks(ui::kCancel);
            return;
        }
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
    // What the command told after its dialog: a warning is its refusal (the die check of the
    // layout or the dieboard, a layout too large), which takes back what it drew; anything
    // else is a note (a layout of no copies).
    if (taken) {
        bool refused = false;
        for (std::size_t m = told; m < p.Host().Messages().size(); ++m) {
            const platform::ui::MessageRequest& message = p.Host().Messages()[m];
            if (message.icon == ui::Icon::Warning || message.icon == ui::Icon::Error) {
                if (!out.refusal.empty()) out.refusal += "\n";
                out.refusal += message.text;
                out.refusals.push_back(message.text);
                refused = true;
            } else {
                out.notes.push_back(message.text);
            }
        }
        taken = !refused;
    }
    return taken;
}

// What a layout or a dieboard drew is held to the check `check` runs (Die cut > Check die) on
// the layer it drew: the command's own die check may let pass what that finds at fault, and a
// drawing is written only where the check finds it sound.
bool SoundAsChecked(Program& p, const CliTexts& t, DrawOutcome& out) {
    doc::CVeltranoDoc* d = p.ActiveDrawing();
    const view::CVeltranoView* v = p.ActiveView();
    if (d == nullptr || v == nullptr) return true;
    die::DrawingDieCheck check = die::CheckDrawingDie(*d, die::OutlineKindOfDrawing(*d));
    std::erase_if(check.faults, [&](const die::DrawingFault& f) { return f.layer != v->Layer(); });
    if (check.faults.empty()) return true;
    out.drawn = false;
    const std::string text =
        t.notSound + "\n" + die::DrawingDieCheckText(check, LayerNamesOf(*v), p.Language());
    if (!out.refusal.empty()) out.refusal += "\n";
    out.refusal += text;
    out.refusals.push_back(text);
    return false;
}

// What the dialog's own checks on OK find in the values it holds, one entry a check (a FEFCO
// dialog's failure lines, an ECMA dialog's faults); a dialog that tells no more, one entry
// when they refuse. Empty when they pass.
std::set<std::string> RefusedBy(ui::Dialog& d, const SizesOfDialog& s) {
    namespace ms = models::standard;
    std::set<std::string> refused;
    if (const auto* f = dynamic_cast<const ms::CFefcoDlg*>(&d)) {
        const std::string lines = f->CheckParameters();
        for (std::size_t from = 0; from < lines.size();) {
            std::size_t end = lines.find('\n', from);
            if (end == std::string::npos) end = lines.size();
            if (end > from + 1) refused.insert(lines.substr(from, end - from));
            from = end + 1;
        }
    } else if (const auto* e = dynamic_cast<const ms::CEcmaDlg*>(&d)) {
        for (ms::EcmaFault fault : e->Faults())
            refused.insert(std::to_string(static_cast<int>(fault)));
    } else if (!s.typing.passes()) {
        refused.insert("refused");
    }
    return refused;
}

// The least and the most of a size the dialog's checks take, the other fields as they stand:
// the values at which they find nothing more than at a plain size (1000 mm, or the size
// itself when larger), so that what the other fields' values refuse is left to them. Found
// by halving to a hundredth of a millimetre, between the least and the most the field holds.
void SizeRange(ui::Dialog& d, SizesOfDialog& s, int field, FieldState& state) {
    const double lowest = state.minimum.value_or(-1e6), highest = state.maximum.value_or(1e6);
    const double start = NumberIn(state.value).value_or(0);
    const double plain = std::clamp(std::max(start, 1000.0), lowest, highest);
    const std::function<void()> putBack = s.typing.keep();
    auto refusedAt = [&](double v) {
        s.typing.type(field, v);
        std::set<std::string> r = RefusedBy(d, s);
        putBack();
        return r;
    };
    const std::set<std::string> atPlain = refusedAt(plain);
    auto taken = [&](double v) {
        const std::set<std::string> r = refusedAt(v);
        return std::includes(atPlain.begin(), atPlain.end(), r.begin(), r.end());
    };
    constexpr double kHundredth = 0.01;
    if (!taken(lowest)) {
        double lo = lowest, hi = plain;
        while (hi - lo > kHundredth) {
            const double mid = (lo + hi) / 2;
            (taken(mid) ? hi : lo) = mid;
        }
        double least = std::ceil(hi / kHundredth - 1e-6) * kHundredth;
        if (least - kHundredth >= lowest && taken(least - kHundredth)) least -= kHundredth;
        state.minimum = least;
    }
    if (!taken(highest)) {
        double lo = plain, hi = highest;
        while (hi - lo > kHundredth) {
            const double mid = (lo + hi) / 2;
            (taken(mid) ? lo : hi) = mid;
        }
        double most = std::floor(lo / kHundredth + 1e-6) * kHundredth;
        if (most + kHundredth <= highest && taken(most + kHundredth)) most += kHundredth;
        state.maximum = most;
    }
}

// A size's range (from its own limits, `sizeField`) with another number field typed as
// `value` (what the field held once typed is in `held`), the other fields as they stand; the
// dialog is left as it was.
FieldState RangeWith(ui::Dialog& d, const Catalogue& c, SizesOfDialog& s, int size,
                     const FieldState& sizeField, const Field& other, const FieldState& otherField,
                     long value, double& held) {
    const std::function<void()> putBack = s.typing.keep();
    Type(d, other.id, std::to_string(value), c.style);
    const ui::ControlState* left = d.Control(other.id);
    held = left ? NumberIn(left->text).value_or(static_cast<double>(value))
                : static_cast<double>(value);
    FieldState range = sizeField;
    SizeRange(d, s, size, range);
    Type(d, other.id, otherField.value, c.style);
    putBack();
    return range;
}

// The rules between each size and the other number fields: where the size's least or most
// moves as another field is typed higher, and moves on a straight line of it (fitted at two
// values and found again at a third, to a hundredth), the line is the rule. Each pair of sizes
// is told once, by the first of them.
void AddRules(ui::Dialog& d, const Catalogue& c, SizesOfDialog& s,
              const std::vector<FieldState>& own, std::vector<FieldState>& fields) {
    auto sizeOf = [&](const Field& f) {
        return f.id == c.L ? 0 : f.id == c.W ? 1 : f.id == c.H ? 2 : -1;
    };
    auto near = [](double a, double b) { return std::fabs(a - b) <= 0.03; };
    for (std::size_t i = 0; i < fields.size(); ++i) {
        FieldState& x = fields[i];
        const Field* xField = FindField(c, x.name);
        if (x.kind != "number" || !x.enabled || xField == nullptr || sizeOf(*xField) < 0) continue;
        for (const FieldState& y : fields) {
            const Field* yField = FindField(c, y.name);
            if (&y == &x || y.kind != "number" || !y.enabled || yField == nullptr) continue;
            if (sizeOf(*yField) >= 0 && sizeOf(*yField) < sizeOf(*xField)) {
                bool told = false;
                for (const FieldState::Rule& r : y.rules) told = told || r.other == x.name;
                if (told) continue;
            }
            const std::optional<double> y0 = NumberIn(y.value);
            if (!y0) continue;
            const long start = std::lround(*y0);
            const double highest = y.maximum.value_or(1e9);
            // A wide step first, past where another check takes over; then a narrow one, for a
            // field whose rule takes a size past any plain size in a few wide steps (the board).
            const long wide = std::max(20L, std::lround(std::fabs(*y0) / 4));
            for (long step : {wide, std::max(1L, wide / 10)}) {
                if (static_cast<double>(start + 5 * step) > highest)
                    step =
                        static_cast<long>(std::floor((highest - static_cast<double>(start)) / 5));
                if (step < 1) break;
                const std::size_t before = x.rules.size();
                std::array<double, 3> held{};
                std::array<FieldState, 3> at;
                at[2] = RangeWith(d, c, s, sizeOf(*xField), own[i], *yField, y, start + 5 * step,
                                  held[2]);
                for (const bool least : {true, false}) {
                    const std::optional<double> b0 = least ? x.minimum : x.maximum;
                    const std::optional<double> b3 = least ? at[2].minimum : at[2].maximum;
                    if (!b0 || !b3 || near(*b0, *b3)) continue;
                    if (at[0].name.empty())
                        for (int k = 0; k < 2; ++k)
                            at[static_cast<std::size_t>(k)] = RangeWith(
                                d, c, s, sizeOf(*xField), own[i], *yField, y,
                                start + (k + 3) * step, held[static_cast<std::size_t>(k)]);
                    const std::optional<double> b1 = least ? at[0].minimum : at[0].maximum;
                    const std::optional<double> b2 = least ? at[1].minimum : at[1].maximum;
                    if (!b1 || !b2 || near(held[0], held[1])) continue;
                    const double times =
                        std::round((*b2 - *b1) / (held[1] - held[0]) * 1000) / 1000;
                    const double plus = std::round((*b1 - times * held[0]) * 100) / 100;
                    if (times == 0 || !near(times * held[2] + plus, *b3)) continue;
                    x.rules.push_back({least ? ">=" : "<=", y.name, times, plus});
                }
                if (x.rules.size() > before) break;
            }
        }
    }
}

// The ranges of a style's number fields, as far as the dialog's own rules say: a field that
// reads "-1" as no negative number takes nothing below 0, one of n characters nothing above
// n nines; the sizes as the dialog's checks take them. The dialog is left as it started.
void AddRanges(ui::Dialog& d, const Catalogue& c, std::vector<FieldState>& fields, bool withRules) {
    std::optional<SizesOfDialog> sizes = SizesOf(d);
    for (FieldState& f : fields) {
        if (f.kind != "number" || !f.enabled) continue;
        if (f.maxChars > 0 && f.maxChars < 16) f.maximum = std::pow(10.0, f.maxChars) - 1;
        const Field* field = FindField(c, f.name);
        if (field == nullptr) continue;
        const int id = field->id;
        Type(d, id, "-1", c.style);
        const ui::ControlState* left = d.Control(id);
        const std::optional<double> read = left ? NumberIn(left->text) : std::nullopt;
        // "-1" filtered as it is typed or read as no negative number when left.
        if (read && *read >= 0) f.minimum = 0.0;
        Type(d, id, f.value, c.style);
    }
    if (!sizes) return;
    // The fields' own limits, before the dialog's checks narrow the sizes.
    const std::vector<FieldState> own = fields;
    for (FieldState& f : fields) {
        if (f.kind != "number" || !f.enabled) continue;
        const Field* field = FindField(c, f.name);
        if (field == nullptr) continue;
        const int size = field->id == c.L ? 0 : field->id == c.W ? 1 : field->id == c.H ? 2 : -1;
        if (size >= 0) SizeRange(d, *sizes, size, f);
    }
    if (withRules) AddRules(d, c, *sizes, own, fields);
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
                                                const std::string& style, bool withRules) {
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
            AddRanges(d, c, *fields, withRules);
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
        std::vector<Typed> typed;
        auto set = [&](const Field* f, const std::string& value, int away,
                       const std::string& option) {
            if (!stopped && !SetField(d, *f, value, away, t, option, typed, out)) stopped = true;
        };
        if (r.board) {
            if (c.board == 0) {
                out.usageError = Format(t.noBoardList, c.name);
                stopped = true;
            } else {
                set(FindField(c, "board"), *r.board, c.style, "--board");
            }
        }
        if (r.thickness) set(FindField(c, "Thickness"), *r.thickness, c.style, "--thickness");
        for (const auto& [f, value] : lists)
            set(f, value, c.style, "--set " + std::string(f->name));
        // The sizes, each left for the thickness as a designer moves on.
        if (r.L) set(FindField(c, "L"), *r.L, c.thickness, "--L");
        if (r.W) set(FindField(c, "W"), *r.W, c.thickness, "--W");
        if (r.H) set(FindField(c, "H"), *r.H, c.thickness, "--H");
        for (const auto& [f, value] : fields)
            set(f, value, c.style, "--set " + std::string(f->name));
        if (stopped) {
            d.UserClicks(ui::kCancel);
            return;
        }
        out.shown = Shown(d, c);
        TellAdjusted(typed, out.shown, out);
        told = p.Host().Messages().size();
        d.UserClicks(ui::kOk);
        out.drawn = d.IsEnded() && d.Result() == ui::kOk;
        if (!out.drawn) {
            RefuseWith(p.Host(), told, out);
            if (out.refusal.empty()) out.refusal = t.notTaken;
            if (!d.IsEnded()) {
                out.advice = NearestDrawing(d, c, out.refusal, p.Language());
                d.UserClicks(ui::kCancel);
            }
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
                    for (int id : {L::kGapAcross, L::kGapDown}) {
                        const std::string held = Type(d, id, *r.gap, L::kKind);
                        if (Decimal(held) != Decimal(*r.gap) && out.usageError.empty())
                            out.usageError = Format(t.fieldRefuses, "--gap", *r.gap, held);
                    }
                    if (!out.usageError.empty()) return;
                    const ui::ControlState* shown = d.Control(L::kGapAcross);
                    const std::optional<double> want = NumberIn(*r.gap),
                                                got = shown ? NumberIn(shown->text) : want;
                    if (want && got && std::fabs(*want - *got) > 1e-9)
                        out.adjusted.push_back({"--gap", "gap", *r.gap, shown->text});
                }
            },
            t.layoutNotMade, out);
        if (!taken) {
            out.drawn = false;
            return out;
        }
    }
    if (r.layout && !SoundAsChecked(p, t, out)) return out;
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
        if (!SoundAsChecked(p, t, out)) return out;
    }
    return out;
}

}  // namespace cli
