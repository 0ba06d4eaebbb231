#include "doc/DocEnvironment.h"
#include "doc/Document.h"
#include "doc/Undo.h"
#include "doc/Walker.h"
#include "platform/io/Archive.h"
#include "platform/io/File.h"
#include "platform/ui/Host.h"

namespace doc {

namespace {

// Takes layer 0's lines, arcs and texts into the current layer, scaled and moved; reads
// everything else over.
class MergeSink : public WalkSink {
  public:
    MergeSink(CVeltranoDoc& doc, double x, double y, double scale, CUndoStep& undo)
        : doc_(doc), x_(x), y_(y), s_(scale), undo_(undo) {}

    bool accepted = false;

    bool AcceptVersion(int code) override {
        accepted = code >= 220;  // bridge fields in every record
        return accepted;
    }
    void Line(int layer, const LineRecord& r) override {
        if (layer != layer::Bottom) return;
        const double x1 = r.x1 * s_ + x_, y1 = r.y1 * s_ + y_;
        const double x2 = r.x2 * s_ + x_, y2 = r.y2 * s_ + y_;
        const double bw = r.bridgeWidth * s_;
        if (doc_.AddLineWithBridges(r.kind, x1, y1, x2, y2, bw, r.bridgeCount) == 1)
            undo_.AddEntry(kUndoLineAdded, doc_.GetLineCount() - 1, r.kind,
                           LineValues(x1, y1, x2, y2), 0, bw, r.bridgeCount);
    }
    void Arc(int layer, const ArcRecord& r) override {
        if (layer != layer::Bottom) return;
        const double cx = r.cx * s_ + x_, cy = r.cy * s_ + y_;
        const double radius = r.radius * s_, bw = r.bridgeWidth * s_;
        if (doc_.AddArcWithBridges(r.kind, cx, cy, radius, r.start, r.end, bw, r.bridgeCount) == 1)
            undo_.AddEntry(kUndoArcAdded, doc_.GetArcCount() - 1, r.kind,
                           ArcValues(cx, cy, radius, r.start, r.end), 0, bw, r.bridgeCount);
    }
    void Text(int layer, const TextRecord& r) override {
        if (layer != layer::Bottom) return;
        const double x = r.x * s_ + x_, y = r.y * s_ + y_, h = r.height * s_;
        if (doc_.AddText(r.kind, x, y, r.angle, h, r.fontType, r.alignment, r.text) == 1) {
            const double values[8] = {0.0, 0.0, 0.0, 0.0, x, y, h, r.angle};
            undo_.AddEntryEx(kUndoTextAdded, doc_.GetTextCount() - 1, r.kind, r.fontType, values,
                             r.alignment, r.text, 0);
        }
    }

  private:
    CVeltranoDoc& doc_;
    double x_, y_, s_;
    CUndoStep& undo_;
};

}  // namespace

void CVeltranoDoc::MergeDrawingFile(const std::string& relativePath, double x, double y,
                                    double scale, CUndoStep& undo) {
    m_strMergePath = m_strDatabaseFolder + relativePath;
    if (m_strMergePath.empty()) return;
    platform::io::File file;
    if (!file.Open(m_strMergePath, platform::io::File::OpenRead)) return;

    MergeSink sink(*this, x, y, scale, undo);
    bool warn = false;
    try {
        platform::io::Archive archive(file, platform::io::Archive::Mode::Load);
        FileFields scratch;
        WalkDocumentFile(archive, scratch, sink);
        warn = !sink.accepted;
    } catch (const std::exception&) {
        // A damaged symbol must not abort the generation that inserts it: what was added
        // stays, with its undo entries, and the user hears of it as of a wrong file.
        warn = true;
    }
    file.Abort();
    if (!warn || !platform::ui::CurrentHostIfAny()) return;
    const std::string caption =
        m_strMergeCaption.empty() ? std::string("Incorrect file or no file") : m_strMergeCaption;
    const std::string text = m_strMergeMessage.empty()
                                 ? std::string("There was a trouble inserting symbol")
                                 : m_strMergeMessage;
    platform::ui::MessageBox(nullptr, text, platform::ui::Caption::Of(caption),
                             platform::ui::Buttons::Ok, platform::ui::Icon::Warning);
}

void CVeltranoDoc::InsertDrawingFile(const std::string& relativePath, double x, double y,
                                     double scale) {
    CUndoStep step;  // the merge cannot be undone on its own
    MergeDrawingFile(relativePath, x, y, scale, step);
}

void CVeltranoDoc::InsertSymbol(const std::string& relativePath, double x, double y) {
    InsertDrawingFile(relativePath, x, y, 1.0);
}

void CVeltranoDoc::InsertDirectionSymbol(const std::string& relativePath, double x, double y,
                                         const std::string& size) {
    double scale = 1.0;
    if (size == "auto") {
        double m = 40.0;
        if (m_dLength < m) m = m_dLength;
        if (m_dWidth < m) m = m_dWidth;
        if (m_dHeight < m) m = m_dHeight;
        scale = m * 0.625 / 25;
    }
    InsertDrawingFile(relativePath, x, y, scale);
}

}  // namespace doc
