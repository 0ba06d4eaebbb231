/*
 * Builds the fixed table of the frame's toolbars and applies it to live bars and to the string
 * table. MakeAll describes each bar once through Make, and FrameToolbars keeps the result for the
 * life of the program, so the other functions read the same definitions. Each definition holds
 * parallel lists, in which index i is the same button in its Polish id, its English id and its two
 * tooltips. The bars start out with Polish ids; ApplyLanguageIds swaps in the English ones, and
 * ApplyCheckGroup copes with a bar in either state. AddToolbarStrings registers texts under both
 * ids, so it does not depend on that swap.
 */
#include "app/Toolbars.h"

#include <stdexcept>

#include "app/CommandNames.h"

namespace veltrano {

namespace res = platform::res;
namespace ui = platform::ui;

namespace {

// One row of a button table, filled by position: Polish id, English id, English tooltip, Polish
// tooltip. The ids run Polish first but the texts English first, so swapping two neighbours still
// compiles and only shows up as a wrong command or language. The text pointers must not be null,
// because Make builds a std::string from each.
struct Btn {
    res::CommandId pl;
    res::CommandId en;
    const char* tip;
    const char* tipPl;
};
// A separator is a full row with both ids 0 and empty texts, not a gap in the table. It takes up
// an index like a button does, and the functions below recognise it by its Polish id of 0.
constexpr Btn kSep{0, 0, "", ""};

// Turns a list of rows into one definition by splitting each row over four vectors. Main's first
// row, for example, puts FileNew.pl, FileNew.en, "New" and "Nowy" at index 0 of their vectors.
ToolbarDef Make(int id, ToolbarStyle style, ui::DockSide side, int caption,
                std::initializer_list<Btn> buttons) {
    ToolbarDef def;
    def.resource.id = id;
    // The bar's bitmap carries the same number as the bar, so a new bar needs a bitmap resource
    // under its own id.
    def.resource.bitmapId = id;
    def.style = style;
    def.side = side;
    def.captionIndex = caption;
    // The four pushes belong together. Leaving one out for some row, even a separator, would shift
    // all later entries of that vector, and the loops below index the other vectors by the size of
    // the button list without checking.
    for (const Btn& b : buttons) {
        def.resource.buttons.push_back(b.pl);
        def.english.push_back(b.en);
        // The texts are copied into strings here, so the definition does not depend on the row,
        // which lives only for the call.
        def.tooltips.emplace_back(b.tip);
        def.polishTooltips.emplace_back(b.tipPl);
    }
    return def;
}

// Lists the bars in caption order: the fourth argument of Make runs from 0 to 10 and equals the
// bar's position in the vector. A bar inserted in the middle therefore means renumbering those
// after it, and the caption list has to follow. Main is the only bar docked at the top; the others
// go left or right.
std::vector<ToolbarDef> MakeAll() {
    using S = ToolbarStyle;
    using D = ui::DockSide;
    std::vector<ToolbarDef> all;
    // Main has 39 rows, indexes 0 to 38. The two separators in a row, at 30 and 31, are intended:
    // the layer selector takes the place of the one at 31, directly before Layer properties at 32,
    // so merging them would leave no separator between the price button and the selector. Key
    // names in tooltips, such as F9 here, are plain text and have to be changed by hand if the key
    // changes.
    all.push_back(Make(
        bar::Main, S::S1, D::Top, 0,
        {{cmd::FileNew.pl, cmd::FileNew.en, "New", "Nowy"},
         {cmd::FileOpen.pl, cmd::FileOpen.en, "Open", "Otwórz"},
         {ui::FileSave.pl, ui::FileSave.en, "Save", "Zapisz"},
         {cmd::FileImport.pl, cmd::FileImport.en, "Import", "Importuj"},
         {cmd::FileExport.pl, cmd::FileExport.en, "Export", "Eksportuj"},
         kSep,
         {editcmd::Copy.pl, editcmd::Copy.en, "Copy", "Kopiuj"},
         {editcmd::Cut.pl, editcmd::Cut.en, "Cut", "Wytnij"},
         {editcmd::Paste.pl, editcmd::Paste.en, "Paste", "Wklej"},
         kSep,
         {printcmd::FilePrint.pl, printcmd::FilePrint.en, "Print...", "Drukuj..."},
         {printcmd::FilePrintTrueScale.pl, printcmd::FilePrintTrueScale.en, "Print 1:1 scale...",
          "Drukuj w skali 1:1..."},
         kSep,
         {cmd::AppAbout.pl, cmd::AppAbout.en, "About Veltrano...", "O programie Veltrano..."},
         kSep,
         {modelcmd::Fefco.pl, modelcmd::Fefco.en, "FEFCO", "FEFCO"},
         {modelcmd::Ecma.pl, modelcmd::Ecma.en, "ECMA", "ECMA"},
         {modelcmd::SheetForms.pl, modelcmd::SheetForms.en, "Forms", "Formularze"},
         {modelcmd::CorrugatedSamples.pl, modelcmd::CorrugatedSamples.en,
          "Corrugated board samples", "Wzory z tektury falistej"},
         {modelcmd::FoldingSamples.pl, modelcmd::FoldingSamples.en, "Folding carton samples",
          "Wzory z kartonu"},
         {layoutcmd::ArrangeSamples.pl, layoutcmd::ArrangeSamples.en,
          "Arrange current layer sockets on the sheet (Layout)",
          "Rozmieść użytki bieżącej warstwy na arkuszu (Layout)"},
         {layoutcmd::ArrangeBottomLid.pl, layoutcmd::ArrangeBottomLid.en,
          "Arrange bottom and lid sockets on the sheet (Layout)",
          "Rozmieść użytki dna i wieka na arkuszu (Layout)"},
         {layoutcmd::DrawSheet.pl, layoutcmd::DrawSheet.en, "Draw sheet on current layer (Layout)",
          "Rysuj arkusz na bieżącej warstwie (Layout)"},
         kSep,
         {viewcmd::ZoomOut.pl, viewcmd::ZoomOut.en, "Zoom out", "Pomniejsz"},
         {viewcmd::ZoomIn.pl, viewcmd::ZoomIn.en, "Zoom in", "Powiększ"},
         {viewcmd::ZoomWindow.pl, viewcmd::ZoomWindow.en, "Zoom area to whole screen",
          "Powiększ obszar na cały ekran"},
         {viewcmd::ZoomAll.pl, viewcmd::ZoomAll.en, "Zoom all", "Pokaż wszystko"},
         kSep,
         {costcmd::CalculateDiePrice.pl, costcmd::CalculateDiePrice.en,
          "Calculate die cut price, sheet price, production price...",
          "Oblicz cenę wykrojnika, cenę arkusza, cenę produkcji..."},
         kSep,
         kSep,
         {viewcmd::LayerProps.pl, viewcmd::LayerProps.en, "Layer properties",
          "Właściwości warstwy"},
         kSep,
         {editcmd::Delete.pl, editcmd::Delete.en, "Delete selected objects",
          "Usuń zaznaczone obiekty"},
         {editcmd::Undo.pl, editcmd::Undo.en, "Undo", "Cofnij"},
         {editcmd::Redo.pl, editcmd::Redo.en, "Redo", "Ponów"},
         kSep,
         {view3dcmd::View3D.pl, view3dcmd::View3D.en, "3-D view: the folded box (F9)",
          "Widok 3D: złożone pudełko (F9)"}}));
    // Six of the seven buttons are drawing tool commands, while the last, which measures the
    // selected objects, is an editing command. A bar may mix command families freely, since a row
    // only stores the ids.
    all.push_back(
        Make(bar::Measurement, S::S1, D::Right, 1,
             {{toolcmd::MeasureLength.pl, toolcmd::MeasureLength.en, "Measure object length",
               "Zmierz długość obiektu"},
              {toolcmd::MeasureDistance.pl, toolcmd::MeasureDistance.en,
               "Measure distance between 2 points", "Zmierz odległość między 2 punktami"},
              {toolcmd::MeasureParallelDistance.pl, toolcmd::MeasureParallelDistance.en,
               "Measure distance between 2 parallel objects",
               "Zmierz odległość między 2 równoległymi obiektami"},
              {toolcmd::MeasureRadius.pl, toolcmd::MeasureRadius.en, "Measure arc radius",
               "Zmierz promień łuku"},
              {toolcmd::MeasureLineAngle.pl, toolcmd::MeasureLineAngle.en, "Measure angle of line",
               "Zmierz kąt linii"},
              {toolcmd::MeasureAngleBetween.pl, toolcmd::MeasureAngleBetween.en,
               "Measure angle between 2 lines", "Zmierz kąt między 2 liniami"},
              {editcmd::MeasureSelected.pl, editcmd::MeasureSelected.en,
               "Measure length of selected objects", "Zmierz długość zaznaczonych obiektów"}}));
    // The eight buttons take indexes 0 to 7, which is the range kSnappingGroup names. Adding a
    // button or a separator here means changing that range too, or the check group will no longer
    // cover the whole bar.
    all.push_back(Make(
        bar::Snapping, S::S1, D::Right, 2,
        {{modecmd::SnapNone.pl, modecmd::SnapNone.en, "Without snapping", "Bez przyciągania"},
         {modecmd::SnapEnd.pl, modecmd::SnapEnd.en, "Snap to end of object",
          "Przyciągaj do końca obiektu"},
         {modecmd::SnapMiddle.pl, modecmd::SnapMiddle.en, "Snap to middle of object",
          "Przyciągaj do środka obiektu"},
         {modecmd::SnapIntersection.pl, modecmd::SnapIntersection.en,
          "Snap to intersection of 2 objects", "Przyciągaj do przecięcia 2 obiektów"},
         {modecmd::SnapNearest.pl, modecmd::SnapNearest.en, "Snap to object",
          "Przyciągaj do obiektu"},
         {modecmd::SnapArcCentre.pl, modecmd::SnapArcCentre.en, "Snap to arc centre",
          "Przyciągaj do środka łuku"},
         {modecmd::SnapQuadrant.pl, modecmd::SnapQuadrant.en, "Snap to arc quadrant",
          "Przyciągaj do kwadrantu łuku"},
         {modecmd::SnapGrid.pl, modecmd::SnapGrid.en, "Snap to grid", "Przyciągaj do siatki"}}));
    // The only bar with style S2. Picture and PictureInFrame have a single id instead of a Polish
    // and English pair, so the id is given twice; ApplyLanguageIds leaves such buttons alone.
    // Delete, Undo and Redo also stand on the main bar, with the same ids and texts. Keep the
    // texts equal in both places, because the string table is keyed by command and not by bar.
    all.push_back(Make(
        bar::DrawingTools, S::S2, D::Left, 3,
        {{toolcmd::Polyline.pl, toolcmd::Polyline.en, "Draw polyline", "Rysuj polilinię"},
         {toolcmd::PolylineByCoords.pl, toolcmd::PolylineByCoords.en,
          "Draw polyline by coordinates", "Rysuj polilinię według współrzędnych"},
         {toolcmd::HorizontalLine.pl, toolcmd::HorizontalLine.en, "Draw horizontal line",
          "Rysuj linię poziomą"},
         {toolcmd::VerticalLine.pl, toolcmd::VerticalLine.en, "Draw vertical line",
          "Rysuj linię pionową"},
         {toolcmd::DiagonalLine.pl, toolcmd::DiagonalLine.en, "Draw diagonal line",
          "Rysuj linię ukośną"},
         {toolcmd::Parallel.pl, toolcmd::Parallel.en, "Draw parallel object",
          "Rysuj obiekt równoległy"},
         {toolcmd::Perpendicular.pl, toolcmd::Perpendicular.en, "Draw perpendicular line",
          "Rysuj linię prostopadłą"},
         {toolcmd::ConstructionLine.pl, toolcmd::ConstructionLine.en, "Draw construction line",
          "Rysuj linię pomocniczą"},
         {toolcmd::Rectangle.pl, toolcmd::Rectangle.en, "Draw rectangle", "Rysuj prostokąt"},
         {toolcmd::RectangleByDims.pl, toolcmd::RectangleByDims.en, "Draw rectangle by dimensions",
          "Rysuj prostokąt według wymiarów"},
         {toolcmd::CircleByRadius.pl, toolcmd::CircleByRadius.en, "Draw circle by radius",
          "Rysuj okrąg o zadanym promieniu"},
         {toolcmd::Circle.pl, toolcmd::Circle.en, "Draw circle", "Rysuj okrąg"},
         {toolcmd::ArcWithDirection.pl, toolcmd::ArcWithDirection.en, "Draw arc (Shift+Alt+A)",
          "Rysuj łuk (Shift+Alt+A)"},
         {toolcmd::Arc.pl, toolcmd::Arc.en, "Draw arc (Ctrl+Alt+A)", "Rysuj łuk (Ctrl+Alt+A)"},
         {toolcmd::Text.pl, toolcmd::Text.en, "Insert text", "Wstaw tekst"},
         {toolcmd::Symbol.pl, toolcmd::Symbol.en, "Insert symbol from file",
          "Wstaw symbol z pliku"},
         {toolcmd::Picture, toolcmd::Picture, "Wstaw obraz z pliku .BMP",
          "Wstaw obraz z pliku .BMP"},
         {toolcmd::PictureInFrame, toolcmd::PictureInFrame, "Wstaw obraz z pliku .BMP z ramką",
          "Wstaw obraz z pliku .BMP z ramką"},
         {toolcmd::CardArea.pl, toolcmd::CardArea.en, "Insert drawing area on the project card",
          "Wstaw obszar rysunku na karcie projektu"},
         kSep,
         {editcmd::Delete.pl, editcmd::Delete.en, "Delete selected objects",
          "Usuń zaznaczone obiekty"},
         kSep,
         {editcmd::Undo.pl, editcmd::Undo.en, "Undo", "Cofnij"},
         {editcmd::Redo.pl, editcmd::Redo.en, "Redo", "Ponów"}}));
    // Eight drawing tool commands fill indexes 0 to 7, the separator is at 8, and two editing
    // commands follow at 9 and 10.
    all.push_back(Make(bar::TrimExtend, S::S1, D::Left, 4,
                       {{toolcmd::Break.pl, toolcmd::Break.en, "Break object by clicking",
                         "Przerwij obiekt kliknięciem"},
                        {toolcmd::Extend.pl, toolcmd::Extend.en, "Extend object", "Wydłuż obiekt"},
                        {toolcmd::Chamfer.pl, toolcmd::Chamfer.en, "Make chamfer between 2 lines",
                         "Utwórz fazę między 2 liniami"},
                        {toolcmd::Corner.pl, toolcmd::Corner.en, "Make corner between 2 objects",
                         "Utwórz narożnik między 2 obiektami"},
                        {toolcmd::Fillet.pl, toolcmd::Fillet.en, "Make radius between 2 objects",
                         "Utwórz zaokrąglenie między 2 obiektami"},
                        {toolcmd::Slot.pl, toolcmd::Slot.en, "Make slot (radius) between 3 lines",
                         "Utwórz wycięcie (zaokrąglenie) między 3 liniami"},
                        {toolcmd::TrimToIntersection.pl, toolcmd::TrimToIntersection.en,
                         "Extend/Shorten object to intersection point of another object",
                         "Wydłuż/skróć obiekt do punktu przecięcia z innym obiektem"},
                        {toolcmd::CutPiece.pl, toolcmd::CutPiece.en,
                         "Cut a piece of the object to intersection points of another objects",
                         "Wytnij fragment obiektu do punktów przecięcia z innymi obiektami"},
                        kSep,
                        {editcmd::Reduce.pl, editcmd::Reduce.en, "Reduce overlapping lines",
                         "Usuń nakładające się linie"},
                        {editcmd::Connect.pl, editcmd::Connect.en, "Connect touching lines",
                         "Połącz stykające się linie"}}));
    // Sixteen rows, with separators at indexes 7 and 11. Both "Copy/move" rows are separate
    // commands: the first belongs to the drawing tools, and the one that moves by a vector belongs
    // to the editing commands.
    all.push_back(Make(
        bar::Transformation, S::S1, D::Left, 5,
        {{toolcmd::CopyMove.pl, toolcmd::CopyMove.en, "Copy/move selected objects",
          "Kopiuj/przesuń zaznaczone obiekty"},
         {editcmd::CopyMoveByVector.pl, editcmd::CopyMoveByVector.en,
          "Copy/move selected objects by a vector", "Kopiuj/przesuń zaznaczone obiekty o wektor"},
         {toolcmd::Rotate.pl, toolcmd::Rotate.en, "Rotate selected objects",
          "Obróć zaznaczone obiekty"},
         {toolcmd::RotateCopy.pl, toolcmd::RotateCopy.en, "Rotate and copy/move selected objects",
          "Obróć i kopiuj/przesuń zaznaczone obiekty"},
         {toolcmd::Mirror.pl, toolcmd::Mirror.en, "Mirror selected objects",
          "Odbij lustrzanie zaznaczone obiekty"},
         {toolcmd::Scale.pl, toolcmd::Scale.en, "Scale selected objects",
          "Skaluj zaznaczone obiekty"},
         {toolcmd::ScaleAsymmetric.pl, toolcmd::ScaleAsymmetric.en,
          "Scale asymetric selected objects", "Skaluj niesymetrycznie zaznaczone obiekty"},
         kSep,
         {toolcmd::StretchArea.pl, toolcmd::StretchArea.en, "Stretch corners inside area",
          "Rozciągnij narożniki wewnątrz obszaru"},
         {toolcmd::StretchCorner.pl, toolcmd::StretchCorner.en, "Stretch indicated corner",
          "Rozciągnij wskazany narożnik"},
         {editcmd::Arrange.pl, editcmd::Arrange.en, "Arrange selected objects",
          "Rozmieść zaznaczone obiekty"},
         kSep,
         {editcmd::ChangeKind.pl, editcmd::ChangeKind.en, "Change type of selected objects",
          "Zmień rodzaj zaznaczonych obiektów"},
         {toolcmd::ZeroPoint.pl, toolcmd::ZeroPoint.en, "Set zero point", "Ustaw punkt zerowy"},
         {editcmd::ChangeParameters.pl, editcmd::ChangeParameters.en,
          "Change parameters of selected objects", "Zmień parametry zaznaczonych obiektów"},
         {editcmd::Explode.pl, editcmd::Explode.en,
          "Explode 'Laser' type text and perforation lines",
          "Rozbij tekst typu 'Laser' i linie perforacji"}}));
    all.push_back(
        Make(bar::Dimensioning, S::S1, D::Right, 6,
             {{toolcmd::Dimension.pl, toolcmd::Dimension.en,
               "Insert dimension line between 2 points", "Wstaw linię wymiarową między 2 punktami"},
              {toolcmd::DimensionParallel.pl, toolcmd::DimensionParallel.en,
               "Insert dimension line between 2 parallel objects",
               "Wstaw linię wymiarową między 2 równoległymi obiektami"},
              {toolcmd::DimensionHorizontal.pl, toolcmd::DimensionHorizontal.en,
               "Insert horizontal dimension line between 2 points",
               "Wstaw poziomą linię wymiarową między 2 punktami"},
              {toolcmd::DimensionVertical.pl, toolcmd::DimensionVertical.en,
               "Insert vertical dimension line between 2 points",
               "Wstaw pionową linię wymiarową między 2 punktami"},
              {toolcmd::DimensionRadius.pl, toolcmd::DimensionRadius.en,
               "Insert dimension line on arc", "Wstaw linię wymiarową na łuku"}}));
    // The twelve kinds take indexes 0 to 11, as kLineKindGroup expects, and the line-kind bitmap
    // has twelve cells as well. A kind added or removed here touches all three places.
    all.push_back(Make(
        bar::LineKinds, S::S1, D::Right, 7,
        {{modecmd::KindKnife.pl, modecmd::KindKnife.en, "Knife", "Nóż"},
         {modecmd::KindBalancingKnife.pl, modecmd::KindBalancingKnife.en, "Balancing knife",
          "Nóż wyrównujący"},
         {modecmd::KindCrease.pl, modecmd::KindCrease.en, "Crease", "Big"},
         {modecmd::KindPerforation.pl, modecmd::KindPerforation.en, "Perforation", "Perforacja"},
         {modecmd::KindCutCrease.pl, modecmd::KindCutCrease.en, "Cut-crease", "Nóż-big"},
         {modecmd::KindScore.pl, modecmd::KindScore.en, "Score", "Nacinak"},
         {modecmd::KindGraver.pl, modecmd::KindGraver.en, "Graver", "Grawer"},
         {modecmd::KindWood.pl, modecmd::KindWood.en, "Wood", "Drewno"},
         {modecmd::KindDescription.pl, modecmd::KindDescription.en, "Description", "Opis"},
         {modecmd::KindDescription01.pl, modecmd::KindDescription01.en, "Description_01",
          "Opis_01"},
         {modecmd::KindDescription02.pl, modecmd::KindDescription02.en, "Description_02",
          "Opis_02"},
         {modecmd::KindDescription03.pl, modecmd::KindDescription03.en, "Description_03",
          "Opis_03"}}));
    all.push_back(Make(
        bar::Selection, S::S1, D::Left, 8,
        {{editcmd::SelectAll.pl, editcmd::SelectAll.en, "Select all", "Zaznacz wszystko"},
         {toolcmd::SelectArea.pl, toolcmd::SelectArea.en, "Select area", "Zaznacz obszar"},
         {toolcmd::SelectByKind.pl, toolcmd::SelectByKind.en, "Select by linetype",
          "Zaznacz według rodzaju linii"},
         {editcmd::SelectNone.pl, editcmd::SelectNone.en, "Select none", "Odznacz wszystko"}}));
    // This bar and the next are the two with style S3. The keys in square brackets are only part
    // of the tooltip text and bind nothing.
    all.push_back(
        Make(bar::DieCut, S::S3, D::Right, 9,
             {{diecmd::InsertBridges.pl, diecmd::InsertBridges.en,
               "Insert bridges by method 1-2-1 on selected objects",
               "Wstaw mostki w odległościach 1-2-1 na zaznaczonych obiektach"},
              {diecmd::ChangeBridgesNumber.pl, diecmd::ChangeBridgesNumber.en,
               "Change bridges number on selected objects",
               "Zmień liczbę mostków na zaznaczonych obiektach"},
              {diecmd::ChangeBridgesWidth.pl, diecmd::ChangeBridgesWidth.en,
               "Change bridges width on selected objects",
               "Zmień szerokość mostków na zaznaczonych obiektach"},
              {diecmd::RemoveBridges.pl, diecmd::RemoveBridges.en,
               "Remove bridges from selected objects", "Usuń mostki z zaznaczonych obiektów"},
              kSep,
              {diecmd::DrawDieboard.pl, diecmd::DrawDieboard.en, "Draw dieboard [Alt+D]",
               "Rysuj deskę wykrojnika [Alt+D]"},
              {diecmd::DrawRotaryDieboard.pl, diecmd::DrawRotaryDieboard.en,
               "Draw rotary dieboard [Alt+Shift+D]",
               "Rysuj deskę wykrojnika rotacyjnego [Alt+Shift+D]"}}));
    // FEFCO here is a separate command from the FEFCO button on the main bar, although both show
    // the same text, so the two can be handled differently.
    all.push_back(Make(bar::Boxmaker, S::S3, D::Right, 10,
                       {{modelcmd::BoxmakerFefco.pl, modelcmd::BoxmakerFefco.en, "FEFCO", "FEFCO"},
                        {modelcmd::BoxmakerExport.pl, modelcmd::BoxmakerExport.en,
                         "Export .csv file", "Eksportuj plik .csv"}}));
    return all;
}

}  // namespace

// Returns the one shared table, whose references stay valid until the program ends, so callers may
// keep a pointer to a definition.
const std::vector<ToolbarDef>& FrameToolbars() {
    // Built on the first call and never again; the language initialises a local static once even
    // if several threads arrive together.
    static const std::vector<ToolbarDef> all = MakeAll();
    return all;
}

// Finds a bar by its resource id, not by its position or caption index. FrameToolbar(253) gives
// Snapping, which is entry 2.
const ToolbarDef& FrameToolbar(int resourceId) {
    for (const ToolbarDef& def : FrameToolbars())
        if (def.resource.id == resourceId) return def;
    // An unknown id is a programming mistake rather than a normal case, so there is no null result
    // for callers to test.
    throw std::invalid_argument("no toolbar " + std::to_string(resourceId));
}

// Renames the buttons of a live bar from Polish to English ids. A second call does no harm: a
// button already renamed is no longer found under its Polish id and is passed over.
void ApplyLanguageIds(ui::ToolbarModel& toolbar, const ToolbarDef& def, int language) {
    // For any language but English the bar is left with the ids it has, which are the Polish ones
    // when it comes straight from its resource.
    if (language != 0) return;
    for (std::size_t i = 0; i < def.resource.buttons.size(); ++i) {
        const res::CommandId pl = def.resource.buttons[i];
        // Separators are skipped because their id of 0 does not single out one of them, and
        // commands with one shared id have nothing to change.
        if (pl == 0 || def.english[i] == pl) continue;
        // The position is asked of the live bar instead of taken from i, so a bar whose buttons no
        // longer match the definition's order is still renamed correctly. A negative index means
        // the button is not there, which is no error.
        const int index = toolbar.CommandToIndex(pl);
        if (index >= 0) toolbar.SetButtonId(index, def.english[i]);
    }
}

// Makes a run of buttons a check group and checks its starting button. It works both before and
// after ApplyLanguageIds, since it tries the English id first and then the Polish one.
void ApplyCheckGroup(ui::ToolbarModel& toolbar, const CheckGroupDef& group, int language) {
    toolbar.SetCheckGroup(group.first, group.last);
    // The group names its starting button by Polish id. In Polish this is used as it is, and the
    // definition is not looked up at all.
    res::CommandId id = group.checked;
    if (language == 0) {
        // Translates the Polish id through the parallel lists. For kSnappingGroup, SnapNone.pl
        // matches at index 0, so id becomes SnapNone.en. Without a match id keeps the Polish
        // value. FrameToolbar throws if the group names a bar that is not in the table.
        const ToolbarDef& def = FrameToolbar(group.toolbar);
        for (std::size_t i = 0; i < def.resource.buttons.size(); ++i)
            if (def.resource.buttons[i] == group.checked) id = def.english[i];
        // A bar not yet given its English ids still carries the Polish one.
        if (toolbar.CommandToIndex(id) < 0) id = group.checked;
    }
    toolbar.CheckButton(id);
}

// Fills the string table for all bars in one pass, whatever ids the live bars carry at the time.
// With language 1, FileNew.pl gets "Nowy" and FileNew.en gets "New"; with language 0 both get
// "New".
void AddToolbarStrings(res::StringTable& strings, int language) {
    for (const ToolbarDef& def : FrameToolbars()) {
        for (std::size_t i = 0; i < def.resource.buttons.size(); ++i) {
            // Separators have no command, so they must not put an entry under id 0.
            if (def.resource.buttons[i] == 0) continue;
            const std::string& english = def.tooltips[i];
            // The name holds only for language 1; otherwise this refers to the English text too.
            // Each entry is the same text twice with a line feed between, the first half being the
            // status bar prompt and the second the tooltip.
            const std::string& polish = language == 1 ? def.polishTooltips[i] : english;
            // A command without an English id keeps the Polish text under its one id.
            strings.entries.emplace(def.resource.buttons[i], polish + "\n" + polish);
            // Comes second on purpose: where both ids are the same, the entry made just before is
            // the one to keep.
            strings.entries.emplace(def.english[i], english + "\n" + english);
        }
    }
}

}  // namespace veltrano
