/*
 * Gathers a costing into the values a summary sheet shows and prints that sheet. SummaryValuesFrom
 * copies the request, results and ready-made texts into one SummaryValues, replacing list ids by
 * names. PrintCostingSummary reads the matching template into the working layer, lets
 * PrintProjectCard fill it with those values on the chosen printer, and then clears the layer. The
 * project's layer is remembered at the start and made current again at the end.
 */
#include "cards/CostingSummary.h"

#include <memory>

#include "cards/CardPrint.h"
#include "cards/CardTemplate.h"
#include "doc/Document.h"
#include "platform/ui/Command.h"
#include "platform/ui/Host.h"
#include "view/VeltranoView.h"
#include "view/ViewTexts.h"

namespace cards {

namespace ui = platform::ui;

namespace {

// Indexes into the view's text table: the second is the caption shown with the first, while the
// third appears under the application's own caption.
constexpr int kCardTrouble = 531, kIncorrectFile = 532, kOpenError = 281;

// A negative id means that nothing was chosen and is not looked up. Callers must test the result
// for null in either case.
template <class Item>
const Item* Chosen(const costing::PriceList<Item>& list, int id) {
    return id < 0 ? nullptr : list.Find(id);
}

// An id that is not chosen and one that is not in the list both give nullopt, so the sheet then
// has no paper instead of an empty one.
std::optional<SummarySheet::Paper> PaperOf(const costing::CostingLists& lists, int id) {
    const costing::CPaperItem* p = Chosen(lists.paper, id);
    if (!p) return std::nullopt;
    return SummarySheet::Paper{p->m_strName, static_cast<double>(p->m_nGrammage), p->m_nUnit};
}

}  // namespace

SummaryValues SummaryValuesFrom(const costing::CostingData& data,
                                const costing::CostingLists& lists,
                                const std::array<std::string, 4>& drawingNames) {
    SummaryValues v;
    v.currency = data.request.currency;
    v.pricePrecision = data.priceDecimals;
    // The rates are held by position in the request: 0 is USD, 1 is EUR and 2 is PLN.
    v.rateUsd = data.request.rates[0];
    v.rateEur = data.request.rates[1];
    v.ratePln = data.request.rates[2];
    // Just these four of the net areas are taken over; each field keeps its index in its name.
    v.area0 = data.inputs.netArea[0];
    v.area1 = data.inputs.netArea[1];
    v.area6 = data.inputs.netArea[6];
    v.area7 = data.inputs.netArea[7];
    v.orderVolume = data.orderVolume;
    v.quantityWithReserve = data.request.quantityWithReserve;
    v.additionalCosts = data.results.additionalCosts;
    // One index serves the request, the results, the summary texts, the sheet classes and the
    // drawing names, so all of them must list the four sheets in the same order.
    for (std::size_t i = 0; i < 4; ++i) {
        const costing::SheetChoice& c = data.request.sheets[i];
        const costing::SheetResult& r = data.results.sheets[i];
        const costing::SheetSummary& t = data.summary.sheets[i];
        SummarySheet& s = v.sheets[i];
        s.layer = c.layer;
        s.drawingName = drawingNames[i];
        s.ups = c.ups;
        s.secondUps = c.secondUps;
        s.dieCut = c.dieCut;
        s.strokesPerSheet = costing::StrokesOf(c.dieCut);
        s.sheets = r.sheets;
        s.knifeLength = r.knifeLength;
        s.width = c.width;
        s.height = c.height;
        s.material = PaperOf(lists, c.material);
        s.lamTop = PaperOf(lists, c.lamTop);
        s.lamBottom = PaperOf(lists, c.lamBottom);
        s.lamTopAmount = r.lamTopAmount;
        s.lamBottomAmount = r.lamBottomAmount;
        // With no entry chosen, or one missing from the list, the name keeps its default. Foil and
        // lacquer below are handled alike.
        if (c.print != costing::kNoEntry)
            if (const costing::CPrintItem* p = Chosen(lists.print, c.print)) s.print = p->m_strName;
        s.pressFormat = data.sheetClass[i].pressFormat;
        s.printedSheets = r.printedSheets;
        if (c.foil != costing::kNoEntry)
            if (const costing::CFoilItem* f = Chosen(lists.foil, c.foil)) s.foil = f->m_strName;
        s.foiledSheets = r.foiledSheets;
        if (c.lacquer != costing::kNoEntry)
            if (const costing::CLacquerItem* l = Chosen(lists.lacquer, c.lacquer)) {
                // Name and unit come from the same list item and are set together, so a basis is
                // not filled in without its varnish.
                s.varnish = l->m_strName;
                s.varnishBasis = l->m_nUnit;
            }
        s.varnishAmount = r.lacquerAmount;
        s.dieCost = r.dieCost;
        s.dieCuttingCost = r.dieCuttingCost;
        s.materialCost = r.materialCost;
        s.lamTopCost = r.lamTopCost;
        s.lamBottomCost = r.lamBottomCost;
        s.printCost = r.printCost;
        s.foilCost = r.foilCost;
        s.varnishCost = r.lacquerCost;
        // These texts are taken as the costing formatted them and stand beside the plain numbers
        // above, so a change to one has to reach the other at its source.
        s.materialAmountText = t.materialVolume;
        s.dieCostText = t.dieCost;
        s.dieCuttingCostText = t.dieCuttingCost;
        s.materialCostText = t.materialCost;
        s.printCostText = t.printingCost;
        s.foilCostText = t.foilCost;
        s.varnishCostText = t.lacquerCost;
    }
    return v;
}

void PrintCostingSummary(view::CVeltranoView& view, const SummaryValues& values,
                         const std::string& databaseFolder, int language, const ui::Window* owner) {
    doc::CVeltranoDoc* d = view.GetDoc();
    if (!d) return;
    view::ViewTextTable texts;
    view::LoadViewTexts(texts, language);
    // Must be read before PrepareWorkLayer, which makes the working layer current.
    const int projectLayer = d->m_nCurrentLayer;
    PrepareWorkLayer(*d);
    std::array<bool, 4> inUse{};
    // The template is chosen by which of the four sheets have a drawing layer.
    for (std::size_t i = 0; i < 4; ++i) inUse[i] = values.sheets[i].layer != costing::kNoLayer;
    if (const std::optional<std::string> path = SummaryTemplatePath(inUse, language)) {
        // No outcome ends the function: the messages inform the user, and the printer choice
        // follows in each case.
        switch (LoadTemplateFile(databaseFolder + *path, *d)) {
            case TemplateLoad::Read:
            case TemplateLoad::NotOpened:
                break;
            case TemplateLoad::NotAccepted:
                ui::MessageBox(owner, texts[kCardTrouble], ui::Caption::Of(texts[kIncorrectFile]),
                               ui::Buttons::Ok, ui::Icon::Warning);
                break;
            case TemplateLoad::ReadError:
                ui::MessageBox(owner, texts[kOpenError], ui::Caption::App(), ui::Buttons::Ok,
                               ui::Icon::Error);
                break;
        }
    }
    d->m_nCurrentLayer = projectLayer;
    // Without a job nothing is printed, but the clean-up below still runs.
    if (std::unique_ptr<ui::PrintJob> job = ui::CurrentHost().ChoosePrinter(owner, false)) {
        // Laid out on the paper the job's dialog chooses.
        job->Print(language == 1 ? "Podsumowanie wyceny" : "Valuation Summary",
                   [&](ui::PrintJob& j) {
                       j.StartPage();
                       CardInputs in;
                       in.databaseFolder = databaseFolder;
                       // A view without a frame has no settings to ask, and the footer text stays
                       // empty.
                       if (const view::ViewFrame* f = view.Frame())
                           in.footerText = f->Settings().footerText;
                       in.projectLayer = projectLayer;
                       // Only a pointer is handed on, so the caller's values must live until the
                       // page is printed.
                       in.summary = &values;
                       PrintProjectCard(view, j.Page(), j.Caps(), in);
                       j.EndPage();
                   });
    }
    // The template's adders append to the layer, so what is left there would show up under the
    // next template.
    d->ClearLayer(kWorkLayer);
    d->m_nCurrentLayer = projectLayer;
}

}  // namespace cards
