/*
 * Turns the text form of presets into CDieboardPreset values and those into the bytes of a preset
 * file. ParsePresetText goes through the text line by line: a name block starts a new preset, and
 * the key lines after it fill the last preset through two tables that map a key to a member.
 * PresetFileBytes then joins the encoded records in the order of the list.
 */
#include "die/PresetText.h"

#include <charconv>
#include <map>

namespace die {

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

using P = CDieboardPreset;

// Built on the first call and shared afterwards. std::less<> lets find take a string_view without
// making a std::string for each lookup.
const std::map<std::string, double P::*, std::less<>>& NumberKeys() {
    static const std::map<std::string, double P::*, std::less<>> m = {
        {"width", &P::plywoodWidth},
        {"height", &P::plywoodHeight},
        {"front", &P::frontMargin},
        {"back", &P::backMargin},
        {"left", &P::leftMargin},
        {"right", &P::rightMargin},
        {"radius", &P::cornerRadius},
        {"notchWidth", &P::centreNotchWidth},
        {"notchHeight", &P::centreNotchHeight},
        {"notchShift", &P::centreNotchShift},
        {"easysetShift", &P::easysetShift},
        {"balancingTop", &P::balancingTopMargin},
        {"balancingBottom", &P::balancingBottomMargin},
        {"balancingAmount", &P::balancingAmount},
        {"posilockDistance", &P::posilockDistance},
        {"wasteWidth", &P::wasteWidth},
        {"wasteHeight", &P::wasteHeight},
        {"extension", &P::knivesExtension},
    };
    return m;
}

// easyset and net lead to the same field, so if a block has both, the later line wins.
const std::map<std::string, int P::*, std::less<>>& IntKeys() {
    static const std::map<std::string, int P::*, std::less<>> m = {
        {"fitX", &P::fitX},
        {"fitY", &P::fitY},
        {"centreNotch", &P::centreNotch},
        {"centringNotches", &P::centringNotches},
        {"easyset", &P::symbolOn},
        {"net", &P::symbolOn},
        {"balancing", &P::balancingKnives},
        {"halfCylinders", &P::halfCylinders},
        {"posilock", &P::posilock},
        {"wasteKnives", &P::wasteKnives},
        {"holders", &P::holders},
        {"description", &P::description},
    };
    return m;
}

}  // namespace

// Presets are added to what `out` already holds. On a fault the blocks read so far stay in it, the
// last one perhaps half filled.
bool ParsePresetText(std::string_view text, std::vector<CDieboardPreset>& out, std::string& error) {
    int lineNo = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++lineNo;
        // The comment is cut off before anything else is looked at, so a name or a value cannot
        // contain '#'.
        if (const std::size_t hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);
        line = Trim(line);
        if (line.empty()) continue;
        auto fail = [&](const std::string& what) {
            error = "line " + std::to_string(lineNo) + ": " + what;
            return false;
        };
        if (line.front() == '[') {
            // A lone "[" fails here too, since its last character is not ']'; the size() - 2 below
            // therefore cannot go under zero. "[]" passes and gives an empty name.
            if (line.back() != ']') return fail("a name block needs its closing ']'");
            CDieboardPreset p;
            p.machineName = std::string(Trim(line.substr(1, line.size() - 2)));
            p.recordIndex = static_cast<int>(out.size());
            p.fromUserFile = 0;
            out.push_back(p);
            continue;
        }
        if (out.empty()) return fail("a value before the first [machine name]");
        // The first '=' divides the line, so a symbol name may contain further ones.
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) return fail("expected key = value");
        const std::string_view key = Trim(line.substr(0, eq));
        const std::string_view value = Trim(line.substr(eq + 1));
        CDieboardPreset& p = out.back();
        if (key == "symbol") {
            p.symbolName = std::string(value);
            continue;
        }
        if (auto n = NumberKeys().find(key); n != NumberKeys().end()) {
            double v = 0;
            const auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
            // The whole value must be used up: "12,5" stops at the comma and is refused, as is an
            // empty value.
            if (ec != std::errc() || ptr != value.data() + value.size())
                return fail("not a number: " + std::string(value));
            p.*(n->second) = v;
            continue;
        }
        if (auto i = IntKeys().find(key); i != IntKeys().end()) {
            int v = 0;
            const auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
            // The same whole-value test, with the range 0 to 2 for every key of this table, the
            // on/off ones included.
            if (ec != std::errc() || ptr != value.data() + value.size() || v < 0 || v > 2)
                return fail("not 0, 1 or 2: " + std::string(value));
            p.*(i->second) = v;
            continue;
        }
        return fail("unknown key " + std::string(key));
    }
    return true;
}

// Keys are not checked against a board kind when parsed; a field that `kind` does not store is
// simply left out of the record here.
std::string PresetFileBytes(BoardKind kind, const std::vector<CDieboardPreset>& presets) {
    std::string bytes;
    for (const CDieboardPreset& p : presets) bytes += EncodePreset(kind, p);
    return bytes;
}

}  // namespace die
