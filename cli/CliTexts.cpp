/*
 * Holds the wording of the command line program in two languages. English() and Polish() each fill
 * a complete CliTexts with the usage line, the help pages and the messages, and TextsFor builds
 * both once and hands out the one asked for. The messages are patterns whose %s places are filled
 * elsewhere, so the two languages have to agree on the number and the meaning of the places in
 * each text, in the same order. Command words, option names and file extensions stay the same in
 * both languages; only the words around them are translated.
 */
#include "cli/CliTexts.h"

namespace cli {

namespace {

// Each text is set by name, so the order of the lines is free. A text added to CliTexts needs a
// line here and one in Polish(); set in one function only, it would keep the struct's default in
// the other language.
CliTexts English() {
    CliTexts t;
    // A single line without a newline at its end, as with the messages further down; the help
    // pages below carry their own line breaks, the last one included.
    t.usage =
        "usage: veltrano-cli [--lang en|pl] [--settings DIR] [--bare-folder] [--json] "
        "draw|list|check|convert|batch|help|version ...";
    // Adjacent literals are joined with nothing between them, so each printed line needs its own
    // \n, and the columns are made with spaces inside the quotes. The command forms, the
    // extensions and the exit codes given here come back in the pages of the single commands and
    // in some messages, so a change to one of them has to be carried through those texts and
    // through Polish().
    t.help =
        "Veltrano without a window: draws, checks and exports the catalogue styles as the\n"
        "program's dialogs draw them.\n"
        "\n"
        "  veltrano-cli draw CATALOGUE STYLE [--L N --W N --H N] [--board B | --thickness T]\n"
        "               [--set NAME=VALUE ...] [--yes] [--layout AxD [--gap G]]\n"
        "               [--dieboard flat|rotary] [--fold PERCENT]\n"
        "               --out FILE [--out FILE ...]\n"
        "  veltrano-cli list [CATALOGUE [STYLE]]\n"
        "  veltrano-cli check FILE\n"
        "  veltrano-cli convert IN OUT [OUT ...] [--board B] [--thickness T]\n"
        "  veltrano-cli batch QUERYFILE|-\n"
        "  veltrano-cli help [COMMAND]\n"
        "  veltrano-cli version   (or --version)\n"
        "  veltrano-cli draw --from FILE   (one drawing a line: the words after \"draw\")\n"
        "\n"
        "CATALOGUE: fefco, ecma, corrugated or folding. Files by extension: .veltra, .dxf, .cf2,\n"
        ".ai, .plt (or .hpg), .nc, .svg, .pdf, and the folded box as a 3-D model: .glb, .stl.\n"
        "  --lang en|pl     the language (default: the user's locale)\n"
        "  --settings DIR   the program folder (default: Veltrano's own)\n"
        "  --bare-folder    a program folder without the font or the database draws\n"
        "                   without them, as the window program does (else exit 4)\n"
        "  --json           one JSON object a drawing (a line of --from) on standard output\n"
        "  -h, --help       this help; after a command, the command's (as help COMMAND)\n"
        "Numbers are plain decimals (a point or a comma); a value the dialog's rules change is\n"
        "told, and a refusal names the nearest size that draws.\n"
        "Exit status: 0 done, 2 usage error, 3 refused (size, die check, layout, dieboard,\n"
        "nothing to write), 4 a file that cannot be read or written (or no regular file), or a\n"
        "program folder without the font or the database a drawing needs.\n";
    // The page gives the short options beside the long ones, and the order in which values reach
    // the dialog: style, board and thickness, lists, sizes, then the other fields. That order
    // matters to a user because a later value meets fields that the dialog has already derived
    // from the earlier ones. In "--layout 3x2" the first number counts across and the second down,
    // which makes six copies.
    t.helpDraw =
        "veltrano-cli draw CATALOGUE STYLE [options] --out FILE [--out FILE ...]\n"
        "  Draws the style as its dialog does at OK: the style chosen, the board and thickness,\n"
        "  the lists, the sizes and the other fields typed in that order, every other field as\n"
        "  the dialog derives it. The dialog's checks and its die check decide; their\n"
        "  questions are answered \"go back\" (exit 3) unless --yes answers \"generate anyway\".\n"
        "  -L, --L N / -W, --W N / -H, --H N   the sizes (mm)\n"
        "  --board B         the flute as the dialog lists it (fefco, corrugated)\n"
        "  --thickness T     the board's thickness (mm)\n"
        "  --set NAME=VALUE  any field by name (veltrano-cli list CATALOGUE STYLE names them)\n"
        "  -y, --yes         generate anyway where the dialog's checks warn\n"
        "  --layout AxD      lays out A copies across and D down (the layout dialog)\n"
        "  --gap G           the gap between the copies (mm)\n"
        "  --dieboard flat|rotary   draws the dieboard with its default preset\n"
        "  --fold PERCENT    how far the 3-D models (.glb, .stl) are folded: 0 flat to 100\n"
        "                    folded (default 100), each crease at its default angle\n"
        "  -o, --out FILE    a file to write; its extension picks the format\n"
        "  --from FILE       the drawings of a file, one a line (\"-\": standard input): the\n"
        "                    words after \"draw\", \"#\" beginning a comment; each line is drawn\n"
        "                    as it is drawn alone\n";
    // Describes two forms of the command: the walk from catalogues to styles to fields, and "list
    // grades", where the word "grades" stands in the place of a catalogue name. A catalogue of
    // that name would therefore clash with it. The names in brackets (minimum, maximum, rules) are
    // words of the JSON output and so stay untranslated in the Polish page.
    t.helpList =
        "veltrano-cli list [CATALOGUE [STYLE]]\n"
        "  The catalogues; a catalogue's styles; a style's fields with the values its dialog\n"
        "  starts with, their length limits and their choices. --json: one JSON document, each\n"
        "  number with the least and the most its dialog takes (minimum, maximum), as far as\n"
        "  the dialog's rules say, and each size with its rules against the other fields\n"
        "  (rules: SIZE op times x field + plus).\n"
        "veltrano-cli list grades\n"
        "  The board grades of the database folder (* the grade of its flute's drawings).\n";
    // The codes 0 and 3 repeat the meanings of the general help, where 3 covers a die check that
    // refuses.
    t.helpCheck =
        "veltrano-cli check FILE\n"
        "  The die check of a drawing (.veltra, .dxf, .cf2): every fault with its layer, kind and\n"
        "  place. Exit 0 when the die is sound, 3 when not.\n";
    t.helpVersion =
        "veltrano-cli version (or --version)\n"
        "  The program's version and the build that draws (--json: one JSON document).\n";
    // The two options build on each other: --board alone brings the thickness from the FEFCO
    // settings, and --thickness after it keeps the flute but replaces that thickness. The flutes
    // in brackets are the same six that noSuchFlute lists, and the 0.5 mm of an imported die
    // appears in the Polish page as 0,5.
    t.helpConvert =
        "veltrano-cli convert IN OUT [OUT ...] [--board B] [--thickness T]\n"
        "  Opens a drawing (.veltra) or imports one (.dxf, .cf2) and writes it out by extension.\n"
        "  --board B         the board the die is for: a flute (F, E, B, C, EB, BC) at the\n"
        "                    thickness of the program's FEFCO settings\n"
        "  --thickness T     the board's thickness (mm); after --board, a board of another\n"
        "                    thickness\n"
        "  The 3-D models (.glb, .stl) fold at that board, and a .veltra written keeps it for the\n"
        "  3-D window; without either, at the board the drawing holds (an imported die's is\n"
        "  0.5 mm).\n";
    // The place of the results depends on the argument: with a file they go beside it, while with
    // "-" there is no such folder, so the page sends the DXF files to the current folder and the
    // report to standard output.
    t.helpBatch =
        "veltrano-cli batch QUERYFILE|-\n"
        "  Runs the query file as File > New based on file does: a drawing a query, the DXF\n"
        "  files and the report (NAME_report.txt) beside the query file. \"-\" reads the\n"
        "  queries from standard input: the DXF files go into the current folder and the\n"
        "  report to standard output. One drawing is held at a time.\n";
    t.badArguments = "the arguments do not read: %s";
    t.unknownCommand = "unknown command: %s";
    // The catalogue names are written out in the sentence and not filled in, so they must be kept
    // equal to the names in the table of Catalogues().
    t.noSuchCatalogue = "no catalogue %s; the catalogues: fefco, ecma, corrugated, folding";
    // This text and the next two end in a colon and a space, so that a list of the valid names can
    // follow directly. The first place is the name that was not found, the second the catalogue,
    // dialog or field in which it was looked for: "no style X in the fefco catalogue; its styles:
    // ".
    t.noSuchStyle = "no style %s in the %s catalogue; its styles: ";
    t.noSuchField = "no field %s in the %s dialog; its fields: ";
    t.noSuchChoice = "no choice %s for %s; the choices: ";
    t.noBoardList = "the %s dialog has no board list: give --thickness";
    // The extensions are the same eleven as in the general help, with .hpg named beside .plt; a
    // format added or dropped has to be changed in both texts and in both languages.
    t.badOutput =
        "no format for the file %s (.veltra, .dxf, .cf2, .ai, .plt, .hpg, .nc, .svg, .pdf, "
        ".glb, .stl)";
    t.noOutput = "no output: give --out FILE";
    // From here to badLanguage each text first says what the option takes and ends with a place
    // for what was typed instead, so the user sees the rule and the mistake in one line.
    t.badLayout = "--layout takes ACROSSxDOWN, such as 3x2: %s";
    t.badDieboard = "--dieboard takes flat or rotary: %s";
    // The percentage is spelled out as a word, which leaves %s as the only use of the percent sign
    // in these patterns. A bare sign in a text filled by a printf-like function would be read as
    // the start of another place.
    t.badFold = "--fold takes a percentage from 0 to 100: %s";
    t.badSet = "--set takes NAME=VALUE: %s";
    t.badLanguage = "--lang takes en or pl: %s";
    t.cannotRead = "cannot read %s";
    t.cannotWrite = "cannot write %s";
    t.notStarted = "the program did not start in the folder %s";
    t.noDrawing = "no drawing";
    t.notTaken = "the dialog did not take the values";
    t.layoutNotMade = "the layout was not made";
    t.dieboardNotMade = "the dieboard was not drawn";
    t.fieldNotUsed = "the field %s is not used by this style: left as the dialog shows it";
    t.notFolder = "not a folder: %s";
    t.written = "written: %s";
    t.reportWritten = "the report: %s";
    t.nothingToWrite = "nothing to write";
    t.noSuchFlute = "--board takes a flute of the FEFCO settings (F, E, B, C, EB, BC): %s";
    // The text excludes 0, unlike badFold, whose range includes both of its ends.
    t.badThickness =
        "--thickness takes the board's thickness in millimetres, a decimal number above 0 such "
        "as 3.5: %s";
    // Two places: the option or field first, then the text that was typed for it. badCheck below
    // has the same order.
    t.badNumber = "%s takes a plain decimal number (digits with a point or a comma): %s";
    // Three places: the field, the value as given, and what the field would make of it. Showing
    // the last one tells the user which characters would be lost.
    t.fieldRefuses = "%s: the field does not take %s as it stands (it would read \"%s\")";
    t.badCheck = "%s takes 1 or 0 (yes or no, on or off): %s";
    // The field comes first, then the old value, then the new one; with the last two exchanged the
    // sentence would still read well but say the opposite.
    t.adjusted = "%s: the dialog's own rules changed %s to %s";
    // The middle place takes a bound such as atLeast, atMost or exactly, as in "the nearest value
    // that draws: L at least 120 mm". The two texts below it have no room for a bound: they take
    // pairs of a size and its value, four places for two sizes and six for three.
    t.advice = "the nearest value that draws: %s %s %s mm";
    t.adviceBoth = "the nearest sizes that draw: %s %s mm and %s %s mm";
    t.adviceThree = "the nearest sizes that draw: %s %s mm, %s %s mm and %s %s mm";
    t.atLeast = "at least";
    t.atMost = "at most";
    t.exactly = "exactly";
    t.notRegularOutput = "cannot write %s: it is no regular file (a folder, a device or a pipe)";
    // The second place names what is lacking and takes laserFont or databaseFolder, each of which
    // has a place of its own for the font or the folder. The inner text must thus be filled before
    // it is put into this one.
    t.programFolderLacks = "the program folder %s lacks what a drawing needs: %s";
    t.laserFont = "the font %s";
    t.databaseFolder = "the database folder %s";
    t.unexpectedArguments = "unexpected arguments: %s";
    t.needsValue = "%s takes a value";
    t.missingArgument = "missing: %s";
    t.version = "veltrano-cli %s (Veltrano %s, build %s)";
    // Names the menu command by which the user can see the faults in the window program, in the
    // wording of the text's own language.
    t.notSound = "what was drawn is no sound die (Die cut > Check die); nothing was written";
    // The last three are bare words in small letters, without places or punctuation.
    t.catalogues = "catalogues";
    t.styles = "styles";
    t.fields = "fields";
    return t;
}

// Mirrors English() text by text, so the two can be compared side by side. The Polish letters
// stand directly in the literals; the file's encoding therefore decides the bytes that are
// printed, and saving it in another one would garble the output.
CliTexts Polish() {
    CliTexts t;
    t.usage =
        "użycie: veltrano-cli [--lang en|pl] [--settings FOLDER] [--bare-folder] [--json] "
        "draw|list|check|convert|batch|help|version ...";
    // Polish sentences run longer than the English ones, so the lines are broken at other points
    // and the option column is wider. The content has to match, not the number of lines.
    t.help =
        "Veltrano bez okna: rysuje, sprawdza i eksportuje style katalogów tak, jak rysują je\n"
        "okna dialogowe programu.\n"
        "\n"
        "  veltrano-cli draw KATALOG STYL [--L N --W N --H N] [--board FALA | --thickness G]\n"
        "               [--set NAZWA=WARTOŚĆ ...] [--yes] [--layout AxD [--gap O]]\n"
        "               [--dieboard flat|rotary] [--fold PROCENT]\n"
        "               --out PLIK [--out PLIK ...]\n"
        "  veltrano-cli list [KATALOG [STYL]]\n"
        "  veltrano-cli check PLIK\n"
        "  veltrano-cli convert WEJŚCIE WYJŚCIE [WYJŚCIE ...]\n"
        "               [--board FALA] [--thickness G]\n"
        "  veltrano-cli batch PLIK_ZAPYTAŃ\n"
        "  veltrano-cli batch PLIK_ZAPYTAŃ|-\n"
        "  veltrano-cli help [POLECENIE]\n"
        "  veltrano-cli version   (lub --version)\n"
        "  veltrano-cli draw --from PLIK   (rysunek na wiersz: słowa po \"draw\")\n"
        "\n"
        "KATALOG: fefco, ecma, corrugated lub folding. Pliki według rozszerzenia: .veltra, .dxf,\n"
        ".cf2, .ai, .plt (lub .hpg), .nc, .svg, .pdf oraz złożone pudełko jako model 3D: .glb,\n"
        ".stl.\n"
        "  --lang en|pl       język (domyślnie: z ustawień regionalnych użytkownika)\n"
        "  --settings FOLDER  folder programu (domyślnie: folder Veltrano)\n"
        "  --bare-folder      folder programu bez czcionki lub bazy danych rysuje bez nich,\n"
        "                     jak program z oknem (inaczej kod 4)\n"
        "  --json             jeden obiekt JSON na rysunek (wiersz --from) na standardowym\n"
        "                     wyjściu\n"
        "  -h, --help         ta pomoc; po poleceniu pomoc polecenia (jak help POLECENIE)\n"
        "Liczby to zwykłe liczby dziesiętne (z kropką lub przecinkiem); wartość zmienioną przez\n"
        "reguły okna program zgłasza, a odmowa podaje najbliższy wymiar, który rysuje.\n"
        "Kod wyjścia: 0 gotowe, 2 błąd wywołania, 3 odmowa (wymiary, kontrola wykrojnika,\n"
        "rozkład, płyta wykrojnika, nic do zapisania), 4 plik, którego nie można odczytać lub\n"
        "zapisać (lub który nie jest zwykłym plikiem), albo folder programu bez czcionki lub\n"
        "bazy danych, których potrzebuje rysunek.\n";
    t.helpDraw =
        "veltrano-cli draw KATALOG STYL [opcje] --out PLIK [--out PLIK ...]\n"
        "  Rysuje styl tak, jak jego okno po OK: wybrany styl, fala i grubość, listy, wymiary i\n"
        "  pozostałe pola wpisane w tej kolejności, każde inne pole takie, jak wyliczy je okno.\n"
        "  Rozstrzygają kontrole okna i kontrola wykrojnika; na ich pytania pada odpowiedź\n"
        "  \"wróć\" (kod 3), chyba że --yes odpowiada \"mimo to generuj\".\n"
        "  -L, --L N / -W, --W N / -H, --H N   wymiary (mm)\n"
        "  --board FALA      fala tak, jak nazywa ją lista okna (fefco, corrugated)\n"
        "  --thickness G     grubość tektury (mm)\n"
        "  --set NAZWA=WARTOŚĆ  dowolne pole po nazwie (podaje je veltrano-cli list KATALOG STYL)\n"
        "  -y, --yes         generuj mimo ostrzeżeń okna\n"
        "  --layout AxD      układa A kopii w poziomie i D w pionie (okno rozkładu)\n"
        "  --gap O           odstęp między kopiami (mm)\n"
        "  --dieboard flat|rotary   rysuje płytę wykrojnika z domyślnym ustawieniem\n"
        "  --fold PROCENT    stopień złożenia modeli 3D (.glb, .stl): od 0 (płasko) do 100\n"
        "                    (złożone, domyślnie), każdy big pod domyślnym kątem\n"
        "  -o, --out PLIK    plik do zapisania; format według rozszerzenia\n"
        "  --from PLIK       rysunki z pliku, jeden na wiersz (\"-\": standardowe wejście):\n"
        "                    słowa po \"draw\", \"#\" zaczyna komentarz; każdy wiersz rysuje się\n"
        "                    tak jak sam\n";
    // Where a literal ends in a space and not in \n, as after "z", the next one continues the same
    // printed line; the break is there only to keep the source line short. Dropping that space
    // would join two words.
    t.helpList =
        "veltrano-cli list [KATALOG [STYL]]\n"
        "  Katalogi; style katalogu; pola stylu z wartościami, od których zaczyna okno, ich\n"
        "  długością i możliwymi wyborami. --json: jeden dokument JSON, każda liczba z "
        "najmniejszą\n"
        "  i największą wartością, jaką przyjmuje okno (minimum, maximum), na ile mówią o tym\n"
        "  jego reguły, a każdy wymiar z regułami wobec innych pól\n"
        "  (rules: WYMIAR op times x pole + plus).\n"
        "veltrano-cli list grades\n"
        "  Gatunki tektury folderu bazy danych (* gatunek rysunków jego fali).\n";
    t.helpCheck =
        "veltrano-cli check PLIK\n"
        "  Kontrola wykrojnika rysunku (.veltra, .dxf, .cf2): każdy błąd z warstwą, rodzajem i\n"
        "  miejscem. Kod 0, gdy wykrojnik jest poprawny, 3, gdy nie.\n";
    t.helpVersion =
        "veltrano-cli version (lub --version)\n"
        "  Wersja programu i kompilacja, która rysuje (--json: jeden dokument JSON).\n";
    t.helpConvert =
        "veltrano-cli convert WEJŚCIE WYJŚCIE [WYJŚCIE ...] [--board FALA]\n"
        "             [--thickness G]\n"
        "  Otwiera rysunek (.veltra) lub importuje go (.dxf, .cf2) i zapisuje według "
        "rozszerzenia.\n"
        "  --board FALA      tektura, dla której jest wykrojnik: fala (F, E, B, C, EB, BC) o\n"
        "                    grubości z ustawień FEFCO programu\n"
        "  --thickness G     grubość tektury (mm); po --board tektura o innej grubości\n"
        "  Modele 3D (.glb, .stl) składają się z tej tektury, a zapisany plik .veltra zachowuje\n"
        "  ją dla okna 3D; bez obu opcji z tektury rysunku (zaimportowany wykrojnik ma 0,5 mm).\n";
    t.helpBatch =
        "veltrano-cli batch PLIK_ZAPYTAŃ|-\n"
        "  Wykonuje plik zapytań jak Plik > Nowy na podstawie pliku: rysunek na zapytanie, pliki\n"
        "  DXF i raport (NAZWA_report.txt) obok pliku zapytań. \"-\" czyta zapytania ze\n"
        "  standardowego wejścia: pliki DXF trafiają do bieżącego folderu, a raport na\n"
        "  standardowe wyjście. Program trzyma naraz jeden rysunek.\n";
    t.badArguments = "nie można odczytać argumentów: %s";
    t.unknownCommand = "nieznane polecenie: %s";
    t.noSuchCatalogue = "nie ma katalogu %s; katalogi: fefco, ecma, corrugated, folding";
    // The places keep the order of the English pattern, the style before the catalogue. A
    // translation that needs the other order must be reworded, because a plain %s is filled
    // strictly by position.
    t.noSuchStyle = "nie ma stylu %s w katalogu %s; jego style: ";
    t.noSuchField = "nie ma pola %s w oknie %s; jego pola: ";
    t.noSuchChoice = "nie ma wyboru %s dla %s; wybory: ";
    t.noBoardList = "okno %s nie ma listy fal: podaj --thickness";
    t.badOutput =
        "nieznany format pliku %s (.veltra, .dxf, .cf2, .ai, .plt, .hpg, .nc, .svg, .pdf, "
        ".glb, .stl)";
    t.noOutput = "brak wyjścia: podaj --out PLIK";
    t.badLayout = "--layout przyjmuje POZIOMOxPIONOWO, np. 3x2: %s";
    t.badDieboard = "--dieboard przyjmuje flat lub rotary: %s";
    t.badFold = "--fold przyjmuje procent od 0 do 100: %s";
    t.badSet = "--set przyjmuje NAZWA=WARTOŚĆ: %s";
    t.badLanguage = "--lang przyjmuje en lub pl: %s";
    t.cannotRead = "nie można odczytać %s";
    t.cannotWrite = "nie można zapisać %s";
    t.notStarted = "program nie uruchomił się w folderze %s";
    t.noDrawing = "brak rysunku";
    t.notTaken = "okno nie przyjęło wartości";
    t.layoutNotMade = "rozkład nie powstał";
    t.dieboardNotMade = "płyta wykrojnika nie powstała";
    t.fieldNotUsed = "pole %s nie należy do tego stylu: zostaje takie, jak pokazuje okno";
    t.notFolder = "to nie folder: %s";
    t.written = "zapisano: %s";
    t.reportWritten = "raport: %s";
    t.nothingToWrite = "nic do zapisania";
    t.noSuchFlute = "--board przyjmuje falę z ustawień FEFCO (F, E, B, C, EB, BC): %s";
    // The example is written 3,5 with the Polish decimal comma, against 3.5 in the English text;
    // the help says that both forms are accepted.
    t.badThickness =
        "--thickness przyjmuje grubość tektury w milimetrach, liczbę dziesiętną większą od 0, "
        "np. 3,5: %s";
    t.badNumber = "%s przyjmuje zwykłą liczbę dziesiętną (cyfry z kropką lub przecinkiem): %s";
    t.fieldRefuses = "%s: pole nie przyjmuje %s w tej postaci (odczytałoby \"%s\")";
    // The words yes, no, on and off are left in English because they are values to type and not
    // part of the sentence.
    t.badCheck = "%s przyjmuje 1 lub 0 (yes lub no, on lub off): %s";
    t.adjusted = "%s: reguły okna zmieniły %s na %s";
    t.advice = "najbliższa wartość, która rysuje: %s %s %s mm";
    t.adviceBoth = "najbliższe wymiary, które rysują: %s %s mm i %s %s mm";
    t.adviceThree = "najbliższe wymiary, które rysują: %s %s mm, %s %s mm i %s %s mm";
    // These fill the middle place of advice, between the size and its value, so they are kept in
    // small letters and without spaces at either end.
    t.atLeast = "co najmniej";
    t.atMost = "co najwyżej";
    t.exactly = "dokładnie";
    t.notRegularOutput =
        "nie można zapisać %s: to nie jest zwykły plik (folder, urządzenie lub potok)";
    t.programFolderLacks = "w folderze programu %s brakuje tego, czego potrzebuje rysunek: %s";
    // This and the next text are in the genitive, as the verb "brakuje" in programFolderLacks
    // demands; in the nominative the joined sentence would be ungrammatical. The English texts
    // need no such care.
    t.laserFont = "czcionki %s";
    t.databaseFolder = "folderu bazy danych %s";
    t.unexpectedArguments = "nieoczekiwane argumenty: %s";
    t.needsValue = "%s wymaga wartości";
    t.missingArgument = "brak: %s";
    t.version = "veltrano-cli %s (Veltrano %s, kompilacja %s)";
    t.notSound =
        "to, co narysowano, nie jest poprawnym wykrojnikiem (Wykrojnik > Sprawdź wykrojnik); "
        "niczego nie zapisano";
    t.catalogues = "katalogi";
    t.styles = "style";
    t.fields = "pola";
    return t;
}

}  // namespace

const CliTexts& TextsFor(int language) {
    // Both languages are built together at the first call, whichever is asked for, and are not
    // changed afterwards. The reference returned stays valid while the program runs, so callers
    // may keep it.
    static const CliTexts english = English(), polish = Polish();
    // Only 1 selects Polish; 0 and every other number, negative ones included, give English, so an
    // unknown language still gets a full set of texts.
    return language == 1 ? polish : english;
}

}  // namespace cli
