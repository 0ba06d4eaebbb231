/*
 * Splits the text of a batch file into queries and turns each one into plain values. QueryFileText
 * comes first and gives UTF-8 text; ReadQueryFile then finds where the queries start and hands
 * each slice to ReadQueryLines. There one position moves down the slice from key to key, so keys
 * are found only in their fixed order, and a required key that fails passes kNotFound on to the
 * later ones. Such trouble does not stop the reading but is gathered in the query's missing and
 * unclear lists.
 */
#include "import/QueryFile.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <type_traits>

#include "platform/text/CodePage.h"
#include "platform/text/Numbers.h"
#include "platform/text/Utf8.h"

namespace importing {

namespace {

bool AtLineStart(std::string_view text, std::size_t at) {
    return at == 0 || text[at - 1] == '\n';
}

// The first place at or after start where the key begins a line.
TextPos FindKeyAtLineStart(std::string_view text, TextPos start, std::string_view key) {
    // A negative start is the kNotFound of an earlier read; it must be caught before the cast
    // makes it a huge position.
    if (start < 0 || key.empty()) return kNotFound;
    std::size_t at = static_cast<std::size_t>(start);
    while (at <= text.size()) {
        at = text.find(key, at);
        if (at == std::string_view::npos) return kNotFound;
        if (AtLineStart(text, at)) return static_cast<TextPos>(at);
        ++at;
    }
    return kNotFound;
}

// Where the line that holds at ends: its CR of a CR LF, its LF, or the text's end.
std::size_t LineEnd(std::string_view text, std::size_t at) {
    const std::size_t lf = text.find('\n', at);
    if (lf == std::string_view::npos) return text.size();
    // Without lf > at the end could fall before at, and a length counted from there would wrap
    // around.
    return lf > at && text[lf - 1] == '\r' ? lf - 1 : lf;
}

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

int LinesIn(std::string_view text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Counts characters by leaving out UTF-8 continuation bytes (10xxxxxx), so a two-byte letter
// counts once.
std::size_t CharCount(std::string_view utf8) {
    std::size_t n = 0;
    for (char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

TextPos ReadKeyText(std::string_view text, TextPos start, std::string_view key,
                    std::string& value) {
    value.clear();
    const TextPos found = FindKeyAtLineStart(text, start, key);
    if (found == kNotFound) return kNotFound;
    const std::size_t afterKey = static_cast<std::size_t>(found) + key.size();
    // In "length: 400" with a CR LF, read from 0, the key ends at 7 and the line at 11: the value
    // is characters 8 to 10.
    const std::size_t end = LineEnd(text, afterKey);
    // The separator is skipped only when the line goes on after the key.
    const std::size_t from = std::min(afterKey + 1, end);
    value.assign(text.substr(from, end - from));
    // The end lies before the line break, so a search going on from here still finds a key on the
    // very next line.
    return static_cast<TextPos>(end);
}

TextPos ReadKeyNumber(std::string_view text, TextPos start, std::string_view key, double& value,
                      std::string* raw) {
    std::string s;
    const TextPos at = ReadKeyText(text, start, key, s);
    value = platform::text::ParseLenientNumber(s).value_or(0.0);
    if (raw) *raw = s;
    return at;
}

TextPos ReadKeyFloat(std::string_view text, TextPos start, std::string_view key, float& value,
                     std::string* raw) {
    double d = 0.0;
    const TextPos at = ReadKeyNumber(text, start, key, d, raw);
    // A number beyond a float reads as 0, as one beyond a double does.
    value = d <= std::numeric_limits<float>::max() ? static_cast<float>(d) : 0.0f;
    return at;
}

bool IsPlainNumber(std::string_view raw) {
    std::string_view s = Trimmed(raw);
    // Only "mm" and "MM" are cut; "Mm" leaves letters that the loop refuses.
    if (s.size() >= 2 && (s.substr(s.size() - 2) == "mm" || s.substr(s.size() - 2) == "MM"))
        s = Trimmed(s.substr(0, s.size() - 2));
    int digits = 0, separators = 0;
    for (char c : s) {
        if (c >= '0' && c <= '9')
            ++digits;
        else if (c == '.' || c == ',')
            ++separators;
        else
            return false;
    }
    // A lone "." fails for want of a digit, while "5." and ",5" pass.
    return digits > 0 && separators <= 1;
}

// The whole value is compared, blanks included, so "yes" with a blank after it is off.
bool SwitchIsOn(std::string_view value) {
    std::string lower(value);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower == "yes" || lower == "1" || lower == "true";
}

std::vector<std::size_t> FindQueries(std::string_view text) {
    std::vector<std::size_t> starts;
    TextPos at = 0;
    while ((at = FindKeyAtLineStart(text, at, kQueryNoKey)) != kNotFound) {
        starts.push_back(static_cast<std::size_t>(at));
        // Stepping past the key keeps the loop from finding the same start again.
        at += static_cast<TextPos>(kQueryNoKey.size());
    }
    return starts;
}

namespace {

BatchQuery ReadQueryLines(std::string_view text, std::size_t start, std::size_t end, int line) {
    BatchQuery q;
    q.start = start;
    q.line = line;
    // Searching the slice alone keeps a missing key from being taken from the next query.
    // Positions below count from the slice's start, not the file's.
    const std::string_view query = text.substr(start, end - start);

    auto missing = [&q](std::string_view key) { q.missing.emplace_back(key); };
    auto text_key = [&](TextPos from, std::string_view key, std::string& value) {
        const TextPos at = ReadKeyText(query, from, key, value);
        if (at == kNotFound) missing(key);
        return at;
    };
    auto number_key = [&](TextPos from, std::string_view key, auto& value) {
        std::string raw;
        TextPos at;
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, float>)
            at = ReadKeyFloat(query, from, key, value, &raw);
        else
            at = ReadKeyNumber(query, from, key, value, &raw);
        // A number that is found is still unclear when its text is not plain, or when it reads as
        // 0 despite a non-zero digit, as a thickness of forty nines does because it exceeds a
        // float.
        if (at == kNotFound)
            missing(key);
        else if (!IsPlainNumber(raw) ||
                 (value == 0 && raw.find_first_of("123456789") != std::string::npos))
            q.unclear.push_back({std::string(key), raw, static_cast<double>(value)});
        return at;
    };

    TextPos pos = text_key(0, kQueryNoKey, q.number);
    pos = text_key(pos, kTemplateKey, q.model);
    const TextPos afterTemplate = pos;

    // The flute counts only on the line right after the template's and with one or two
    // characters; otherwise it is "E" and reading goes on after the template.
    std::string flute;
    TextPos afterFlute = kNotFound;
    bool fluteInPlace = false;
    if (afterTemplate != kNotFound && static_cast<std::size_t>(afterTemplate) < query.size()) {
        const auto eol = static_cast<std::size_t>(afterTemplate);
        // The end found is either the CR of a CR LF or a lone LF, so next is at most the slice's
        // length, which compare accepts.
        const std::size_t next = eol + (query[eol] == '\r' ? 2 : 1);
        fluteInPlace = query.compare(next, kFluteKey.size(), kFluteKey) == 0;
        if (fluteInPlace)
            afterFlute = ReadKeyText(query, static_cast<TextPos>(next), kFluteKey, flute);
    }
    // "BC" is taken; an empty value or one of three characters goes to the other branch although
    // its line is in place.
    if (fluteInPlace && (CharCount(flute) == 1 || CharCount(flute) == 2)) {
        q.flute = flute;
        q.fluteSource = FluteSource::Given;
        pos = afterFlute;
    } else {
        q.flute = "E";
        std::string elsewhere;
        // A flute line further down is looked for only to tell Ignored from NotGiven; its value is
        // dropped. One above the template counts as not given.
        q.fluteSource = fluteInPlace || ReadKeyText(query, pos, kFluteKey, elsewhere) != kNotFound
                            ? FluteSource::Ignored
                            : FluteSource::NotGiven;
        pos = afterTemplate;
    }

    // Each key is sought below the last one found. If the only "width:" stands above "length:",
    // both width and height are listed as missing, and the layout switches stay off without being
    // listed.
    pos = number_key(pos, kThicknessKey, q.thickness);
    pos = number_key(pos, kLengthKey, q.length);
    pos = number_key(pos, kWidthKey, q.width);
    pos = number_key(pos, kHeightKey, q.height);

    // The two layout switches may be left out: off, and the reading stays where it was.
    auto layout = [&](std::string_view key, bool& on, QuerySheet& sheet) {
        std::string value;
        const TextPos at = ReadKeyText(query, pos, key, value);
        if (at == kNotFound) return;
        pos = at;
        on = SwitchIsOn(value);
        // A switch that is off needs no sheet, so its six keys are neither read nor listed as
        // missing.
        if (!on) return;
        // The order must match kSheetKeys, since key i fills field i.
        double* fields[6] = {&sheet.width,        &sheet.height,        &sheet.bottomMargin,
                             &sheet.minTopMargin, &sheet.minLeftMargin, &sheet.minRightMargin};
        for (int i = 0; i < 6; ++i) pos = number_key(pos, kSheetKeys[i], *fields[i]);
    };
    // A "LidLayout:" line cannot be taken for this key, because "Layout:" does not begin that
    // line.
    layout(kLayoutKey, q.bottomLayout, q.bottomSheet);
    layout(kLidLayoutKey, q.lidLayout, q.lidSheet);
    return q;
}

}  // namespace

BatchQuery ReadQuery(std::string_view text, std::size_t start, std::size_t end) {
    // Counts the lines from the top of the text on each call; start must not lie beyond the text,
    // or substr throws.
    return ReadQueryLines(text, start, end, 1 + LinesIn(text.substr(0, start)));
}

std::string QueryFileText(std::string_view bytes) {
    bytes = bytes.substr(0, bytes.find('\0'));
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);
        // Bytes without the mark are not tried as UTF-8, even if they would pass.
        if (platform::text::IsValidUtf8(bytes)) return std::string(bytes);
    }
    return platform::text::Cp1250ToUtf8(bytes);
}

std::vector<BatchQuery> ReadQueryFile(std::string_view text) {
    const std::vector<std::size_t> starts = FindQueries(text);
    std::vector<BatchQuery> queries;
    queries.reserve(starts.size());
    // The lines are counted on from one query to the next, so a long file is walked once.
    int line = 1;
    std::size_t counted = 0;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        line += LinesIn(text.substr(counted, starts[i] - counted));
        counted = starts[i];
        const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : text.size();
        queries.push_back(ReadQueryLines(text, starts[i], end, line));
    }
    return queries;
}

std::string QueryFileStem(std::string_view number) {
    const std::size_t dot = number.rfind('.');
    return std::string(dot == std::string_view::npos ? number : number.substr(0, dot));
}

QueryNameProblem CheckQueryNumber(std::string_view number) {
    for (char ch : number) {
        // Unsigned, so that UTF-8 bytes from 0x80 up do not turn negative and pass for control
        // characters.
        const auto c = static_cast<unsigned char>(ch);
        if (ch == '/' || ch == '\\' || ch == ':') return QueryNameProblem::Separator;
        if (c < 0x20 || c == 0x7F) return QueryNameProblem::Control;
    }
    // The characters are checked over the whole number, but the rest only on the stem: ".5" has an
    // empty stem, and "..." leaves "..", which is dots alone.
    const std::string stem = QueryFileStem(number);
    if (stem.empty()) return QueryNameProblem::Empty;
    if (stem.find_first_not_of('.') == std::string::npos) return QueryNameProblem::Dots;
    if (CharCount(stem) > kMaxQueryFileStem) return QueryNameProblem::TooLong;
    return QueryNameProblem::None;
}

}  // namespace importing
