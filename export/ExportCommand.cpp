#include "export/ExportCommand.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "export/Cf2.h"
#include "export/Dxf.h"
#include "export/Illustrator.h"
#include "export/Layers.h"
#include "export/PdfDie.h"
#include "export/Plotter.h"
#include "platform/gfx/PictureFile.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/File.h"
#include "platform/io/FileError.h"
#include "platform/io/Path.h"
#include "platform/io/TextFile.h"
#include "platform/text/Format.h"
#include "platform/text/Strings.h"
#include "platform/ui/Host.h"

namespace exporting {

ExportFormat FormatOfExtension(std::string_view ext) {
    std::string e(ext);
    for (char& c : e) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (e == "dxf") return ExportFormat::Dxf;
    if (e == "ai") return ExportFormat::Illustrator;
    if (e == "cf2") return ExportFormat::Cf2;
    if (e == "hpg") return ExportFormat::Hpgl;
    if (e == "nc") return ExportFormat::Gcode;
    if (e == "svg") return ExportFormat::Svg;
    if (e == "pdf") return ExportFormat::Pdf;
    return ExportFormat::None;
}

std::string DefaultExportName(std::string_view title) {
    const std::size_t dot = title.rfind('.');
    return std::string(dot == std::string_view::npos ? title : title.substr(0, dot));
}

std::string SafeFileNameComponent(std::string_view name) {
    std::string out;
    for (char ch : name) {
        const auto c = static_cast<unsigned char>(ch);
        out.push_back(c < 0x20 || ch == '\\' || ch == '/' || ch == ':' ? '_' : ch);
    }
    if (out.find_first_not_of('.') == std::string::npos && !out.empty()) out = "_";
    return out;
}

std::string BatchExportPath(std::string_view folder, std::string_view name, int layer) {
    const char* suffix = layer == 1 ? "Lid" : layer == 2 ? "Layout" : layer == 3 ? "LidLayout" : "";
    return std::string(folder) + SafeFileNameComponent(std::string(name) + suffix) + ".dxf";
}

const ExportTexts& ExportTextsFor(int language) {
    static const ExportTexts kEnglish{
        "Export to file",
        "AutoCad Interchange File",
        "CFF2 File",
        "HPGL File",
        "CNC Machine Tool Path File",
        "Scalable Vector Graphics File",
        "Save error!",
        "Unknown file type. Export to a file ending in .dxf, .cf2, .hpg, .nc, .svg, .pdf or .ai.",
        "The HPGL unit in the main settings must be greater than 0.",
        "These pictures could not be copied beside the SVG file:",
        "The bridges of %d lines and arcs are wider than the space between them and were left "
        "out: these elements are written whole.",
        "The layer holds no die lines (knives, creases, perforations) to export; no file was "
        "written.",
        "PDF Die File",
        "The single-stroke font is not loaded: the texts and dimension values were left out.",
        0,
        "The layer holds no knives, creases, perforations, cut-creases, scores or graver lines "
        "for the plotter; no file was written.",
        "The layer holds no knives, creases, perforations, cut-creases, scores, graver or "
        "plywood lines for the machine; no file was written."};
    static const ExportTexts kPolish{
        "Exportuj do pliku",
        "Plik AutoCad Interchange",
        "Plik CFF2",
        "Plik HPGL",
        "Plik CNC (Machine Tool Path)",
        "Plik Scalable Vector Graphics",
        "Podczas zapisu pliku wystąpił błąd!",
        "Nieznany typ pliku. Eksportuj do pliku z rozszerzeniem .dxf, .cf2, .hpg, .nc, .svg, "
        ".pdf lub .ai.",
        "Jednostka HPGL w ustawieniach głównych musi być większa od 0.",
        "Tych obrazów nie udało się skopiować obok pliku SVG:",
        "Mostki na %d liniach i łukach są szersze niż odstęp między nimi i zostały pominięte: "
        "te elementy zapisano w całości.",
        "Warstwa nie zawiera linii wykrojnika (noży, bigów, perforacji) do eksportu; nie "
        "zapisano pliku.",
        "Plik wykrojnika PDF",
        "Czcionka jednokreskowa nie jest wczytana: teksty i wartości wymiarów pominięto.",
        1,
        "Warstwa nie zawiera noży, bigów, perforacji, nożobigów, ryc ani grawerki do "
        "wykreślenia ploterem; nie zapisano pliku.",
        "Warstwa nie zawiera noży, bigów, perforacji, nożobigów, ryc, grawerki ani sklejki do "
        "wycięcia maszyną; nie zapisano pliku."};
    return language == 1 ? kPolish : kEnglish;
}

std::string ExportFilter(const ExportTexts& t) {
    return t.dxfType + " (*.DXF)|*.dxf|" + t.cf2Type + " (*.CF2)|*.cf2|" + t.hpglType +
           " (*.HPG)|*.hpg|" + t.cncType + " (*.NC)|*.nc|" + t.svgType + " (*.SVG)|*.svg|" +
           t.pdfType + " (*.PDF)|*.pdf||";
}

WriterOutput RunWriter(ExportFormat format, doc::CVeltranoDoc& d, int layer,
                       const ExportSettings& s, const std::string& programName,
                       const ExportTexts& texts) {
    WriterOutput out;
    // Without a rule of the die there is nothing to make a die of; a die box without one (a
    // card area's) still gives a DXF, a CF2 and a PDF die file, as it always did.
    const bool rules = HasDieLines(d, layer);
    if ((format == ExportFormat::Dxf || format == ExportFormat::Cf2 ||
         format == ExportFormat::Pdf) &&
        DieExtents(d, layer).IsEmpty() && !rules) {
        out.error = texts.noDieLines;
        return out;
    }
    if (format == ExportFormat::Gcode && !HasCncPaths(d, layer)) {
        out.error = rules ? texts.noCncLines : texts.noDieLines;
        return out;
    }
    switch (format) {
        case ExportFormat::Dxf: {
            int leftOut = 0;
            out.text = ExportDxf(d, layer, s, &leftOut);
            if (leftOut > 0) out.notice = platform::text::Format(texts.bridgesLeftOut, leftOut);
            break;
        }
        case ExportFormat::Illustrator:
            out.text = ExportIllustrator(d, layer, s);
            break;
        case ExportFormat::Cf2:
            out.text = ExportCf2(d, layer, s);
            break;
        case ExportFormat::Hpgl:
            // A unit of zero or less would write infinite coordinates.
            if (!(s.hpglUnit > 0.0) || !std::isfinite(1.0 / s.hpglUnit))
                out.error = texts.badHpglUnit;
            else if (!HasHpglPaths(d, layer))
                out.error = rules ? texts.noPlotterLines : texts.noDieLines;
            else
                out.text = ExportHpgl(d, layer, s);
            break;
        case ExportFormat::Gcode:
            out.text = ExportGcode(d, layer, s, programName);
            break;
        case ExportFormat::Svg: {
            SvgOutput svg = ExportSvg(d, layer, s);
            out.text = std::move(svg.text);
            out.pictures = std::move(svg.pictures);
            break;
        }
        case ExportFormat::Pdf: {
            PdfDieOutput pdf = ExportPdfDie(d, layer, s, texts.language);
            if (!pdf.error.empty()) {
                out.error = texts.saveError;
                break;
            }
            out.text = std::move(pdf.bytes);
            if (pdf.bridgesLeftOut > 0)
                out.notice = platform::text::Format(texts.bridgesLeftOut, pdf.bridgesLeftOut);
            if (pdf.textsLeftOut)
                out.notice += (out.notice.empty() ? "" : "\n") + texts.textsLeftOut;
            break;
        }
        case ExportFormat::None:
            out.error = texts.unknownType;
            break;
    }
    return out;
}

namespace {

bool IsBitmapFile(const std::string& winPath) {
    std::error_code ec;
    const std::filesystem::path native = platform::io::ToNativePath(winPath);
    if (!std::filesystem::is_regular_file(native, ec)) return false;
    if (const doc::BitmapLoader* loader = doc::DefaultBitmapLoader())
        return loader->Load(winPath) != nullptr;
    // Without a loader (tools and tests) the picture signature decides.
    platform::io::File f;
    if (!f.Open(winPath, platform::io::File::OpenRead)) return false;
    std::uint8_t head[8] = {};
    std::size_t got = 0;
    try {
        got = f.Read(head, sizeof head);
    } catch (const platform::io::FileException&) {
        return false;
    }
    return platform::gfx::PictureFormatOf({head, got}) != platform::gfx::PictureFormat::None;
}

bool SameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    return std::filesystem::equivalent(platform::io::ToNativePath(a), platform::io::ToNativePath(b),
                                       ec);
}

}  // namespace

