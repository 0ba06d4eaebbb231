#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "import/QueryFile.h"
#include "models/standard/BatchRules.h"

namespace doc {
class CVeltranoDoc;
}

// The batch generation: what one query sets in its document before the model is drawn, the
// layout settings it asks for, and the report of a whole run that stands in for the message
// boxes an unattended run must not stop at.
namespace importing {

// One flute's row of the FEFCO settings (F, E, B, C, EB, BC).
struct FluteRow {
    double GF = 0.0, PA2 = 0.0, PA3 = 0.0, PA4 = 0.0, PA5 = 0.0, HA = 0.0, FA = 0.0;
    double SC = 0.0, THK = 0.0, OT = 0.0;
};
using FluteRows = std::array<FluteRow, 6>;

// The family a model name selects by its very beginning.
enum class BatchFamily { None, Fefco, Ecma };
BatchFamily FamilyOf(std::string_view model);

// The query's number (as title), model name, flute, thickness and sizes into the document.
void SetQueryValues(doc::CVeltranoDoc& d, const BatchQuery& q);
// What the FEFCO dialog would otherwise supply, then the batch rules in their order; runs
// after the model has been copied into the dialog. The row is the settings row of the
// document's flute; a flute of none of the six rows keeps the document's values.
void ApplyFefcoSteps(doc::CVeltranoDoc& d, const FluteRows& rows,
                     models::standard::BatchRuleOptions options);
// The same for an ECMA model.
void ApplyEcmaSteps(doc::CVeltranoDoc& d, models::standard::BatchRuleOptions options);
// The settings of the layout built from a sample layer (2 from 0, 3 from 1): the optimal
// kind, no spacing, the sheet entered with its front margin, and the query's sheet.
void SetBatchLayout(doc::CVeltranoDoc& d, int layoutLayer, const QuerySheet& sheet);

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
