#include "import/Batch.h"

#include <cmath>
#include <initializer_list>
#include <set>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "platform/text/Format.h"

namespace importing {

namespace {

using Names = std::initializer_list<std::string_view>;

bool IsAny(std::string_view name, Names list) {
    for (std::string_view n : list)
        if (name == n) return true;
    return false;
}
bool BeginsWith(std::string_view name, std::string_view text) {
    return name.substr(0, text.size()) == text;
}

// The per-flute values of the FEFCO branch, in the order F, E, B, C, EB, BC.
struct FluteValues {
    std::string_view code;
    double SE, SC, SW, H2;
};
constexpr FluteValues kFluteValues[6] = {{"F", 0, 0.5, 3, 20}, {"E", 0, 1, 4, 25},
                                         {"B", 1, 2, 6, 30},   {"C", 2, 3, 6, 40},
                                         {"EB", 3, 4, 6, 50},  {"BC", 4, 5, 8, 60}};

int FluteIndex(std::string_view flute) {
    for (int i = 0; i < 6; ++i)
        if (flute == kFluteValues[i].code) return i;
    return -1;
}

const Names kWidthZero = {"FEFCO 0350", "FEFCO 0351", "FEFCO 0717", "FEFCO 0723"};
const Names kThreeByTwoCells = {"FEFCO 0207", "FEFCO 0208"};
const Names kFluteSc = {"FEFCO 0200", "FEFCO 0200 2pcs", "FEFCO 0201", "FEFCO 0201 2pcs",
                        "FEFCO 0202", "FEFCO 0202 2pcs", "FEFCO 0203", "FEFCO 0203 2pcs",
                        "FEFCO 0204", "FEFCO 0204 2pcs", "FEFCO 0206", "FEFCO 0206 2pcs",
                        "FEFCO 0209", "FEFCO 0209 2pcs", "FEFCO 0230", "FEFCO 0231",
                        "FEFCO 0320"};
const Names kNoThumbCut = {
    "FEFCO 0300", "FEFCO 0301", "FEFCO 0302",    "FEFCO 0303", "FEFCO 0304 v1", "FEFCO 0304 v2",
    "FEFCO 0307", "FEFCO 0309", "FEFCO 0310",    "FEFCO 0312", "FEFCO 0313",    "FEFCO 0314",
    "FEFCO 0320", "FEFCO 0321", "FEFCO 0321 v2", "FEFCO 0323", "FEFCO 0330",    "FEFCO 0331"};

// The glue flap of an ECMA model by one of its sizes: 13, else size/8 (size/10) cut to whole
// millimetres, at most 20, at most half the size, at least 8.
double EcmaGlueFlap(double size, double divisor) {
    double gf = 13;
    if (size / divisor > gf) gf = std::trunc(size / divisor);
    if (gf > 20) gf = 20;
    if (size / 2 < gf) gf = std::trunc(size / 2);
    if (gf < 8) gf = 8;
    return gf;
}

}  // namespace

BatchFamily FamilyOf(std::string_view model) {
    if (BeginsWith(model, "FEFCO")) return BatchFamily::Fefco;
    if (BeginsWith(model, "ECMA")) return BatchFamily::Ecma;
    return BatchFamily::None;
}

void SetQueryValues(doc::CVeltranoDoc& d, const BatchQuery& q) {
    d.SetTitle(q.number);
    doc::ModelParams p(d);
    p.ModelName = q.model;
    p.Flute = q.flute;
    p.Thickness = q.thickness;
    p.L = q.length;
    p.W = q.width;
    p.H = q.height;
}

void ApplyFefcoSteps(doc::CVeltranoDoc& d, const FluteRows& rows,
                     models::standard::BatchRuleOptions options) {
    doc::ModelParams p(d);
    const std::string name = p.ModelName;
    p.Closing = 0;
    if (IsAny(name, kWidthZero)) p.W = 0;
    if (IsAny(name, kThreeByTwoCells)) {
        p.CellsL = 3;
        p.CellsW = 2;
    }
    const int fi = FluteIndex(p.Flute);
    const FluteRow* row = fi >= 0 ? &rows[static_cast<std::size_t>(fi)] : nullptr;
    if (row) {
        const FluteValues& v = kFluteValues[fi];
        p.SE = v.SE;
        p.SC = v.SC;
        p.SW = v.SW;
        if (v.code == "BC") p.Thickness = static_cast<float>(row->THK);
        p.FlapAllowance = row->PA3;
        p.BEA = 10;
        p.MFA = 20;
        if (p.H2 == 0) p.H2 = v.H2;
        p.OT = static_cast<float>(row->OT);
    }
    p.EffectiveThickness = p.Thickness - p.OT;
    if (row && IsAny(name, kFluteSc)) p.SC = row->SC;
    if (IsAny(name, kNoThumbCut)) p.TC = 0;
    if (IsAny(name, {"FEFCO 0110", "FEFCO 0901"})) p.H = p.Thickness;
    if (name == "FEFCO 0902") p.L = p.Thickness;
    if (name == "FEFCO 0903") p.W = p.Thickness;
    p.LidLengthCorrection = 0;
    p.LidWidthCorrection = 0;
    p.LidHeightCorrection = 0;
    if (row) p.GF = row->GF;
    if (2 * p.GF > p.W) p.GF = std::trunc(p.W / 2);
    if (p.GF < 15) p.GF = 15;

    models::standard::BatchRules(d, options).RunFefcoOrder();

    if (row) {
        p.PA2 = row->PA2;
        p.PA3 = row->PA3;
        p.PA4 = row->PA4;
        p.PA5 = row->PA5;
        p.HA = row->HA;
        p.FA = row->FA;
        p.OT = static_cast<float>(row->OT);
    }
}

void ApplyEcmaSteps(doc::CVeltranoDoc& d, models::standard::BatchRuleOptions options) {
    doc::ModelParams p(d);
    const std::string name = p.ModelName;
    p.Closing = 0;
    p.BEA = 5;
    p.MFA = 10;
    p.SC = p.Thickness;
    p.GF = 13;
    if (BeginsWith(name, "ECMA C10.40")) p.GF = EcmaGlueFlap(p.L, 8);
    if (BeginsWith(name, "ECMA A")) p.GF = EcmaGlueFlap(p.W, 10);

    models::standard::BatchRules(d, options).RunEcmaOrder();

    p.LidLengthCorrection = 0;
    p.LidWidthCorrection = 0;
    p.TC = 10;
    if (IsAny(name, {"ECMA B10.02.00.00 bottom+lid", "ECMA B10.04.00.00 bottom+lid"})) p.TC = 0;
}

void SetBatchLayout(doc::CVeltranoDoc& d, int layoutLayer, const QuerySheet& s) {
    doc::LayoutGrid* grid = d.Grid(layoutLayer);
    doc::SheetSpec* sheet = d.Sheet(layoutLayer);
    if (!grid || !sheet) return;
    grid->pattern = 20;
    grid->gapX = 0;
    grid->gapY = 0;
    sheet->choice = 3;
    sheet->width = s.width;
    sheet->height = s.height;
    sheet->bottomMargin = s.bottomMargin;
    sheet->minTopMargin = s.minTopMargin;
    sheet->minLeftMargin = s.minLeftMargin;
    sheet->minRightMargin = s.minRightMargin;
}

std::string BatchFileName(std::string_view number, int layer) {
    const char* suffix = layer == 1 ? "Lid" : layer == 2 ? "Layout" : layer == 3 ? "LidLayout" : "";
    return QueryFileStem(number) + suffix + ".dxf";
}

// ---------------------------------------------------------------- the report

const BatchReportTexts& BatchReportTextsFor(int language) {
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
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

// Control characters of a refused number shown as '?', so the report stays one line each.
std::string Shown(std::string_view s) {
    std::string out;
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
            return t.nameEmpty;
    }
}

}  // namespace

