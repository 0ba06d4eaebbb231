/*
 * Reads a drawing file of comma-separated records into a document, with layer 0 as the current
 * one. Prepared splits the bytes into lines, and Read finds the main part, has ReadSubs gather the
 * sub-drawings from the lines around it, and only then adds the main part's lines, arcs, texts and
 * calls. ReadLine, ReadArc, ReadText and ReadCall each turn one record line into values and return
 * flags on what was wrong with it; a bad record does not stop the import. A shared Tally counts
 * what was left out or changed, and Compose finally turns it into report messages.
 */
#include "import/Cf2.h"

#include <cmath>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "doc/Block.h"
#include "doc/DocEnvironment.h"
#include "doc/Intersect.h"
#include "doc/Points.h"
#include "doc/Rotate.h"
#include "import/Import.h"
#include "platform/text/CodePage.h"
#include "platform/text/Numbers.h"

namespace importing {

namespace cf2 {

namespace {

// The document keeps coordinates inside this open range.
constexpr double kCoordinateLimit = 2000000.0;
// Names shown in a message are cut to this many bytes, and so many of them are listed.
constexpr std::size_t kShownNameBytes = 40;
constexpr std::size_t kShownNames = 5;

bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

bool IsRecord(std::string_view line, char tag) {
    return line.size() >= 2 && line[0] == tag && line[1] == ',';
}

// The file as lines. Every line end (CR LF, LF or CR) ends a line; a line loses its spaces
// unless it is the text line after a text record, which is kept as it stands.
class Prepared {
  public:
    explicit Prepared(std::string_view bytes) {
        text_.reserve(bytes.size());
        bool textLine = false;
        std::size_t i = 0;
        while (i < bytes.size()) {
            std::size_t end = i;
            while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') ++end;
            const std::string_view raw = bytes.substr(i, end - i);
            const std::size_t start = text_.size();
            if (textLine) {
                text_.append(raw);
                textLine = false;
            } else {
                for (char c : raw)
                    if (c != ' ') text_.push_back(c);
                // Tested after the spaces are gone, so "T ,1" is a text record too. The line after
                // it is copied unchanged and not tested itself, so a text that begins with "T,"
                // does not claim another line.
                textLine = IsRecord(std::string_view(text_).substr(start), 'T');
            }
            lines_.emplace_back(start, text_.size() - start);
            // CR LF is one line end; without this step the LF would give an extra empty line, and
            // after a text record that empty line would be taken for its text.
            if (end < bytes.size() && bytes[end] == '\r' && end + 1 < bytes.size() &&
                bytes[end + 1] == '\n')
                ++end;
            // An empty line between two line ends is kept as a line, but a line end that closes
            // the file starts no further one.
            i = end + 1;
        }
    }
    std::size_t Count() const { return lines_.size(); }
    std::string_view Line(std::size_t i) const {
        return std::string_view(text_).substr(lines_[i].first, lines_[i].second);
    }

  private:
    std::string text_;
    // Start and length of each line in text_, not views, so that they do not depend on where text_
    // stores its characters.
    std::vector<std::pair<std::size_t, std::size_t>> lines_;
};

// The fields of a record line after its tag, each up to the next comma or the line's end.
class Fields {
  public:
    // start: where the first field begins, just after the tag and its comma.
    explicit Fields(std::string_view line, std::size_t start = 2)
        : line_(line), pos_(start < line.size() ? start : line.size()) {}
    // Nothing once a field has ended the line.
    std::optional<std::string_view> Next() {
        if (ended_) return std::nullopt;
        const std::size_t comma = line_.find(',', pos_);
        // A comma at the very end leaves one last empty field: "1," gives "1" and then "".
        if (comma == std::string_view::npos) {
            ended_ = true;
            const std::string_view f = line_.substr(pos_);
            pos_ = line_.size();
            return f;
        }
        const std::string_view f = line_.substr(pos_, comma - pos_);
        pos_ = comma + 1;
        return f;
    }
    // True as soon as the last field was handed out, so while it is false Next() is sure to give a
    // field and callers dereference it unchecked.
    bool Ended() const { return ended_; }

