#include "doc/Merge.h"

#include <sys/stat.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "doc/DocEnvironment.h"
#include "doc/Document.h"
#include "doc/Undo.h"
#include "doc/Walker.h"
#include "platform/io/Archive.h"
#include "platform/io/File.h"
#include "platform/ui/Host.h"

namespace doc {

namespace {

// A drawing file's layer 0 as read: its lines, arcs and texts in the file's order, and whether
// the reading went wrong (a version this program does not merge, or a damaged file, whose
// records before the damage are kept as the merge takes them).
struct ReadDrawing {
    std::vector<std::variant<LineRecord, ArcRecord, TextRecord>> records;
    bool wrong = false;
};

class ReadSink : public WalkSink {
  public:
    explicit ReadSink(ReadDrawing& read) : read_(read) {}
    bool accepted = false;

    bool AcceptVersion(int code) override {
        accepted = code >= 220;  // bridge fields in every record
        return accepted;
    }
    void Line(int layer, const LineRecord& r) override {
        if (layer == layer::Bottom) read_.records.emplace_back(r);
    }
    void Arc(int layer, const ArcRecord& r) override {
        if (layer == layer::Bottom) read_.records.emplace_back(r);
    }
    void Text(int layer, const TextRecord& r) override {
        if (layer == layer::Bottom) read_.records.emplace_back(r);
    }

