#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "doc/Document.h"
#include "export/ExportSettings.h"
#include "export/Svg.h"
#include "platform/ui/Host.h"

namespace exporting {

enum class ExportFormat { None, Dxf, Illustrator, Cf2, Hpgl, Gcode, Svg, Pdf };

// The writer of a file extension (without the dot), in any case: "dxf", "ai", "cf2", "hpg",
// "nc", "svg", "pdf" (the PDF die); None for any other.
ExportFormat FormatOfExtension(std::string_view ext);

// The document title without its last extension ("box.veltra" -> "box", ".x" -> "").
std::string DefaultExportName(std::string_view title);
// The name made safe as one file-name component: separators, drive colons and control
// characters become '_', and a name of dots alone becomes "_".
std::string SafeFileNameComponent(std::string_view name);
// The batch file of a layer: folder + name + "Lid"/"Layout"/"LidLayout" by the layer + ".dxf".
std::string BatchExportPath(std::string_view folder, std::string_view name, int layer);

// The command's texts in the user's language.
struct ExportTexts {
    std::string title, dxfType, cf2Type, hpglType, cncType, svgType, saveError;
    std::string unknownType, badHpglUnit, picturesNotCopied;
    std::string bridgesLeftOut;  // "%d": the number of lines and arcs
    std::string noDieLines;      // the layer has no rule of the die: no file
    std::string pdfType;
    std::string textsLeftOut;  // no single-stroke font to draw the texts with
    int language = 0;          // the PDF die's layer names
    // Rules there are, but none of the kinds the plotter draws or the machine cuts: no file.
    std::string noPlotterLines, noCncLines;
};
const ExportTexts& ExportTextsFor(int language);  // 0 English, 1 Polish
// The save dialog's filter: DXF, CF2, HPGL, CNC, SVG and PDF (Illustrator is not offered).
std::string ExportFilter(const ExportTexts& t);

// The whole file of a format for one layer, or an error message (nothing to write). A notice
// tells of something the file leaves out; it is written all the same. A layer without a rule of
// the die (its own, or one of the samples or blocks it places) gives no DXF, CF2, PDF die, HPGL
// or G-code file, and one whose rules are all of kinds the plotter or the machine leaves out no
// HPGL or G-code file. The PDF's bytes are binary.
struct WriterOutput {
    std::string text;
    std::vector<SvgPicture> pictures;
    std::string error;
    std::string notice;
};
WriterOutput RunWriter(ExportFormat format, doc::CVeltranoDoc& d, int layer,
                       const ExportSettings& s, const std::string& programName,
                       const ExportTexts& texts);

// Copies the pictures an SVG names into its folder: only regular files that load as bitmaps,
// never a file onto itself. Returns the names that could not be copied.
std::vector<std::string> CopySvgPictures(const std::vector<SvgPicture>& pictures,
                                         const std::string& svgFolder);

// File > Export on a document's layer: asks for the file in the save dialog (in batch mode
// forms the name instead), remembers the folder in "SettingsPathExport.db", runs the writer of
// the extension and writes the file whole. Every failure is told in a message box (outside
// batch mode) and leaves the target file as it was.
struct ExportRequest {
    doc::CVeltranoDoc* document = nullptr;
    int layer = 0;
    ExportSettings settings;
    int language = 0;
    bool batch = false;
    std::string* exportFolder = nullptr;  // the frame's, ends in a backslash
    std::string programFolder;            // holds "SettingsPathExport.db"
};
struct ExportOutcome {
    bool written = false;
    std::string path;     // the file written or meant
    std::string message;  // what went wrong or was left out, as told to the user
};
ExportOutcome RunExportCommand(const ExportRequest& request);

// The save dialog of an export: starts in *exportFolder (when given), asks before overwriting,
// and remembers the chosen file's folder in *exportFolder and in programFolder's
// "SettingsPathExport.db". stored is false where that file could not be written.
struct ExportChoice {
    platform::ui::FileDialogResult answer;  // not ok where the user cancelled
    bool stored = true;
};
ExportChoice ChooseExportFile(const std::string& programFolder, std::string* exportFolder,
                              std::string title, std::string filter, std::string defaultExt,
                              std::string initialName);

}  // namespace exporting
