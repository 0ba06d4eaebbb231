#include "app/SettingsFile.h"

#include "app/LegacySettings.h"
#include "platform/io/Archive.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/File.h"
#include "platform/io/FileSystem.h"

namespace veltrano {

namespace {

using platform::io::Archive;

constexpr std::size_t kArchiveBuffer = 65536;
constexpr int kReservedCount = 9;

void StoreBool(Archive& ar, bool v) {
    ar.WriteInt32(v ? 1 : 0);
}
bool LoadBool(Archive& ar) {
    return ar.ReadInt32() != 0;
}

void StoreTable(Archive& ar, const FluteTable& t) {
    for (double v : t) ar.WriteDouble(v);
}
void LoadTable(Archive& ar, FluteTable& t) {
    for (double& v : t) v = ar.ReadDouble();
}
void StoreColors(Archive& ar, const ColorTable& t) {
    for (platform::Color c : t) ar.WriteInt32(static_cast<std::int32_t>(c));
}
void LoadColors(Archive& ar, ColorTable& t) {
    for (platform::Color& c : t) c = static_cast<platform::Color>(ar.ReadInt32());
}

std::string PathOf(const std::string& programFolder) {
    return programFolder + kSettingsFileName;
}

}  // namespace

void StoreSettings(Archive& ar, const AppSettings& s) {
    ar.WriteInt32(kSettingsFileVersion);
    ar.WriteInt32(s.Language);
    ar.WriteInt32(static_cast<std::int32_t>(s.BackgroundColor));
    ar.WriteFloat(s.KnifePrice);
    ar.WriteFloat(s.CompensationKnifePrice);
    ar.WriteFloat(s.PaperPrice);
    ar.WriteInt32(s.PriceDecimals);
    ar.WriteFloat(s.DieCuttingPrice);
    StoreBool(ar, s.ShowGrid);
    StoreBool(ar, s.ShowBridges);
    StoreTable(ar, s.FluteGF);
    // PA is stored column by column: all PA2 values first.
    for (int k = 0; k < kPaColumns; ++k)
        for (int f = 0; f < kFluteCount; ++f) ar.WriteDouble(s.FlutePA[f][k]);
    StoreTable(ar, s.FluteHA);
    StoreTable(ar, s.FluteFA);
    StoreTable(ar, s.FluteSC);
    StoreTable(ar, s.FluteTHK);
    StoreTable(ar, s.FluteOT);
    StoreBool(ar, s.FefcoInnerFlapsNoOverlap);
    StoreBool(ar, s.EcmaInnerFlapsNoOverlap);
    StoreBool(ar, s.FefcoRoundTo1mm);
    StoreBool(ar, s.EcmaGluePerforation);
    StoreBool(ar, s.FefcoFitFlapsToSheet);
    for (int i = 0; i < kReservedCount; ++i) ar.WriteInt32(0);
    StoreBool(ar, s.DxfSaveDimensions);
    StoreBool(ar, s.DxfBlocksAsBlocks);
    StoreBool(ar, s.DxfTarget);
    ar.WriteDouble(s.HpglUnit);
    ar.WriteInt32(s.SvgUnit);
    ar.WriteInt32(s.DimensionFontSize);
    ar.WriteInt32(s.DimensionDecimals);
    ar.WriteString(s.CncHeader);
    ar.WriteDouble(s.CncRapidDepth);
    ar.WriteUInt32(s.CncRapidFeed);
    for (const CncTool& t : s.CncTools) {
        ar.WriteString(t.Name);
        ar.WriteUInt32(t.SpindleSpeed);
        ar.WriteDouble(t.Depth);
        ar.WriteUInt32(t.Feed);
        ar.WriteUInt32(t.PlungeFeed);
    }
    ar.WriteDouble(s.CncHomeX);
    ar.WriteDouble(s.CncHomeY);
    ar.WriteDouble(s.CncHomeZ);
    ar.WriteInt32(s.CncZeroCorner);
    StoreColors(ar, s.ScreenColors);
    StoreColors(ar, s.PrintColors);
    StoreColors(ar, s.ExportColors);
    ar.WriteString(s.FooterText);
}

void LoadSettings(Archive& ar, AppSettings& s) {
    const std::int32_t version = ar.ReadInt32();
    if (static_cast<std::uint32_t>(version) < 5) return;
    s.Language = ar.ReadInt32();
    s.BackgroundColor = static_cast<platform::Color>(ar.ReadInt32());
    s.KnifePrice = ar.ReadFloat();
    s.CompensationKnifePrice = ar.ReadFloat();
    s.PaperPrice = ar.ReadFloat();
    s.PriceDecimals = ar.ReadInt32();
    s.DieCuttingPrice = ar.ReadFloat();
    if (version < 5 || version > kSettingsFileVersion) return;  // negative: header only

    if (version >= 9) {
        s.ShowGrid = LoadBool(ar);
        s.ShowBridges = LoadBool(ar);
    }
    LoadTable(ar, s.FluteGF);
    for (int k = 0; k < kPaColumns; ++k)
        for (int f = 0; f < kFluteCount; ++f) s.FlutePA[f][k] = ar.ReadDouble();
    LoadTable(ar, s.FluteHA);
    LoadTable(ar, s.FluteFA);
    LoadTable(ar, s.FluteSC);
    LoadTable(ar, s.FluteTHK);
    LoadTable(ar, s.FluteOT);
    if (version >= 7) {
        s.FefcoInnerFlapsNoOverlap = LoadBool(ar);
        s.EcmaInnerFlapsNoOverlap = LoadBool(ar);
    }
    if (version >= 10) s.FefcoRoundTo1mm = LoadBool(ar);
    if (version >= 11) {
        s.EcmaGluePerforation = LoadBool(ar);
        s.FefcoFitFlapsToSheet = LoadBool(ar);
        for (int i = 0; i < kReservedCount; ++i) ar.ReadInt32();
    }
    s.DxfSaveDimensions = LoadBool(ar);
    s.DxfBlocksAsBlocks = LoadBool(ar);
    s.DxfTarget = LoadBool(ar);
    s.HpglUnit = ar.ReadDouble();
    s.SvgUnit = ar.ReadInt32();
    s.DimensionFontSize = ar.ReadInt32();
    s.DimensionDecimals = ar.ReadInt32();
    s.CncHeader = ar.ReadString();
    s.CncRapidDepth = ar.ReadDouble();
    s.CncRapidFeed = ar.ReadUInt32();
    for (CncTool& t : s.CncTools) {
        if (version == 5)
            t.Number = ar.ReadInt32();
        else
            t.Name = ar.ReadString();
        t.SpindleSpeed = ar.ReadUInt32();
        t.Depth = ar.ReadDouble();
        t.Feed = ar.ReadUInt32();
        t.PlungeFeed = ar.ReadUInt32();
    }
    if (version == 5) NameToolsFromNumbers(s.CncTools);
    s.CncHomeX = ar.ReadDouble();
    s.CncHomeY = ar.ReadDouble();
    s.CncHomeZ = ar.ReadDouble();
    s.CncZeroCorner = ar.ReadInt32();
    if (version >= 8) {
        LoadColors(ar, s.ScreenColors);
        LoadColors(ar, s.PrintColors);
        LoadColors(ar, s.ExportColors);
    }
    if (version >= 11) s.FooterText = ar.ReadString();
}

void WriteSettingsFile(const std::string& programFolder, const AppSettings& settings) {
    platform::io::AtomicWriter writer(PathOf(programFolder));
    Archive ar(writer.GetFile(), Archive::Mode::Store, kArchiveBuffer);
    StoreSettings(ar, settings);
    ar.Close();
    writer.Commit();
}

bool ReadSettingsFile(const std::string& programFolder, AppSettings& settings, bool systemIsPolish,
                      SettingsWarnings* warnings) {
    const std::string path = PathOf(programFolder);
    platform::io::File file;
    bool opened = file.Open(path, platform::io::File::OpenRead);
    if (opened) {
        try {
            Archive ar(file, Archive::Mode::Load, kArchiveBuffer);
            LoadSettings(ar, settings);
        } catch (const std::exception&) {
            // The fields read so far stay; the rest keep their defaults.
            if (warnings) warnings->push_back({SettingsWarning::Kind::Damaged, path});
        }
    }
    settings.Language = NormalizeLanguage(settings.Language, systemIsPolish);
    return opened;
}

std::optional<std::int32_t> ReadSettingsLanguage(const std::string& programFolder,
                                                 bool systemIsPolish) {
    platform::io::File file;
    if (!file.Open(PathOf(programFolder), platform::io::File::OpenRead)) return std::nullopt;
    try {
        Archive ar(file, Archive::Mode::Load);
        const std::int32_t version = ar.ReadInt32();
        if (static_cast<std::uint32_t>(version) < 5) return std::nullopt;
        return NormalizeLanguage(ar.ReadInt32(), systemIsPolish);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool ExistsUnreadable(const std::string& winPath) {
    if (platform::io::FolderExists(winPath)) return true;
    if (!platform::io::FileExists(winPath)) return false;
    platform::io::File file;
    return !file.Open(winPath, platform::io::File::OpenRead);
}

bool SettingsFilePresent(const std::string& winPath) {
    platform::io::File file;
    return file.Open(winPath, platform::io::File::OpenReadWrite);
}

SettingsStartup LoadSettingsAtStartup(const std::string& programFolder, AppSettings& settings,
                                      const FactorySettings& factory, bool systemIsPolish,
                                      SettingsWarnings& warnings,
                                      std::optional<std::int32_t> startLanguage) {
    SettingsStartup done;
    const std::string path = PathOf(programFolder);
    if (SettingsFilePresent(path)) {
        done.readCurrent = ReadSettingsFile(programFolder, settings, systemIsPolish, &warnings);
        if (!done.readCurrent) warnings.push_back({SettingsWarning::Kind::Unreadable, path});
        if (startLanguage) settings.Language = *startLanguage;
    } else if (ExistsUnreadable(path)) {
        // The user's settings are there but cannot be read: the defaults are used and said so,
        // and the file is left as it is for the user to mend (it is no older file to convert).
        warnings.push_back({SettingsWarning::Kind::Unreadable, path});
        settings.Language = NormalizeLanguage(settings.Language, systemIsPolish);
        if (startLanguage) settings.Language = *startLanguage;
    } else {
        const std::string legacy = programFolder + kLegacySettingsFileName;
        if (SettingsFilePresent(legacy)) {
            bool failed = false;
            try {
                done.convertedLegacy = ReadOldSettings(programFolder, settings, factory);
            } catch (const std::exception&) {
                failed = true;
                warnings.push_back({SettingsWarning::Kind::Damaged, legacy});
            }
            if (!done.convertedLegacy && !failed)
                warnings.push_back({SettingsWarning::Kind::Unreadable, legacy});
            settings.Language = NormalizeLanguage(settings.Language, systemIsPolish);
        } else if (ExistsUnreadable(legacy)) {
            // Not converted and left as it is: the defaults are used, and said so.
            warnings.push_back({SettingsWarning::Kind::Unreadable, legacy});
        }
        // The menus were chosen with the start language: the frame's texts and the file follow
        // it.
        if (startLanguage) settings.Language = *startLanguage;
        try {
            WriteSettingsFile(programFolder, settings);
            done.wroteCurrent = true;
        } catch (const std::exception&) {
            warnings.push_back({SettingsWarning::Kind::NotWritten, path});
        }
    }
    ApplyBackgroundContrast(settings);
    return done;
}

}  // namespace veltrano
