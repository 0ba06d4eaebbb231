#pragma once
#include <optional>
#include <string>
#include <vector>

#include "import/Batch.h"

namespace view {
class CVeltranoView;
}

namespace veltrano {

class CVeltranoApp;
class CMainFrame;

// File > New based on file (batch processing), Ctrl+Shift+N: the user picks a query file;
// every query of it gets a new document, its model, the layouts it asks for and a DXF file
// per drawn layer in the query file's folder. No box stops the run: what went wrong goes to
// the report beside the query file ("<name>_report.txt").
void OnFileNewFromBatch(CVeltranoApp& app);

// How a run without the user goes (veltrano-cli batch).
struct BatchRunOptions {
    // The query file's bytes, read by the caller (standard input): the path then only names
    // the folder the files go into and the report's name.
    std::optional<std::string> bytes;
    // Each query's drawing is closed once its files are written, so that a run of any length
    // holds one drawing at a time; the program keeps them open for the user.
    bool closeEachDrawing = false;
    // The report is written beside the query file; off, the caller tells it.
    bool writeReport = true;
};

// The run of the file at the path (Windows form) once the user has chosen it: remembers its
// folder, runs every query and writes the report. Returns what became of each query; a file
// that does not read, or a folder file that cannot be written, is told in a box.
std::vector<importing::QueryOutcome> RunBatchFile(CVeltranoApp& app, const std::string& path,
                                                  const BatchRunOptions& options = {});

// One query on the view of its new, empty document: the values, the model's rules, the model,
// the layouts and the export of the layers 0 to 3 that hold drawing.
importing::QueryOutcome RunBatchQuery(view::CVeltranoView& view, const importing::BatchQuery& q,
                                      CMainFrame* frame);

}  // namespace veltrano
