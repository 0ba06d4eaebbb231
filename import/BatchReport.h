#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "import/QueryFile.h"

// The report of a batch run, written beside the query file in place of the message boxes an
// unattended run must not stop at: per query the files written, the keys missing or unclear,
// and what was refused.
namespace importing {

// The name of a layer's file in the query file's folder: the query's file stem, "Lid",
// "Layout" or "LidLayout" for the layers 1 to 3, and ".dxf".
std::string BatchFileName(std::string_view number, int layer);

// What became of one query.
struct QueryOutcome {
    enum class Result { Done, Refused, NotGenerated, NothingDrawn };
    int line = 1;
    std::string number;
    std::string model;
    Result result = Result::Done;
    QueryNameProblem nameProblem = QueryNameProblem::None;
    FluteSource fluteSource = FluteSource::Given;
    std::vector<std::string> missing;
    std::vector<UnclearValue> unclear;
    std::vector<std::string> written;   // file names, in the query file's folder
    std::vector<std::string> replaced;  // written names that an earlier query of the run wrote
    std::vector<std::string> notes;     // the layout's and the export's messages
};

// The report's texts in the user's language (0 English, 1 Polish).
struct BatchReportTexts {
    std::string heading, query, line, model, written, nothingWritten, missing, unclearRead;
    std::string fluteNotGiven, fluteIgnored, replaces, refused, notGenerated, nothingDrawn;
    std::string nameEmpty, nameSeparator, nameControl, nameDots, nameTooLong;
    std::string noQueries, summaryQueries, summaryFiles, summaryRefused, reportNotWritten;
};
const BatchReportTexts& BatchReportTextsFor(int language);

// The report of a run of the query file (its file name only): one block per query, then a
// line with the counts. UTF-8; CR LF line ends.
std::string FormatBatchReport(std::string_view queryFileName,
                              const std::vector<QueryOutcome>& outcomes, int language);
// The report's path beside the query file: its name without the last extension, then
// "_report.txt" ("C:\\orders\\week.txt" gives "C:\\orders\\week_report.txt").
std::string BatchReportPath(std::string_view queryFilePath);
// Marks in every outcome the names an earlier outcome wrote too.
void MarkReplacedFiles(std::vector<QueryOutcome>& outcomes);

}  // namespace importing
