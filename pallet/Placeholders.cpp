/*
 * Fills the dollar-delimited keys of a card text with values from one pallet calculation. The text
 * passes through a chain of replacements, each working on the result of the one before. Customer,
 * project, user, date and time keys apply to whichever page is given, while the size and count
 * keys depend on the page number.
 */
#include "pallet/Placeholders.h"

#include "doc/FileSerialize.h"
#include "platform/text/Format.h"

namespace corvesta {

using platform::text::Format;

// A page other than 0 or 1 leaves the page-specific keys in the text as they are.
std::string ReplacePalletPlaceholders(const PalletCalculation& c, int language, int cardPage,
                                      const platform::Clock& clock, std::string text) {
    // The closing dollar is part of the key, so "$PalletSize$" does not match inside
    // "$PalletSizeUsable$".
    auto step = [&text](const char* key, const std::string& value) {
        text = doc::ReplaceAllExact(text, key, value);
    };
    step("$CustName$", c.m_strCustomer);
    step("$ProjName$", c.m_strProject);
    step("$ProjDescript$", c.m_strProjectDescription);
    if (cardPage == 0) {
        step("$Length$", Format("%.2f", c.m_dBoxLength));
        step("$Width$", Format("%.2f", c.m_dBoxWidth));
        step("$Height$", Format("%.2f", c.m_dBoxHeight));
        step("$PalletSize$", Format("%.2f x %.2fmm", c.m_dPalletLength, c.m_dPalletWidth));
        step("$PalletSizeUsable$", Format("%.2f x %.2fmm", c.m_dUsableLength, c.m_dUsableWidth));
        step("$StackHeight$", Format("%.2fmm", c.m_dStackHeight));
        // With packing on, 240 boxes in 20 packs of 12 give "240 (20 packs 12 boxes each)";
        // otherwise just "240".
        if (c.m_bPackingMode == 0)
            step("$Samples$", Format("%i", c.m_nBoxCount));
        else
            // Any language but Polish takes the English form.
            step("$Samples$", Format(language == 1 ? "%i (%i paczek po %u opakowań)"
                                                   : "%i (%i packs %u boxes each)",
                                     c.m_nBoxCount, c.m_nPackCount, c.m_nBoxesPerPack));
        step("$StackCount$", Format("%i", c.m_nUnitsPerLayer));
        step("$LayerCount$", Format("%i", c.m_nLayerCount));
    }
    if (cardPage == 1) {
        step("$BoxLength$", Format("%.2f", c.m_dPackBoxLength));
        step("$BoxWidth$", Format("%.2f", c.m_dPackBoxWidth));
        step("$BoxHeight$", Format("%.2f", c.m_dPackBoxHeight));
        // The dimensions page 0 shows as length, width and height are the pack's size here.
        step("$PackSize$",
             Format("%.2f x %.2f x %.2fmm", c.m_dBoxLength, c.m_dBoxWidth, c.m_dBoxHeight));
        step("$PackSizeIn$", Format("%u x %u x %umm", c.m_nPackInnerLength, c.m_nPackInnerWidth,
                                    c.m_nPackInnerHeight));
        step("$UsedPackSize$", Format("%.2f x %.2f x %.2fmm", c.m_dPackUsedLength,
                                      c.m_dPackUsedWidth, c.m_nPackLayers * c.m_dPackBoxHeight));
        step("$BoxType$", c.m_strPackType);
        step("$Material$", c.m_strPackMaterial);
        // This key, like the two below, also exists on page 0 but takes another value here.
        step("$Samples$", Format("%u", c.m_nBoxesPerPack));
        step("$StackCount$", Format("%i", c.m_nPackBoxesPerLayer));
        step("$LayerCount$", Format("%i", c.m_nPackLayersUsed));
    }
    step("$User$", c.m_strUser);
    // One reading serves both keys, so date and time cannot fall on different sides of midnight.
    const platform::LocalTime now = clock.Now();
    step("$Date$", Format("%04d-%02d-%02d", now.year, now.month, now.day));
    step("$Time$", Format("%02d:%02d", now.hour, now.minute));
    return text;
}

}  // namespace corvesta
