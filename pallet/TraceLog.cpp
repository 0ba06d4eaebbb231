#include "pallet/TraceLog.h"

#include "platform/io/AtomicFile.h"
#include "platform/io/FileError.h"
#include "platform/text/CodePage.h"

namespace corvesta {

void TraceLog::Start() {
    text_ = "PaletDlg01.\r\n";
    Write();
}

void TraceLog::Append(const std::string& step) {
    text_ += step;
    Write();
}

void TraceLog::Write() const {
    try {
        platform::io::WriteFileAtomically(path_, platform::text::Utf8ToUtf16LeBytes(text_));
    } catch (const platform::io::FileException&) {
        // The trace is a help for support, never a reason to stop.
    }
}

}  // namespace corvesta
