#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "doc/Points.h"
#include "doc/Rotate.h"
#include "export/Cf2.h"
#include "export/Layers.h"
#include "import/Cf2.h"
#include "import/Import.h"
#include "tests/export/Support.h"

using namespace importing;

namespace {

class Env : public exporttest::FakeEnv {
  public:
    bool UserLanguageIsPolish() const override { return polish; }
    bool polish = false;
};

// A fresh document and what one read of a file gave.
struct Imported {
    Env env;
    doc::CVeltranoDoc d{env};
    ImportReport report;

    explicit Imported(const std::string& file, bool polish = false, cf2::Limits limits = {}) {
        env.polish = polish;
        cf2::Read(file, d, report, limits);
    }
    const doc::LayerGroup& L0() const { return *d.Layer(0); }
    // The skipped lines joined, for searching.
    std::string Skipped() const {
        std::string s;
        for (const std::string& l : report.skipped) s += l + "\n";
        return s;
    }
};

// A file of CR LF lines around a main drawing and the given sub-drawing lines.
std::string File(const std::vector<std::string>& main, const std::vector<std::string>& subs = {},
                 const std::string& scale = "SCALE,1,1") {
    std::string f =
        "$BOF\r\nV2\r\nORDER\r\n\r\nView as PRINT : \r\nEND\r\nMAIN,x\r\nUM\r\n" + scale + "\r\n";
    for (const std::string& l : main) f += l + "\r\n";
    f += "END\r\n";
    for (const std::string& l : subs) f += l + "\r\n";
    return f + "$EOF\r\n";
}

void ExpectLine(const doc::CLinia& l, int kind, double x1, double y1, double x2, double y2,
                int bc = 0, double bw = 0, double tol = 0) {
    EXPECT_EQ(l.kind, kind);
    EXPECT_NEAR(l.x1, x1, tol);
    EXPECT_NEAR(l.y1, y1, tol);
    EXPECT_NEAR(l.x2, x2, tol);
    EXPECT_NEAR(l.y2, y2, tol);
    EXPECT_EQ(l.bridgeCount, bc);
    EXPECT_NEAR(l.bridgeWidth, bw, tol);
}

}  // namespace

// ---------------------------------------------------------------- the record readers

TEST(Cf2Records, LineFields) {
    struct Case {
        const char* line;
        int kind;
        double x1, y1, x2, y2;
        int bc;
        double bw;
        bool unreadable, bridgesDropped;
    } cases[] = {
        {"L,2,2,1,0,0,100,0,2,3.5", 2, 0, 0, 100, 0, 2, 3.5, false, false},
        {"L,2,2,1,0,0,100,0", 2, 0, 0, 100, 0, 0, 0, false, false},
        {"L,2,2,1,0,0,100,-5", 2, 0, 0, 100, -5, 0, 0, false, false},
        {"L,2,2,1,0,0,100,0,2", 2, 0, 0, 100, 0, 2, 0, false, false},
        {"L,2,1,1,0,0,100,0,2.9,1", 1, 0, 0, 100, 0, 2, 1, false, false},
        {"L,2,1,1,-1.5,2,3,4,0,0.00", 1, -1.5, 2, 3, 4, 0, 0, false, false},
        // Exponents and a '+' are no numbers here: 0, and the record says so.
        {"L,2,1,1,1E2,0,+5,0", 1, 0, 0, 0, 0, 0, 0, true, false},
        // A bridge count no die has: the line stays, without bridges.
        {"L,2,1,1,0,0,100,0,5000,3", 1, 0, 0, 100, 0, 0, 0, false, true},
        {"L,2,1,1,0,0,100,0,99999999999,3", 1, 0, 0, 100, 0, 0, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        doc::CLinia l;
        const cf2::RecordFlags f = cf2::ReadLine(c.line, l);
        ASSERT_TRUE(f.complete);
        ExpectLine(l, c.kind, c.x1, c.y1, c.x2, c.y2, c.bc, c.bw);
        EXPECT_EQ(f.unreadableNumber, c.unreadable);
        EXPECT_EQ(f.bridgesOutOfRange, c.bridgesDropped);
    }
}

TEST(Cf2Records, TypesBecomeKindsAlikeInLinesArcsAndTexts) {
    // Balancing knives (11) come back as balancing knives, so our own files keep them.
    const struct {
        const char* type;
        int kind;
    } kinds[] = {{"1", 1},   {"6", 6},     {"10", 10},         {"11", 11},
                 {"20", 20}, {"23", 23},   {"0", 20},          {"7", 20},
                 {"24", 20}, {"2000", 20}, {"2.9", 2},         {"-3", 3},
                 {"", 20},   {"abc", 20},  {"5000000000", 20}, {"4294967298", 20}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.type);
        const std::string t = k.type;
        doc::CLinia l;
        doc::CLuk a;
        doc::CNapis x;
        ASSERT_TRUE(cf2::ReadLine("L,2," + t + ",1,0,0,1,0", l).complete);
        ASSERT_TRUE(cf2::ReadArc("A,2," + t + ",1,1,0,0,1,0,0,1", a).complete);
        ASSERT_TRUE(cf2::ReadText("T,0," + t + ",1,5,5,0,3,3", x).complete);
        EXPECT_EQ(l.kind, k.kind);
        EXPECT_EQ(a.kind, k.kind);
        EXPECT_EQ(x.kind, k.kind);
    }
}