  private:
    std::string_view line_;
    std::size_t pos_;
    bool ended_ = false;
};

// A signed number as the drawing files write it: an optional '-', then digits, '.' and ','.
// Anything else (an exponent, a '+') is 0, and the record is marked.
double Signed(std::string_view field, RecordFlags& flags) {
    bool digit = false, wellFormed = true;
    for (std::size_t i = 0; i < field.size(); ++i) {
        const char c = field[i];
        if (c >= '0' && c <= '9')
            digit = true;
        else if (!(c == '.' || c == ',' || (c == '-' && i == 0)))
            wellFormed = false;
    }
    const std::optional<double> v = platform::text::ParseStrictNumber(field);
    if (!v || !digit || !wellFormed) flags.unreadableNumber = true;
    return v.value_or(0.0);
}

double Unsigned(std::string_view field) {
    return platform::text::ParseLenientNumber(field).value_or(0.0);
}

// An unsigned number truncated to an int; nothing when it does not fit one.
std::optional<int> UnsignedInt(std::string_view field) {
    const double v = std::trunc(Unsigned(field));
    // Written as a negated test so that NaN is refused too; 2147483647.9 was cut to 2147483647 and
    // still fits.
    if (!(v < 2147483648.0)) return std::nullopt;
    return static_cast<int>(v);
}

// Reads the n fields into out; false when the line ends before the last of them.
template <std::size_t N>
bool Take(Fields& f, std::string_view (&out)[N]) {
    // The views point into the record line, and after a false result the first ones are already
    // filled, so callers must drop the whole set.
    for (std::string_view& s : out) {
        const std::optional<std::string_view> v = f.Next();
        if (!v) return false;
        s = *v;
    }
    return true;
}

// The optional bridge count and width after the last required field.
void Bridges(Fields& f, int& count, double& width, RecordFlags& flags) {
    count = 0;
    width = 0.0;
    if (f.Ended()) return;
    const std::optional<int> n = UnsignedInt(*f.Next());
    if (!f.Ended()) width = Unsigned(*f.Next());
    if (!n || *n > kMaxBridgeCount) {
        flags.bridgesOutOfRange = true;
        width = 0.0;
        return;
    }
    count = *n;
}

}  // namespace

int ImportedLineKind(double type) {
    const double t = std::trunc(type);
    // Casting a double outside the int range is undefined, so the range is tested first; NaN fails
    // the test as well. The limits lie one beyond the smallest and largest int, and both of those
    // still pass.
    if (!(t > -2147483649.0 && t < 2147483648.0)) return doc::kind::Description;
    return ImportedKind(static_cast<int>(t));
}

// The line "L,1,2,0,10,20,30,20" is of type 2 and runs from (10, 20) to (30, 20); with nothing
// after it, both bridge values are 0. A line with fewer fields leaves out as it was.
RecordFlags ReadLine(std::string_view line, doc::CLinia& out) {
    RecordFlags flags;
    Fields f(line);
    std::string_view v[7];  // ignored, type, ignored, x1, y1, x2, y2
    if (!Take(f, v)) {
        flags.complete = false;
        return flags;
    }
    out.kind = ImportedLineKind(Unsigned(v[1]));
    out.x1 = Signed(v[3], flags);
    out.y1 = Signed(v[4], flags);
    out.x2 = Signed(v[5], flags);
    out.y2 = Signed(v[6], flags);
    Bridges(f, out.bridgeCount, out.bridgeWidth, flags);
    return flags;
}

RecordFlags ReadArc(std::string_view line, doc::CLuk& out) {
    RecordFlags flags;
    Fields f(line);
    // ignored, type, ignored, start x, start y, end x, end y, centre x, centre y, direction
    std::string_view v[10];
    if (!Take(f, v)) {
        flags.complete = false;
        return flags;
    }
    const int kind = ImportedLineKind(Unsigned(v[1]));
    doc::CPunkt s{Signed(v[3], flags), Signed(v[4], flags)};
    doc::CPunkt e{Signed(v[5], flags), Signed(v[6], flags)};
    const doc::CPunkt m{Signed(v[7], flags), Signed(v[8], flags)};
    const double direction = std::trunc(Signed(v[9], flags));
    int count = 0;
    double width = 0.0;
    Bridges(f, count, width, flags);

    // Measured to the file's start point, before any swap; the file's end point gives only an
    // angle, so its own distance from the centre does not matter.
    const double radius = doc::Distance(m, s);
    // -1 and 11 run clockwise: the arc is kept counter-clockwise from the end point.
    if (direction == -1.0 || direction == 11.0) std::swap(s, e);
    // With centre (0, 0), start (10, 0), end (0, 10) and direction -1, the arc now starts at (0,
    // 10) and ends at (10, 0), with radius 10.
    double start = doc::VectorAngle(s.x - m.x, s.y - m.y);
    double end = doc::VectorAngle(e.x - m.x, e.y - m.y);
    // Start and end in the same direction from the centre mean a full circle; left equal, the arc
    // would have no sweep. The exact comparison is enough for a point written twice alike, since
    // equal coordinates give equal angles.
    if (start == end) {
        start = 0.0;
        end = 360.0;
    }
    out = doc::CLuk(kind, m.x, m.y, radius, start, end, width, count);
    return flags;
}

RecordFlags ReadText(std::string_view line, doc::CNapis& out) {
    RecordFlags flags;
    Fields f(line);
    // ignored, type, alignment, x, y, angle, ignored, height
    std::string_view v[8];
    if (!Take(f, v)) {
        flags.complete = false;
        return flags;
    }
    out.kind = ImportedLineKind(Unsigned(v[1]));
    // An alignment too large for an int becomes 0. Like the type and the height it is read without
    // a flag, so only a bad position or angle marks the record.
    out.alignment = UnsignedInt(v[2]).value_or(0);
    out.x = Signed(v[3], flags);
    out.y = Signed(v[4], flags);
    out.angle = Signed(v[5], flags);
    out.height = Unsigned(v[7]);
    out.fontType = 1;
    return flags;
}

RecordFlags ReadCall(std::string_view line, Call& out) {
    RecordFlags flags;
    Fields f(line);
    std::string_view v[4];  // name, x, y, angle
    // The angle may end the line; the name, x and y may not.
    for (std::string_view& s : v) {
        const std::optional<std::string_view> field = f.Next();
        if (!field || (&s != &v[3] && f.Ended())) {
            flags.complete = false;
            return flags;
        }
        s = *field;
    }
    out.name = std::string(v[0]);
    out.x = Signed(v[1], flags);
    out.y = Signed(v[2], flags);
    out.angle = Signed(v[3], flags);
    out.scaled = false;
    while (!f.Ended()) {
        const std::string_view factor = *f.Next();
        const std::optional<double> s = platform::text::ParseStrictNumber(factor);
        // Empty factors count as none. "1,1" leaves the call unscaled; "1,2" or a factor that
        // cannot be read marks it, and the factors themselves are not kept.
        if (!factor.empty() && (!s || *s != 1.0)) out.scaled = true;
    }
    return flags;
}

namespace {

// What one file brought and passed over, counted while it is read.
struct Tally {
    int linesRefused = 0, arcsRefused = 0, textsRefused = 0;
    int cutShort = 0, unreadable = 0, bridgesDropped = 0;
    int missingCalls = 0, scaledCalls = 0, callsOverLimit = 0;
    int notReadInSubs = 0, subsWithoutEnd = 0, outside = 0, otherRecords = 0;
    bool noScale = false, noEnd = false;
    std::string scaleLine;                  // the SCALE line when its factors are not 1
    std::vector<std::string> missingNames;  // the first few, each once
    bool moreMissingNames = false;

