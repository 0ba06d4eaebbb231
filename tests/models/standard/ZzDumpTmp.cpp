// Throwaway: dumps every sample drawn through the real commands (not committed).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "doc/ModelData.h"
#include "models/catalogue/FoldingSampleRules.h"
#include "models/corrugated/FluteGenerator.h"
#include "models/folding/FoldingGenerator.h"
#include "models/standard/CorrugatedDlgIds.h"
#include "models/standard/ModelCommands.h"
#include "tests/view/ViewFixture.h"

using namespace models::standard;
using platform::testing::DialogDriver;

namespace {

// Writes layers 0 to 10, skipping those that do not exist, and then the model's sizes. Coordinates
// are printed with %a, the exact hexadecimal form, so two dumps compared as text differ even when
// a value changes only in its last bit.
void Dump(std::FILE* f, const doc::CVeltranoDoc& d) {
    for (int layer = 0; layer <= 10; ++layer) {
        const doc::LayerGroup* g = d.Layer(layer);
        if (!g) continue;
        std::fprintf(f, " layer %d\n", layer);
        for (int i = 0; i < g->m_aLines.GetSize(); ++i) {
            const doc::CLinia& l = *g->m_aLines.GetAt(i);
            std::fprintf(f, "  L %d %a %a %a %a %a %d\n", l.kind, l.x1, l.y1, l.x2, l.y2,
                         l.bridgeWidth, l.bridgeCount);
        }
        for (int i = 0; i < g->m_aDimensions.GetSize(); ++i) {
            const doc::CLinia& l = *g->m_aDimensions.GetAt(i);
            std::fprintf(f, "  D %d %a %a %a %a\n", l.kind, l.x1, l.y1, l.x2, l.y2);
        }
        for (int i = 0; i < g->m_aArcs.GetSize(); ++i) {
            const doc::CLuk& a = *g->m_aArcs.GetAt(i);
            std::fprintf(f, "  A %d %a %a %a %a %a\n", a.kind, a.cx, a.cy, a.radius, a.startAngle,
                         a.endAngle);
        }
        for (int i = 0; i < g->m_aTexts.GetSize(); ++i) {
            const doc::CNapis& t = *g->m_aTexts.GetAt(i);
            std::fprintf(f, "  T %d %a %a %a %s\n", t.kind, t.x, t.y, t.angle, t.text.c_str());
        }
    }
    // ModelParams wants a document it may change, hence the cast; here it is only read from.
    doc::ModelParams p(const_cast<doc::CVeltranoDoc&>(d));
    // The cast hands the variadic call a plain double, which %a requires.
    std::fprintf(f, " model %s L %a W %a H %a t %a\n", p.ModelName.c_str(), p.L, p.W, p.H,
                 static_cast<double>(p.Thickness));
}

// Gives null when DUMP_DIR is not set or the file cannot be opened, and the tests then skip
// themselves. An existing file is overwritten; the caller has to close the one it gets.
std::FILE* Out(const char* name) {
    const char* dir = std::getenv("DUMP_DIR");
    if (!dir) return nullptr;
    return std::fopen((std::string(dir) + "/" + name).c_str(), "w");
}

// Needs a rig whose command has already run, since it lists what the host collected up to then, in
// the order shown.
void Messages(std::FILE* f, viewtest::ViewRig& rig) {
    for (const auto& m : rig.host.Messages()) std::fprintf(f, " msg %s\n", m.text.c_str());
}

}  // namespace

