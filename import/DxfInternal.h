#pragma once
// The pieces of the DXF import that its readers share: the file's lines, the group pairs of one
// entity, the numbers, the place the drawing goes and the tally behind the report.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "doc/Block.h"
#include "doc/Document.h"
#include "import/Import.h"

namespace importing::dxf {

// The lines of a file held in memory, each by where it starts in the file's bytes: a line runs
// to the next one's start, less its line end and the spaces at both ends.
class Lines {
  public:
    Lines() = default;
    Lines(const char* base, std::vector<std::uint32_t> starts)
        : base_(base), starts_(std::move(starts)) {}
    std::size_t size() const { return starts_.empty() ? 0 : starts_.size() - 1; }
    // The line without its end and without the spaces at both of its ends. Taken from the
    // end, the line ends and spaces of a dropped line go with it.
    std::string_view operator[](std::size_t i) const {
        const char* a = base_ + starts_[i];
        const char* b = base_ + starts_[i + 1];
        while (b > a && (b[-1] == '\n' || b[-1] == '\r' || b[-1] == ' ')) --b;
        while (a < b && *a == ' ') ++a;
        return {a, static_cast<std::size_t>(b - a)};
    }
    // The line as it stands, only its end taken off (a text keeps its spaces).
    std::string_view Raw(std::size_t i) const {
        const char* a = base_ + starts_[i];
        const char* const b = base_ + starts_[i + 1];
        const char* e = a;
        while (e < b && *e != '\r' && *e != '\n') ++e;
        return {a, static_cast<std::size_t>(e - a)};
    }
    std::vector<std::string_view> Views() const;

  private:
    const char* base_ = nullptr;
    std::vector<std::uint32_t> starts_;  // and the end of the bytes
};

// The file's lines without their ends. CR LF, LF and a lone CR each end a line, so files from
// any system read alike; a last line without an end still counts. Spaces at both ends of a line
// are dropped (right-aligned codes, padded numbers); spaces inside a line stay, so texts keep
// theirs. Empty lines where a value belongs stay: they are values, and dropping one would put
// every later pair out of step. An empty line where a group code belongs (counting pairs from
// the first line) is stray, since no code is empty, and is dropped for the same reason. The
// bytes must outlive the lines and hold less than 4 GiB.
Lines SplitLines(std::string_view bytes);

// A signed number: an optional sign, digits with '.' or ',' (the last one is the decimal point),
// an optional exponent. Anything else reads as 0 and gives false.
bool ParseReal(std::string_view text, double& value);
// The number, or fallback when the text is no number.
double RealOr(std::string_view text, double fallback);
// A count, colour or flag: digits only, the sign dropped, truncated ("-3" is 3, "2.9" is 2).
int ParseCount(std::string_view text);

// The line kinds a block's contents keep until the block is placed: those of colour BYBLOCK
// take the insert's colour, those of colour BYLAYER on layer "0" the colour of the insert's
// layer (a block's layer 0 stands for the layer it is inserted on).
inline constexpr int kKindByBlock = -1;
inline constexpr int kKindByInsertLayer = -2;
// The colour numbers that name no colour of their own.
inline constexpr int kColourByBlock = 0;
inline constexpr int kColourByLayer = 256;
// What a layer without a colour of its own, and an entity of colour BYBLOCK outside any block,
// are drawn in: white.
inline constexpr int kColourWhite = 7;

// The group pairs of one entity: code lines at begin, begin + 2, ... up to the next code "0".
struct Entity {
    const Lines* lines = nullptr;
    std::size_t begin = 0, end = 0;  // line indexes; end is the next entity's "0" line
    // The line kind the entity's readers draw in, found by the scan from its colour (its
    // layer's, its block's): a description until then.
    int kind = doc::kind::Description;

    std::size_t Pairs() const { return (end - begin) / 2; }
    std::string_view Code(std::size_t pair) const { return (*lines)[begin + 2 * pair]; }
    std::string_view Value(std::size_t pair) const { return (*lines)[begin + 2 * pair + 1]; }
    std::string_view RawValue(std::size_t pair) const { return lines->Raw(begin + 2 * pair + 1); }
    // The first pair at or after from, among the first limit pairs, whose code is code; npos
    // when there is none.
    std::size_t Find(std::string_view code, std::size_t from = 0,
                     std::size_t limit = std::string_view::npos) const;
    double Real(std::string_view code, double fallback) const;
    bool Has(std::string_view code) const { return Find(code) != std::string_view::npos; }
};

// The end of the entity whose first code line is begin: the next pair whose code is "0".
std::size_t EntityEnd(const Lines& lines, std::size_t begin, std::size_t limit);

// How the file's texts are stored: by its version (UTF-8 from AutoCAD 2007 on) and, before
// that, by its $DWGCODEPAGE.
enum class TextCoding { Cp1250, Cp1252, Utf8 };
// A text of the file as UTF-8. "\U+XXXX", the format's escape for a character outside the
// code page, gives that character; a text that is no valid UTF-8 in a UTF-8 file is read as
// Windows-1250.
std::string DecodeText(std::string_view raw, TextCoding coding);

// Where a reader puts what it draws: layer 0 of the document, or a block being defined.
class Sink {
  public:
    virtual ~Sink() = default;
    virtual int Line(int kind, double x1, double y1, double x2, double y2) = 0;
    virtual int Arc(int kind, double cx, double cy, double r, double start, double end) = 0;
    virtual int ArcThrough(int kind, doc::CPunkt p1, doc::CPunkt p2, doc::CPunkt p3) = 0;
};

class DocSink : public Sink {
  public:
    explicit DocSink(doc::CVeltranoDoc& d, ImportReport& r) : doc_(d), report_(r) {}
    void SetCoding(TextCoding c) { coding_ = c; }
    int Line(int kind, double x1, double y1, double x2, double y2) override;
    int Arc(int kind, double cx, double cy, double r, double start, double end) override;
    int ArcThrough(int kind, doc::CPunkt p1, doc::CPunkt p2, doc::CPunkt p3) override;
    int Text(double x, double y, double angle, double height, int alignment,
             const std::string& text);