    // Counts records, not fields: three unreadable numbers in one record add one. A record can add
    // to more than one of the counts.
    void Note(const RecordFlags& f) {
        if (!f.complete) ++cutShort;
        if (f.unreadableNumber) ++unreadable;
        if (f.bridgesOutOfRange) ++bridgesDropped;
    }
};

struct Blocks {
    // Held by pointer so that a block stays where it is while the list grows; the results of Start
    // and Find rely on that.
    std::vector<std::unique_ptr<doc::CBlock>> list;
    std::unordered_map<std::string, std::size_t> byName;  // the first of a name

    doc::CBlock* Start(std::string_view name) {
        list.push_back(std::make_unique<doc::CBlock>());
        list.back()->m_strName = std::string(name);
        // emplace leaves an existing entry alone, so a second sub-drawing of the same name is read
        // into the list but no call reaches it.
        byName.emplace(list.back()->m_strName, list.size() - 1);
        return list.back().get();
    }
    const doc::CBlock* Find(const std::string& name) const {
        const auto it = byName.find(name);
        return it == byName.end() ? nullptr : list[it->second].get();
    }
};

// The sub-drawings among the lines first..last (exclusive). A "SUB," line inside a
// sub-drawing ends it as a missing "END" would have.
void ReadSubs(const Prepared& p, std::size_t first, std::size_t last, Blocks& blocks, Tally& t) {
    // Null between sub-drawings. Each call of ReadSubs starts without an open one, so a
    // sub-drawing left open before the main part does not go on after it.
    doc::CBlock* current = nullptr;
    for (std::size_t i = first; i < last; ++i) {
        const std::string_view l = p.Line(i);
        if (StartsWith(l, "SUB,")) {
            if (current) ++t.subsWithoutEnd;
            current = blocks.Start(l.substr(4));
            continue;
        }
        const bool text = IsRecord(l, 'T');
        if (!current) {
            // Only these four tags count as lying outside; blank lines, a stray END and other text
            // between sub-drawings pass without a message.
            if (IsRecord(l, 'L') || IsRecord(l, 'A') || text || IsRecord(l, 'C')) ++t.outside;
        } else if (l == "END") {
            current = nullptr;
        } else if (IsRecord(l, 'L')) {
            doc::CLinia r(0, 0, 0, 0, 0);
            const RecordFlags f = ReadLine(l, r);
            t.Note(f);
            // An incomplete record is already counted by Note and must not count as refused as
            // well.
            if (f.complete &&
                !current->AddLineEx(r.kind, r.x1, r.y1, r.x2, r.y2, r.bridgeWidth, r.bridgeCount))
                ++t.linesRefused;
        } else if (IsRecord(l, 'A')) {
            doc::CLuk r(0, 0, 0, 0, 0, 0);
            const RecordFlags f = ReadArc(l, r);
            t.Note(f);
            if (f.complete && !current->AddArcEx(r.kind, r.cx, r.cy, r.radius, r.startAngle,
                                                 r.endAngle, r.bridgeWidth, r.bridgeCount))
                ++t.arcsRefused;
        } else if (text || IsRecord(l, 'C')) {
            ++t.notReadInSubs;
        }
        // Otherwise a text reading "END" or "SUB,A" would end the sub-drawing or start another.
        if (text) ++i;  // its text line is no record
    }
    if (current) ++t.subsWithoutEnd;
}

// The document's range of coordinates; its arc adder checks only the radius, and a centre
// beyond the range is refused here as a line end would be.
bool InRange(double v) {
    // Both bounds are excluded, and NaN fails as well.
    return v > -kCoordinateLimit && v < kCoordinateLimit;
}

// Places a sub-drawing: each line and arc moved by (x, y) and turned about that point.
void Expand(const doc::CBlock& b, const Call& c, doc::CVeltranoDoc& d, ImportReport& report,
            Tally& t) {
    // Works on copies, so the block can be placed again by another call. The move comes first
    // because the turn is about (c.x, c.y), where the block's origin then lies: for a call at
    // (100, 50), the block point (10, 0) goes to (110, 50) and then turns about (100, 50) at
    // distance 10.
    for (const auto& l : b.m_aLines) {
        doc::CLinia r(l->kind, l->x1 + c.x, l->y1 + c.y, l->x2 + c.x, l->y2 + c.y, l->bridgeWidth,
                      l->bridgeCount);
        doc::RotateLine(r, c.angle, c.x, c.y);
        if (d.AddLineWithBridges(r.kind, r.x1, r.y1, r.x2, r.y2, r.bridgeWidth, r.bridgeCount))
            ++report.lines;
        else
            ++t.linesRefused;
    }
    for (const auto& a : b.m_aArcs) {
        doc::CLuk r(a->kind, a->cx + c.x, a->cy + c.y, a->radius, a->startAngle, a->endAngle,
                    a->bridgeWidth, a->bridgeCount);
        doc::RotateArc(r, c.angle, c.x, c.y);
        if (InRange(r.cx) && InRange(r.cy) &&
            d.AddArcWithBridges(r.kind, r.cx, r.cy, r.radius, r.startAngle, r.endAngle,
                                r.bridgeWidth, r.bridgeCount))
            ++report.arcs;
        else
            ++t.arcsRefused;
    }
}

std::string Shown(std::string_view cp1250) {
    // Cut before the conversion: a CP1250 character is one byte, whereas a cut in UTF-8 could
    // split a letter.
    return platform::text::Cp1250ToUtf8(cp1250.substr(0, kShownNameBytes));
}

void Say(ImportReport& report, const char* what, int count) {
    // A count of zero gives no message, so Compose need not test the counts it passes here.
    if (count > 0) report.skipped.push_back(std::string(what) + ": " + std::to_string(count));
}

void Compose(const Tally& t, bool polish, const Limits& limits, ImportReport& report) {
    if (t.noScale)
        report.skipped.push_back(polish ? "Brak rysunku głównego (brak wiersza SCALE)"
                                        : "No main drawing (no SCALE line)");
    if (t.noEnd)
        report.skipped.push_back(
            polish ? "Rysunek główny nie ma wiersza END: plik może być niekompletny"
                   : "The main drawing has no END line: the file may be cut short");
    if (!t.scaleLine.empty())
        report.skipped.push_back(
            (polish ? "Nie zastosowano skali rysunku: " : "The drawing's scale was not applied: ") +
            Shown(t.scaleLine));
    Say(report,
        polish ? "Pominięte linie (zerowa długość lub współrzędne poza zakresem)"
               : "Lines left out (zero length or coordinates out of range)",
        t.linesRefused);
    Say(report,
        polish ? "Pominięte łuki (zerowy promień, zerowy kąt lub poza zakresem)"
               : "Arcs left out (no radius, no sweep or out of range)",
        t.arcsRefused);
    Say(report,
        polish ? "Pominięte teksty (puste lub poza zakresem)"
               : "Texts left out (empty or out of range)",
        t.textsRefused);
    Say(report, polish ? "Niepełne rekordy, pominięte" : "Records cut short, left out", t.cutShort);
    Say(report,
        polish ? "Rekordy z nieczytelnymi liczbami (przyjęto 0)"
               : "Records with unreadable numbers (taken as 0)",
        t.unreadable);
    Say(report,
        polish ? "Liczby mostków poza zakresem (mostki pominięte)"
               : "Bridge counts out of range (bridges left out)",
        t.bridgesDropped);
    if (t.missingCalls > 0) {
        std::string names;
        // The number is that of calls, while the names are distinct: seven calls of two missing
        // names A and B read "7 (A, B)".
        for (const std::string& n : t.missingNames) names += (names.empty() ? "" : ", ") + Shown(n);
        if (t.moreMissingNames) names += ", ...";
        report.skipped.push_back(
            (polish ? "Wywołania brakujących poddrysunków: " : "Calls of missing sub-drawings: ") +
            std::to_string(t.missingCalls) + " (" + names + ")");
    }
    Say(report,
        polish ? "Wywołania ze skalą różną od 1 (wstawione w skali 1)"
               : "Calls with a scale other than 1 (placed at scale 1)",
        t.scaledCalls);
    if (t.callsOverLimit > 0)
        report.skipped.push_back((polish ? "Pominięte wywołania (rysunek przekroczyłby "
                                         : "Calls left out (the drawing would pass ") +
                                 std::to_string(limits.maxPlacedByCalls) +
                                 (polish ? " elementów): " : " elements): ") +
                                 std::to_string(t.callsOverLimit));
    Say(report,
        polish ? "Teksty i wywołania wewnątrz poddrysunków (nieczytane)"
               : "Texts and calls inside sub-drawings (not read)",
        t.notReadInSubs);
    Say(report,
        polish ? "Poddrysunki bez wiersza END (czytane do końca)"
               : "Sub-drawings without an END line (read to their end)",
        t.subsWithoutEnd);
    Say(report,
        polish ? "Rekordy poza rysunkiem i poddrysunkami"
               : "Records outside the drawing and the sub-drawings",
        t.outside);
    Say(report, polish ? "Inne rekordy (nieczytane)" : "Other records (not read)", t.otherRecords);
}

bool ScaleIsOne(std::string_view scaleLine) {
    // 6 is the length of "SCALE,". "SCALE,1,1" and a line with no factors give true, "SCALE,1,2"
    // or an unreadable factor false.
    Fields f(scaleLine, 6);  // after "SCALE,"
    while (!f.Ended()) {
        const std::string_view v = *f.Next();
        const std::optional<double> s = platform::text::ParseStrictNumber(v);
        if (!v.empty() && (!s || *s != 1.0)) return false;
    }
    return true;
}

}  // namespace

void Read(std::string_view bytes, doc::CVeltranoDoc& d, ImportReport& report,
          const Limits& limits) {
    d.m_nCurrentLayer = 0;
    const Prepared p(bytes);
    const std::size_t n = p.Count();
    Tally t;

    // The main part: from the first "SCALE," line to the line "END". Without that line it ends
    // where a sub-drawing starts, or with the file.
    std::size_t mainStart = n, mainEnd = n;
    bool closed = false;
    for (std::size_t i = 0; i < n; ++i)
        if (StartsWith(p.Line(i), "SCALE,")) {
            mainStart = i;
            break;
        }
    if (mainStart < n) {
        for (std::size_t i = mainStart + 1; i < n; ++i) {
            const std::string_view l = p.Line(i);
            if (IsRecord(l, 'T')) {
                // Steps over the text line, which may itself read "END" and would otherwise close
                // the main part early.
                ++i;
                continue;
            }
            if (l == "END" || StartsWith(l, "SUB,")) {
                mainEnd = i;
                closed = l == "END";
                break;
            }
        }
        t.noEnd = !closed;
    } else {
        // mainStart stays n here: the whole file goes through ReadSubs, and with no main part
        // there is nothing to call the sub-drawings, so none is placed.
        t.noScale = true;
    }

    // Sub-drawings first, wherever they stand outside the main part, so that every call finds
    // its sub-drawing.
    Blocks blocks;
    ReadSubs(p, 0, mainStart, blocks, t);
    // After an END line reading starts behind it; without one, mainEnd is the SUB line itself,
    // which ReadSubs must see to open the sub-drawing, or n, where there is nothing left to read.
    if (mainStart < n) ReadSubs(p, closed ? mainEnd + 1 : mainEnd, n, blocks, t);

    std::size_t placed = 0;
    if (mainStart < n) {
        if (!ScaleIsOne(p.Line(mainStart))) t.scaleLine = std::string(p.Line(mainStart));
        for (std::size_t i = mainStart + 1; i < mainEnd; ++i) {
            const std::string_view l = p.Line(i);
            if (IsRecord(l, 'L')) {
                doc::CLinia r(0, 0, 0, 0, 0);
                const RecordFlags f = ReadLine(l, r);
                t.Note(f);
                if (!f.complete) continue;
                if (d.AddLineWithBridges(r.kind, r.x1, r.y1, r.x2, r.y2, r.bridgeWidth,
                                         r.bridgeCount))
                    ++report.lines;
                else
                    ++t.linesRefused;
            } else if (IsRecord(l, 'A')) {
                doc::CLuk r(0, 0, 0, 0, 0, 0);
                const RecordFlags f = ReadArc(l, r);
                t.Note(f);
                if (!f.complete) continue;
                if (InRange(r.cx) && InRange(r.cy) &&
                    d.AddArcWithBridges(r.kind, r.cx, r.cy, r.radius, r.startAngle, r.endAngle,
                                        r.bridgeWidth, r.bridgeCount))
                    ++report.arcs;
                else
                    ++t.arcsRefused;
            } else if (IsRecord(l, 'T')) {
                doc::CNapis r;
                RecordFlags f = ReadText(l, r);
                // False only when the text record is the last line of the file, since the search
                // for END passed over the line after every text record.
                const bool hasTextLine = i + 1 < mainEnd;
                if (!hasTextLine) f.complete = false;
                t.Note(f);
                if (f.complete) {
                    const std::string text = platform::text::Cp1250ToUtf8(p.Line(i + 1));
                    if (InRange(r.x) && InRange(r.y) && r.height < kCoordinateLimit &&
                        d.AddText(r.kind, r.x, r.y, r.angle, r.height, r.fontType, r.alignment,
                                  text))
                        ++report.texts;
                    else
                        ++t.textsRefused;
                }
                // Done for a refused or incomplete text record too, since its text line must not
                // be read as a record.
                if (hasTextLine) ++i;
            } else if (IsRecord(l, 'C')) {
                Call c;
                const RecordFlags f = ReadCall(l, c);
                t.Note(f);
                if (!f.complete) continue;
                if (c.scaled) ++t.scaledCalls;
                const doc::CBlock* b = blocks.Find(c.name);
                if (!b) {
                    ++t.missingCalls;
                    bool known = false;
                    for (const std::string& m : t.missingNames) known = known || m == c.name;
                    // A known name changes nothing; a new one is listed while there is room, and
                    // after that only sets the flag for the "...".
                    if (!known && t.missingNames.size() < kShownNames)
                        t.missingNames.push_back(c.name);
                    else if (!known)
                        t.moreMissingNames = true;
                    continue;
                }
                const std::size_t size = static_cast<std::size_t>(b->m_aLines.GetSize()) +
                                         static_cast<std::size_t>(b->m_aArcs.GetSize());
                // placed never passes the limit, so the subtraction cannot wrap, whereas placed +
                // size could overflow. With a limit of 100 and 90 placed, a block of 15 is left
                // out, and a later one of 10 still fits.
                if (size > limits.maxPlacedByCalls - placed) {
                    ++t.callsOverLimit;
                    continue;
                }
                // Counts what the block holds, even where the document then refuses some of it.
                placed += size;
                Expand(*b, c, d, report, t);
            } else if (!l.empty()) {
                ++t.otherRecords;
            }
        }
    }
    Compose(t, d.Environment().UserLanguageIsPolish(), limits, report);
}

}  // namespace cf2

void ReadCf2(std::string bytes, doc::CVeltranoDoc& doc, ImportReport& report) {
    cf2::Read(bytes, doc, report);
}

}  // namespace importing
