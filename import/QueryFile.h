#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The query files of the batch generation: a text of queries, each beginning at a line
// "queryno: <number>" and holding key lines ("template: FEFCO 0201", "length: 400", ...).
// Reading knows nothing of documents; what a query asks for is handed on as plain values.
namespace importing {

// A position in a query's text; kNotFound when a key is not there.
using TextPos = std::ptrdiff_t;
inline constexpr TextPos kNotFound = -1;

// The keys, in the order a query holds them.
inline constexpr std::string_view kQueryNoKey = "queryno:";
inline constexpr std::string_view kTemplateKey = "template:";
inline constexpr std::string_view kFluteKey = "flute:";
inline constexpr std::string_view kThicknessKey = "thickness:";
inline constexpr std::string_view kLengthKey = "length:";
inline constexpr std::string_view kWidthKey = "width:";
inline constexpr std::string_view kHeightKey = "height:";
inline constexpr std::string_view kLayoutKey = "Layout:";
inline constexpr std::string_view kLidLayoutKey = "LidLayout:";
inline constexpr std::string_view kSheetKeys[6] = {
    "sheetWidth:",        "sheetHeight:",        "sheetMarginBottom:",
    "sheetMarginTopMin:", "sheetMarginLeftMin:", "sheetMarginRightMin:"};

// A key counts only where it begins a line. From start (kNotFound finds nothing) the first
// such key is taken; the one character after the key is the separator and skipped, and the
// value is the rest of the line without its CR LF (a line may also end with LF alone, or
// with the end of the text). Returns where the line's end begins (the CR or LF, or the
// text's length), or kNotFound with an empty value (0 for a number).
TextPos ReadKeyText(std::string_view text, TextPos start, std::string_view key, std::string& value);
// Numbers keep only digits, '.' and ','; the last separator is the decimal point, nothing
// left is 0 and a sign is lost; a number beyond the type reads as 0. raw (when given)
// receives the value as written.
TextPos ReadKeyNumber(std::string_view text, TextPos start, std::string_view key, double& value,
                      std::string* raw = nullptr);
TextPos ReadKeyFloat(std::string_view text, TextPos start, std::string_view key, float& value,
                     std::string* raw = nullptr);
// Whether a number's value says plainly what the number reads as: digits with at most one
// decimal point or comma, blanks around them and an "mm" after them allowed. "-3", "1e3",
// "1.234,5" and an empty value do not.
bool IsPlainNumber(std::string_view raw);
// A switch is on for "yes", "1" or "true" in any case.
bool SwitchIsOn(std::string_view value);

// The six values of a sheet as the sheet keys give them (mm).
struct QuerySheet {
    double width = 0.0;
    double height = 0.0;
    double bottomMargin = 0.0;
    double minTopMargin = 0.0;
    double minLeftMargin = 0.0;
    double minRightMargin = 0.0;
};

// A number key whose value reads otherwise than it is written.
struct UnclearValue {
    std::string key;
    std::string written;
    double read = 0.0;
};

// Where the flute code came from: the line after "template:", or "E" because it was not
// there (none at all, another line, or a value of other than one or two characters).
enum class FluteSource { Given, NotGiven, Ignored };

// What one query asks for.
struct BatchQuery {
    std::size_t start = 0;  // where its "queryno:" begins in the file's text
    int line = 1;           // the line of its "queryno:", from 1
    std::string number;     // the "queryno:" value: the document's title
    std::string model;      // "template:"
    std::string flute = "E";
    FluteSource fluteSource = FluteSource::NotGiven;
    float thickness = 0.0f;
    double length = 0.0;
    double width = 0.0;
    double height = 0.0;
    bool bottomLayout = false;
    QuerySheet bottomSheet;
    bool lidLayout = false;
    QuerySheet lidSheet;
    // Keys the query needs and does not hold at the place they are read (a key missing before
    // them leaves every later one unread), and the numbers that read otherwise than written.
    std::vector<std::string> missing;
    std::vector<UnclearValue> unclear;
};

// Where each query of the text begins: every "queryno:" at the start of a line.
std::vector<std::size_t> FindQueries(std::string_view text);
// Reads the query that begins at start and runs to end (the next query or the text's end);
// every key is searched within it only, in the order of the keys above.
BatchQuery ReadQuery(std::string_view text, std::size_t start, std::size_t end);
// Every query of the text, in file order.
std::vector<BatchQuery> ReadQueryFile(std::string_view text);

// The text of a query file's bytes as UTF-8, up to the first NUL: Windows-1250, or UTF-8 after
// a UTF-8 byte-order mark (which is dropped; bytes that are no UTF-8 then read as
// Windows-1250).
std::string QueryFileText(std::string_view bytes);

// The name the files of a query are made from: its number up to the last '.' (the whole
// number when it has none), as the export names them ("12.5" gives "12.dxf").
std::string QueryFileStem(std::string_view number);
// Why the number cannot name the query's files, which must lie in the query file's folder:
// a separator ('/', '\\'), a drive colon or a control character, an empty name or one of
// dots alone, or a name longer than kMaxQueryFileStem characters. None: it can.
enum class QueryNameProblem { None, Empty, Separator, Control, Dots, TooLong };
inline constexpr std::size_t kMaxQueryFileStem = 120;
QueryNameProblem CheckQueryNumber(std::string_view number);

}  // namespace importing
