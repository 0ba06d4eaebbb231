#include "app/Toolbars.h"

#include <stdexcept>

#include "app/CommandNames.h"

namespace veltrano {

namespace res = platform::res;
namespace ui = platform::ui;

namespace {

struct Btn {
    res::CommandId pl;
    res::CommandId en;
    const char* tip;
    const char* tipPl;
};
constexpr Btn kSep{0, 0, "", ""};

ToolbarDef Make(int id, ToolbarStyle style, ui::DockSide side, int caption,
                std::initializer_list<Btn> buttons) {
    ToolbarDef def;
    def.resource.id = id;
    def.resource.bitmapId = id;
    def.style = style;
    def.side = side;
    def.captionIndex = caption;
    for (const Btn& b : buttons) {
        def.resource.buttons.push_back(b.pl);
        def.english.push_back(b.en);
        def.tooltips.emplace_back(b.tip);
        def.polishTooltips.emplace_back(b.tipPl);
    }
    return def;
}

std::vector<ToolbarDef> MakeAll() {
    using S = ToolbarStyle;
    using D = ui::DockSide;
    std::vector<ToolbarDef> all;
    all.push_back(Make(
        bar::Main, S::S1, D::Top, 0,
        {{cmd::FileNew.pl, cmd::FileNew.en, "New", "Nowy"},
         {cmd::FileOpen.pl, cmd::FileOpen.en, "Open", "Otwórz"},
         {ui::kCmdFileSave, doc::kCmdFileSaveEnglish, "Save", "Zapisz"},
         {cmd::FileImport.pl, cmd::FileImport.en, "Import", "Importuj"},
         {cmd::FileExport.pl, cmd::FileExport.en, "Export", "Eksportuj"},
         kSep,
         {editcmd::CopyPl, editcmd::CopyEn, "Copy", "Kopiuj"},
         {editcmd::CutPl, editcmd::CutEn, "Cut", "Wytnij"},
         {editcmd::PastePl, editcmd::PasteEn, "Paste", "Wklej"},
         kSep,
         {printcmd::FilePrintPl, printcmd::FilePrintEn, "Print...", "Drukuj..."},
         {printcmd::FilePrintTrueScalePl, printcmd::FilePrintTrueScaleEn, "Print 1:1 scale...",
          "Drukuj w skali 1:1..."},
         kSep,
         {cmd::AppAbout.pl, cmd::AppAbout.en, "About Veltrano...", "O programie Veltrano..."},
         kSep,
         {modelcmd::FefcoPl, modelcmd::FefcoEn, "FEFCO", "FEFCO"},
         {modelcmd::EcmaPl, modelcmd::EcmaEn, "ECMA", "ECMA"},
         {modelcmd::SheetFormsPl, modelcmd::SheetFormsEn, "Forms", "Formularze"},
         {modelcmd::CorrugatedSamplesPl, modelcmd::CorrugatedSamplesEn, "Corrugated board samples",
          "Wzory z tektury falistej"},
         {modelcmd::FoldingSamplesPl, modelcmd::FoldingSamplesEn, "Folding carton samples",
          "Wzory z kartonu"},
         {layoutcmd::ArrangeSamplesPl, layoutcmd::ArrangeSamplesEn,
          "Arrange current layer sockets on the sheet (Layout)",
          "Rozmieść użytki bieżącej warstwy na arkuszu (Layout)"},
         {layoutcmd::ArrangeBottomLidPl, layoutcmd::ArrangeBottomLidEn,
          "Arrange bottom and lid sockets on the sheet (Layout)",
          "Rozmieść użytki dna i wieka na arkuszu (Layout)"},
         {layoutcmd::DrawSheetPl, layoutcmd::DrawSheetEn, "Draw sheet on current layer (Layout)",
          "Rysuj arkusz na bieżącej warstwie (Layout)"},
         kSep,
         {viewcmd::ZoomOutPl, viewcmd::ZoomOutEn, "Zoom out", "Pomniejsz"},
         {viewcmd::ZoomInPl, viewcmd::ZoomInEn, "Zoom in", "Powiększ"},
         {viewcmd::ZoomWindowPl, viewcmd::ZoomWindowEn, "Zoom area to whole screen",
          "Powiększ obszar na cały ekran"},
         {viewcmd::ZoomAllPl, viewcmd::ZoomAllEn, "Zoom all", "Pokaż wszystko"},
         kSep,
         {costcmd::CalculateDiePricePl, costcmd::CalculateDiePriceEn,
          "Calculate die cut price, sheet price, production price...",
          "Oblicz cenę wykrojnika, cenę arkusza, cenę produkcji..."},
         kSep,
         kSep,
         {viewcmd::LayerPropsPl, viewcmd::LayerPropsEn, "Layer properties", "Właściwości warstwy"},
         kSep,
         {editcmd::DeletePl, editcmd::DeleteEn, "Delete selected objects",
          "Usuń zaznaczone obiekty"},
         {editcmd::UndoPl, editcmd::UndoEn, "Undo", "Cofnij"},
         {editcmd::RedoPl, editcmd::RedoEn, "Redo", "Ponów"}}));
    all.push_back(
        Make(bar::Measurement, S::S1, D::Right, 1,
             {{toolcmd::MeasureLengthPl, toolcmd::MeasureLengthEn, "Measure object length",
               "Zmierz długość obiektu"},
              {toolcmd::MeasureDistancePl, toolcmd::MeasureDistanceEn,
               "Measure distance between 2 points", "Zmierz odległość między 2 punktami"},
              {toolcmd::MeasureParallelDistancePl, toolcmd::MeasureParallelDistanceEn,
               "Measure distance between 2 parallel objects",
               "Zmierz odległość między 2 równoległymi obiektami"},
              {toolcmd::MeasureRadiusPl, toolcmd::MeasureRadiusEn, "Measure arc radius",
               "Zmierz promień łuku"},
              {toolcmd::MeasureLineAnglePl, toolcmd::MeasureLineAngleEn, "Measure angle of line",
               "Zmierz kąt linii"},
              {toolcmd::MeasureAngleBetweenPl, toolcmd::MeasureAngleBetweenEn,
               "Measure angle between 2 lines", "Zmierz kąt między 2 liniami"},
              {editcmd::MeasureSelectedPl, editcmd::MeasureSelectedEn,
               "Measure length of selected objects", "Zmierz długość zaznaczonych obiektów"}}));
    all.push_back(
        Make(bar::Snapping, S::S1, D::Right, 2,
             {{toolcmd::SnapNonePl, toolcmd::SnapNoneEn, "Without snapping", "Bez przyciągania"},
              {toolcmd::SnapEndPl, toolcmd::SnapEndEn, "Snap to end of object",
               "Przyciągaj do końca obiektu"},
              {toolcmd::SnapMiddlePl, toolcmd::SnapMiddleEn, "Snap to middle of object",
               "Przyciągaj do środka obiektu"},
              {toolcmd::SnapIntersectionPl, toolcmd::SnapIntersectionEn,
               "Snap to intersection of 2 objects", "Przyciągaj do przecięcia 2 obiektów"},
              {toolcmd::SnapNearestPl, toolcmd::SnapNearestEn, "Snap to object",
               "Przyciągaj do obiektu"},
              {toolcmd::SnapArcCentrePl, toolcmd::SnapArcCentreEn, "Snap to arc centre",
               "Przyciągaj do środka łuku"},
              {toolcmd::SnapQuadrantPl, toolcmd::SnapQuadrantEn, "Snap to arc quadrant",
               "Przyciągaj do kwadrantu łuku"},
              {toolcmd::SnapGridPl, toolcmd::SnapGridEn, "Snap to grid", "Przyciągaj do siatki"}}));
    all.push_back(Make(
        bar::DrawingTools, S::S2, D::Left, 3,
        {{toolcmd::PolylinePl, toolcmd::PolylineEn, "Draw polyline", "Rysuj polilinię"},
         {toolcmd::PolylineByCoordsPl, toolcmd::PolylineByCoordsEn, "Draw polyline by coordinates",
          "Rysuj polilinię według współrzędnych"},
         {toolcmd::HorizontalLinePl, toolcmd::HorizontalLineEn, "Draw horizontal line",
          "Rysuj linię poziomą"},
         {toolcmd::VerticalLinePl, toolcmd::VerticalLineEn, "Draw vertical line",
          "Rysuj linię pionową"},
         {toolcmd::DiagonalLinePl, toolcmd::DiagonalLineEn, "Draw diagonal line",
          "Rysuj linię ukośną"},
         {toolcmd::ParallelPl, toolcmd::ParallelEn, "Draw parallel object",
          "Rysuj obiekt równoległy"},
         {toolcmd::PerpendicularPl, toolcmd::PerpendicularEn, "Draw perpendicular line",
          "Rysuj linię prostopadłą"},
         {toolcmd::ConstructionLinePl, toolcmd::ConstructionLineEn, "Draw construction line",
          "Rysuj linię pomocniczą"},
         {toolcmd::RectanglePl, toolcmd::RectangleEn, "Draw rectangle", "Rysuj prostokąt"},
         {toolcmd::RectangleByDimsPl, toolcmd::RectangleByDimsEn, "Draw rectangle by dimensions",
          "Rysuj prostokąt według wymiarów"},
         {toolcmd::CircleByRadiusPl, toolcmd::CircleByRadiusEn, "Draw circle by radius",
          "Rysuj okrąg o zadanym promieniu"},
         {toolcmd::CirclePl, toolcmd::CircleEn, "Draw circle", "Rysuj okrąg"},
         {toolcmd::ArcWithDirectionPl, toolcmd::ArcWithDirectionEn, "Draw arc (Shift+Alt+A)",
          "Rysuj łuk (Shift+Alt+A)"},
         {toolcmd::ArcPl, toolcmd::ArcEn, "Draw arc (Ctrl+Alt+A)", "Rysuj łuk (Ctrl+Alt+A)"},
         {toolcmd::TextPl, toolcmd::TextEn, "Insert text", "Wstaw tekst"},
         {toolcmd::SymbolPl, toolcmd::SymbolEn, "Insert symbol from file", "Wstaw symbol z pliku"},
         {toolcmd::Picture, toolcmd::Picture, "Wstaw obraz z pliku .BMP",
          "Wstaw obraz z pliku .BMP"},
         {toolcmd::PictureInFrame, toolcmd::PictureInFrame, "Wstaw obraz z pliku .BMP z ramką",
          "Wstaw obraz z pliku .BMP z ramką"},
         {toolcmd::CardAreaPl, toolcmd::CardAreaEn, "Insert drawing area on the project card",
          "Wstaw obszar rysunku na karcie projektu"},
         kSep,
         {editcmd::DeletePl, editcmd::DeleteEn, "Delete selected objects",
          "Usuń zaznaczone obiekty"},
         kSep,
         {editcmd::UndoPl, editcmd::UndoEn, "Undo", "Cofnij"},
         {editcmd::RedoPl, editcmd::RedoEn, "Redo", "Ponów"}}));
    all.push_back(Make(bar::TrimExtend, S::S1, D::Left, 4,
                       {{toolcmd::BreakPl, toolcmd::BreakEn, "Break object by clicking",
                         "Przerwij obiekt kliknięciem"},
                        {toolcmd::ExtendPl, toolcmd::ExtendEn, "Extend object", "Wydłuż obiekt"},
                        {toolcmd::ChamferPl, toolcmd::ChamferEn, "Make chamfer between 2 lines",
                         "Utwórz fazę między 2 liniami"},
                        {toolcmd::CornerPl, toolcmd::CornerEn, "Make corner between 2 objects",
                         "Utwórz narożnik między 2 obiektami"},
                        {toolcmd::FilletPl, toolcmd::FilletEn, "Make radius between 2 objects",
                         "Utwórz zaokrąglenie między 2 obiektami"},
                        {toolcmd::SlotPl, toolcmd::SlotEn, "Make slot (radius) between 3 lines",
                         "Utwórz wycięcie (zaokrąglenie) między 3 liniami"},
                        {toolcmd::TrimToIntersectionPl, toolcmd::TrimToIntersectionEn,
                         "Extend/Shorten object to intersection point of another object",
                         "Wydłuż/skróć obiekt do punktu przecięcia z innym obiektem"},
                        {toolcmd::CutPiecePl, toolcmd::CutPieceEn,
                         "Cut a piece of the object to intersection points of another objects",
                         "Wytnij fragment obiektu do punktów przecięcia z innymi obiektami"},
                        kSep,
                        {editcmd::ReducePl, editcmd::ReduceEn, "Reduce overlapping lines",
                         "Usuń nakładające się linie"},
                        {editcmd::ConnectPl, editcmd::ConnectEn, "Connect touching lines",
                         "Połącz stykające się linie"}}));
    all.push_back(Make(
        bar::Transformation, S::S1, D::Left, 5,
        {{toolcmd::CopyMovePl, toolcmd::CopyMoveEn, "Copy/move selected objects",
          "Kopiuj/przesuń zaznaczone obiekty"},
         {editcmd::CopyMoveByVectorPl, editcmd::CopyMoveByVectorEn,
          "Copy/move selected objects by a vector", "Kopiuj/przesuń zaznaczone obiekty o wektor"},
         {toolcmd::RotatePl, toolcmd::RotateEn, "Rotate selected objects",
          "Obróć zaznaczone obiekty"},
         {toolcmd::RotateCopyPl, toolcmd::RotateCopyEn, "Rotate and copy/move selected objects",
          "Obróć i kopiuj/przesuń zaznaczone obiekty"},
         {toolcmd::MirrorPl, toolcmd::MirrorEn, "Mirror selected objects",
          "Odbij lustrzanie zaznaczone obiekty"},
         {toolcmd::ScalePl, toolcmd::ScaleEn, "Scale selected objects",
          "Skaluj zaznaczone obiekty"},
         {toolcmd::ScaleAsymmetricPl, toolcmd::ScaleAsymmetricEn,
          "Scale asymetric selected objects", "Skaluj niesymetrycznie zaznaczone obiekty"},
         kSep,
         {toolcmd::StretchAreaPl, toolcmd::StretchAreaEn, "Stretch corners inside area",
          "Rozciągnij narożniki wewnątrz obszaru"},
         {toolcmd::StretchCornerPl, toolcmd::StretchCornerEn, "Stretch indicated corner",
          "Rozciągnij wskazany narożnik"},
         {editcmd::ArrangePl, editcmd::ArrangeEn, "Arrange selected objects",
          "Rozmieść zaznaczone obiekty"},
         kSep,
         {editcmd::ChangeKindPl, editcmd::ChangeKindEn, "Change type of selected objects",
          "Zmień rodzaj zaznaczonych obiektów"},
         {toolcmd::ZeroPointPl, toolcmd::ZeroPointEn, "Set zero point", "Ustaw punkt zerowy"},
         {editcmd::ChangeParametersPl, editcmd::ChangeParametersEn,
          "Change parameters of selected objects", "Zmień parametry zaznaczonych obiektów"},
         {editcmd::ExplodePl, editcmd::ExplodeEn, "Explode 'Laser' type text and perforation lines",
          "Rozbij tekst typu 'Laser' i linie perforacji"}}));
    all.push_back(
        Make(bar::Dimensioning, S::S1, D::Right, 6,
             {{toolcmd::DimensionPl, toolcmd::DimensionEn, "Insert dimension line between 2 points",
               "Wstaw linię wymiarową między 2 punktami"},
              {toolcmd::DimensionParallelPl, toolcmd::DimensionParallelEn,
               "Insert dimension line between 2 parallel objects",
               "Wstaw linię wymiarową między 2 równoległymi obiektami"},
              {toolcmd::DimensionHorizontalPl, toolcmd::DimensionHorizontalEn,
               "Insert horizontal dimension line between 2 points",
               "Wstaw poziomą linię wymiarową między 2 punktami"},
              {toolcmd::DimensionVerticalPl, toolcmd::DimensionVerticalEn,
               "Insert vertical dimension line between 2 points",
               "Wstaw pionową linię wymiarową między 2 punktami"},
              {toolcmd::DimensionRadiusPl, toolcmd::DimensionRadiusEn,
               "Insert dimension line on arc", "Wstaw linię wymiarową na łuku"}}));
    all.push_back(Make(
        bar::LineKinds, S::S1, D::Right, 7,
        {{toolcmd::KindKnifePl, toolcmd::KindKnifeEn, "Knife", "Nóż"},
         {toolcmd::KindBalancingKnifePl, toolcmd::KindBalancingKnifeEn, "Balancing knife",
          "Nóż wyrównujący"},
         {toolcmd::KindCreasePl, toolcmd::KindCreaseEn, "Crease", "Big"},
         {toolcmd::KindPerforationPl, toolcmd::KindPerforationEn, "Perforation", "Perforacja"},
         {toolcmd::KindCutCreasePl, toolcmd::KindCutCreaseEn, "Cut-crease", "Nóż-big"},
         {toolcmd::KindScorePl, toolcmd::KindScoreEn, "Score", "Nacinak"},
         {toolcmd::KindGraverPl, toolcmd::KindGraverEn, "Graver", "Grawer"},
         {toolcmd::KindWoodPl, toolcmd::KindWoodEn, "Wood", "Drewno"},
         {toolcmd::KindDescriptionPl, toolcmd::KindDescriptionEn, "Description", "Opis"},
         {toolcmd::KindDescription01Pl, toolcmd::KindDescription01En, "Description_01", "Opis_01"},
         {toolcmd::KindDescription02Pl, toolcmd::KindDescription02En, "Description_02", "Opis_02"},
         {toolcmd::KindDescription03Pl, toolcmd::KindDescription03En, "Description_03",
          "Opis_03"}}));
    all.push_back(
        Make(bar::Selection, S::S1, D::Left, 8,
             {{editcmd::SelectAllPl, editcmd::SelectAllEn, "Select all", "Zaznacz wszystko"},
              {toolcmd::SelectAreaPl, toolcmd::SelectAreaEn, "Select area", "Zaznacz obszar"},
              {toolcmd::SelectByKindPl, toolcmd::SelectByKindEn, "Select by linetype",
               "Zaznacz według rodzaju linii"},
              {editcmd::SelectNonePl, editcmd::SelectNoneEn, "Select none", "Odznacz wszystko"}}));
    all.push_back(
        Make(bar::DieCut, S::S3, D::Right, 9,
             {{diecmd::InsertBridgesPl, diecmd::InsertBridgesEn,
               "Insert bridges by method 1-2-1 on selected objects",
               "Wstaw mostki w odległościach 1-2-1 na zaznaczonych obiektach"},
              {diecmd::ChangeBridgesNumberPl, diecmd::ChangeBridgesNumberEn,
               "Change bridges number on selected objects",
               "Zmień liczbę mostków na zaznaczonych obiektach"},
              {diecmd::ChangeBridgesWidthPl, diecmd::ChangeBridgesWidthEn,
               "Change bridges width on selected objects",
               "Zmień szerokość mostków na zaznaczonych obiektach"},
              {diecmd::RemoveBridgesPl, diecmd::RemoveBridgesEn,
               "Remove bridges from selected objects", "Usuń mostki z zaznaczonych obiektów"},
              kSep,
              {diecmd::DrawDieboardPl, diecmd::DrawDieboardEn, "Draw dieboard [Alt+D]",
               "Rysuj deskę wykrojnika [Alt+D]"},
              {diecmd::DrawRotaryDieboardPl, diecmd::DrawRotaryDieboardEn,
               "Draw rotary dieboard [Alt+Shift+D]",
               "Rysuj deskę wykrojnika rotacyjnego [Alt+Shift+D]"}}));
    all.push_back(Make(bar::Boxmaker, S::S3, D::Right, 10,
                       {{modelcmd::BoxmakerFefcoPl, modelcmd::BoxmakerFefcoEn, "FEFCO", "FEFCO"},
                        {modelcmd::BoxmakerExportPl, modelcmd::BoxmakerExportEn, "Export .csv file",
                         "Eksportuj plik .csv"}}));
    return all;
}

}  // namespace

const std::vector<ToolbarDef>& FrameToolbars() {
    static const std::vector<ToolbarDef> all = MakeAll();
    return all;
}

const ToolbarDef& FrameToolbar(int resourceId) {
    for (const ToolbarDef& def : FrameToolbars())
        if (def.resource.id == resourceId) return def;
    throw std::invalid_argument("no toolbar " + std::to_string(resourceId));
}

void ApplyLanguageIds(ui::ToolbarModel& toolbar, const ToolbarDef& def, int language) {
    if (language != 0) return;
    for (std::size_t i = 0; i < def.resource.buttons.size(); ++i) {
        const res::CommandId pl = def.resource.buttons[i];
        if (pl == 0 || def.english[i] == pl) continue;
        const int index = toolbar.CommandToIndex(pl);
        if (index >= 0) toolbar.SetButtonId(index, def.english[i]);
    }
}

void ApplyCheckGroup(ui::ToolbarModel& toolbar, const CheckGroupDef& group, int language) {
    toolbar.SetCheckGroup(group.first, group.last);
    res::CommandId id = group.checked;
    if (language == 0) {
        const ToolbarDef& def = FrameToolbar(group.toolbar);
        for (std::size_t i = 0; i < def.resource.buttons.size(); ++i)
            if (def.resource.buttons[i] == group.checked) id = def.english[i];
        // A bar not yet given its English ids still carries the Polish one.
        if (toolbar.CommandToIndex(id) < 0) id = group.checked;
    }
    toolbar.CheckButton(id);
}

void AddToolbarStrings(res::StringTable& strings, int language) {
    for (const ToolbarDef& def : FrameToolbars()) {
        for (std::size_t i = 0; i < def.resource.buttons.size(); ++i) {
            if (def.resource.buttons[i] == 0) continue;
            const std::string& english = def.tooltips[i];
            const std::string& polish = language == 1 ? def.polishTooltips[i] : english;
            // A command without an English id keeps the Polish text under its one id.
            strings.entries.emplace(def.resource.buttons[i], polish + "\n" + polish);
            strings.entries.emplace(def.english[i], english + "\n" + english);
        }
    }
}

}  // namespace veltrano