  private:
    ReadDrawing& read_;
};

// Null where the file does not open.
std::shared_ptr<const ReadDrawing> ReadDrawingFile(platform::io::File& file) {
    auto read = std::make_shared<ReadDrawing>();
    ReadSink sink(*read);
    try {
        platform::io::Archive archive(file, platform::io::Archive::Mode::Load);
        FileFields scratch;
        WalkDocumentFile(archive, scratch, sink);
        read->wrong = !sink.accepted;
    } catch (const std::exception&) {
        // A damaged symbol must not abort the generation that inserts it: what was read
        // before the damage is still merged, with its undo entries, and the user hears of it
        // as of a wrong file.
        read->wrong = true;
    }
    file.Abort();
    return read;
}

// The drawings read, by their path as given: a generator inserts the same flute direction
// symbol into every die it draws, and the advice search draws a hundred dies or more. A file
// is taken from here while the file it resolved to has the size and modification time it had
// when it was read; an edited, replaced or removed file is looked up and read again. Only
// small files are kept (the symbols are a few hundred bytes), and only those last modified a
// while before they were read: the system's clock of modification times moves in steps of a
// few milliseconds, so a file written again within one step could keep its size and time.
constexpr std::uint64_t kLargestKeptFile = 256 * 1024;
constexpr std::size_t kMostKeptFiles = 64;
constexpr std::int64_t kSettledNanoseconds = 2'000'000'000;

struct KeptDrawing {
    std::string nativePath;
    std::uint64_t size = 0;
    std::int64_t modified = 0;  // nanoseconds
    std::shared_ptr<const ReadDrawing> read;
};

std::mutex& KeptMutex() {
    static std::mutex m;
    return m;
}
std::unordered_map<std::string, KeptDrawing>& Kept() {
    static std::unordered_map<std::string, KeptDrawing> kept;
    return kept;
}

bool Stamp(const std::string& nativePath, std::uint64_t& size, std::int64_t& modified) {
    struct stat st {};
    if (::stat(nativePath.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    size = static_cast<std::uint64_t>(st.st_size);
    modified = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    return true;
}

// While a DrawingFilesHeld lives on this thread, what a path gave the first time, a file or
// none, is what it gives: the files are not looked at again.
thread_local int tHeldDepth = 0;
thread_local std::unordered_map<std::string, std::shared_ptr<const ReadDrawing>>* tHeld = nullptr;

std::shared_ptr<const ReadDrawing> LookUp(const std::string& winPath) {
    if (tHeld)
        if (const auto it = tHeld->find(winPath); it != tHeld->end()) return it->second;
    std::shared_ptr<const ReadDrawing> read;
    {
        std::lock_guard lock(KeptMutex());
        if (const auto it = Kept().find(winPath); it != Kept().end()) {
            std::uint64_t size = 0;
            std::int64_t modified = 0;
            if (Stamp(it->second.nativePath, size, modified) && size == it->second.size &&
                modified == it->second.modified)
                read = it->second.read;
            else
                Kept().erase(it);
        }
    }
    if (!read) {
        platform::io::File file;
        if (file.Open(winPath, platform::io::File::OpenRead)) {
            // The stamp is taken before the reading, so that a file written meanwhile is read
            // again next time.
            KeptDrawing kept;
            kept.nativePath = file.GetNativePath();
            const bool stamped = Stamp(kept.nativePath, kept.size, kept.modified);
            read = ReadDrawingFile(file);
            const std::int64_t now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                         std::chrono::system_clock::now().time_since_epoch())
                                         .count();
            if (stamped && kept.size <= kLargestKeptFile &&
                now - kept.modified >= kSettledNanoseconds) {
                kept.read = read;
                std::lock_guard lock(KeptMutex());
                if (Kept().size() >= kMostKeptFiles) Kept().clear();
                Kept()[winPath] = std::move(kept);
            }
        }
    }
    if (tHeld) (*tHeld)[winPath] = read;
    return read;
}

}  // namespace

DrawingFilesHeld::DrawingFilesHeld() {
    if (tHeldDepth++ == 0)
        tHeld = new std::unordered_map<std::string, std::shared_ptr<const ReadDrawing>>();
}

DrawingFilesHeld::~DrawingFilesHeld() {
    if (--tHeldDepth == 0) {
        delete tHeld;
        tHeld = nullptr;
    }
}

void CVeltranoDoc::MergeDrawingFile(const std::string& relativePath, double x, double y,
                                    double scale, CUndoStep& undo) {
    m_strMergePath = m_strDatabaseFolder + relativePath;
    if (m_strMergePath.empty()) return;
    const std::shared_ptr<const ReadDrawing> read = LookUp(m_strMergePath);
    if (!read) return;

    // Layer 0's lines, arcs and texts go into the current layer, scaled and moved.
    const double s = scale;
    for (const auto& record : read->records) {
        if (const auto* r = std::get_if<LineRecord>(&record)) {
            const double x1 = r->x1 * s + x, y1 = r->y1 * s + y;
            const double x2 = r->x2 * s + x, y2 = r->y2 * s + y;
            const double bw = r->bridgeWidth * s;
            if (AddLineWithBridges(r->kind, x1, y1, x2, y2, bw, r->bridgeCount) == 1)
                undo.AddEntry(kUndoLineAdded, GetLineCount() - 1, r->kind,
                              LineValues(x1, y1, x2, y2), 0, bw, r->bridgeCount);
        } else if (const auto* a = std::get_if<ArcRecord>(&record)) {
            const double cx = a->cx * s + x, cy = a->cy * s + y;
            const double radius = a->radius * s, bw = a->bridgeWidth * s;
            if (AddArcWithBridges(a->kind, cx, cy, radius, a->start, a->end, bw, a->bridgeCount) ==
                1)
                undo.AddEntry(kUndoArcAdded, GetArcCount() - 1, a->kind,
                              ArcValues(cx, cy, radius, a->start, a->end), 0, bw, a->bridgeCount);
        } else if (const auto* t = std::get_if<TextRecord>(&record)) {
            const double tx = t->x * s + x, ty = t->y * s + y, h = t->height * s;
            if (AddText(t->kind, tx, ty, t->angle, h, t->fontType, t->alignment, t->text) == 1) {
                const double values[8] = {0.0, 0.0, 0.0, 0.0, tx, ty, h, t->angle};
                undo.AddEntryEx(kUndoTextAdded, GetTextCount() - 1, t->kind, t->fontType, values,
                                t->alignment, t->text, 0);
            }
        }
    }
    if (!read->wrong || !platform::ui::CurrentHostIfAny()) return;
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
