// The copy of a stored model back into the parameter dialog of its family, after a document
// load and in the batch run, so that the model opens in its dialog with its own values.
#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/standard/Dispatcher.h"
#include "models/standard/ModelCommands.h"
#include "models/standard/NameTests.h"
#include "view/VeltranoView.h"

namespace models::standard {

void ModelCommands::RefreshFlutePA(doc::CVeltranoDoc& d, const std::string& flute) {
    doc::ModelParams p(d);
    if (const view::FluteSettings* f = FluteRow(flute)) {
        p.PA2 = f->PA2;
        p.PA3 = f->PA3;
        p.PA4 = f->PA4;
        p.PA5 = f->PA5;
    }
    p.FlapAllowance = p.PA3;
}

void ModelCommands::CopyModelToDialog(view::CVeltranoView& v) {
    doc::CVeltranoDoc* d = v.GetDoc();
    if (!d) return;
    // Each family is tested by itself: a name of several families fills several dialogs.
    const std::string name = d->m_strModelName;
    if (NameBeginsWith(name, "FEFCO")) {
        DocumentToFefco(*d);
        m_fefcoDlg.ParametersFromDocument = true;
        RefreshFlutePA(*d, m_fefcoDlg.FluteCode);
    }
    if (NameBeginsWith(name, "QUORL_FEFCO")) {
        DocumentToBoxmaker(*d);
        m_boxmakerDlg.ParametersFromDocument = true;
        RefreshFlutePA(*d, m_boxmakerDlg.FluteCode);
    }
    if (NameBeginsWith(name, "ECMA")) {
        DocumentToEcma(*d);
        m_ecmaDlg.ParametersFromDocument = true;
    }
    // Forms are recognised in both interface languages; the dialog gets this language's name.
    if (NameContains(name, FormMarker(0)) || NameContains(name, FormMarker(1))) DocumentToForms(*d);
    if (NameBeginsWith(name, "FLUTE ")) {
        m_corrugatedDlg.SampleName = MidFrom(name, 6);
        m_corrugatedDlg.FluteText = d->m_strFlute;
        DocumentToSample(*d, m_corrugatedDlg);
        m_corrugatedDlg.ParametersFromDocument = true;
    }
    if (NameBeginsWith(name, "FOLDING ")) {
        m_foldingDlg.SampleName = MidFrom(name, 8);
        DocumentToSample(*d, m_foldingDlg);
        m_foldingDlg.ParametersFromDocument = true;
    }
}

}  // namespace models::standard
