#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "OutlineSweep.h"
#include "models/standard/EcmaDlg.h"

namespace veltrano::sweep {
namespace {

using platform::testing::DialogDriver;

void Type(DialogDriver& d, int id, const std::string& text, int away) {
    if (!d.IsEnabled(id)) return;
    d.Focus(id);
    d.SetText(id, text);
    d.Focus(away);
}

// What the dialog shows in its sizes, its board and the fields past them.
std::string Shown(DialogDriver& d, const Catalogue& c, const std::vector<int>& more) {
    std::string s;
    for (int id : {c.L, c.W, c.H, c.thickness}) s += d.Text(id) + " | ";
    for (int id : c.others)
        if (id != 0) s += d.Text(id) + " | ";
    for (int id : more) s += d.Text(id) + " | ";
    return s;
}

// A dialog cancelled on a drawing that holds none of its models shows, opened again, what its
// first opening showed: the values it derives from the board (the ECMA lid height 20), not the
// drawing's empty ones. Its board typed at the first opening as it stood left the board it had
// at the field's focus unchanged, and the next opening derived nothing from it.
TEST(ModelDialogCancel, AReopenedDialogShowsWhatItsFirstOpeningShowed) {
    using E = models::standard::CEcmaDlg;
    struct Case {
        const Catalogue& catalogue;
        std::string style;
        std::vector<int> more;
    };
    const Case cases[] = {
        {EcmaCatalogue(), "A01.70.00.00", {E::kH2, E::kTFH, E::kDLCB}},
        {FefcoCatalogue(), "0300", {}},
        {CorrugatedCatalogue(), "", {}},
        {FoldingCatalogue(), "", {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.catalogue.name);
        Rig rig(k.catalogue);
        const Catalogue& c = rig.catalogue;
        const std::vector<std::string> styles = rig.Styles();
        const auto it = std::find(styles.begin(), styles.end(), k.style);
        const int style = it == styles.end() ? 0 : static_cast<int>(it - styles.begin());
        std::string first, again;
        for (std::string* shown : {&first, &again}) {
            rig.host.OnceDialog(c.templateId, [&](DialogDriver& d) {
                d.Select(c.model, style);
                *shown = Shown(d, c, k.more);
                if (shown == &first) {
                    Type(d, c.thickness, d.Text(c.thickness), c.L);
                    Type(d, c.L, "120", c.thickness);
                }
                d.Click(2);
            });
            EXPECT_TRUE(rig.driver->Command(c.command));
        }
        EXPECT_EQ(again, first);
    }
}

}  // namespace
}  // namespace veltrano::sweep
