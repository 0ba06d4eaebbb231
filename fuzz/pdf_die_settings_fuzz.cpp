// The PDF die's settings file "SettingsPdfDie.db". What it reads must write, read and write
// again to the same bytes, and keep every number in its range.
#include <cmath>
#include <string>

#include "app/PdfDieSettingsFile.h"
#include "fuzz/FuzzSupport.h"

using namespace veltrano;

namespace {

// Overwrites the settings file in the folder and returns its raw bytes, leaving the file in place
// for the next read.
std::string WriteAndRead(const std::string& folder, const exporting::PdfDieSettings& s) {
    WritePdfDieSettingsFile(folder, s);
    return fuzz::ReadFile(folder + kPdfDieSettingsFileName);
}

// Both ends belong to the range, so 0 and 100 pass for a colour; NaN and the infinities fail.
bool InRange(double v, double lo, double hi) {
    return std::isfinite(v) && v >= lo && v <= hi;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string folder = fuzz::ScratchSubfolder("pdf_die_settings");
    fuzz::WriteFile(folder + kPdfDieSettingsFileName, fuzz::AsBytes(data, size));

    exporting::PdfDieSettings read;
    // Damaged input is allowed and no warnings are collected, but whatever is read must still pass
    // the range checks below.
    if (!ReadPdfDieSettingsFile(folder, read)) fuzz::Fail("the settings file did not open");
    if (!InRange(read.margin, 0, kPdfMarginMax)) fuzz::Fail("a margin out of its range");
    for (const exporting::PdfSpot& p : read.spots)
        if (!InRange(p.cyan, 0, 100) || !InRange(p.magenta, 0, 100) || !InRange(p.yellow, 0, 100) ||
            !InRange(p.black, 0, 100) || !InRange(p.width, kPdfWidthMin, kPdfWidthMax))
            fuzz::Fail("a spot's number out of its range");
    const std::string first = WriteAndRead(folder, read);

    exporting::PdfDieSettings again;
    SettingsWarnings warnings;
    ReadPdfDieSettingsFile(folder, again, &warnings);
    if (!warnings.empty()) fuzz::Fail("the program's own file reads as damaged");
    // Compares the values as well as the bytes: a field the writer dropped could give two equal
    // files and still differ from what was first read. The range checks above have already ruled
    // out NaN, which would never equal itself.
    if (!(again == read)) fuzz::Fail("the file read back differs");
    fuzz::CheckSameBytes("pdf die settings", first, WriteAndRead(folder, again));
    return 0;
}

void fuzz::WriteSeeds(const std::string& folder) {
    exporting::PdfDieSettings s;
    WriteFile(folder + "defaults.db", WriteAndRead(fuzz::ScratchSubfolder("pdf_die_settings"), s));
    s.margin = 3.5;
    // Replaces the first spot only; the others keep their defaults. The name holds a two-byte
    // UTF-8 letter, so its length in bytes exceeds its length in characters.
    s.spots[0] = {"Stanzkontur \xC5\x82", 10, 20, 30, 40, 0.7};
    WriteFile(folder + "edited.db", WriteAndRead(fuzz::ScratchSubfolder("pdf_die_settings"), s));
}
