#pragma once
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

// The run of the file at the path (Windows form) once the user has chosen it: remembers its
// folder, runs every query and writes the report. Returns what became of each query; a file
// that does not read, or a folder file that cannot be written, is told in a box.
std::vector<importing::QueryOutcome> RunBatchFile(CVeltranoApp& app, const std::string& path);

// One query on the view of its new, empty document: the values, the model's rules, the model,
// the layouts and the export of the layers 0 to 3 that hold drawing.
importing::QueryOutcome RunBatchQuery(view::CVeltranoView& view, const importing::BatchQuery& q,
                                      CMainFrame* frame);

}  // namespace veltrano
