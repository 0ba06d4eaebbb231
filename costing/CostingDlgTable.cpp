// The costing dialog's price-list table: its rows, painting, mouse, scroll bar and keys.
#include "costing/CostingDlg.h"

#include <algorithm>

#include "costing/CostingDlgShared.h"
#include "doc/Colours.h"
#include "platform/core/Color.h"
#include "platform/gfx/Canvas.h"
#include "platform/res/Keys.h"
#include "platform/text/Format.h"

namespace costing {

namespace ui = platform::ui;
namespace gfx = platform::gfx;
using detail::ClampList;
using detail::kListCount;
using detail::kMaterialTypes;
using detail::kReserveTypes;
using platform::text::Format;

// ---- price-list table ------------------------------------------------------------------------

int CCostingDlg::ListSize(int list) const {
    // A list number outside 0 to 5 counts as empty, so callers that pass m_nList unclamped get no
    // rows and no scrolling.
    switch (list) {
        case 0:
            return static_cast<int>(m_lists.paper.Size());
        case 1:
            return static_cast<int>(m_lists.print.Size());
        case 2:
            return static_cast<int>(m_lists.foil.Size());
        case 3:
            return static_cast<int>(m_lists.lacquer.Size());
        case 4:
            return static_cast<int>(m_lists.reserve.Size());
        case 5:
            return static_cast<int>(m_lists.collectBox.Size());
        default:
            return 0;
    }
}

// The largest index the top row may have. With 12 entries and 10 visible rows it is 2, which puts
// the last entry on the bottom row; a list that fits gives 0.
int CCostingDlg::ScrollMax() const {
    const TableView& v = m_table[static_cast<std::size_t>(ClampList(m_nList))];
    const int n = ListSize(m_nList);
    return n > v.visible ? n - v.visible : 0;
}

bool CCostingDlg::TableScrollable() const {
    return ListSize(m_nList) > m_table[static_cast<std::size_t>(ClampList(m_nList))].visible;
}

// Brings the scroll bar in line with the table view of the current list. Code that changes the
// entry count, the visible rows or v.first has to come through here, usually by RedrawTable, or
// the bar shows an old state.
void CCostingDlg::UpdateTableScrollRange() {
    TableView& v = m_table[static_cast<std::size_t>(ClampList(m_nList))];
    if (TableScrollable()) {
        SetScrollRange(kScrollBar, 0, ScrollMax());
    } else {
        SetScrollRange(kScrollBar, 0, 0);
        // A list that fits has nothing to scroll, so it goes back to the top. Otherwise rows could
        // stay hidden above the first line with no bar to reach them.
        v.first = 0;
    }
    m_nTableScroll = v.first;
    SetScrollPos(kScrollBar, v.first);
}

// Gives the x position of each column line plus the closing right edge, so column c lies between
// edges[c] and edges[c + 1]. The columns have to match ColumnTitles and RowTexts in number and
// order; paper has 14 in all three.
std::vector<int> CCostingDlg::ColumnEdges(int list) const {
    std::vector<int> w;
    switch (list) {
        case 0:
            w = {40, 0, 132, 75};
            for (int i = 0; i < 5; ++i) w.insert(w.end(), {80, 90});
            break;
        case 1:
            w = {40, 0};
            for (int i = 0; i < 3; ++i) w.insert(w.end(), {70, 90, 90});
            break;
        case 2:
            w = {40, 0, 130};
            break;
        case 3:
            w = {40, 0, 130, 130, 130};
            break;
        case 4:
            w = {40, 0, 130, 130};
            break;
        default:
            w = {40, 0, 130, 90, 90, 90, 90, 90, 90, 130};
            break;
    }
    int fixed = 0;
    for (int x : w) fixed += x;
    // Column 1, the name, was entered as 0 and takes whatever width is left. For foils the fixed
    // part is 40 + 130 = 170, so the name gets the table width less 171. The 1 is for the right
    // border line.
    w[1] = kTableWidth[ClampList(list)] - 1 - fixed;
    std::vector<int> edges;
    int x = kTableLeft;
    for (int width : w) {
        edges.push_back(x);
        x += width;
    }
    edges.push_back(kTableLeft + kTableWidth[ClampList(list)] - 1);
    return edges;
}

// One title for each column in ColumnEdges, in the same order. Adding a column means changing both
// and RowTexts; PaintTable stops at the shorter list, so a title without an edge would not be
// drawn.
std::vector<std::string> CCostingDlg::ColumnTitles(int list) const {
    const std::string no = Tr("No.", "Lp.");
    switch (list) {
        case 0: {
            std::vector<std::string> t = {no, Tr("Material name", "Nazwa materia\xC5\x82u"),
                                          Tr("Material type", "Typ materia\xC5\x82u"),
                                          Tr("Weight", "Gramatura")};
            for (int i = 0; i < 5; ++i) {
                t.push_back(Tr("Vol. (up to)", "Ilo\xC5\x9B\xC4\x87 (do)"));
                t.push_back(Tr("Price", "Cena"));
            }
            return t;
        }
        case 1: {
            std::vector<std::string> t = {no, Tr("Colour of print", "Typ druku")};
            for (int i = 0; i < 3; ++i) {
                t.push_back(Tr("Sheet", "Arkusz"));
                t.push_back(Tr("Base price",
                               "Cena sta\xC5\x82"
                               "a"));
                t.push_back(Tr("Price/pcs", "Cena/szt."));
            }
            return t;
        }
        case 2:
            return {no, Tr("Foil type", "Typ folii"), Tr("Price/m2", "Cena/m2")};
        case 3:
            return {no, Tr("Varnish type", "Typ lakieru"),
                    Tr("Base price",
                       "Cena sta\xC5\x82"
                       "a"),
                    Tr("Price", "Cena"), Tr("Minimum Price", "Cena minimalna")};
        case 4:
            return {no, Tr("Type of reserve", "Rodzaj zapasu"),
                    Tr("Volume (up to) pcs",
                       "Nak\xC5\x82"
                       "ad (do) szt."),
                    Tr("Reserve", "Zapas")};
        default:
            return {no,
                    Tr("Box name", "Nazwa kartonu"),
                    Tr("Mat.thick.", "Grubo\xC5\x9B\xC4\x87 mat."),
                    Tr("In.length", "D\xC5\x82ug.wewn."),
                    Tr("In.width", "Szer.wewn."),
                    Tr("In.height", "Wys.wewn."),
                    Tr("Out.length", "D\xC5\x82ug.zewn."),
                    Tr("Out.width", "Szer.zewn."),
                    Tr("Out.height", "Wys.zewn."),
                    Tr("Price/pcs", "Cena/szt.")};
    }
}

// Builds the cell texts of one entry, left to right. Position is an index from 0 and must lie
// inside the list, as no check is made here; the first cell shows it counted from 1.
std::vector<std::string> CCostingDlg::RowTexts(int list, int position) const {
    const auto i = static_cast<std::size_t>(position);
    const int pl = m_data.language == 1 ? 1 : 0;
    std::vector<std::string> t = {Format("%u", static_cast<unsigned>(position + 1))};
    // Currency text follows the number directly. Paper prices pass 2 decimals, the other lists 4.
    auto money = [](double v, int cur, int decimals) {
        return doc::FormatNumber(v, decimals) + CurrencyText(cur);
    };
    switch (list) {
        case 0: {
            const CPaperItem& p = m_lists.paper.Items()[i];
            t.push_back(p.m_strName);
            // The type indexes a table of seven names, so a value outside it shows "?" and never
            // reaches the array.
            t.push_back(p.m_nMaterialType >= 0 && p.m_nMaterialType < 7
                            ? kMaterialTypes[pl][p.m_nMaterialType]
                            : "?");
            t.push_back(Format("%ug/m2", static_cast<unsigned>(p.m_nGrammage)));
            const double ranges[5] = {p.m_dRangeTo1, p.m_dRangeTo2, p.m_dRangeTo3, p.m_dRangeTo4,
                                      p.m_dRangeTo5};
            const double prices[5] = {p.m_dPrice1, p.m_dPrice2, p.m_dPrice3, p.m_dPrice4,
                                      p.m_dPrice5};
            // Each of the five steps fills two cells, the upper limit and its price, both in the
            // entry's own unit. ColumnTitles repeats its pair of titles five times to match.
            for (int k = 0; k < 5; ++k) {
                t.push_back(doc::FormatNumber(ranges[k], 2) + PaperUnitText(p.m_nUnit));
                t.push_back(money(prices[k], p.m_nCurrency, 2) + "/" + PaperUnitText(p.m_nUnit));
            }
            break;
        }
        case 1: {
            const CPrintItem& p = m_lists.print.Items()[i];
            t.push_back(p.m_strName);
            const double base[3] = {p.m_dBasePriceB0, p.m_dBasePriceB1, p.m_dBasePriceB2};
            const double sheet[3] = {p.m_dSheetPriceB0, p.m_dSheetPriceB1, p.m_dSheetPriceB2};
            const char* names[3] = {"B0", "B1", "B2"};
            for (int k = 0; k < 3; ++k) {
                t.push_back(names[k]);
                t.push_back(money(base[k], p.m_nCurrency, 4));
                t.push_back(money(sheet[k], p.m_nCurrency, 4));
            }
            break;
        }
        case 2: {
            const CFoilItem& f = m_lists.foil.Items()[i];
            t.push_back(f.m_strName);
            t.push_back(money(f.m_dPricePerM2, f.m_nCurrency, 4));
            break;
        }
        case 3: {
            const CLacquerItem& l = m_lists.lacquer.Items()[i];
            t.push_back(l.m_strName);
            t.push_back(money(l.m_dBasePrice, l.m_nCurrency, 4));
            // Unit 1 is priced by the sheet; any other value is shown as m2.
            t.push_back(money(l.m_dUnitPrice, l.m_nCurrency, 4) + "/" +
                        (l.m_nUnit == 1 ? "sh." : "m2"));
            t.push_back(money(l.m_dMinPrice, l.m_nCurrency, 4));
            break;
        }
        case 4: {
            const CReserveItem& r = m_lists.reserve.Items()[i];
            const std::string pieces = Tr("pieces", "szt.");
            t.push_back(r.m_nType >= 0 && r.m_nType < 5 ? kReserveTypes[pl][r.m_nType] : "?");
            t.push_back(Format("%u%s", r.m_nVolumeTo, pieces));
            // Unit 0 is a percentage with four decimals and unit 1 a whole number of pieces, which
            // fits the truncation in FromDialog. Another unit gives an empty cell, so the row
            // still has its four texts.
            t.push_back(r.m_nUnit == 0   ? doc::FormatNumber(r.m_dReserve, 4) + "%"
                        : r.m_nUnit == 1 ? doc::FormatNumber(r.m_dReserve, 0) + pieces
                                         : std::string());
            break;
        }
        default: {
            const CCollectBoxItem& b = m_lists.collectBox.Items()[i];
            t.push_back(b.m_strName);
            t.push_back(doc::FormatNumber(b.m_dThickness, 2) + "mm");
            for (unsigned v : {b.m_nInnerLength, b.m_nInnerWidth, b.m_nInnerHeight,
                               b.m_nOuterLength, b.m_nOuterWidth, b.m_nOuterHeight})
                t.push_back(Format("%umm", v));
            t.push_back(money(b.m_dPricePerPiece, b.m_nCurrency, 4));
            break;
        }
    }
    return t;
}

// The range comes first because it may reset v.first, which the repaint then uses.
void CCostingDlg::RedrawTable() {
    UpdateTableScrollRange();
    Invalidate();
}

// The erased area starts right of the list buttons and below the top row of fields on page 3, so
// neither is painted over. The fill has to come before the table, which is drawn on top of it.
void CCostingDlg::OnPaint(gfx::Canvas& canvas) {
    // The table is painted on the dialog's own surface: another page erases its area.
    canvas.FillSolidRect({140, kPageTop + 32, kClientWidth - 6, kClientHeight - 36},
                         SurfaceColor());
    if (m_nPage == 3) PaintTable(canvas);
}

// Paints in layers: header, horizontal lines, row cells, selection frame, unused space, vertical
// lines and border. Later layers cover earlier ones, so the order matters. The entries come from
// the list in memory, starting at v.first.
void CCostingDlg::PaintTable(gfx::Canvas& dc) {
    const int list = ClampList(m_nList);
    TableView& v = m_table[static_cast<std::size_t>(list)];
    const int L = kTableLeft, Tt = kTableTop, W = kTableWidth[list], H = kTableHeight;
    const int n = ListSize(list);
    // The header with its lines takes 25 and each row 24, with a partial row dropped: a height of
    // 265 would give 10 rows. Scrolling, mouse and keys all use this number.
    v.visible = (H - 25) / 24;
    static const platform::Color header[6] = {
        platform::Rgb(0, 0, 128),   platform::Rgb(0, 128, 64), platform::Rgb(240, 192, 0),
        platform::Rgb(240, 112, 0), platform::Rgb(208, 0, 0),  platform::Rgb(128, 0, 128)};
    // The third list has a yellow header, on which white titles would be hard to read, so it gets
    // black ones.
    const platform::Color title = list == 2 ? 0x000000 : 0xFFFFFF;
    const std::vector<int> edges = ColumnEdges(list);
    const std::vector<std::string> titles = ColumnTitles(list);

    gfx::FontSpec bold;
    bold.face = "Arial";
    bold.height = 16;
    bold.weight = 700;
    gfx::FontSpec normal = bold;
    normal.weight = 400;
    const gfx::Pen oldPen = dc.SelectPen(gfx::Pen{gfx::PenStyle::Solid, 1, 0x000000});
    const gfx::FontSpec oldFont = dc.SelectFont(bold);
    dc.FillSolidRect({L + 1, Tt + 1, L + W - 1, Tt + 24}, header[list]);
    dc.SetBkMode(gfx::BkMode::Transparent);
    dc.SetTextAlign(gfx::align::Center | gfx::align::Top);
    dc.SetTextColor(title);
    // Titles are centred on the middle of their column, which works because the text alignment was
    // set to centre just before.
    for (std::size_t c = 0; c < titles.size() && c + 1 < edges.size(); ++c)
        dc.TextOut((edges[c] + edges[c + 1]) / 2, Tt + 3, titles[c]);
    // The first line closes the header and the rest lie 24 apart. The row cells are filled between
    // these lines and leave them visible.
    for (int y = Tt + 24; y < Tt + H; y += 24) {
        dc.MoveTo(L, y);
        dc.LineTo(L + W - 1, y);
    }
    dc.SelectFont(normal);
    dc.SetTextColor(0x000000);
    // Row colours for paper, indexed by material type. The second table has darker shades of the
    // same types for the odd rows.
    static const platform::Color paperEven[7] = {
        platform::Rgb(255, 232, 184), platform::Rgb(219, 236, 255), platform::Rgb(255, 255, 234),
        platform::Rgb(255, 255, 255), platform::Rgb(255, 224, 224), platform::Rgb(217, 255, 253),
        platform::Rgb(219, 204, 255)};
    static const platform::Color paperOdd[7] = {
        platform::Rgb(217, 198, 157), platform::Rgb(166, 190, 227), platform::Rgb(192, 192, 176),
        platform::Rgb(192, 192, 192), platform::Rgb(255, 160, 160), platform::Rgb(141, 227, 221),
        platform::Rgb(164, 143, 216)};
    int r = 0;
    for (; r < v.visible && v.first + r < n; ++r) {
        const int y = Tt + 24 * r + 25;
        // The shade alternates by position on screen and not by entry, so the top row is always a
        // light one however far the list is scrolled. Paper rows replace the grey and white with
        // their type's colours when the type is in range.
        platform::Color colour = r % 2 == 0 ? 0xFFFFFF : platform::Rgb(192, 192, 192);
        if (list == 0) {
            const int type =
                m_lists.paper.Items()[static_cast<std::size_t>(v.first + r)].m_nMaterialType;
            if (type >= 0 && type < 7) colour = r % 2 == 0 ? paperEven[type] : paperOdd[type];
        }
        const std::vector<std::string> cells = RowTexts(list, v.first + r);
        for (std::size_t c = 0; c < cells.size() && c + 1 < edges.size(); ++c) {
            const int left = edges[c], right = edges[c + 1];
            // The fill leaves out the column line on its left, and its height of 23 leaves out the
            // row line below. Row 0 covers the 23 pixels from Tt + 25, and the next line is at Tt
            // + 48.
            dc.FillSolidRect({left + 1, y, right, y + 23}, colour);
            const bool leftAligned = c == 1;
            const bool centred = list == 0 && c == 2;
            // Names are aligned left and the paper type is centred; the rest, mostly numbers, are
            // aligned right so that their digits line up. The alignment is set again for each cell
            // because it changes within a row.
            if (leftAligned) {
                dc.SetTextAlign(gfx::align::Left | gfx::align::Top);
                dc.TextOut(left + 3, y + 2, cells[c]);
            } else if (centred) {
                dc.SetTextAlign(gfx::align::Center | gfx::align::Top);
                dc.TextOut((left + right) / 2, y + 2, cells[c]);
            } else {
                dc.SetTextAlign(gfx::align::Right | gfx::align::Top);
                dc.TextOut(right - 2, y + 2, cells[c]);
            }
        }
    }
    // The selection may be scrolled out of view or the list may be empty, and then no frame is
    // drawn. With v.first at 5 and entry 7 selected, the frame goes around the third row on
    // screen.
    if (v.selected >= v.first && v.selected < v.first + v.visible && v.selected < n) {
        const int top = Tt + 24 * (v.selected - v.first) + 25;
        dc.FrameRect({L + 1, top, L + W - 1, top + 23}, 0x000000);
    }
    // Here r is the number of rows drawn. After three rows the black area begins at Tt + 97, and
    // it also covers the horizontal lines drawn there earlier.
    if (r < v.visible) dc.FillSolidRect({L + 1, Tt + 24 * r + 25, L + W - 1, Tt + H - 1}, 0x000000);
    // Drawn after the fills so that the column lines run the full height, through the unused space
    // too.
    for (std::size_t c = 1; c + 1 < edges.size(); ++c) {
        dc.MoveTo(edges[c], Tt);
        dc.LineTo(edges[c], Tt + H - 1);
    }
    dc.MoveTo(L, Tt);
    dc.LineTo(L, Tt + H - 1);
    dc.LineTo(L + W - 1, Tt + H - 1);
    dc.LineTo(L + W - 1, Tt);
    dc.LineTo(L, Tt);
    // The canvas gets back the font and pen it had before the table was painted.
    dc.SelectFont(oldFont);
    dc.SelectPen(oldPen);
}

// Switches the table to another price list: reads the choice, resets the views, changes the button
// captions, then sets the scroll range and the layout.
void CCostingDlg::OnPriceListButton() {
    // Has to come first, since m_nList is used right after it. The clamp then makes it fit as an
    // index for the caption arrays and m_table.
    UpdateData(true);
    m_nList = ClampList(m_nList);
    // The views of all lists are reset, not just the chosen one, so each list opens at its top
    // with the first entry selected.
    for (TableView& v : m_table) {
        v.first = 0;
        v.selected = 0;
    }
    // The rows that fit are known before the first paint, so the range is right at once.
    m_table[static_cast<std::size_t>(m_nList)].visible = kTableRows;
    const char* add[6][2] = {{"Add material", "Dodaj materia\xC5\x82"},
                             {"Add print mode", "Dodaj typ druku"},
                             {"Add type of foil", "Dodaj typ foliowania"},
                             {"Add type of varnish", "Dodaj typ lakieru"},
                             {"Add reserve type", "Dodaj rodzaj zapasu"},
                             {"Add collective box", "Dodaj karton zbiorczy"}};
    const char* del[6][2] = {{"Delete material", "Usu\xC5\x84 materia\xC5\x82"},
                             {"Delete print mode", "Usu\xC5\x84 typ druku"},
                             {"Delete type of foil", "Usu\xC5\x84 typ foliowania"},
                             {"Delete type of varnish", "Usu\xC5\x84 typ lakieru"},
                             {"Delete reserve type", "Usu\xC5\x84 rodzaj zapasu"},
                             {"Delete collective box", "Usu\xC5\x84 karton zbiorczy"}};
    // Set before UpdateData(false), which passes the new captions on to the controls. On page 0
    // the first of these buttons has another caption, given by ShowPage.
    m_strAddEntry = Tr(add[m_nList][0], add[m_nList][1]);
    m_strDeleteEntry = Tr(del[m_nList][0], del[m_nList][1]);
    UpdateTableScrollRange();
    UpdateData(false);
    // The scroll bar's place depends on the width of the chosen table. LayoutPage also asks for
    // the repaint, so no RedrawTable is needed here.
    if (m_nPage == 3) LayoutPage();
}

// Turns a point into a row number counted from 1, or -1 outside the entry area. The entry's index
// is v.first + row - 1, which callers still have to check against the list size.
int CCostingDlg::RowAt(platform::IPoint p) const {
    const int list = ClampList(m_nList);
    const int L = kTableLeft, Tt = kTableTop, W = kTableWidth[list], H = kTableHeight;
    // The border lines and the header are excluded, so a click on a column title does not select
    // anything.
    if (!(p.x > L && p.x < L + W - 1 && p.y > Tt + 24 && p.y < Tt + H - 1)) return -1;
    // With y at Tt + 25 this gives 1, and from Tt + 48 it gives 2, so a line between rows counts
    // towards the row below it.
    return (p.y - Tt) / 24;  // 1 for the first entry row
}

// Handles selecting, dragging, the wheel and double clicks on the table. A drag runs over several
// events: the press stores its start, the moves scroll from there, and the release or a move
// without the button ends it.
void CCostingDlg::OnMouse(const ui::MouseEvent& e) {
    if (m_nPage != 3) return;
    TableView& v = m_table[static_cast<std::size_t>(ClampList(m_nList))];
    const int n = ListSize(m_nList);
    switch (e.kind) {
        case ui::MouseEvent::Kind::LeftDown: {
            const int r = RowAt(e.pos);
            // The second test rejects clicks on the unused space below the last entry, which RowAt
            // still reports as a row.
            if (r > 0 && v.first + r - 1 < n) {
                dragging_ = true;
                dragStart_ = e.pos;
                // The top row at the start of the drag. Moves are measured from here and not from
                // the last event, so small rounding losses don't add up.
                v.dragFirst = v.first;
                // A strip too low for a whole row can lie under the last visible one; a press
                // there may start a drag but doesn't select.
                if (r <= v.visible) v.selected = v.first + r - 1;
            }
            RedrawTable();
            break;
        }
        case ui::MouseEvent::Kind::LeftUp:
            dragging_ = false;
            break;
        case ui::MouseEvent::Kind::Move:
            if (dragging_ && e.leftHeld) {
                const int dy = e.pos.y - dragStart_.y;
                if (std::abs(dy) >= 24 && n >= v.visible) {
                    // The rows follow the pointer: moving up by 50 from a top row of 5 gives 5 + 2
                    // = 7, since -50 / 24 is cut to -2. The clamp stops at both ends of the list.
                    v.first = std::clamp(v.dragFirst - dy / 24, 0, std::max(0, n - v.visible));
                    RedrawTable();
                }
            } else {
                // The button was let go without a LeftUp arriving here, for instance outside the
                // dialog, so the drag ends at the next move.
                dragging_ = false;
            }
            break;
        case ui::MouseEvent::Kind::Wheel:
            if (n >= v.visible) {
                // A delta of 120 moves one row, and a positive delta moves towards the top: 240
                // takes a top row of 5 to 3. Smaller amounts give 0 by integer division.
                v.first = std::clamp(v.first - e.wheelDelta / 120, 0, std::max(0, n - v.visible));
                RedrawTable();
            }
            break;
        case ui::MouseEvent::Kind::LeftDoubleClick: {
            const int r = RowAt(e.pos);
            // Unlike a single press, this requires a fully visible row, because the index goes
            // straight to EditPriceListEntry, which expects a valid one.
            if (r > 0 && r <= v.visible && v.first + r - 1 < n) {
                v.selected = v.first + r - 1;
                EditPriceListEntry(v.selected);
            }
            break;
        }
        default:
            break;
    }
}

// The code says which part of the bar was used; pos matters for codes 4 and 5 alone. The cases
// change v.first, and the shared RedrawTable at the end moves the bar and repaints.
void CCostingDlg::OnVScroll(int code, int pos, int scrollBarId) {
    if (scrollBarId != kScrollBar || !TableScrollable()) return;
    TableView& v = m_table[static_cast<std::size_t>(ClampList(m_nList))];
    const int max = ScrollMax();
    switch (code) {
        case 0:
            if (v.first > 0) --v.first;
            break;
        case 1:
            if (v.first < max) ++v.first;
            break;
        case 2:
            // One page up, stopping at the top: with 10 visible rows, 12 becomes 2 and 4 becomes
            // 0. Code 3 is the counterpart, stopped by max.
            v.first = v.first >= v.visible ? v.first - v.visible : 0;
            break;
        case 3:
            v.first = std::min(v.first + v.visible, max);
            break;
        case 4:
        case 5:
            // Both thumb codes are handled alike, so the table follows while the thumb is still
            // moving. The position is clamped because it comes from outside.
            v.first = std::clamp(pos, 0, max);
            break;
        case 6:
            v.first = 0;
            break;
        case 7:
            if (v.first < max) v.first = max;
            break;
        default:
            break;
    }
    RedrawTable();
}

// Returns true for keys it has dealt with. On the other pages it returns false at once, so the
// arrows and Delete keep their usual use in the input fields there.
bool CCostingDlg::PreTranslateKey(const ui::KeyEvent& e) {
    if (e.kind != ui::KeyEvent::Kind::Down || m_nPage != 3) return false;
    TableView& v = m_table[static_cast<std::size_t>(ClampList(m_nList))];
    const int n = ListSize(m_nList);
    namespace keys = platform::keys;
    switch (e.key) {
        case keys::Delete:
            // OnDeleteEntry checks the selection and asks for confirmation itself, so the key
            // counts as handled even when nothing is deleted.
            OnDeleteEntry();
            return true;
        case keys::Down:
            // In an empty list the upper bound n - 1 would be -1 and would push the selection
            // below 0.
            if (n > 0) {
                v.selected = std::min(v.selected + 1, n - 1);
                // When the selection steps past the bottom row the view follows by one line. With
                // v.first at 0 and 10 visible rows, moving to entry 10 makes entry 1 the top row.
                if (v.selected >= v.first + v.visible) ++v.first;
                RedrawTable();
            }
            return true;
        case keys::Up:
            if (n > 0) {
                v.selected = std::max(v.selected - 1, 0);
                // Moving above the view makes the selected entry the new top row.
                if (v.selected < v.first) v.first = v.selected;
                RedrawTable();
            }
            return true;
        // Taken without any effect, as the table does not scroll sideways.
        case keys::Left:
        case keys::Right:
            return true;
        default:
            return false;
    }
}

}  // namespace costing
