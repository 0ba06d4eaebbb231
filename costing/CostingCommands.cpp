/*
 * Runs the die-cut price command of a drawing view. The stored costing values are loaded into the
 * dialog, the drawing is measured, and the price list files are probed before the dialog opens.
 * Preparation comes before the probe because it settles the database folder that the probe looks
 * in. The document gets the dialog's values back only after OK, so cancelling leaves its stored
 * costing values as they were.
 */
#include "costing/CostingCommands.h"

#include <filesystem>
#include <fstream>

#include "doc/Colours.h"
#include "doc/DocEnvironment.h"
#include "doc/Document.h"
#include "platform/io/FileSystem.h"
#include "platform/io/Path.h"
#include "platform/ui/Host.h"
#include "view/VeltranoView.h"

namespace costing {

namespace ui = platform::ui;

void PrepareCalculation(view::CVeltranoView& view, doc::CVeltranoDoc& d, CCostingDlg& dlg,
                        const std::string& programFolder, const std::string& dbFolder) {
    dlg.m_strProgramFolder = programFolder;
    dlg.m_strDbFolder = dbFolder;
    CostingData& data = dlg.m_data;
    data.language = view.Language();
    data.priceDecimals = view.PriceDecimals();
    LoadFromDocument(d, data);
    // The dialog object outlives a single showing, so each opening starts again with no collective
    // box and a count of 0.
    data.collectBox = kNoEntry;
    data.boxCount = 0;
    data.inputs = MeasureDrawing(d, view.Layer());
    for (std::size_t l = 0; l < 11; ++l) {
        // The net area is measured in mm2 and handed to the view in m2: 250000 mm2 becomes 0.25.
        view.SetCostInputs(l, data.inputs.knifeLength[l], data.inputs.balancingKnifeLength[l],
                           data.inputs.sheetArea[l], data.inputs.netArea[l] / 1000000.0);
    }
}

void PrepareCalculation(view::CVeltranoView& view, doc::CVeltranoDoc& d, CCostingDlg& dlg) {
    std::string db;
    if (const view::ViewFrame* f = view.Frame()) db = f->Settings().databaseFolder;
    if (db.empty()) db = d.Environment().DatabaseFolder();
    PrepareCalculation(view, d, dlg, d.Environment().ProgramFolder(), db);
}

ListProbe ProbePriceLists(const std::string& dbFolder) {
    if (!platform::io::FolderExists(dbFolder)) return ListProbe::MissingFolder;
    bool required = true;
    for (PriceListKind k :
         {PriceListKind::Paper, PriceListKind::Print, PriceListKind::Foil, PriceListKind::Lacquer,
          PriceListKind::Reserve, PriceListKind::CollectBox}) {
        const std::string path = PriceListPath(dbFolder, k);
        const std::string native = platform::io::ToNativePath(path);
        std::error_code ec;
        if (std::filesystem::exists(native, ec)) continue;  // present, readable or not
        // A missing list is made empty, never overwriting one that appears meanwhile.
        std::ofstream create(native, std::ios::binary | std::ios::app);
        // The collective-box list is optional: failing to create it still lets the dialog open,
        // while a failure on one of the other five lists makes the result Absent.
        if (!create && k != PriceListKind::CollectBox) required = false;
    }
    return required ? ListProbe::Present : ListProbe::Absent;
}

CostingCommands::CostingCommands(view::CVeltranoView& view) : view_(view) {
    view_.On(
        costcmd::CalculateDiePrice, [this] { OnCalculateDiePrice(); },
        [](ui::CmdUI& cmd) { cmd.Enable(); });
}

void CostingCommands::OnCalculateDiePrice() {
    doc::CVeltranoDoc* d = view_.GetDoc();
    if (!d) return;
    PrepareCalculation(view_, *d, m_dlgCosting);
    const ListProbe probe = ProbePriceLists(m_dlgCosting.m_strDbFolder);
    if (probe == ListProbe::MissingFolder) {
        ui::MessageBox(&view_,
                       view_.Language() == 1
                           ? "Brak folderu bazy danych. Prosz\xC4\x99 ustawi\xC4\x87 folder tu: "
                             "Menu/Ustawienia/Ustawienia bazy danych/ścieżek"
                           : "Missing database directory. Please set directory here: "
                             "Menu/Settings/Database/Paths settings",
                       ui::Caption::App(), ui::Buttons::Ok, ui::Icon::Warning);
        return;
    }
    // Absent ends the command without a message; the dialog would lack a list that the calculation
    // reads.
    if (probe != ListProbe::Present) return;
    if (m_dlgCosting.DoModal() != ui::kOk) return;
    StoreToDocument(m_dlgCosting.m_data, *d);
}

}  // namespace costing