TEST(ZzDump, Folding) {
    std::FILE* f = Out("folding.txt");
    if (!f) GTEST_SKIP();
    // The generator table is shared by the whole process, so a copy is kept and put back at the
    // end for the tests that follow.
    const doc::ModelGeneratorTable saved = doc::InstalledGenerators();
    models::folding::Install();
    for (bool typed : {false, true})
        for (const std::string& sample : models::catalogue::FoldingSampleNames()) {
            // A new rig for each sample and pass, so no lines, messages or sizes carry over from
            // the one before.
            viewtest::ViewRig rig;
            ModelCommands commands{rig.view};
            std::fprintf(f, "== %s typed %d\n", sample.c_str(), typed);
            // Queued before the command is sent: the script runs when OnCommand further down opens
            // the dialog.
            rig.host.OnceDialog(CCustomFoldingDlg::kTemplateId, [&](DialogDriver& d) {
                const auto items = d.Items(1361);
                const auto it = std::find(items.begin(), items.end(), sample);
                d.Select(1361, static_cast<int>(it - items.begin()));
                // The second pass overwrites the sizes that the sample brought along, so both the
                // preset and the typed values end up in the dump.
                if (typed)
                    for (const auto& [id, text] :
                         {std::pair{1362, "200"}, std::pair{1363, "150"}, std::pair{1364, "50"}}) {
                        // A field the sample has locked keeps its own value.
                        if (!d.IsEnabled(id)) continue;
                        d.Focus(id);
                        d.SetText(id, text);
                        // Moving the focus away makes the dialog take the number in before the
                        // fields are printed below.
                        d.Focus(1370);
                    }
                // Printed before OK is clicked, so a sample that gets refused still leaves its
                // field values in the dump.
                for (int id = 1361; id <= 1385; ++id)
                    std::fprintf(f, " field %d %s\n", id, d.Text(id).c_str());
                d.Click(1);
                // A refusal leaves the dialog open, and it must then be closed with button 2 or
                // the modal call would have no end to its script. The dump goes on and shows the
                // document as it stands.
                if (!d.IsEnded()) {
                    std::fprintf(f, " refused\n");
                    d.Click(2);
                }
            });
            rig.view.OnCommand(modelcmd::FoldingSamplesEn);
            Messages(f, rig);
            Dump(f, rig.document);
        }
    doc::InstalledGenerators() = saved;
    std::fclose(f);
}

TEST(ZzDump, Corrugated) {
    std::FILE* f = Out("corrugated.txt");
    if (!f) GTEST_SKIP();
    const doc::ModelGeneratorTable saved = doc::InstalledGenerators();
    models::corrugated::Install();
    for (bool typed : {false, true})
        for (const std::string& sample : CCustomCorrugatedDlg::SampleNames()) {
            viewtest::ViewRig rig;
            ModelCommands commands{rig.view};
            // Set before the command runs, so every sample is drawn with the same flute.
            rig.document.m_strFlute = "B";
            std::fprintf(f, "== %s typed %d\n", sample.c_str(), typed);
            rig.host.OnceDialog(CCustomCorrugatedDlg::kTemplateId, [&](DialogDriver& d) {
                const auto items = d.Items(corrugateddlg::kModel);
                const auto it = std::find(items.begin(), items.end(), sample);
                d.Select(corrugateddlg::kModel, static_cast<int>(it - items.begin()));
                // Only length and height are typed here, and only where the sample leaves them
                // enabled. No field values are printed in this test, so nothing has to be settled
                // before OK.
                if (typed)
                    for (const auto& [id, text] : {std::pair{corrugateddlg::kLength, "320"},
                                                   std::pair{corrugateddlg::kHeight, "160"}}) {
                        if (!d.IsEnabled(id)) continue;
                        d.Focus(id);
                        d.SetText(id, text);
                    }
                d.Click(corrugateddlg::kOk);
                if (!d.IsEnded()) {
                    std::fprintf(f, " refused\n");
                    d.Click(corrugateddlg::kCancel);
                }
            });
            rig.view.OnCommand(modelcmd::CorrugatedSamplesEn);
            Messages(f, rig);
            Dump(f, rig.document);
        }
    // Put back only after the last sample, since each pass through the loop draws with the
    // installed corrugated generators.
    doc::InstalledGenerators() = saved;
    std::fclose(f);
}
