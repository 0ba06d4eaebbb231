/*
 * Builds the text report of a batch run and the file names around it. MarkReplacedFiles fills the
 * replaced list of each outcome, which FormatBatchReport only reads, so it has to run first for
 * the replacement remarks to appear. FormatBatchReport picks one table of texts by language,
 * writes a block per outcome while it counts files and refusals, and closes with those counts.
 * Nothing here touches the disk: names and report are returned as strings for the caller to use.
 */
#include "import/BatchReport.h"

#include <set>

#include "platform/text/Format.h"

namespace importing {

std::string BatchFileName(std::string_view number, int layer) {
    // Layer 0 and every number other than 1 to 3 get no suffix, so only those three numbers set a
    // layer's file apart from the plain name.
    const char* suffix = layer == 1 ? "Lid" : layer == 2 ? "Layout" : layer == 3 ? "LidLayout" : "";
    return QueryFileStem(number) + suffix + ".dxf";
}

// ---------------------------------------------------------------- the report

const BatchReportTexts& BatchReportTextsFor(int language) {
    // The texts are matched to the BatchReportTexts members by position alone, so a member added
    // or moved needs the same change in both tables. Neighbouring literals with no comma between
    // them join into one text.
    static const BatchReportTexts kEnglish{
        "Batch run of",
        "Query",
        "line",
        "Model",
        "Files written:",
        "No file written.",
        "Keys not found:",
        "read as",
        "No \"flute:\" line: flute E taken.",
        "The \"flute:\" line is not right after \"template:\" or its value is not one or two "
        "characters long: flute E taken.",
        "replaces the file of an earlier query",
        "Refused, nothing made:",
        "Not generated: only FEFCO and ECMA models are made.",
        "Nothing drawn: the model is not in the catalogue.",
        "the \"queryno:\" value names no file.",
        "the \"queryno:\" value holds a folder separator or a drive colon.",
        "the \"queryno:\" value holds a control character.",
        "the \"queryno:\" value is made of dots only.",
        "the \"queryno:\" value is too long for a file name.",
        "The file holds no line beginning with \"queryno:\": nothing was made.",
        "Queries:",
        "Files written:",
        "Refused:",
        "The batch report could not be written:"};
    static const BatchReportTexts kPolish{
        "Przetwarzanie wsadowe pliku",
        "Zapytanie",
        "wiersz",
        "Model",
        "Zapisane pliki:",
        "Nie zapisano żadnego pliku.",
        "Nie znaleziono kluczy:",
        "odczytano jako",
        "Brak wiersza \"flute:\": przyjęto falę E.",
        "Wiersz \"flute:\" nie stoi zaraz po \"template:\" albo jego wartość nie ma jednego lub "
        "dwóch znaków: przyjęto falę E.",
        "zastępuje plik wcześniejszego zapytania",
        "Odrzucone, nic nie wykonano:",
        "Nie wygenerowano: wykonywane są tylko modele FEFCO i ECMA.",
        "Nic nie narysowano: modelu nie ma w katalogu.",
        "wartość \"queryno:\" nie daje nazwy pliku.",
        "wartość \"queryno:\" zawiera separator folderu lub dwukropek dysku.",
        "wartość \"queryno:\" zawiera znak sterujący.",
        "wartość \"queryno:\" składa się z samych kropek.",
        "wartość \"queryno:\" jest za długa na nazwę pliku.",
        "Plik nie zawiera wiersza zaczynającego się od \"queryno:\": nic nie wykonano.",
        "Zapytania:",
        "Zapisane pliki:",
        "Odrzucone:",
        "Nie można zapisać raportu przetwarzania wsadowego:"};
    return language == 1 ? kPolish : kEnglish;
}

namespace {

// Numbers in the report as the user wrote them would be read: up to four decimals, no
// trailing zeros.
std::string NumberText(double v) {
    std::string s = platform::text::Format("%.4f", v);
    while (!s.empty() && s.back() == '0') s.pop_back();
    // 3 is printed as "3.0000", loses its zeros to become "3." and here its point; 10 keeps its
    // own zero because the stripping stops at the point.
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

// Control characters of a refused number shown as '?', so the report stays one line each.
std::string Shown(std::string_view s) {
    std::string out;
    // The cast matters where char is signed: the bytes of UTF-8 letters would be negative there
    // and turn into '?'.
    for (char ch : s) out.push_back(static_cast<unsigned char>(ch) < 0x20 ? '?' : ch);
    return out;
}

const std::string& NameProblemText(const BatchReportTexts& t, QueryNameProblem p) {
    switch (p) {
        case QueryNameProblem::Separator:
            return t.nameSeparator;
        case QueryNameProblem::Control:
            return t.nameControl;
        case QueryNameProblem::Dots:
            return t.nameDots;
        case QueryNameProblem::TooLong:
            return t.nameTooLong;
        default:
            // Values without a case of their own, None among them, get the empty-name text.
            return t.nameEmpty;
    }
}

}  // namespace

std::string FormatBatchReport(std::string_view queryFileName,
                              const std::vector<QueryOutcome>& outcomes, int language) {
    const BatchReportTexts& t = BatchReportTextsFor(language);
    std::string r = t.heading + " " + std::string(queryFileName) + "\r\n";
    // A run without queries ends here with its own message and no count line.
    if (outcomes.empty()) return r + "\r\n" + t.noQueries + "\r\n";
    int files = 0, refused = 0;
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        const QueryOutcome& o = outcomes[i];
        r += "\r\n" + t.query + " " + std::to_string(i + 1) + " (" + t.line + " " +
             std::to_string(o.line) + "): \"" + Shown(o.number) + "\"\r\n";
        if (o.result == QueryOutcome::Result::Refused) {
            ++refused;
            r += "  " + t.refused + " " + NameProblemText(t, o.nameProblem) + "\r\n";
            // A refused query has no more to its block: model, flute and file lines are left out.
            continue;
        }
        r += "  " + t.model + ": \"" + o.model + "\"\r\n";
        if (o.result == QueryOutcome::Result::NotGenerated) r += "  " + t.notGenerated + "\r\n";
        if (o.result == QueryOutcome::Result::NothingDrawn) r += "  " + t.nothingDrawn + "\r\n";
        if (!o.missing.empty()) {
            r += "  " + t.missing;
            for (const std::string& k : o.missing) r += " " + k;
            r += "\r\n";
        }
        if (o.fluteSource == FluteSource::NotGiven) r += "  " + t.fluteNotGiven + "\r\n";
        if (o.fluteSource == FluteSource::Ignored) r += "  " + t.fluteIgnored + "\r\n";
        for (const UnclearValue& u : o.unclear)
            r += "  " + u.key + " \"" + u.written + "\" " + t.unclearRead + " " +
                 NumberText(u.read) + "\r\n";
        for (const std::string& n : o.notes) r += "  " + n + "\r\n";
        if (o.written.empty()) {
            r += "  " + t.nothingWritten + "\r\n";
        } else {
            r += "  " + t.written + "\r\n";
            for (const std::string& f : o.written) {
                // Each written name counts, so a file that two queries wrote adds two to the
                // total.
                files += 1;
                r += "    " + f;
                for (const std::string& again : o.replaced)
                    if (again == f) r += " (" + t.replaces + ")";
                r += "\r\n";
            }
        }
    }
    r += "\r\n" + t.summaryQueries + " " + std::to_string(outcomes.size()) + ". " + t.summaryFiles +
         " " + std::to_string(files) + ". " + t.summaryRefused + " " + std::to_string(refused) +
         ".\r\n";
    return r;
}

std::string BatchReportPath(std::string_view queryFilePath) {
    const std::size_t slash = queryFilePath.find_last_of("\\/");
    const std::size_t nameAt = slash == std::string_view::npos ? 0 : slash + 1;
    std::size_t dot = queryFilePath.rfind('.');
    // A dot in a folder name is no extension: in "C:\my.orders\week" it stands before the file
    // name, so "_report.txt" goes at the very end.
    if (dot == std::string_view::npos || dot < nameAt) dot = queryFilePath.size();
    return std::string(queryFilePath.substr(0, dot)) + "_report.txt";
}

void MarkReplacedFiles(std::vector<QueryOutcome>& outcomes) {
    // Holds the names of all outcomes so far, so the vector must be in the order of the run: of
    // two outcomes with the same name, the later one gets the mark.
    std::set<std::string> seen;
    for (QueryOutcome& o : outcomes) {
        // Emptied first so that a second call gives the same marks and not doubled ones.
        o.replaced.clear();
        for (const std::string& f : o.written)
            if (!seen.insert(f).second) o.replaced.push_back(f);
    }
}

}  // namespace importing
