/*
 * Sets the catalogue dialogs' caption as they open and looks up dialog texts by class name.
 */
#include "models/standard/CatalogueDialogs.h"

#include <array>

#include "view/DialogTexts.h"
#include "view/ViewTexts.h"

namespace models::standard {

bool CatalogueDialog::OnInitDialog() {
    Dialog::OnInitDialog();
    if (!CaptionText.empty()) SetCaption(CaptionText);
    return true;
}

const view::DialogStrings* CatalogueOwnTexts(std::string_view className, int language) {
    // Both languages are loaded on the first call only; later calls just search the stored sets.
    static const std::array<view::DialogTextSet, 2> sets = [] {
        std::array<view::DialogTextSet, 2> s;
        for (int l = 0; l < 2; ++l) {
            view::ViewTextTable table;
            view::LoadViewTexts(table, l);
            s[static_cast<std::size_t>(l)].Fill(l, table);
        }
        return s;
    }();
    // Any non-zero language, even 7 or -1, picks set 1, so the index stays in range.
    return sets[language == 0 ? 0 : 1].Find(className);
}

CCustomSampleDlg::CCustomSampleDlg(const platform::res::DialogTemplate& t) : CatalogueDialog(t) {}

}  // namespace models::standard
