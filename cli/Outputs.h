#pragma once
// The files a drawing goes out to, by their extension: the document itself (.veltra), saved as
// File > Save As saves it, the exports (.dxf, .cf2, .ai, .plt or .hpg, .nc, .svg, .pdf), each
// of the view's current layer through the writer File > Export runs, with the export settings the
// program holds, and the folded box's 3-D models (.glb, .stl) as File > Export > 3-D model
// writes them. Each file is written to a temporary file beside it and renamed.
#include <optional>
#include <string>
#include <vector>

#include "export/ExportCommand.h"
#include "export/ModelExport.h"

namespace cli {

class Program;

struct Output {
    std::string path;  // native, as given
    bool document = false;
    exporting::ExportFormat format = exporting::ExportFormat::None;
    exporting::ModelFormat model = exporting::ModelFormat::None;
};
// The output of a path, or nothing for an extension no writer has.
std::optional<Output> OutputOf(const std::string& path);

struct WriteOutcome {
    // 0 every file written; 3 a writer had nothing to write (the program's message in error);
    // 4 a file could not be written (its name in error).
    int code = 0;
    std::string error;
    std::vector<std::string> written;  // native paths
    std::vector<std::string> notes;    // what a file leaves out, as the program tells it
};
// Writes the outputs of the active drawing in order, the documents first (the exports then
// take the document's name, as after File > Save As); stops at the first failure. The 3-D
// models are folded to fold (0 flat, 1 folded) at the net's base and default angles.
WriteOutcome WriteOutputs(Program& program, const std::vector<Output>& outputs, double fold = 1.0);

}  // namespace cli
