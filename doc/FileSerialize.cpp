/*
 * Connects the document to the platform's saving and opening. Serialize chooses the direction from
 * the archive, and OnOpenDocument turns an unknown file version into a message and a failed open.
 */
#include "doc/FileSerialize.h"

#include "doc/DocEnvironment.h"
#include "doc/Document.h"
#include "doc/Versions.h"
#include "platform/io/Archive.h"
#include "platform/ui/DocManager.h"
#include "platform/ui/Host.h"
#include "platform/ui/MainFrame.h"

namespace doc {

void CVeltranoDoc::Serialize(platform::io::Archive& archive) {
    if (archive.IsStoring())
        SaveDocument(*this, archive);
    else
        LoadDocument(*this, archive);
}

bool CVeltranoDoc::OnOpenDocument(const std::string& path) {
    // Only an unknown version is handled here; other exceptions, such as archive errors, pass on
    // to the caller.
    try {
        return Document::OnOpenDocument(path);
    } catch (const UnknownFileVersion&) {
        // Opening it as an empty document would let the next save write over the file.
        const bool polish = m_env->UserLanguageIsPolish();
        const std::string text =
            polish ? "Plik nie jest dokumentem programu Veltrano albo zosta\xC5\x82 zapisany "
                     "w nowszej wersji programu."
                   : "The file is not a Veltrano document, or it was saved by a newer "
                     "version of the program.";
        // Without a host no message is shown, but the open still fails. A document without a
        // manager shows the message with no owner window.
        if (platform::ui::CurrentHostIfAny()) {
            const platform::ui::Window* owner = Manager() ? Manager()->Frame() : nullptr;
            platform::ui::MessageBox(owner, text, platform::ui::Caption::App(),
                                     platform::ui::Buttons::Ok, platform::ui::Icon::Error);
        }
        return false;
    }
}

}  // namespace doc
