#include "app/PdfDieSettingsFile.h"

#include <cmath>

#include "platform/io/Archive.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/File.h"
#include "platform/io/FileSystem.h"

namespace veltrano {

namespace {

using platform::io::Archive;

// A spot's name, four parts and a width: the least a stored spot takes.
constexpr std::size_t kSpotBytes = 1 + 5 * 8;

void Take(double v, double lo, double hi, double& into) {
    if (std::isfinite(v) && v >= lo && v <= hi) into = v;
}

}  // namespace

void StorePdfDieSettings(Archive& ar, const exporting::PdfDieSettings& s) {
    ar.WriteInt32(kPdfDieSettingsVersion);
    ar.WriteDouble(s.margin);
    ar.WriteInt32(static_cast<std::int32_t>(s.spots.size()));
    for (const exporting::PdfSpot& p : s.spots) {
        ar.WriteWideString(p.name);  // any name, not the code page's alone
        ar.WriteDouble(p.cyan);
        ar.WriteDouble(p.magenta);
        ar.WriteDouble(p.yellow);
        ar.WriteDouble(p.black);
        ar.WriteDouble(p.width);
    }
}

PdfDieSettingsRead LoadPdfDieSettings(Archive& ar, exporting::PdfDieSettings& s) {
    const std::int32_t version = ar.ReadInt32();
    if (version < 1) return PdfDieSettingsRead::NoVersion;
    Take(ar.ReadDouble(), 0.0, kPdfMarginMax, s.margin);
    const std::uint32_t count = ar.ReadCount(kSpotBytes);
    for (std::uint32_t i = 0; i < count; ++i) {
        exporting::PdfSpot read;
        read.name = ar.ReadString();
        read.cyan = ar.ReadDouble();
        read.magenta = ar.ReadDouble();
        read.yellow = ar.ReadDouble();
        read.black = ar.ReadDouble();
        read.width = ar.ReadDouble();
        if (i >= s.spots.size()) continue;
        exporting::PdfSpot& p = s.spots[i];
        p.name = read.name;
        Take(read.cyan, 0.0, 100.0, p.cyan);
        Take(read.magenta, 0.0, 100.0, p.magenta);
        Take(read.yellow, 0.0, 100.0, p.yellow);
        Take(read.black, 0.0, 100.0, p.black);
        Take(read.width, kPdfWidthMin, kPdfWidthMax, p.width);
    }
    return version > kPdfDieSettingsVersion ? PdfDieSettingsRead::Newer : PdfDieSettingsRead::Read;
}

void WritePdfDieSettingsFile(const std::string& programFolder, const exporting::PdfDieSettings& s) {
    platform::io::AtomicWriter writer(programFolder + kPdfDieSettingsFileName);
    Archive ar(writer.GetFile(), Archive::Mode::Store);
    StorePdfDieSettings(ar, s);
    ar.Close();
    writer.Commit();
}

bool ReadPdfDieSettingsFile(const std::string& programFolder, exporting::PdfDieSettings& s,
                            SettingsWarnings* warnings) {
    const std::string path = programFolder + kPdfDieSettingsFileName;
    platform::io::File file;
    if (!file.Open(path, platform::io::File::OpenRead)) {
        if (warnings && (platform::io::FileExists(path) || platform::io::FolderExists(path)))
            warnings->push_back({SettingsWarning::Kind::Unreadable, path});
        return false;
    }
    using Kind = SettingsWarning::Kind;
    try {
        Archive ar(file, Archive::Mode::Load);
        // What is no file of ours (no version, as random bytes mostly read) keeps the defaults
        // and is told, as a newer version's is, whose fields beyond ours stay unread.
        const PdfDieSettingsRead read = LoadPdfDieSettings(ar, s);
        if (warnings && read != PdfDieSettingsRead::Read)
            warnings->push_back(
                {read == PdfDieSettingsRead::Newer ? Kind::NewerVersion : Kind::Damaged, path});
    } catch (const std::exception&) {
        if (warnings) warnings->push_back({Kind::Damaged, path});
    }
    return true;
}

}  // namespace veltrano
