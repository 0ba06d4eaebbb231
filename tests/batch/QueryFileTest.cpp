/*
 * Checks the way from the bytes of a query file to its queries, all on strings in memory.
 * QueryFileText turns the bytes into UTF-8, ReadQueryFile starts a query at each line that begins
 * with "queryno:" and reads its keys, and CheckQueryNumber tells whether a number can name a file.
 * Keys are searched forwards from the place where the previous one ended, so their order matters,
 * and a key that is not found affects those after it. Many tests build their text with Query and
 * read it back with Only.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import/QueryFile.h"

namespace importing {
namespace {

using Strings = std::vector<std::string>;

// A query of the usual keys; extra lines go after the height line.
std::string Query(const std::string& number, const std::string& tail = "",
                  const std::string& flute = "flute: B\r\n") {
    // Seven lines as it stands, which the line numbers below build on. The flute argument is a
    // whole line with its CR LF, so an empty one leaves the line out.
    return "queryno: " + number + "\r\ntemplate: FEFCO 0201\r\n" + flute +
           "thickness: 3,5\r\nlength: 400\r\nwidth: 300\r\nheight: 200\r\n" + tail;
}

// EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value. An
// empty list therefore gives a default query, so that front is not called on it.
BatchQuery Only(const std::string& text) {
    const std::vector<BatchQuery> all = ReadQueryFile(text);
    EXPECT_EQ(all.size(), 1u);
    return all.empty() ? BatchQuery{} : all.front();
}

TEST(QueryKeys, ValueIsTheRestOfTheLineAfterOneSeparator) {
    // end is the position just behind the value. In "length: 400" the key fills 0 to 6, the
    // separator is at 7 and the digits run from 8 to 10, so it is 11. In the last case the first
    // line takes 16 characters with its CR LF, which puts the 6 at 24 and the end at 25.
    struct Case {
        const char* text;
        const char* value;
        TextPos end;
    } cases[] = {
        {"length: 400\r\nx", "400", 11},
        {"length:400\r\n", "00", 10},        // the first character is the separator
        {"length:\r\nwidth: 3\r\n", "", 7},  // the line ends right after the colon
        {"length: 12 mm", "12 mm", 13},      // the last line without CR LF
        {"length: 7\nwidth: 1\n", "7", 9},   // LF alone ends a line too
        {"xlength: 5\r\n", "", kNotFound},   // only at the start of a line
        {"a: b length: 5\r\nlength: 6\r\n", "6", 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Filled beforehand to show that the value is also emptied when the key is not found.
        std::string value = "old";
        EXPECT_EQ(ReadKeyText(c.text, 0, "length:", value), c.end);
        EXPECT_EQ(value, c.value);
    }
    std::string v = "old";
    // The text holds the key, yet a search that starts from kNotFound finds nothing. One failed
    // key can so be passed on to the keys after it.
    EXPECT_EQ(ReadKeyText("length: 5\r\n", kNotFound, "length:", v), kNotFound);
    EXPECT_EQ(v, "");
}

TEST(QueryKeys, NumbersAndWhatTheReportCallsUnclear) {
    // Characters that do not belong to a number are dropped: "1e3" loses its letter and reads as
    // 13, "1.234,5" loses its dot and reads as 1234.5. plain tells whether the reading can go
    // without a note; a unit after a space, as in "400 mm", is accepted, but "1,5x" is not.
    struct Case {
        const char* written;
        double read;
        bool plain;
    } cases[] = {
        {"3,5", 3.5, true}, {"3.5", 3.5, true},         {"400", 400, true},   {"400 mm", 400, true},
        {" 12 ", 12, true}, {"-3", 3, false},           {"1e3", 13, false},   {"", 0, false},
        {"abc", 0, false},  {"1.234,5", 1234.5, false}, {"1,5x", 1.5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        // Starts at -1 to show that an empty or unreadable text sets 0 and does not leave the old
        // value.
        double value = -1;
        ReadKeyNumber("thickness: " + std::string(c.written) + "\r\n", 0, "thickness:", value);
        EXPECT_DOUBLE_EQ(value, c.read);
        EXPECT_EQ(IsPlainNumber(c.written), c.plain);
    }
}

TEST(QueryKeys, LayoutSwitchValues) {
    for (const char* on : {"Yes", "TRUE", "1", "yes", "true"}) EXPECT_TRUE(SwitchIsOn(on)) << on;
    // The value is not trimmed, so "yes " with a space after it is off.
    for (const char* off : {"no", "0", "", "yes ", "y", "on"}) EXPECT_FALSE(SwitchIsOn(off)) << off;

    // Without the space after the colon the first letter is the separator: "es" is off.
    EXPECT_FALSE(Only(Query("1", "Layout:Yes\r\n")).bottomLayout);
    EXPECT_TRUE(Only(Query("1", "Layout: Yes\r\n")).bottomLayout);
}

TEST(QueryFile, QueriesBeginAtEveryLineThatBeginsWithQueryno) {
    const std::string text = "comment queryno: not here\r\n" + Query("1") + Query("2") +
                             "template: queryno: 9\r\n" + Query("3");
    const std::vector<BatchQuery> q = ReadQueryFile(text);
    ASSERT_EQ(q.size(), 3u);
    EXPECT_EQ(q[0].number, "1");
    EXPECT_EQ(q[0].line, 2);
    EXPECT_EQ(q[1].number, "2");
    EXPECT_EQ(q[1].line, 9);
    EXPECT_EQ(q[2].number, "3");
    EXPECT_TRUE(ReadQueryFile("").empty());
    // The key is matched with its case, so "Queryno:" is no query.
    EXPECT_TRUE(ReadQueryFile("template: FEFCO 0201\r\nQueryno: 1\r\n").empty());
}

// The bytes of a query file: Windows-1250 up to the first NUL, or UTF-8 after a byte-order
// mark, which is dropped (bytes that are no UTF-8 then read as Windows-1250).
TEST(QueryFile, TextOfTheFileBytes) {
    // The byte B3 is ł in Windows-1250, and C5 82 is the same letter in UTF-8. The text with a NUL
    // needs its length given, 12 + 1 + 12 = 25, or the literal would end at the NUL. A mark that
    // is not at the start is read as three ordinary characters.
    const std::pair<std::string, std::string> cases[] = {
        {"queryno: \xb3\r\n", "queryno: ł\r\n"},
        {"\xEF\xBB\xBFqueryno: \xc5\x82\r\n", "queryno: ł\r\n"},
        {"\xEF\xBB\xBFqueryno: \xb3\r\n", "queryno: ł\r\n"},
        {std::string("queryno: 1\r\n\0queryno: 2\r\n", 25), "queryno: 1\r\n"},
        {"x\xEF\xBB\xBF", "xď»ż"},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(QueryFileText(bytes), text);
    const std::vector<BatchQuery> q =
        ReadQueryFile(QueryFileText("\xEF\xBB\xBFqueryno: 7\r\ntemplate: FEFCO 0201\r\n"));
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].number, "7");
    EXPECT_EQ(q[0].model, "FEFCO 0201");
}

TEST(QueryFile, AQueryReadsItsKeysInOrder) {
    const BatchQuery q = Only(Query("12.5",
                                    "Layout: yes\r\nsheetWidth: 1000\r\nsheetHeight: 700\r\n"
                                    "sheetMarginBottom: 10\r\nsheetMarginTopMin: 5\r\n"
                                    "sheetMarginLeftMin: 6\r\nsheetMarginRightMin: 7\r\n"
                                    "LidLayout: no\r\n"));
    EXPECT_EQ(q.number, "12.5");
    EXPECT_EQ(q.model, "FEFCO 0201");
    EXPECT_EQ(q.flute, "B");
    EXPECT_EQ(q.fluteSource, FluteSource::Given);
    EXPECT_FLOAT_EQ(q.thickness, 3.5f);
    EXPECT_DOUBLE_EQ(q.length, 400);
    EXPECT_DOUBLE_EQ(q.width, 300);
    EXPECT_DOUBLE_EQ(q.height, 200);
    EXPECT_TRUE(q.bottomLayout);
    EXPECT_DOUBLE_EQ(q.bottomSheet.width, 1000);
    EXPECT_DOUBLE_EQ(q.bottomSheet.height, 700);
    EXPECT_DOUBLE_EQ(q.bottomSheet.bottomMargin, 10);
    EXPECT_DOUBLE_EQ(q.bottomSheet.minTopMargin, 5);
    EXPECT_DOUBLE_EQ(q.bottomSheet.minLeftMargin, 6);
    EXPECT_DOUBLE_EQ(q.bottomSheet.minRightMargin, 7);
    EXPECT_FALSE(q.lidLayout);
    // The lid's sheet keys are absent as well, but with LidLayout off they are not asked for and
    // so not noted as missing.
    EXPECT_TRUE(q.missing.empty());
    EXPECT_TRUE(q.unclear.empty());
}

TEST(QueryFile, FluteRule) {
    // A flute has one or two characters and stands between the template and thickness lines;
    // otherwise E is taken. The source keeps the reason: NotGiven when there is no line, Ignored
    // when there is one that cannot be used.
    struct Case {
        const char* name;
        std::string text;
        const char* flute;
        FluteSource source;
        float thickness;
    } cases[] = {
        {"no flute line", Query("1", "", ""), "E", FluteSource::NotGiven, 3.5f},
        {"EB on the line after the template", Query("1", "", "flute: EB\r\n"), "EB",
         FluteSource::Given, 3.5f},
        {"three characters", Query("1", "", "flute: EBC\r\n"), "E", FluteSource::Ignored, 3.5f},
        {"empty", Query("1", "", "flute:\r\n"), "E", FluteSource::Ignored, 3.5f},
        // After the thickness line the flute is ignored and the thickness is still read.
        {"after the thickness line",
         "queryno: 1\r\ntemplate: FEFCO 0201\r\nthickness: 4\r\nflute: B\r\nlength: 400\r\n"
         "width: 300\r\nheight: 200\r\n",
         "E", FluteSource::Ignored, 4.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BatchQuery q = Only(c.text);
        EXPECT_EQ(q.flute, c.flute);
        EXPECT_EQ(q.fluteSource, c.source);
        EXPECT_FLOAT_EQ(q.thickness, c.thickness);
        // The last of the size keys, read correctly in every case, shows that a refused flute line
        // does not stop the search.
        EXPECT_DOUBLE_EQ(q.height, 200);
    }
}

TEST(QueryFile, AMissingKeyIsNeverTakenFromTheNextQuery) {
    // The first query has no height line; the second has one.
    const std::string first =
        "queryno: 1\r\ntemplate: FEFCO 0201\r\nflute: B\r\nthickness: 4\r\n"
        "length: 400\r\nwidth: 300\r\n";
    const std::vector<BatchQuery> q =
        ReadQueryFile(first + Query("2", "Layout: yes\r\nsheetWidth: 900\r\n"));
    ASSERT_EQ(q.size(), 2u);
    EXPECT_DOUBLE_EQ(q[0].height, 0);
    EXPECT_FALSE(q[0].bottomLayout);
    // The search ends where the next query begins, so the 200 of query 2 is not borrowed and the
    // height stays 0.
    EXPECT_EQ(q[0].missing, Strings{"height:"});
    EXPECT_DOUBLE_EQ(q[1].height, 200);
    EXPECT_TRUE(q[1].bottomLayout);
    EXPECT_DOUBLE_EQ(q[1].bottomSheet.width, 900);
    // sheetWidth is found, sheetHeight is not, and the rest of the sheet keys are noted along with
    // it.
    EXPECT_EQ(q[1].missing, (Strings{"sheetHeight:", "sheetMarginBottom:", "sheetMarginTopMin:",
                                     "sheetMarginLeftMin:", "sheetMarginRightMin:"}));
}

TEST(QueryFile, KeysOutOfOrderLeaveEveryLaterKeyUnread) {
    // The width line stands before the length line: the length is found after it, and from
    // there nothing of the query is found any more.
    const BatchQuery q = Only(
        "queryno: 1\r\ntemplate: FEFCO 0201\r\nflute: B\r\nthickness: 4\r\nwidth: 300\r\n"
        "length: 400\r\nheight: 200\r\nLayout: yes\r\n");
    EXPECT_DOUBLE_EQ(q.length, 400);
    EXPECT_DOUBLE_EQ(q.width, 0);
    EXPECT_DOUBLE_EQ(q.height, 0);
    EXPECT_FALSE(q.bottomLayout);
    // The width line is in the text but behind the point the search has reached, so it counts as
    // missing. The unread Layout line is not listed, because a switch may be left out.
    EXPECT_EQ(q.missing, (Strings{"width:", "height:"}));
}

TEST(QueryFile, LayoutSwitchesAreMatchedAsWholeKeys) {
    // A query with a LidLayout line and no Layout line: only the lid layout is on, and the
    // sheet keys after it are the lid's.
    const BatchQuery lidOnly = Only(Query("1",
                                          "LidLayout: yes\r\nsheetWidth: 800\r\n"
                                          "sheetHeight: 600\r\nsheetMarginBottom: 1\r\n"
                                          "sheetMarginTopMin: 2\r\nsheetMarginLeftMin: 3\r\n"
                                          "sheetMarginRightMin: 4\r\n"));
    // "Layout:" is also the end of "LidLayout:", so a search that did not ask for the start of a
    // line would switch the bottom layout on here.
    EXPECT_FALSE(lidOnly.bottomLayout);
    EXPECT_TRUE(lidOnly.lidLayout);
    EXPECT_DOUBLE_EQ(lidOnly.lidSheet.width, 800);
    EXPECT_DOUBLE_EQ(lidOnly.lidSheet.minRightMargin, 4);
    EXPECT_DOUBLE_EQ(lidOnly.bottomSheet.width, 0);
    EXPECT_TRUE(lidOnly.missing.empty());

    // Both: each reads its own six sheet keys, in order.
    std::string both = "Layout: 1\r\n";
    // The bottom sheet gets the values 1 to 6 and the lid 101 to 106, so a value read from the
    // wrong layout shows at once.
    for (int layout = 0; layout < 2; ++layout) {
        if (layout == 1) both += "LidLayout: TRUE\r\n";
        for (int i = 0; i < 6; ++i)
            both +=
                std::string(kSheetKeys[i]) + " " + std::to_string(100 * layout + i + 1) + "\r\n";
    }
    const BatchQuery q = Only(Query("2", both));
    EXPECT_TRUE(q.bottomLayout);
    EXPECT_TRUE(q.lidLayout);
    EXPECT_DOUBLE_EQ(q.bottomSheet.width, 1);
    EXPECT_DOUBLE_EQ(q.bottomSheet.minRightMargin, 6);
    EXPECT_DOUBLE_EQ(q.lidSheet.width, 101);
    EXPECT_DOUBLE_EQ(q.lidSheet.minRightMargin, 106);
}

TEST(QueryFile, UnclearNumbersAreNotedWithWhatTheyReadAs) {
    const BatchQuery q = Only(
        "queryno: 1\r\ntemplate: FEFCO 0201\r\nthickness: -3\r\nlength: 1e3\r\nwidth: \r\n"
        "height: 200");
    EXPECT_FLOAT_EQ(q.thickness, 3.0f);
    EXPECT_DOUBLE_EQ(q.length, 13);
    // The width line is there but empty: it reads as 0 and is noted as unclear, not as missing.
    EXPECT_DOUBLE_EQ(q.width, 0);
    EXPECT_DOUBLE_EQ(q.height, 200);  // the last line without CR LF
    // Fatal, since the entries 0 to 2 are read below.
    ASSERT_EQ(q.unclear.size(), 3u);
    // A thickness beyond a float reads as 0, and says so.
    const BatchQuery huge =
        Only("queryno: 1\r\ntemplate: FEFCO 0201\r\nthickness: 1" + std::string(60, '0') + "\r\n");
    // A 1 with 60 zeros fits a double but is far above the largest float, about 3.4e38, and the
    // thickness is a float.
    EXPECT_FLOAT_EQ(huge.thickness, 0.0f);
    ASSERT_EQ(huge.unclear.size(), 1u);
    EXPECT_EQ(huge.unclear[0].key, "thickness:");
    EXPECT_EQ(q.unclear[0].key, "thickness:");
    EXPECT_EQ(q.unclear[0].written, "-3");
    EXPECT_DOUBLE_EQ(q.unclear[0].read, 3);
    EXPECT_EQ(q.unclear[1].written, "1e3");
    EXPECT_EQ(q.unclear[2].written, "");
}

TEST(QueryFile, AMissingTemplateLeavesEveryKeyAfterItUnread) {
    const BatchQuery q = Only("queryno: 7\r\nflute: B\r\nthickness: 4\r\nlength: 1\r\n");
    EXPECT_EQ(q.number, "7");
    EXPECT_EQ(q.model, "");
    // The flute line is in the text, but without a template line the search never gets to it, so E
    // is taken. It is not listed below because a missing flute is told by fluteSource.
    EXPECT_EQ(q.flute, "E");
    EXPECT_EQ(q.missing, (Strings{"template:", "thickness:", "length:", "width:", "height:"}));
}

TEST(QueryNames, TheNumberMustNameAFileInTheQueryFilesFolder) {
    // The stem is the number up to its last dot: "12.5" gives "12", "...x" gives ".." and ".5"
    // gives nothing, which counts as Empty. "../x" would also leave only a dot, but the separator
    // is reported first. A number of 120 characters is still accepted, one of 121 is not. A null
    // stem means that it is not compared.
    struct Case {
        std::string number;
        QueryNameProblem problem;
        const char* stem;
    } cases[] = {
        {"12.5", QueryNameProblem::None, "12"},
        {"A-100 box", QueryNameProblem::None, "A-100 box"},
        {"Zamówienie 3", QueryNameProblem::None, "Zamówienie 3"},
        {"../x", QueryNameProblem::Separator, "."},
        {"..\\..\\x", QueryNameProblem::Separator, nullptr},
        {"sub/dir/x", QueryNameProblem::Separator, "sub/dir/x"},
        {"C:x", QueryNameProblem::Separator, "C:x"},
        {"a\tb", QueryNameProblem::Control, "a\tb"},
        {"", QueryNameProblem::Empty, ""},
        {".5", QueryNameProblem::Empty, ""},
        {"..", QueryNameProblem::Dots, "."},
        {"...x", QueryNameProblem::Dots, ".."},
        {std::string(120, 'n'), QueryNameProblem::None, nullptr},
        {std::string(121, 'n'), QueryNameProblem::TooLong, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(CheckQueryNumber(c.number), c.problem);
        if (c.stem) {
            // The stem keeps folder separators, as "sub/dir/x" shows, so a number has to pass
            // CheckQueryNumber before a path is made from it.
            EXPECT_EQ(QueryFileStem(c.number), c.stem);
        }
    }
}

}  // namespace
}  // namespace importing
