/*
 * Generates the text of a summary template from two tables of rows, one repeated for each sheet of
 * the set and one for the totals. Each row pairs a label in the chosen language with placeholder
 * keys, written out unfilled in the form ReplaceSummaryPlaceholders looks for. Positions are
 * counted from the top downwards with y pointing up, so a row added to a table pushes the rest of
 * its block down.
 */
#include "cards/SummaryTemplates.h"

#include <cstdio>

namespace cards {

namespace {

struct Row {
    const char* en;
    const char* pl;
    const char* keys;  // sheet keys take their number for '#'
};

// Per sheet: every one of its 25 keys (the name is the block's heading).
const Row kSheetRows[] = {
    {"Ups:", "Użytki:", "$sheet#UpCount$"},
    {"Knives length:", "Długość noży:", "$sheet#KnivesLen$"},
    {"Strokes:", "Uderzenia:", "$sheet#Strokes$"},
    {"Material:", "Materiał:", "$sheet#Mat$ $sheet#MatAmount$ $sheet#MatPrice$"},
    {"Top lamination:", "Laminat górny:",
     "$sheet#LamTopMat$ $sheet#LamTopAmount$ $sheet#LamTopPrice$"},
    {"Bottom lamination:", "Laminat dolny:",
     "$sheet#LamBottomMat$ $sheet#LamBottomAmount$ $sheet#LamBottomPrice$"},
    {"Print:", "Druk:", "$sheet#Print$ $sheet#Size$ $sheet#PrintingPrice$"},
    {"Foil:", "Folia:", "$sheet#Foil$ $sheet#FoilAmount$ $sheet#FoilPrice$"},
    {"Varnish:", "Lakier:", "$sheet#Varnish$ $sheet#VarnishAmount$ $sheet#VarnishPrice$"},
    {"Die:", "Wykrojnik:", "$sheet#DiePrice$"},
    {"Die cutting:", "Sztancowanie:", "$sheet#DieCuttingPrice$"},
    {"Sheet total:", "Razem arkusz:", "$sheet#Total$"},
};

// The totals: the other 19 keys.
const Row kTotalRows[] = {
    {"Currency:", "Waluta:", "$Currency$"},
    {"Volume:", "Nakład:", "$Volume$"},
    {"Weight:", "Waga:", "$WeightTotal$"},
    {"Additional costs:", "Koszty dodatkowe:", "$AdditionalPrice$"},
    {"Price without dies (USD / EUR / PLN):", "Cena bez wykrojników (USD / EUR / PLN):",
     "$PriceNoDieUSD$ / $PriceNoDieEUR$ / $PriceNoDiePLN$"},
    {"  per piece:", "  za sztukę:",
     "$PriceNoDie1UpUSD$ / $PriceNoDie1UpEUR$ / $PriceNoDie1UpPLN$"},
    {"Price with dies (USD / EUR / PLN):", "Cena z wykrojnikami (USD / EUR / PLN):",
     "$PriceWithDieUSD$ / $PriceWithDieEUR$ / $PriceWithDiePLN$"},
    {"  per piece:", "  za sztukę:",
     "$PriceWithDie1UpUSD$ / $PriceWithDie1UpEUR$ / $PriceWithDie1UpPLN$"},
    {"Rates (USD / EUR / PLN):", "Kursy (USD / EUR / PLN):", "$USDrate$ / $EURrate$ / $PLNrate$"},
};

std::string Num(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.1f", v);
    return b;
}

// The text comes last because it may hold spaces, which also separate the numbers before it.
std::string Text(double x, double y, double h, const std::string& s) {
    return "text 20 " + Num(x) + " " + Num(y) + " 0 " + Num(h) + " 0 0 " + s + "\n";
}

std::string Replace(std::string s, char from, char to) {
    for (char& c : s)
        if (c == from) c = to;
    return s;
}

}  // namespace

// The same six sets that SummaryTemplatePath accepts; a set added to one list needs adding to the
// other.
const std::vector<std::string>& SummarySets() {
    static const std::vector<std::string> sets{"1", "12", "13", "123", "134", "1234"};
    return sets;
}

std::string SummaryTemplateText(const std::string& set, int language) {
    const bool pl = language == 1;
    std::string t = "# Costing summary of the sheets " + set + (pl ? " (Polish)" : " (English)") +
                    ", made from the summary table.\n";
    // A 200 x 287 frame with two rules, at 245 under the heading and at 45 under the totals.
    for (const char* l : {"line 20 0 0 200 0", "line 20 200 0 200 287", "line 20 200 287 0 287",
                          "line 20 0 287 0 0", "line 20 0 245 200 245", "line 20 0 45 200 45"})
        t += std::string(l) + "\n";
    t += Text(8, 277, 5, pl ? "PODSUMOWANIE KALKULACJI" : "CALCULATION SUMMARY");
    // The four keys of the heading are not summary keys, so ReplaceSummaryPlaceholders leaves them
    // as they stand.
    t += Text(8, 268, 3, (pl ? "Projekt: " : "Project: ") + std::string("$ProjName$"));
    t += Text(8, 262, 3, (pl ? "Klient: " : "Customer: ") + std::string("$CustName$"));
    t += Text(8, 256, 3, (pl ? "Model: " : "Model: ") + std::string("$BoxType$"));
    t += Text(8, 250, 3, (pl ? "Data: " : "Date: ") + std::string("$Date$"));
    t += "area 10 140 248 196 284\n";
    // Sheets 1 and 2 side by side, the liners 3 and 4 below them.
    for (char c : set) {
        // Each character must be a digit from 1 to 4: its number picks the position and the
        // character itself goes into the keys.
        const int n = c - '0';
        const double x = (n == 1 || n == 3) ? 6 : 104;
        // Twelve rows of 5 below 238 end at 178, clear of the liner block at 168, whose last row
        // at 108 clears the totals at 96. Two more rows would put the last one on 168.
        double y = (n <= 2) ? 238 : 168;
        t += Text(x, y, 3, "$sheet" + std::string(1, c) + "Name$");
        for (const Row& r : kSheetRows) {
            y -= 5;
            // For sheet 3, $sheet#Mat$ becomes $sheet3Mat$.
            t += Text(x, y, 2.2, std::string(pl ? r.pl : r.en) + " " + Replace(r.keys, '#', c));
        }
    }
    double y = 96;
    // Nine rows 5.5 apart run from 96 down to 52, just above the rule at 45.
    for (const Row& r : kTotalRows) {
        t += Text(6, y, 2.5, std::string(pl ? r.pl : r.en) + " " + r.keys);
        y -= 5.5;
    }
    t += "area 20 5 5 195 40\n";
    return t;
}

}  // namespace cards