  private:
    doc::CVeltranoDoc& doc_;
    ImportReport& report_;
    TextCoding coding_ = TextCoding::Cp1250;
};

class BlockSink : public Sink {
  public:
    explicit BlockSink(doc::CBlock& b) : block_(b) {}
    int Line(int kind, double x1, double y1, double x2, double y2) override;
    int Arc(int kind, double cx, double cy, double r, double start, double end) override;
    int ArcThrough(int kind, doc::CPunkt p1, doc::CPunkt p2, doc::CPunkt p3) override;

  private:
    doc::CBlock& block_;
};

// The arc from p1 through p2 to p3 by the drawing's own rule; false for collinear points or p3
// equal to p1 or p2.
bool ArcThroughPoints(doc::CPunkt p1, doc::CPunkt p2, doc::CPunkt p3, doc::CLuk& arc);

// What the import passed over, gathered while it reads and said once at the end.
struct Tally {
    std::map<std::string, int> passedOver;  // entity names the import does not read
    int refused = 0;         // lines, arcs and texts with missing or out-of-range values
    int blockTexts = 0;      // texts inside block definitions
    int badSplines = 0;      // splines that cannot be drawn
    int openPolylines = 0;   // POLYLINEs without their SEQEND
    int otherPolylines = 0;  // 3D polylines, meshes and fitted curves
    int wholeEllipses = 0;   // elliptic arcs drawn as whole ellipses
    int unknownBlocks = 0;   // inserts naming a block the file does not define
    int cycles = 0;          // inserts of a block inside itself
    int tooDeep = 0;         // inserts nested deeper than the limit
    bool tooMany = false;    // the expansion budget ran out
    bool damaged = false;    // lines out of step with the group pairs
    std::string codePage;    // a $DWGCODEPAGE the import cannot decode
    std::vector<std::string> unendedSections;  // sections cut short
    bool noEntities = false;                   // neither a BLOCKS nor an ENTITIES section
};

// One insertion: of a block in the drawing or inside another block.
struct Insertion {
    std::string block;
    double x = 0.0, y = 0.0, rotation = 0.0, scaleX = 1.0, scaleY = 1.0;
    // A MINSERT's grid: columns along the insert's turned x axis, rows along its y axis; the
    // spacings are not scaled.
    int columns = 1, rows = 1;
    double columnSpacing = 0.0, rowSpacing = 0.0;
    // Its colour number (BYLAYER when it gives none) and its layer, which the placed block's
    // BYBLOCK and layer-0 contents take.
    int colour = kColourByLayer;
    std::string layer = "0";
};

// What a reader drew otherwise than the file says, and how many of its pieces the adders
// refused.
struct Notes {
    bool otherPolyline = false, wholeEllipse = false;
    int refused = 0;
};

// The colour number of an entity (group 62, wherever it stands: line types, handles, owners
// and extension dictionaries come before it in later releases), BYLAYER when it has none; and
// its layer (group 8), "0" when it has none.
int ColourOf(const Entity& e);
std::string_view LayerOf(const Entity& e);

// The entity readers. Each reads the entity's pairs and draws into the sink in e.kind.
void ReadLine(const Entity& e, doc::CLinia& line);
void ReadArc(const Entity& e, doc::CLuk& arc);
void ReadCircle(const Entity& e, doc::CLuk& arc);
void ReadEllipse(const Entity& e, Sink& sink, Notes& notes);
// The POLYLINE at lines[e.begin - 2] with the VERTEX entities after it; returns the line index
// from which the scan goes on (after the SEQEND entity, or at the entity that stands in its
// place), and false in ended when there was no SEQEND.
std::size_t ReadPolyline(const Entity& e, std::size_t limit, Sink& sink, bool& ended, Notes& notes);
void ReadLwPolyline(const Entity& e, Sink& sink, Notes& notes);
// False when the spline cannot be drawn (another degree than 3, knots that do not fit its
// points).
bool ReadSpline(const Entity& e, Sink& sink, Notes& notes);
// Splines are drawn within this distance (mm) of the curve the file describes.
inline constexpr double kSplineTolerance = 0.01;
// False when the text has no position.
bool ReadText(const Entity& e, doc::CNapis& text);
Insertion ReadInsert(const Entity& e);

// The DXF import with a budget of inserted elements other than the usual one.
void ReadDxf(std::string bytes, doc::CVeltranoDoc& d, ImportReport& report, long insertBudget);

}  // namespace importing::dxf
