#include "models/standard/CatalogueDialogs.h"

namespace models::standard {

bool CatalogueDialog::OnInitDialog() {
    Dialog::OnInitDialog();
    if (!CaptionText.empty()) SetCaption(CaptionText);
    return true;
}

CCustomSampleDlg::CCustomSampleDlg(const platform::res::DialogTemplate& t) : CatalogueDialog(t) {}

}  // namespace models::standard
