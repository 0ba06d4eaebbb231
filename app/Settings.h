#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "doc/Records.h"
#include "export/ExportSettings.h"
#include "platform/core/Color.h"

namespace veltrano {

// Per-flute tables run in the order F, E, B, C, EB, BC.
inline constexpr int kFluteCount = 6;
// The PA columns PA2, PA3, PA4, PA5.
inline constexpr int kPaColumns = 4;
// Colour tables are indexed in the line-kind order of kColorTableKinds.
inline constexpr int kColorCount = 12;
inline constexpr std::array<int, kColorCount> kColorTableKinds = {
    doc::kind::Knife,         doc::kind::BalancingKnife, doc::kind::Crease,
    doc::kind::Perforation,   doc::kind::CutCrease,      doc::kind::Score,
    doc::kind::Graver,        doc::kind::Wood,           doc::kind::Description,
    doc::kind::Description01, doc::kind::Description02,  doc::kind::Description03};
// Index of the description kind 20 in the colour tables.
inline constexpr int kDescriptionColorIndex = 8;
// Tool records per cutting kind: graver, crease, cut-crease, perforation, score, knife,
// plywood.
inline constexpr int kCncToolCount = 7;

using FluteTable = std::array<double, kFluteCount>;
using ColorTable = std::array<platform::Color, kColorCount>;

struct CncTool {
    std::int32_t Number = 0;
    std::string Name;
    std::uint32_t SpindleSpeed = 0;
    double Depth = 0.0;
    std::uint32_t Feed = 0;
    std::uint32_t PlungeFeed = 0;

    bool operator==(const CncTool&) const = default;
};

// The factory values the reset buttons go back to; constant for the whole run.
struct FactorySettings {
    FluteTable FluteGF{20, 25, 30, 30, 40, 40};
    // FlutePA[flute][column]
    std::array<std::array<double, kPaColumns>, kFluteCount> FlutePA{
        {{1, 1, 1, 1}, {2, 2, 2, 2}, {3, 3, 3, 3}, {5, 5, 5, 5}, {6, 6, 6, 6}, {8, 8, 8, 8}}};
    FluteTable FluteHA{2, 4, 5, 6, 7, 11};
    FluteTable FluteFA{0, 0, 0, 0, 0, 0};
    FluteTable FluteSC{0.5, 1, 2, 3, 4, 5};
    FluteTable FluteTHK{1, 2, 3, 4, 5, 7};
    FluteTable FluteOT{0.3, 0.5, 1, 1, 1.5, 2};
    bool FefcoInnerFlapsNoOverlap = true;
    bool EcmaInnerFlapsNoOverlap = false;
    bool FefcoRoundTo1mm = false;
    bool EcmaGluePerforation = false;
    bool FefcoFitFlapsToSheet = false;
    bool ShowGrid = false;
    bool ShowBridges = false;
    ColorTable ScreenColors{0x00FF00, 0x008000, 0x0000FF, 0xFFFF00, 0xFF00FF, 0xFF0000,
                            0x808080, 0x00FFFF, 0xFFFFFF, 0xE0E0E0, 0xC0C0C0, 0xA0A0A0};
    ColorTable PrintColors{0x00C000, 0x006000, 0x0000FF, 0xC0C000, 0xFF00FF, 0xFF0000,
                           0x808080, 0x00C0C0, 0x000000, 0xE0E0E0, 0xC0C0C0, 0xA0A0A0};
    ColorTable ExportColors{PrintColors};
};

// The user's settings, owned by the main frame and stored in "SettingsV5.db". The member
// initialisers are the defaults, except the language, which DefaultSettings takes from the
// system.
struct AppSettings {
    std::int32_t Language = 0;  // 0 English, 1 Polish
    platform::Color BackgroundColor = 0x000000;
    float KnifePrice = 100.0f;
    float CompensationKnifePrice = 60.0f;
    float PaperPrice = 3.0f;
    std::int32_t PriceDecimals = 2;
    float DieCuttingPrice = 2.0f;
    bool ShowGrid = false;
    bool ShowBridges = false;
    FluteTable FluteGF{};
    std::array<std::array<double, kPaColumns>, kFluteCount> FlutePA{};
    FluteTable FluteHA{};
    FluteTable FluteFA{};
    FluteTable FluteSC{};
    FluteTable FluteTHK{};
    FluteTable FluteOT{};
    bool FefcoInnerFlapsNoOverlap = true;
    bool EcmaInnerFlapsNoOverlap = false;
    bool FefcoRoundTo1mm = false;
    bool EcmaGluePerforation = false;
    bool FefcoFitFlapsToSheet = false;
    bool DxfSaveDimensions = true;
    bool DxfBlocksAsBlocks = false;
    bool DxfTarget = false;  // 0 colours without RGB, 1 with RGB
    double HpglUnit = 0.025;
    std::int32_t SvgUnit = 0;  // 0 mm, 1 pt, 2 px
    std::int32_t DimensionFontSize = 3;
    std::int32_t DimensionDecimals = 2;
    std::string CncHeader = "%\r\nG21 G17 G40 G50 G80 G90 G49\r\nG49\r\n\r\n";
    double CncRapidDepth = 10.0;
    std::uint32_t CncRapidFeed = 20000;
    std::array<CncTool, kCncToolCount> CncTools{};
    double CncHomeX = 0.0;
    double CncHomeY = 0.0;
    double CncHomeZ = 0.0;
    std::int32_t CncZeroCorner = 0;  // 0 lower left, 1 lower right, 2 upper left, 3 upper right
    ColorTable ScreenColors{};
    ColorTable PrintColors{};
    ColorTable ExportColors{};
    std::string FooterText;
    // Not in "SettingsV5.db": the PDF die's settings have a file of their own.
    exporting::PdfDieSettings PdfDie;

    bool operator==(const AppSettings&) const = default;
};

// The tool defaults (numbers, names, speeds, depths, feeds).
std::array<CncTool, kCncToolCount> DefaultCncTools();

// Every tool's name made again from its number ("T%02u").
void NameToolsFromNumbers(std::array<CncTool, kCncToolCount>& tools);

// Copies the per-flute tables, the switches, grid and bridges and the colour tables.
void CopyFactoryInto(const FactorySettings& factory, AppSettings& settings);

// The defaults a frame starts from: the block's defaults, the tools, the factory copy and the
// language of the system.
AppSettings DefaultSettings(bool systemIsPolish, const FactorySettings& factory = {});

// A language other than 0 or 1 (a damaged file) becomes the system's language.
std::int32_t NormalizeLanguage(std::int32_t language, bool systemIsPolish);

// A background equal to the description colour would hide the descriptions: that entry becomes
// white on a dark background and black on a light one (the weighting is the historical one and
// stays exact). Returns true when the rule applied.
bool ApplyBackgroundContrast(AppSettings& settings);

}  // namespace veltrano
