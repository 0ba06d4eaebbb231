#include "app/Settings.h"

#include "platform/text/Format.h"

namespace veltrano {

std::array<CncTool, kCncToolCount> DefaultCncTools() {
    std::array<CncTool, kCncToolCount> tools{{
        {1, "", 2000, 0.0, 20000, 4000},
        {3, "", 2000, -0.5, 10000, 4000},
        {5, "", 2000, -0.5, 4000, 4000},
        {3, "", 2000, -1.0, 3000, 4000},
        {2, "", 2000, -0.7, 4000, 4000},
        {2, "", 2000, -1.0, 3000, 4000},
        {20, "", 2000, -18.0, 5000, 4000},
    }};
    NameToolsFromNumbers(tools);
    return tools;
}

void NameToolsFromNumbers(std::array<CncTool, kCncToolCount>& tools) {
    for (CncTool& tool : tools)
        tool.Name = platform::text::Format("T%02u", static_cast<std::uint32_t>(tool.Number));
}

void CopyFactoryInto(const FactorySettings& factory, AppSettings& settings) {
    settings.FluteGF = factory.FluteGF;
    settings.FlutePA = factory.FlutePA;
    settings.FluteHA = factory.FluteHA;
    settings.FluteFA = factory.FluteFA;
    settings.FluteSC = factory.FluteSC;
    settings.FluteTHK = factory.FluteTHK;
    settings.FluteOT = factory.FluteOT;
    settings.FefcoInnerFlapsNoOverlap = factory.FefcoInnerFlapsNoOverlap;
    settings.EcmaInnerFlapsNoOverlap = factory.EcmaInnerFlapsNoOverlap;
    settings.FefcoRoundTo1mm = factory.FefcoRoundTo1mm;
    settings.EcmaGluePerforation = factory.EcmaGluePerforation;
    settings.FefcoFitFlapsToSheet = factory.FefcoFitFlapsToSheet;
    settings.ShowGrid = factory.ShowGrid;
    settings.ShowBridges = factory.ShowBridges;
    settings.ScreenColors = factory.ScreenColors;
    settings.PrintColors = factory.PrintColors;
    settings.ExportColors = factory.ExportColors;
}

AppSettings DefaultSettings(bool systemIsPolish, const FactorySettings& factory) {
    AppSettings settings;
    settings.Language = systemIsPolish ? 1 : 0;
    settings.CncTools = DefaultCncTools();
    settings.PdfDie = exporting::PdfDieSettings::For(settings.Language);
    CopyFactoryInto(factory, settings);
    return settings;
}

std::int32_t NormalizeLanguage(std::int32_t language, bool systemIsPolish) {
    if (language == 0 || language == 1) return language;
    return systemIsPolish ? 1 : 0;
}

bool ApplyBackgroundContrast(AppSettings& settings) {
    const platform::Color v = settings.BackgroundColor;
    platform::Color& description = settings.ScreenColors[kDescriptionColorIndex];
    if (v != description) return false;
    const std::uint32_t weight = ((v >> 16) & 0xFF) + ((v >> 8) & 0x3FC) + (v & 0x1FE);
    description = weight < 384 ? 0xFFFFFF : 0x000000;
    return true;
}

}  // namespace veltrano
