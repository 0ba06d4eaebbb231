#include "app/Toolbars.h"

#include <stdexcept>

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
    all.push_back(
        Make(bar::Main, S::S1, D::Top, 0,
             {{57600, 57608, "New", "Nowy"},
              {57601, 57610, "Open", "Otwórz"},
              {57603, 57613, "Save", "Zapisz"},
              {32928, 32987, "Import", "Importuj"},
              {32782, 32787, "Export", "Eksportuj"},
              kSep,
              {57634, 57647, "Copy", "Kopiuj"},
              {57635, 57654, "Cut", "Wytnij"},
              {57637, 57655, "Paste", "Wklej"},
              kSep,
              {57607, 57639, "Print...", "Drukuj..."},
              {32857, 32883, "Print 1:1 scale...", "Drukuj w skali 1:1..."},
              kSep,
              {57664, 57666, "About Veltrano...", "O programie Veltrano..."},
              kSep,
              {32777, 32780, "FEFCO", "FEFCO"},
              {32778, 32781, "ECMA", "ECMA"},
              {32847, 32877, "Forms", "Formularze"},
              {32848, 32878, "Corrugated board samples", "Wzory z tektury falistej"},
              {32934, 32991, "Folding carton samples", "Wzory z kartonu"},
              {32779, 32786, "Arrange current layer sockets on the sheet (Layout)",
               "Rozmieść użytki bieżącej warstwy na arkuszu (Layout)"},
              {32855, 32882, "Arrange bottom and lid sockets on the sheet (Layout)",
               "Rozmieść użytki dna i wieka na arkuszu (Layout)"},
              {32964, 33011, "Draw sheet on current layer (Layout)",
               "Rysuj arkusz na bieżącej warstwie (Layout)"},
              kSep,
              {32784, 32789, "Zoom out", "Pomniejsz"},
              {32785, 32790, "Zoom in", "Powiększ"},
              {32939, 32994, "Zoom area to whole screen", "Powiększ obszar na cały ekran"},
              {32783, 32788, "Zoom all", "Pokaż wszystko"},
              kSep,
              {32796, 32797, "Calculate die cut price, sheet price, production price...",
               "Oblicz cenę wykrojnika, cenę arkusza, cenę produkcji..."},
              kSep,
              kSep,
              {32771, 32772, "Layer properties", "Właściwości warstwy"},
              kSep,
              {32858, 32888, "Delete selected objects", "Usuń zaznaczone obiekty"},
              {32859, 32891, "Undo", "Cofnij"},
              {32860, 32893, "Redo", "Ponów"}}));
    all.push_back(Make(
        bar::Measurement, S::S1, D::Right, 1,
        {{32904, 32973, "Measure object length", "Zmierz długość obiektu"},
         {32905, 32974, "Measure distance between 2 points", "Zmierz odległość między 2 punktami"},
         {32906, 32975, "Measure distance between 2 parallel objects",
          "Zmierz odległość między 2 równoległymi obiektami"},
         {32909, 32976, "Measure arc radius", "Zmierz promień łuku"},
         {32940, 32995, "Measure angle of line", "Zmierz kąt linii"},
         {32941, 32996, "Measure angle between 2 lines", "Zmierz kąt między 2 liniami"},
         {33035, 33039, "Measure length of selected objects",
          "Zmierz długość zaznaczonych obiektów"}}));
    all.push_back(Make(
        bar::Snapping, S::S1, D::Right, 2,
        {{32829, 32842, "Without snapping", "Bez przyciągania"},
         {32831, 32845, "Snap to end of object", "Przyciągaj do końca obiektu"},
         {32833, 32849, "Snap to middle of object", "Przyciągaj do środka obiektu"},
         {32879, 32924, "Snap to intersection of 2 objects", "Przyciągaj do przecięcia 2 obiektów"},
         {32839, 32856, "Snap to object", "Przyciągaj do obiektu"},
         {32834, 32850, "Snap to arc centre", "Przyciągaj do środka łuku"},
         {32837, 32853, "Snap to arc quadrant", "Przyciągaj do kwadrantu łuku"},
         {33059, 33060, "Snap to grid", "Przyciągaj do siatki"}}));
    all.push_back(Make(
        bar::DrawingTools, S::S2, D::Left, 3,
        {{32803, 32804, "Draw polyline", "Rysuj polilinię"},
         {32838, 32854, "Draw polyline by coordinates", "Rysuj polilinię według współrzędnych"},
         {32880, 32925, "Draw horizontal line", "Rysuj linię poziomą"},
         {32881, 32926, "Draw vertical line", "Rysuj linię pionową"},
         {32963, 33010, "Draw diagonal line", "Rysuj linię ukośną"},
         {32884, 32929, "Draw parallel object", "Rysuj obiekt równoległy"},
         {32885, 32930, "Draw perpendicular line", "Rysuj linię prostopadłą"},
         {32952, 33004, "Draw construction line", "Rysuj linię pomocniczą"},
         {32809, 32814, "Draw rectangle", "Rysuj prostokąt"},
         {32835, 32851, "Draw rectangle by dimensions", "Rysuj prostokąt według wymiarów"},
         {32815, 32818, "Draw circle by radius", "Rysuj okrąg o zadanym promieniu"},
         {32811, 32816, "Draw circle", "Rysuj okrąg"},
         {32813, 32817, "Draw arc (Shift+Alt+A)", "Rysuj łuk (Shift+Alt+A)"},
         {32808, 32812, "Draw arc (Ctrl+Alt+A)", "Rysuj łuk (Ctrl+Alt+A)"},
         {32965, 33012, "Insert text", "Wstaw tekst"},
         {32960, 33009, "Insert symbol from file", "Wstaw symbol z pliku"},
         {33054, 33054, "Wstaw obraz z pliku .BMP", "Wstaw obraz z pliku .BMP"},
         {33055, 33055, "Wstaw obraz z pliku .BMP z ramką", "Wstaw obraz z pliku .BMP z ramką"},
         {33030, 33033, "Insert drawing area on the project card",
          "Wstaw obszar rysunku na karcie projektu"},
         kSep,
         {32858, 32888, "Delete selected objects", "Usuń zaznaczone obiekty"},
         kSep,
         {32859, 32891, "Undo", "Cofnij"},
         {32860, 32893, "Redo", "Ponów"}}));
    all.push_back(Make(
        bar::TrimExtend, S::S1, D::Left, 4,
        {{32862, 32894, "Break object by clicking", "Przerwij obiekt kliknięciem"},
         {32865, 32900, "Extend object", "Wydłuż obiekt"},
         {32863, 32896, "Make chamfer between 2 lines", "Utwórz fazę między 2 liniami"},
         {32864, 32899, "Make corner between 2 objects", "Utwórz narożnik między 2 obiektami"},
         {32866, 32907, "Make radius between 2 objects", "Utwórz zaokrąglenie między 2 obiektami"},
         {32867, 32908, "Make slot (radius) between 3 lines",
          "Utwórz wycięcie (zaokrąglenie) między 3 liniami"},
         {32868, 32910, "Extend/Shorten object to intersection point of another object",
          "Wydłuż/skróć obiekt do punktu przecięcia z innym obiektem"},
         {32869, 32916, "Cut a piece of the object to intersection points of another objects",
          "Wytnij fragment obiektu do punktów przecięcia z innymi obiektami"},
         kSep,
         {32970, 33016, "Reduce overlapping lines", "Usuń nakładające się linie"},
         {61450, 61451, "Connect touching lines", "Połącz stykające się linie"}}));
    all.push_back(Make(
        bar::Transformation, S::S1, D::Left, 5,
        {{32886, 32935, "Copy/move selected objects", "Kopiuj/przesuń zaznaczone obiekty"},
         {32923, 32985, "Copy/move selected objects by a vector",
          "Kopiuj/przesuń zaznaczone obiekty o wektor"},
         {32887, 32938, "Rotate selected objects", "Obróć zaznaczone obiekty"},
         {32898, 32958, "Rotate and copy/move selected objects",
          "Obróć i kopiuj/przesuń zaznaczone obiekty"},
         {32889, 32946, "Mirror selected objects", "Odbij lustrzanie zaznaczone obiekty"},
         {32890, 32947, "Scale selected objects", "Skaluj zaznaczone obiekty"},
         {32892, 32949, "Scale asymetric selected objects",
          "Skaluj niesymetrycznie zaznaczone obiekty"},
         kSep,
         {32895, 32953, "Stretch corners inside area", "Rozciągnij narożniki wewnątrz obszaru"},
         {32897, 32956, "Stretch indicated corner", "Rozciągnij wskazany narożnik"},
         {32927, 32986, "Arrange selected objects", "Rozmieść zaznaczone obiekty"},
         kSep,
         {32902, 32962, "Change type of selected objects", "Zmień rodzaj zaznaczonych obiektów"},
         {33050, 33051, "Set zero point", "Ustaw punkt zerowy"},
         {32903, 32966, "Change parameters of selected objects",
          "Zmień parametry zaznaczonych obiektów"},
         {32969, 33015, "Explode 'Laser' type text and perforation lines",
          "Rozbij tekst typu 'Laser' i linie perforacji"}}));
    all.push_back(
        Make(bar::Dimensioning, S::S1, D::Right, 6,
             {{32911, 32977, "Insert dimension line between 2 points",
               "Wstaw linię wymiarową między 2 punktami"},
              {32912, 32978, "Insert dimension line between 2 parallel objects",
               "Wstaw linię wymiarową między 2 równoległymi obiektami"},
              {32913, 32979, "Insert horizontal dimension line between 2 points",
               "Wstaw poziomą linię wymiarową między 2 punktami"},
              {32914, 32980, "Insert vertical dimension line between 2 points",
               "Wstaw pionową linię wymiarową między 2 punktami"},
              {32915, 32981, "Insert dimension line on arc", "Wstaw linię wymiarową na łuku"}}));
    all.push_back(Make(bar::LineKinds, S::S1, D::Right, 7,
                       {{32819, 32820, "Knife", "Nóż"},
                        {33031, 33036, "Balancing knife", "Nóż wyrównujący"},
                        {32821, 32823, "Crease", "Big"},
                        {32822, 32825, "Perforation", "Perforacja"},
                        {32824, 32826, "Cut-crease", "Nóż-big"},
                        {32827, 32830, "Score", "Nacinak"},
                        {32828, 32832, "Graver", "Grawer"},
                        {32950, 33002, "Wood", "Drewno"},
                        {32951, 33003, "Description", "Opis"},
                        {32955, 33006, "Description_01", "Opis_01"},
                        {32957, 33007, "Description_02", "Opis_02"},
                        {32959, 33008, "Description_03", "Opis_03"}}));
    all.push_back(Make(bar::Selection, S::S1, D::Left, 8,
                       {{32840, 32861, "Select all", "Zaznacz wszystko"},
                        {32843, 32872, "Select area", "Zaznacz obszar"},
                        {32844, 32873, "Select by linetype", "Zaznacz według rodzaju linii"},
                        {32846, 32876, "Select none", "Odznacz wszystko"}}));
    all.push_back(Make(bar::DieCut, S::S3, D::Right, 9,
                       {{32942, 32997, "Insert bridges by method 1-2-1 on selected objects",
                         "Wstaw mostki w odległościach 1-2-1 na zaznaczonych obiektach"},
                        {32943, 32998, "Change bridges number on selected objects",
                         "Zmień liczbę mostków na zaznaczonych obiektach"},
                        {32944, 32999, "Change bridges width on selected objects",
                         "Zmień szerokość mostków na zaznaczonych obiektach"},
                        {32945, 33000, "Remove bridges from selected objects",
                         "Usuń mostki z zaznaczonych obiektów"},
                        kSep,
                        {32954, 33005, "Draw dieboard [Alt+D]", "Rysuj deskę wykrojnika [Alt+D]"},
                        {33032, 33037, "Draw rotary dieboard [Alt+Shift+D]",
                         "Rysuj deskę wykrojnika rotacyjnego [Alt+Shift+D]"}}));
    all.push_back(Make(bar::Boxmaker, S::S3, D::Right, 10,
                       {{32971, 33017, "FEFCO", "FEFCO"},
                        {32972, 33018, "Export .csv file", "Eksportuj plik .csv"}}));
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
