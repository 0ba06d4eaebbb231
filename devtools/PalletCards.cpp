/*
 * Draws the pallet calculator's two-page card template and writes it in English and Polish.
 * WritePalletCards prepares the folder and asks PalletCardBytes for each language's file; that
 * function builds a document, draws both pages through Page on their own layers and returns the
 * stored bytes. The languages differ only in titles and labels, while the placeholders and the
 * layout are shared.
 */
#include "devtools/PalletCards.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>

#include "devtools/OutputFile.h"
#include "doc/DocEnvironment.h"
#include "doc/Document.h"
#include "doc/FileSerialize.h"

namespace devtools {

namespace {

constexpr int kBlack = 20, kGrey = 6;
constexpr double kCardW = 190.0, kCardH = 277.0;
// Text alignment, passed as the last number before the string: kRight goes with an x at the right
// edge of a column, kCentre with the middle of the card.
constexpr int kLeft = 0, kCentre = 1, kRight = 2;

void Box(doc::CVeltranoDoc& d, int kind, double x1, double y1, double x2, double y2) {
    d.AddLine(kind, x1, y1, x2, y1);
    d.AddLine(kind, x2, y1, x2, y2);
    d.AddLine(kind, x2, y2, x1, y2);
    d.AddLine(kind, x1, y2, x1, y1);
}

// The value is the same placeholder in both languages; only the label is chosen by language.
struct Row {
    const char* en;
    const char* pl;
    const char* value;
};

// One page: frame, title, project rows, the drawing, the table of values, footer and date.
void Page(doc::CVeltranoDoc& d, bool pl, const char* title, std::initializer_list<Row> rows) {
    Box(d, kBlack, 0, 0, kCardW, kCardH);
    d.AddText(kBlack, kCardW / 2, 262, 0, 7, 0, kCentre, title);
    d.AddLine(kBlack, 0, 256, kCardW, 256);
    const Row project[] = {{"Customer:", "Klient:", "$CustName$"},
                           {"Project / Order:", "Projekt / Zlecenie:", "$ProjName$"},
                           {"Description:", "Opis:", "$ProjDescript$"}};
    // y is the top of the current row. Three rows of 9 put their lower lines at 247, 238 and 229,
    // which clears the drawing frame's top at 222.
    double y = 256;
    for (const Row& r : project) {
        d.AddText(kBlack, 5, y - 6.5, 0, 3.5, 0, kLeft, pl ? r.pl : r.en);
        d.AddText(kBlack, 50, y - 6.5, 0, 3.5, 0, kLeft, r.value);
        y -= 9;
        d.AddLine(kGrey, 0, y, kCardW, y);
    }
    // The drawing of the load or of the pack.
    Box(d, kGrey, 5, 104, 185, 222);
    // One unit inside the frame on each side, so the drawing area does not touch the grey lines.
    d.AddCardArea(doc::cardarea::Drawing, 6, 105, 184, 221);
    // The table.
    const double top = 100, pitch = rows.size() > 7 ? 7.5 : 8;
    double row = top;
    d.AddLine(kBlack, 5, row, 185, row);
    for (const Row& r : rows) {
        d.AddText(kBlack, 8, row - 5.5, 0, 3.5, 0, kLeft, pl ? r.pl : r.en);
        d.AddText(kBlack, 182, row - 5.5, 0, 3.5, 0, kRight, r.value);
        row -= pitch;
        d.AddLine(kGrey, 5, row, 185, row);
    }
    // Drawn after the rows, because only then does row hold the table's bottom edge.
    d.AddLine(kBlack, 5, top, 5, row);
    d.AddLine(kBlack, 185, top, 185, row);
    d.AddLine(kBlack, 95, top, 95, row);
    // User and date, then the footer or the logo.
    d.AddText(kBlack, 185, 25, 0, 3, 0, kRight, "$User$  $Date$ $Time$");
    d.AddLine(kBlack, 0, 22, kCardW, 22);
    d.AddCardArea(doc::cardarea::Footer, 5, 4, 185, 20);
}

}  // namespace

// Any language other than 1 gives the English card.
std::string PalletCardBytes(int language, const std::string& scratchPath) {
    static const doc::PlainDocEnvironment env;
    const bool pl = language == 1;
    doc::CVeltranoDoc d(env);
    d.OnNewDocument();
    // Page takes no layer argument, so the current layer must be set before each call.
    d.m_nCurrentLayer = 0;
    Page(d, pl, pl ? "Karta palety" : "Pallet card",
         {{"Box size (L x W x H):", "Wymiary opakowania (D x S x W):",
           "$Length$ x $Width$ x $Height$ mm"},
          {"Pallet size:", "Wymiary palety:", "$PalletSize$"},
          {"Usable pallet size:", "Użyteczne wymiary palety:", "$PalletSizeUsable$"},
          {"Stacks on a pallet:", "Liczba stosów na palecie:", "$StackCount$"},
          {"Layers on a pallet:", "Liczba warstw na palecie:", "$LayerCount$"},
          {"Boxes on a pallet:", "Liczba opakowań na palecie:", "$Samples$"},
          {"Stack height (without pallet):", "Wysokość sztapla (bez palety):", "$StackHeight$"}});
    d.m_nCurrentLayer = 1;
    // Some placeholders return here under another label: $StackCount$ is the stacks on a pallet on
    // the first page and the boxes on one layer on this one. These nine rows get the tighter
    // pitch.
    Page(d, pl, pl ? "Karta paczki / kartonu zbiorczego" : "Collective package card",
         {{"Box size (L x W x H):", "Wymiary opakowania (D x S x W):",
           "$BoxLength$ x $BoxWidth$ x $BoxHeight$ mm"},
          {"Package size (outside):", "Wymiary zewnętrzne paczki:", "$PackSize$"},
          {"Package size (inside):", "Wymiary wewnętrzne paczki:", "$PackSizeIn$"},
          {"Size the boxes take:", "Wymiary zajęte przez opakowania:", "$UsedPackSize$"},
          {"Type:", "Typ:", "$BoxType$"},
          {"Material:", "Materiał:", "$Material$"},
          {"Boxes in a package:", "Ilość opakowań w paczce:", "$Samples$"},
          {"Boxes on 1 layer:", "Ilość opakowań na warstwie:", "$StackCount$"},
          {"Layers:", "Liczba warstw:", "$LayerCount$"}});
    d.m_nCurrentLayer = 0;
    // Runs after both pages are drawn, so the extents cover all their contents.
    d.RecalcLayerExtents();
    return doc::StoredBytes(d, scratchPath);
}

// Existing cards are replaced, and a folder that is already there is no error.
bool WritePalletCards(const std::string& databaseFolder) {
    namespace fs = std::filesystem;
    auto write = [](const fs::path& path, const std::string& bytes) {
        return WriteOutputFile(path, bytes, "make_pallet_cards");
    };
    try {
        const fs::path root(databaseFolder);
        const fs::path cards = root / "ProjCards" / "Corvesta";
        fs::create_directories(cards);
        // Both cards use the same scratch file, one after the other.
        const std::string scratch = (cards / ".make_pallet_cards.tmp").string();
        // If the English card fails, the Polish one is not attempted. The result is kept rather
        // than returned at once so that the scratch file is still removed.
        const bool ok = write(cards / "PalletCard_01_EN.veltra", PalletCardBytes(0, scratch)) &&
                        write(cards / "PalletCard_01_PL.veltra", PalletCardBytes(1, scratch));
        fs::remove(scratch);
        return ok;
    } catch (const std::exception& e) {
        // File system calls such as create_directories report failure by throwing; that becomes a
        // message and false here.
        std::fprintf(stderr, "make_pallet_cards: %s\n", e.what());
        return false;
    }
}

}  // namespace devtools