std::vector<std::string> CopySvgPictures(const std::vector<SvgPicture>& pictures,
                                         const std::string& svgFolder) {
    std::vector<std::string> failed;
    for (const SvgPicture& p : pictures) {
        const std::string target = svgFolder + p.name;
        if (p.name.empty() || !IsBitmapFile(p.source)) {
            failed.push_back(p.name.empty() ? p.source : p.name);
            continue;
        }
        if (SameFile(p.source, target)) continue;
        if (!platform::io::CopyFile(p.source, target, true)) failed.push_back(p.name);
    }
    return failed;
}

ExportChoice ChooseExportFile(const std::string& programFolder, std::string* exportFolder,
                              std::string title, std::string filter, std::string defaultExt,
                              std::string initialName) {
    namespace ui = platform::ui;
    ui::FileDialogRequest q;
    q.open = false;
    q.defaultExt = std::move(defaultExt);
    q.initialName = std::move(initialName);
    q.filter = std::move(filter);
    q.title = std::move(title);
    q.initialFolder = exportFolder ? *exportFolder : std::string();
    q.hideReadOnly = true;
    q.overwritePrompt = true;
    ExportChoice choice{ui::CurrentHost().ChooseFile(q)};
    if (!choice.answer.ok) return choice;
    const std::string folder = platform::text::FolderOf(choice.answer.path);
    if (exportFolder) *exportFolder = folder;
    try {
        platform::io::WriteOneLineFile(programFolder + "SettingsPathExport.db", folder);
    } catch (const platform::io::FileException&) {
        choice.stored = false;
    }
    return choice;
}

