// make_card_templates: writes the project card templates of the default database with the
// document writer from their text sources.
//   make_card_templates <ProjCards folder> <source.txt>...
// Each source <name>.txt becomes <folder>/<name>.veltra, and the costing summary templates of
// every set of sheets and language, laid out from the summary table, go to
// <folder>/AdvCalc/CalcSummary_01_<set>_<EN|PL>.veltra, and the neutral logo to
// <folder>/../logo.bmp. The build runs it for the program
// folder's Database/ProjCards/.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "cards/DefaultLogo.h"
#include "cards/SummaryTemplates.h"
#include "cards/TemplateText.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: make_card_templates <ProjCards folder> <source.txt>...\n");
        return 2;
    }
    namespace fs = std::filesystem;
    try {
        const fs::path folder(argv[1]);
        fs::create_directories(folder);
        const std::string scratch = (folder / ".make_card_templates.tmp").string();
        for (int i = 2; i < argc; ++i) {
            const fs::path source(argv[i]);
            std::ifstream in(source, std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
            std::string error;
            const std::string bytes = cards::TemplateFileBytes(text, scratch, &error);
            if (bytes.empty()) {
                std::fprintf(stderr, "make_card_templates: %s: %s\n", argv[i], error.c_str());
                return 1;
            }
            std::ofstream out(folder / (source.stem().string() + ".veltra"),
                              std::ios::binary | std::ios::trunc);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            if (!out) {
                std::fprintf(stderr, "make_card_templates: cannot write %s\n", argv[i]);
                return 1;
            }
        }
        fs::create_directories(folder / "AdvCalc");
        for (const std::string& set : cards::SummarySets())
            for (int language : {0, 1}) {
                std::string error;
                const std::string bytes = cards::TemplateFileBytes(
                    cards::SummaryTemplateText(set, language), scratch, &error);
                const fs::path out =
                    folder / "AdvCalc" /
                    ("CalcSummary_01_" + set + (language ? "_PL" : "_EN") + ".veltra");
                std::ofstream f(out, std::ios::binary | std::ios::trunc);
                f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
                if (bytes.empty() || !f) {
                    std::fprintf(stderr, "make_card_templates: %s: %s\n", out.string().c_str(),
                                 error.c_str());
                    return 1;
                }
            }
        fs::remove(scratch);
        // The neutral logo beside ProjCards, in the database folder.
        const std::string logo = cards::NeutralLogoBmp();
        std::ofstream l(folder.parent_path() / "logo.bmp", std::ios::binary | std::ios::trunc);
        l.write(logo.data(), static_cast<std::streamsize>(logo.size()));
        if (!l) {
            std::fprintf(stderr, "make_card_templates: cannot write logo.bmp\n");
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_card_templates: %s\n", e.what());
        return 1;
    }
    return 0;
}