std::string FormatBatchReport(std::string_view queryFileName,
                              const std::vector<QueryOutcome>& outcomes, int language) {
    const BatchReportTexts& t = BatchReportTextsFor(language);
    std::string r = t.heading + " " + std::string(queryFileName) + "\r\n";
    if (outcomes.empty()) return r + "\r\n" + t.noQueries + "\r\n";
    int files = 0, refused = 0;
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        const QueryOutcome& o = outcomes[i];
        r += "\r\n" + t.query + " " + std::to_string(i + 1) + " (" + t.line + " " +
             std::to_string(o.line) + "): \"" + Shown(o.number) + "\"\r\n";
        if (o.result == QueryOutcome::Result::Refused) {
            ++refused;
            r += "  " + t.refused + " " + NameProblemText(t, o.nameProblem) + "\r\n";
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
    if (dot == std::string_view::npos || dot < nameAt) dot = queryFilePath.size();
    return std::string(queryFilePath.substr(0, dot)) + "_report.txt";
}

void MarkReplacedFiles(std::vector<QueryOutcome>& outcomes) {
    std::set<std::string> seen;
    for (QueryOutcome& o : outcomes) {
        o.replaced.clear();
        for (const std::string& f : o.written)
            if (!seen.insert(f).second) o.replaced.push_back(f);
    }
}

}  // namespace importing