ExportOutcome RunExportCommand(const ExportRequest& r) {
    namespace ui = platform::ui;
    ExportOutcome outcome;
    const ExportTexts& texts = ExportTextsFor(r.language);
    const auto fail = [&](std::string message) {
        outcome.message = std::move(message);
        if (!r.batch)
            ui::MessageBox(nullptr, outcome.message, ui::Caption::App(), ui::Buttons::Ok,
                           ui::Icon::Error);
        return outcome;
    };
    doc::CVeltranoDoc& d = *r.document;
    std::string name = DefaultExportName(d.Title());
    std::string ext;
    if (!r.batch) {
        const ExportChoice choice = ChooseExportFile(r.programFolder, r.exportFolder, texts.title,
                                                     ExportFilter(texts), "dxf", name);
        if (!choice.answer.ok) return outcome;
        outcome.path = choice.answer.path;
        ext = choice.answer.ext;
        if (!choice.stored) return fail(texts.saveError);
    } else {
        outcome.path =
            BatchExportPath(r.exportFolder ? *r.exportFolder : std::string(), name, r.layer);
        ext = "dxf";
    }
    const ExportFormat format = r.batch ? ExportFormat::Dxf : FormatOfExtension(ext);
    WriterOutput out = RunWriter(format, d, r.layer, r.settings, name, texts);
    if (!out.error.empty()) return fail(out.error);
    try {
        platform::io::WriteFileAtomically(outcome.path, out.text);
    } catch (const platform::io::FileException&) {
        return fail(texts.saveError);
    }
    outcome.written = true;
    if (!out.notice.empty()) {
        outcome.message = out.notice;
        if (!r.batch)
            ui::MessageBox(nullptr, outcome.message, ui::Caption::App(), ui::Buttons::Ok,
                           ui::Icon::Information);
    }
    const std::vector<std::string> missing =
        CopySvgPictures(out.pictures, platform::text::FolderOf(outcome.path));
    if (!missing.empty()) {
        std::string list = texts.picturesNotCopied;
        for (const std::string& m : missing) list += "\n" + m;
        fail(list);
        outcome.written = true;
    }
    return outcome;
}

}  // namespace exporting