TEST(Cf2Records, ArcFields) {
    struct Case {
        const char* line;
        double cx, cy, r, start, end;
        int bc;
        double bw;
    } cases[] = {
        {"A,2,1,1,10,0,0,10,0,0,1", 0, 0, 10, 0, 90, 0, 0},
        // Clockwise: the 270-degree arc counter-clockwise from 90 through 360 (an end of 0
        // is kept as 360 by the arc record).
        {"A,2,1,1,10,0,0,10,0,0,-1", 0, 0, 10, 90, 360, 0, 0},
        {"A,2,1,1,10,0,0,10,0,0,11", 0, 0, 10, 90, 360, 0, 0},
        // An unreadable direction counts as counter-clockwise.
        {"A,2,1,1,10,0,0,10,0,0,x", 0, 0, 10, 0, 90, 0, 0},
        // Start point on the end point: the full circle.
        {"A,2,1,1,15,5,15,5,5,5,1", 5, 5, 10, 0, 360, 0, 0},
        {"A,2,3,1,-5,0,5,0,0,0,1,3,2.5", 0, 0, 5, 180, 360, 3, 2.5},
        {"A,2,3,1,-5,0,5,0,0,0,1,3", 0, 0, 5, 180, 360, 3, 0},
        // The radius is measured to the start point as written.
        {"A,2,1,1,0,20,0,-10,0,0,1", 0, 0, 20, 90, 270, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        doc::CLuk a;
        ASSERT_TRUE(cf2::ReadArc(c.line, a).complete);
        EXPECT_DOUBLE_EQ(a.cx, c.cx);
        EXPECT_DOUBLE_EQ(a.cy, c.cy);
        EXPECT_DOUBLE_EQ(a.radius, c.r);
        EXPECT_DOUBLE_EQ(a.startAngle, c.start);
        EXPECT_DOUBLE_EQ(a.endAngle, c.end);
        EXPECT_EQ(a.bridgeCount, c.bc);
        EXPECT_DOUBLE_EQ(a.bridgeWidth, c.bw);
    }
}

TEST(Cf2Records, TextAndCallFields) {
    doc::CNapis t;
    ASSERT_TRUE(cf2::ReadText("T,0,20,1,5,5,0,3,3", t).complete);
    EXPECT_EQ(t.kind, 20);
    EXPECT_EQ(t.alignment, 1);
    EXPECT_EQ(t.fontType, 1);
    EXPECT_DOUBLE_EQ(t.x, 5);
    EXPECT_DOUBLE_EQ(t.y, 5);
    EXPECT_DOUBLE_EQ(t.angle, 0);
    EXPECT_DOUBLE_EQ(t.height, 3);
    // The height is the ninth field; field 8 is not it.
    ASSERT_TRUE(cf2::ReadText("T,0,21,9,-1,2,90,7,4", t).complete);
    EXPECT_DOUBLE_EQ(t.height, 4);
    EXPECT_DOUBLE_EQ(t.angle, 90);

    cf2::Call c;
    ASSERT_TRUE(cf2::ReadCall("C,NAME,100,50,90,1,1", c).complete);
    EXPECT_EQ(c.name, "NAME");
    EXPECT_DOUBLE_EQ(c.x, 100);
    EXPECT_DOUBLE_EQ(c.y, 50);
    EXPECT_DOUBLE_EQ(c.angle, 90);
    EXPECT_FALSE(c.scaled);
    ASSERT_TRUE(cf2::ReadCall("C,N,1,2,3,-1,1.0", c).complete);
    EXPECT_TRUE(c.scaled);
    // The angle may end the line.
    ASSERT_TRUE(cf2::ReadCall("C,N,1,2,-30", c).complete);
    EXPECT_DOUBLE_EQ(c.angle, -30);
}

// Lines that end before their last required field are never read past their end and are
// left out whole.
TEST(Cf2Records, RecordsCutShort) {
    doc::CLinia l;
    doc::CLuk a;
    doc::CNapis t;
    cf2::Call c;
    EXPECT_FALSE(cf2::ReadLine("L,", l).complete);
    EXPECT_FALSE(cf2::ReadLine("L,2,1,1,0,0,100", l).complete);
    // An empty last field is there: y2 is unreadable, 0.
    const cf2::RecordFlags empty = cf2::ReadLine("L,2,1,1,0,0,100,", l);
    EXPECT_TRUE(empty.complete);
    EXPECT_TRUE(empty.unreadableNumber);
    EXPECT_FALSE(cf2::ReadArc("A,2,1,1,10,0,0,10,0,0", a).complete);
    EXPECT_FALSE(cf2::ReadArc("A,", a).complete);
    EXPECT_FALSE(cf2::ReadText("T,0,20,1,5,5,0,3", t).complete);
    EXPECT_FALSE(cf2::ReadCall("C,N,1,2", c).complete);
    EXPECT_FALSE(cf2::ReadCall("C,N", c).complete);
    EXPECT_FALSE(cf2::ReadCall("C,", c).complete);
}

// ---------------------------------------------------------------- whole files

TEST(Cf2File, MainDrawingRecordsAndTheirPreparation) {
    const Imported i(File({
        "L, 2, 2, 1, 0, 0, 100, 0, 2, 3.5",
        "A,2,1,1,10,0,0,10,0,0,1",
        "T,0,20,1,5,5,0,3,3",
        "Two  words",
        "T,0,21,0,0,-5,0,2,2",
        "THE END",
        "L,2,3,1,0,10,100,10",
    }));
    ASSERT_EQ(i.L0().m_aLines.GetSize(), 2);
    ExpectLine(*i.L0().m_aLines[0], 2, 0, 0, 100, 0, 2, 3.5);
    ExpectLine(*i.L0().m_aLines[1], 3, 0, 10, 100, 10);
    ASSERT_EQ(i.L0().m_aArcs.GetSize(), 1);
    ASSERT_EQ(i.L0().m_aTexts.GetSize(), 2);
    // A text keeps its spaces; a text ending in END ends nothing.
    EXPECT_EQ(i.L0().m_aTexts[0]->text, "Two  words");
    EXPECT_EQ(i.L0().m_aTexts[0]->fontType, 1);
    EXPECT_EQ(i.L0().m_aTexts[1]->text, "THE END");
    EXPECT_EQ(i.report.lines, 2);
    EXPECT_EQ(i.report.arcs, 1);
    EXPECT_EQ(i.report.texts, 2);
    EXPECT_TRUE(i.report.skipped.empty()) << i.Skipped();
    EXPECT_EQ(i.d.m_nCurrentLayer, 0);
}

// Files written on other systems: LF or CR line ends, no line end at the very end.
TEST(Cf2File, EveryLineEndReadsTheSame) {
    const std::string crlf =
        File({"L,2,1,1,0,0,100,0", "T,0,20,1,5,5,0,3,3", "Box", "C,S,10,10,0,1,1"},
             {"SUB,S", "A,3,2,1,10,0,0,10,0,0,1", "END"});
    auto replaced = [&](const std::string& with) {
        std::string s;
        for (std::size_t k = 0; k < crlf.size(); ++k) {
            if (crlf.compare(k, 2, "\r\n") == 0) {
                s += with;
                ++k;
            } else {
                s += crlf[k];
            }
        }
        return s;
    };
    std::string unended = crlf;
    unended.resize(unended.size() - 2);
    for (const std::string& file : {crlf, replaced("\n"), replaced("\r"), unended}) {
        const Imported i(file);
        EXPECT_EQ(i.report.lines, 1);
        EXPECT_EQ(i.report.arcs, 1);
        ASSERT_EQ(i.report.texts, 1);
        EXPECT_EQ(i.L0().m_aTexts[0]->text, "Box");
        EXPECT_TRUE(i.report.skipped.empty()) << i.Skipped();
    }
}

TEST(Cf2File, TheScaleFactorsAreNotAppliedAndTheUserIsTold) {
    const Imported i(File({"L,2,1,1,0,0,100,0"}, {}, "SCALE,2,2"));
    ExpectLine(*i.L0().m_aLines[0], 1, 0, 0, 100, 0);
    EXPECT_NE(i.Skipped().find("scale was not applied: SCALE,2,2"), std::string::npos)
        << i.Skipped();
}

TEST(Cf2File, SubDrawingsAreCalledMovedAndTurned) {
    const Imported i(File({"C,NAME,100,50,90,1,1", "C,name,0,0,0,1,1", "C,FRONTEND,0,0,180,1,1"},
                          {"SUB,NAME", "L,3,1,1,0,0,10,0,1,2", "A,3,2,1,10,0,0,10,0,0,1", "END",
                           "SUB,FRONTEND", "L,3,1,1,1,1,2,1", "END"}));
    // Exactly a quarter turn counter-clockwise about (100, 50).
    ASSERT_EQ(i.L0().m_aLines.GetSize(), 2);
    ExpectLine(*i.L0().m_aLines[0], 1, 100, 50, 100, 60, 1, 2);
    // A name that ends in END is a name: the sub-drawing is read whole.
    ExpectLine(*i.L0().m_aLines[1], 1, -1, -1, -2, -1);
    ASSERT_EQ(i.L0().m_aArcs.GetSize(), 1);
    const doc::CLuk& a = *i.L0().m_aArcs[0];
    EXPECT_DOUBLE_EQ(a.cx, 100);
    EXPECT_DOUBLE_EQ(a.cy, 50);
    EXPECT_DOUBLE_EQ(a.radius, 10);
    EXPECT_DOUBLE_EQ(a.startAngle, 90);
    EXPECT_DOUBLE_EQ(a.endAngle, 180);
    // Names are compared with their case.
    EXPECT_NE(i.Skipped().find("Calls of missing sub-drawings: 1 (name)"), std::string::npos)
        << i.Skipped();
}

TEST(Cf2File, SubDrawingsDoNotNestSoASelfCallEnds) {
    const Imported i(File({"C,SELF,0,0,0,1,1", "C,SELF,100,0,0,1,1"},
                          {"SUB,SELF", "L,3,1,1,0,0,10,0", "C,SELF,0,0,0,1,1", "T,3,20,1,0,0,0,3,3",
                           "L,3,1,1,0,0,99,99", "END"}));
    // Two lines per call: the call inside is not followed, and the text line after the text
    // record is no record.
    ASSERT_EQ(i.report.lines, 2);
    ExpectLine(*i.L0().m_aLines[1], 1, 100, 0, 110, 0);
    EXPECT_NE(i.Skipped().find("Texts and calls inside sub-drawings (not read): 2"),
              std::string::npos)
        << i.Skipped();
}

TEST(Cf2File, SubDrawingsBeforeTheMainDrawingAreFound) {
    const std::string f =
        "SUB,EARLY\r\nL,3,1,1,0,0,10,0\r\nEND\r\nSCALE,1,1\r\nC,EARLY,5,5,0,1,1\r\n"
        "END\r\n";
    const Imported i(f);
    ASSERT_EQ(i.report.lines, 1);
    ExpectLine(*i.L0().m_aLines[0], 1, 5, 5, 15, 5);
}

// One file each of what damaged and foreign files hold: what can be read is imported, and
// each kind of loss is named once with its count.
TEST(Cf2File, DamageIsImportedAroundAndNamed) {
    struct Case {
        std::string file;
        int lines, arcs, texts;
        std::vector<std::string> said;
    };
    std::vector<Case> cases = {
        {"", 0, 0, 0, {"No main drawing (no SCALE line)"}},
        {"L,2,1,1,0,0,100,0\r\nSUB,A\r\nEND\r\n",
         0,
         0,
         0,
         {"No main drawing (no SCALE line)",
          "Records outside the drawing and the sub-drawings: 1"}},
        // Cut short inside the main drawing.
        {"SCALE,1,1\r\nL,2,1,1,0,0,100,0\r\nA,2,1,1,10,0,0,10,0,0,1\r\nL,2,1,1,0,0\r\n"
         "T,0,20,1,5,5,0,3,3",
         1,
         1,
         0,
         {"The main drawing has no END line: the file may be cut short",
          "Records cut short, left out: 2"}},
        // The main drawing's END is missing before its sub-drawings.
        {"SCALE,1,1\r\nC,S,0,0,0,1,1\r\nSUB,S\r\nL,3,1,1,0,0,5,0\r\nEND\r\n",
         1,
         0,
         0,
         {"The main drawing has no END line: the file may be cut short"}},
        {File({"L,2,1,1,0,0,0,0", "L,2,1,1,0,0,3000000,0", "A,2,1,1,0,0,0,0,0,0,1",
               "A,2,1,1,3000010,0,3000000,10,3000000,0,1", "T,0,20,1,5,5,0,3,3", "",
               "T,0,20,1,5e3,5,0,3,3", "Box"}),
         0,
         0,
         1,
         {"Lines left out (zero length or coordinates out of range): 2",
          "Arcs left out (no radius, no sweep or out of range): 2",
          "Texts left out (empty or out of range): 1",
          "Records with unreadable numbers (taken as 0): 1"}},
        {File({"L,2,1,1,0,0,100,0,77777,2", "C,S,0,0,0,2,2", "C,T,0,0,0,1,1", "P,1,2,3",
               "C,T,1,1,0,1,1"},
              {"SUB,S", "L,3,1,1,0,0,5,0", "SUB,U", "L,3,1,1,0,0,5,0", "T,3,20,1,0,0,0,3,3"}),
         2,
         0,
         0,
         {"Bridge counts out of range (bridges left out): 1",
          "Calls of missing sub-drawings: 2 (T)",
          "Calls with a scale other than 1 (placed at scale 1): 1",
          "Texts and calls inside sub-drawings (not read): 1",
          "Sub-drawings without an END line (read to their end): 2",
          "Other records (not read): 1"}},
    };
    // The first five names, each once, then a mark that there are more.
    cases.push_back({File({"C,A,0,0,0", "C,B,0,0,0", "C,C,0,0,0", "C,A,0,0,0", "C,D,0,0,0",
                           "C,E,0,0,0", "C,F,0,0,0"}),
                     0,
                     0,
                     0,
                     {"Calls of missing sub-drawings: 7 (A, B, C, D, E, ...)"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const Imported i(c.file);
        EXPECT_EQ(i.report.lines, c.lines);
        EXPECT_EQ(i.report.arcs, c.arcs);
        EXPECT_EQ(i.report.texts, c.texts);
        EXPECT_EQ(i.report.skipped, c.said);
        EXPECT_EQ(i.L0().m_aLines.GetSize(), c.lines);
    }
}

TEST(Cf2File, TheReportSpeaksPolish) {
    const Imported i(File({"L,2,1,1,0,0,0,0", "C,X,0,0,0,1,1"}), true);
    EXPECT_EQ(i.report.skipped,
              (std::vector<std::string>{
                  "Pominięte linie (zerowa długość lub współrzędne poza zakresem): 1",
                  "Wywołania brakujących poddrysunków: 1 (X)"}));
    const Imported none("", true);
    EXPECT_EQ(none.report.skipped,
              std::vector<std::string>{"Brak rysunku głównego (brak wiersza SCALE)"});
}

// A small file cannot make an unbounded drawing: the calls stop at the limit and the rest is
// counted.
TEST(Cf2File, CallsStopAtTheLimit) {
    std::vector<std::string> main(5, "C,S,0,0,0,1,1");
    const Imported i(File(main, {"SUB,S", "L,3,1,1,0,0,5,0", "L,3,1,1,0,0,0,5",
                                 "A,3,1,1,1,0,0,1,0,0,1", "L,3,1,1,0,0,5,5", "END"}),
                     false, cf2::Limits{10});
    EXPECT_EQ(i.report.lines, 6);
    EXPECT_EQ(i.report.arcs, 2);
    EXPECT_EQ(i.report.skipped,
              std::vector<std::string>{"Calls left out (the drawing would pass 10 elements): 3"});
}

// A sub-drawing line moved out of range is left out alone; the others are turned.
TEST(Cf2File, ARefusedSubDrawingLineTurnsNoOther) {
    const Imported i(
        File({"C,S,1999990,0,90,1,1"}, {"SUB,S", "L,3,1,1,0,0,5,0", "L,3,2,1,0,0,20,0", "END"}));
    ASSERT_EQ(i.L0().m_aLines.GetSize(), 2);
    ExpectLine(*i.L0().m_aLines[0], 1, 1999990, 0, 1999990, 5);
    ExpectLine(*i.L0().m_aLines[1], 2, 1999990, 0, 1999990, 20);
    const Imported out(
        File({"C,S,1999990,0,0,1,1"}, {"SUB,S", "L,3,1,1,0,0,5,0", "L,3,2,1,0,0,20,0", "END"}));
    ASSERT_EQ(out.L0().m_aLines.GetSize(), 1);
    ExpectLine(*out.L0().m_aLines[0], 1, 1999990, 0, 1999995, 0);
    EXPECT_EQ(
        out.report.skipped,
        std::vector<std::string>{"Lines left out (zero length or coordinates out of range): 1"});
}

// A file as another program might write it: LF line ends, blanks after the commas, a 0 in
// the fourth field, a clockwise arc and a sub-drawing called twice.
TEST(Cf2File, AForeignFile) {
    const Imported i(exporttest::ReadFile(std::string(VELTRANO_SOURCE_DIR) +
                                          "/tests/import/fixtures/foreign.cf2"));
    EXPECT_EQ(i.report.lines, 8);
    EXPECT_EQ(i.report.arcs, 4);
    EXPECT_EQ(i.report.texts, 1);
    EXPECT_TRUE(i.report.skipped.empty()) << i.Skipped();
    ExpectLine(*i.L0().m_aLines[0], 1, 0, 0, 300, 0, 3, 4);
    ExpectLine(*i.L0().m_aLines[4], 21, 250, 150, 250, 170);
    ExpectLine(*i.L0().m_aLines[7], 21, 70, 150, 70, 170);
    const doc::CLuk& big = *i.L0().m_aArcs[0];
    EXPECT_DOUBLE_EQ(big.radius, 150);
    EXPECT_DOUBLE_EQ(big.startAngle, 0);
    EXPECT_DOUBLE_EQ(big.endAngle, 180);
    EXPECT_EQ(big.bridgeCount, 2);
    const doc::CLuk& clockwise = *i.L0().m_aArcs[1];
    EXPECT_EQ(clockwise.kind, 5);
    EXPECT_DOUBLE_EQ(clockwise.startAngle, 90);
    EXPECT_DOUBLE_EQ(clockwise.endAngle, 360);
    EXPECT_EQ(i.L0().m_aTexts[0]->text, "Carton 0427 - sample");
}

TEST(Cf2File, ImportDrawingPicksTheReaderByTheExtensionInAnyCase) {
    for (const char* ext : {"cf2", "CF2", "Cf2"}) {
        Env env;
        doc::CVeltranoDoc d(env);
        const ImportReport r = ImportDrawing(File({"L,2,1,1,0,0,1,0"}), ext, d);
        EXPECT_EQ(r.lines, 1) << ext;
    }
    Env env;
    doc::CVeltranoDoc d(env);
    EXPECT_TRUE(ImportDrawing(File({"L,2,1,1,0,0,1,0"}), "txt", d).NothingImported());
}

// ---------------------------------------------------------------- round trips

namespace {

constexpr double kTol = 1e-6;

void ExpectSameArc(const doc::CLuk& got, const doc::CLuk& want) {
    EXPECT_EQ(got.kind, want.kind == 2000 ? 20 : want.kind);
    EXPECT_NEAR(got.cx, want.cx, kTol);
    EXPECT_NEAR(got.cy, want.cy, kTol);
    EXPECT_NEAR(got.radius, want.radius, kTol);
    // The same points on the circle: the ends within the tolerance.
    const doc::CPunkt s1 = doc::ArcStartPoint(got), s2 = doc::ArcStartPoint(want);
    const doc::CPunkt e1 = doc::ArcEndPoint(got), e2 = doc::ArcEndPoint(want);
    EXPECT_NEAR(s1.x, s2.x, kTol);
    EXPECT_NEAR(s1.y, s2.y, kTol);
    EXPECT_NEAR(e1.x, e2.x, kTol);
    EXPECT_NEAR(e1.y, e2.y, kTol);
    EXPECT_NEAR(std::fmod(got.endAngle - got.startAngle + 720, 360),
                std::fmod(want.endAngle - want.startAngle + 720, 360), 1e-7);
    EXPECT_EQ(got.bridgeCount, want.bridgeCount);
    EXPECT_NEAR(got.bridgeWidth, want.bridgeWidth, kTol);
}

void ExpectSameRecords(const doc::LayerGroup& got, const platform::ObjArray<doc::CLinia>& lines,
                       const platform::ObjArray<doc::CLuk>& arcs) {
    ASSERT_EQ(got.m_aLines.GetSize(), lines.GetSize());
    for (int k = 0; k < lines.GetSize(); ++k) {
        SCOPED_TRACE("line " + std::to_string(k));
        const doc::CLinia& w = *lines[k];
        ExpectLine(*got.m_aLines[k], w.kind, w.x1, w.y1, w.x2, w.y2, w.bridgeCount, w.bridgeWidth,
                   kTol);
    }
    ASSERT_EQ(got.m_aArcs.GetSize(), arcs.GetSize());
    for (int k = 0; k < arcs.GetSize(); ++k) {
        SCOPED_TRACE("arc " + std::to_string(k));
        ExpectSameArc(*got.m_aArcs[k], *arcs[k]);
    }
}

}  // namespace

// Our own export of layer 0 read back: the same lines, arcs and circles, kinds and bridges.
TEST(Cf2RoundTrip, LayerZeroComesBackAsExported) {
    exporttest::TestDoc t;
    exporttest::BuildEveryKind(t.d);
    t.d.AddArcWithBridges(4, -30.25, 12.125, 17.5, 33.3, 147.9, 1.5, 4);
    t.d.AddArcWithBridges(5, 1999.5, -1500.75, 250.123456, 200, 10, 0.5, 7);
    t.d.AddArc(6, 0.001, 0.002, 0.5, 271, 269);
    t.d.AddLine(11, -1999999.5, 1999999.5, 1999999.25, -1999999.75);
    exporting::ExportSettings s;
    s.dxfDimensions = false;
    const std::string file = exporting::ExportCf2(t.d, 0, s);

    const Imported i(file);
    // Construction lines are not exported; everything else comes back in its order.
    platform::ObjArray<doc::CLinia> lines;
    for (const auto& l : t.d.Layer(0)->m_aLines)
        if (l->kind != 2000) lines.Add(std::make_unique<doc::CLinia>(*l));
    ExpectSameRecords(i.L0(), lines, t.d.Layer(0)->m_aArcs);
    ASSERT_EQ(i.L0().m_aTexts.GetSize(), 2);
    const doc::CNapis& x = *i.L0().m_aTexts[0];
    EXPECT_EQ(x.text, "Zażółć gęślą jaźń & <karton> \"A\"; 1,5 mm");
    EXPECT_EQ(x.kind, 20);
    EXPECT_NEAR(x.x, 10, kTol);
    EXPECT_NEAR(x.y, 300, kTol);
    EXPECT_NEAR(x.height, 6, kTol);
    EXPECT_EQ(x.alignment, 9);
    EXPECT_NEAR(i.L0().m_aTexts[1]->angle, 90, kTol);
    EXPECT_TRUE(i.report.skipped.empty()) << i.Skipped();
}

// A layout written with its sample as a sub-drawing called at each quarter turn comes back
// as the placed copies the layout layer holds, with the sheet outline.
TEST(Cf2RoundTrip, LayoutsWrittenAsBlocksComeBackPlaced) {
    exporttest::TestDoc t;
    exporttest::BuildLayoutWithBlocks(t.d);
    exporting::ExportSettings s;
    s.dxfBlocks = true;
    s.dxfDimensions = false;
    for (int layer : {2, 4}) {
        SCOPED_TRACE("layer " + std::to_string(layer));
        const Imported i(exporting::ExportCf2(t.d, layer, s));
        const doc::LayerGroup& placed = *t.d.Layer(layer);
        // The calls come first in the file, then the sheet outline.
        platform::ObjArray<doc::CLinia> lines;
        for (const auto& l : placed.m_aLines) lines.Add(std::make_unique<doc::CLinia>(*l));
        if (exporting::SheetFitting(t.d, layer) > 0) {
            const doc::LayerExtents r = exporting::SheetRect(t.d, layer);
            const double e[4][4] = {{r.minX, r.minY, r.minX, r.maxY},
                                    {r.maxX, r.minY, r.maxX, r.maxY},
                                    {r.minX, r.minY, r.maxX, r.minY},
                                    {r.minX, r.maxY, r.maxX, r.maxY}};
            for (const auto& v : e)
                lines.Add(std::make_unique<doc::CLinia>(10, v[0], v[1], v[2], v[3]));
        }
        EXPECT_EQ(lines.GetSize(), placed.m_aLines.GetSize() + (layer == 2 ? 4 : 0));
        ExpectSameRecords(i.L0(), lines, placed.m_aArcs);
        // The sample's texts stand inside the sub-drawings, which hold no texts.
        EXPECT_EQ(i.report.skipped,
                  std::vector<std::string>{
                      layer == 2 ? "Texts and calls inside sub-drawings (not read): 1"
                                 : "Texts and calls inside sub-drawings (not read): 2"});
    }
}
