/*
 * Fills the costing summary's keys in a text and picks the template file that fits the sheets in
 * use. ReplaceSummaryPlaceholders works through the four sheets first, writing their keys while
 * adding up costs, die costs and grams, and then uses those sums for the weight, the prices in
 * three currencies and the per-piece prices. The sums are complete only after the sheet loop. The
 * key list is built separately and must be kept in step with the replacements.
 */
#include "cards/SummaryPlaceholders.h"

#include <cmath>
#include <cstdio>

#include "doc/Colours.h"
#include "platform/text/Numbers.h"

namespace cards {

namespace {

// Each name needs its own put call in ReplaceSummaryPlaceholders, which does not read this table.
// The closing $ added to every key keeps Mat from matching inside MatAmount.
const char* const kSheetKeys[25] = {"Name",
                                    "UpCount",
                                    "KnivesLen",
                                    "Strokes",
                                    "Mat",
                                    "MatAmount",
                                    "LamTopMat",
                                    "LamTopAmount",
                                    "LamBottomMat",
                                    "LamBottomAmount",
                                    "Print",
                                    "Size",
                                    "Foil",
                                    "FoilAmount",
                                    "Varnish",
                                    "VarnishAmount",
                                    "DiePrice",
                                    "DieCuttingPrice",
                                    "MatPrice",
                                    "LamTopPrice",
                                    "LamBottomPrice",
                                    "PrintingPrice",
                                    "FoilPrice",
                                    "VarnishPrice",
                                    "Total"};

// The search goes on behind the inserted value, so a value that contains its own key is not
// expanded again and the loop ends.
void ReplaceAll(std::string& text, const std::string& key, const std::string& value) {
    for (std::size_t at = text.find(key); at != std::string::npos;
         at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
}

std::string Fixed(double v, int decimals) {
    std::string out;
    platform::text::AppendFixed(out, v, decimals);
    return out;
}

// "%.3f" with a decimal comma.
std::string Amount3(double v) {
    std::string s = Fixed(v, 3);
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

// Any number other than 0 and 1 gives the zloty sign, in line with the fallback of the rate lookup
// below.
const char* CurrencyText(int c) {
    return c == 0 ? "$" : c == 1 ? "\xE2\x82\xAC" : "z\xC5\x82";
}
const char* PaperUnit(int u) {
    return u == 1 ? "kg" : u == 2 ? "T" : "m2";
}

}  // namespace

const std::vector<std::string>& SummaryKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k{"$Currency$"};
        for (int n = 1; n <= 4; ++n)
            for (const char* key : kSheetKeys)
                k.push_back("$sheet" + std::to_string(n) + key + "$");
        for (const char* key :
             {"$Volume$", "$WeightTotal$", "$AdditionalPrice$", "$PriceNoDieUSD$",
              "$PriceNoDieEUR$", "$PriceNoDiePLN$", "$PriceNoDie1UpUSD$", "$PriceNoDie1UpEUR$",
              "$PriceNoDie1UpPLN$", "$PriceWithDieUSD$", "$PriceWithDieEUR$", "$PriceWithDiePLN$",
              "$PriceWithDie1UpUSD$", "$PriceWithDie1UpEUR$", "$PriceWithDie1UpPLN$", "$USDrate$",
              "$EURrate$", "$PLNrate$"})
            k.push_back(key);
        return k;
    }();
    return keys;
}

std::string ReplaceSummaryPlaceholders(const std::string& source, const SummaryValues& v) {
    std::string text = source;
    const std::string cur = CurrencyText(v.currency);
    auto F = [&](double x) { return doc::FormatNumber(x, v.pricePrecision); };
    ReplaceAll(text, "$Currency$", cur);
    double total = 0, dies = 0, grams = 0;
    for (int n = 1; n <= 4; ++n) {
        const SummarySheet& s = v.sheets[static_cast<std::size_t>(n - 1)];
        // Skipping here also keeps the sheet out of the cost, die and weight sums.
        if (s.layer == 1023) continue;
        const std::string p = "$sheet" + std::to_string(n);
        auto put = [&](const char* key, const std::string& value) {
            ReplaceAll(text, p + key + "$", value);
        };
        // Testing the strokes as well keeps the divisions by D below from dividing by zero.
        const bool cut = s.dieCut != 0 && s.strokesPerSheet > 0;
        const int D = s.strokesPerSheet;
        std::string ups;
        if (cut) {
            // Whole-number division: 12 ups with D = 2 show 6. On layers 4 and 10 the second count
            // follows, so 8 more give "6+4".
            ups = std::to_string(s.ups / D);
            if ((n == 1 && s.layer == 4) || (n == 3 && s.layer == 10))
                ups += "+" + std::to_string(s.secondUps / D);
        }
        auto name = [](const auto& item) { return item ? std::string(item->name) : "-"; };
        const char* sizes[4] = {"", "B2", "B1", "B0"};
        // The range check also guards the index into sizes.
        const bool printed = s.print && s.pressFormat >= 1 && s.pressFormat <= 3;
        put("Name", s.drawingName);
        put("UpCount", ups);
        put("KnivesLen", cut ? Fixed(s.knifeLength, 2) + "m" : "");
        // The product is widened first, as sheets times strokes could exceed an int.
        put("Strokes", cut ? std::to_string(static_cast<long long>(s.sheets) * D) : "");
        put("Mat", name(s.material));
        put("MatAmount", s.material ? s.materialAmountText : "");
        put("LamTopMat", name(s.lamTop));
        put("LamTopAmount", s.lamTop ? Amount3(s.lamTopAmount) + PaperUnit(s.lamTop->unit) : "");
        put("LamBottomMat", name(s.lamBottom));
        put("LamBottomAmount",
            s.lamBottom ? Amount3(s.lamBottomAmount) + PaperUnit(s.lamBottom->unit) : "");
        put("Print", printed ? *s.print : "-");
        put("Size", printed ? std::to_string(s.printedSheets) + " x " + sizes[s.pressFormat] : "");
        put("Foil", s.foil ? *s.foil : "-");
        // Square millimetres become square metres per sheet, times the sheets: 700 x 1000 mm on
        // 500 sheets shows 350,000m2, the comma being the decimal mark.
        put("FoilAmount", s.foil ? Amount3(s.width * s.height / 1e6 * s.foiledSheets) + "m2" : "");
        put("Varnish", s.varnish ? *s.varnish : "-");
        put("VarnishAmount",
            s.varnish ? Amount3(s.varnishAmount) + (s.varnishBasis == 1 ? "sh." : "m2") : "");
        put("DiePrice", cut ? s.dieCostText : "");
        put("DieCuttingPrice", cut ? s.dieCuttingCostText : "");
        put("MatPrice", s.material ? s.materialCostText : "");
        put("LamTopPrice", s.lamTop ? F(s.lamTopCost) + cur : "");
        put("LamBottomPrice", s.lamBottom ? F(s.lamBottomCost) + cur : "");
        put("PrintingPrice", printed ? s.printCostText : "");
        put("FoilPrice", s.foil ? s.foilCostText : "");
        put("VarnishPrice", s.varnish ? s.varnishCostText : "");
        // Costs are summed as they stand even when the item's own price key stays blank, so an
        // item not chosen must carry 0.
        const double T = s.dieCost + s.dieCuttingCost + s.materialCost + s.lamTopCost +
                         s.lamBottomCost + s.printCost + s.foilCost + s.varnishCost;
        put("Total", F(T) + cur);
        total += T;
        dies += s.dieCost;
        // The area of one sample's parts on this sheet: layers 4 and 10 hold two parts, so both
        // areas count.
        double area = n == 1   ? v.area0 + (s.layer == 4 ? v.area1 : 0)
                      : n == 2 ? v.area1
                      : n == 3 ? v.area6 + (s.layer == 10 ? v.area7 : 0)
                               : v.area7;
        // Every chosen paper adds its weight for one sample: 250000 mm2 at 400 g/m2 is 100 g, and
        // a volume of 5000 then makes 500.00kg.
        for (const auto* paper : {&s.material, &s.lamTop, &s.lamBottom})
            if (*paper) grams += area / 1e6 * (*paper)->grammage;
    }
    ReplaceAll(text, "$Volume$", std::to_string(v.orderVolume));
    ReplaceAll(text, "$WeightTotal$", Fixed(grams * v.orderVolume / 1000, 2) + "kg");
    ReplaceAll(text, "$AdditionalPrice$", F(v.additionalCosts) + cur);
    total += v.additionalCosts;
    // Additional costs are in the total by now, so they belong to the price without dies too.
    const double noDie = total - dies;
    // f(target): the factor from the display currency into the target currency.
    const double rates[3] = {v.rateUsd, v.rateEur, v.ratePln};
    const double own = rates[v.currency >= 0 && v.currency <= 2 ? v.currency : 2];
    // Rates are dollars per unit, so with the zloty at 0.2287 and the euro at 1.0746 the factor
    // from zloty to euro is about 0.2128, and 1000 zloty become about 212.8 euros. The display
    // currency gives 1 even if its own rate is 0. The negated tests also turn away NaN.
    auto factor = [&](int target) -> std::optional<double> {
        if (target == v.currency) return 1.0;
        if (!(rates[target] > 0) || !(own > 0)) return std::nullopt;
        return own / rates[target];
    };
    const char* codes[3] = {"USD", "EUR", "PLN"};
    const double qr = v.quantityWithReserve;
    const struct {
        const char* key;
        double value;
        bool perPiece;
    } prices[4] = {{"$PriceNoDie", noDie, false},
                   {"$PriceNoDie1Up", noDie, true},
                   {"$PriceWithDie", total, false},
                   {"$PriceWithDie1Up", total, true}};
    for (const auto& price : prices)
        for (int t = 0; t < 3; ++t) {
            const std::optional<double> f = factor(t);
            const bool defined = f && (!price.perPiece || qr > 0);
            const double value = defined ? price.value / (price.perPiece ? qr : 1) * *f : 0;
            ReplaceAll(text, std::string(price.key) + codes[t] + "$",
                       defined && std::isfinite(value) ? F(value) : "-");
        }
    for (int t = 0; t < 3; ++t) {
        const std::optional<double> f = factor(t);
        // The inverse of the factor is the price of one target unit in the display currency: with
        // the rates above, one euro shows as 4.6987 and the zloty sign.
        ReplaceAll(text, std::string("$") + codes[t] + "rate$",
                   f && *f > 0 ? Fixed(1 / *f, 4) + cur : "-");
    }
    return text;
}

std::optional<std::string> SummaryTemplatePath(const std::array<bool, 4>& inUse, int language) {
    // The digits are added in rising order, so sheets 1 and 3 give 13, spelled as in the known
    // sets.
    std::string set;
    for (int i = 0; i < 4; ++i)
        if (inUse[static_cast<std::size_t>(i)]) set += static_cast<char>('1' + i);
    for (const char* known : {"1", "12", "13", "123", "134", "1234"})
        if (set == known)
            return "ProjCards\\AdvCalc\\CalcSummary_01_" + set + (language == 1 ? "_PL" : "_EN") +
                   ".veltra";
    return std::nullopt;
}

}  // namespace cards
