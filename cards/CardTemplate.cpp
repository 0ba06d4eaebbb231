/*
 * Reads a card template from a document file into the document's current layer. LoadTemplateFile
 * opens the file and hands it to ReadTemplateFile, where the document walker passes records to
 * TemplateSink and the sink adds those of layer 0. PrepareWorkLayer has to be called first, as
 * loading neither chooses the layer nor resets its extents.
 */
#include "cards/CardTemplate.h"

#include "doc/Document.h"
#include "doc/FileFields.h"
#include "doc/Walker.h"
#include "platform/io/Archive.h"
#include "platform/io/File.h"
#include "platform/io/FileError.h"

namespace cards {

namespace {

// Asked twice: by the walker through AcceptVersion, and by ReadTemplateFile about the code the
// walk returns. Codes in the gaps, such as 223 or 247, are refused.
bool Accepted(int code) {
    return code == 220 || code == 221 || code == 222 || code == 230 ||
           (code >= 240 && code <= 246) || code == 250;
}

// Layer 0 of the template to the document's current layer, through its adders.
class TemplateSink : public doc::WalkSink {
  public:
    explicit TemplateSink(doc::CVeltranoDoc& d) : d_(d) {}

    bool AcceptVersion(int code) override { return Accepted(code); }
    void Line(int layer, const doc::LineRecord& r) override {
        if (layer == 0)
            d_.AddLineWithBridges(r.kind, r.x1, r.y1, r.x2, r.y2, r.bridgeWidth, r.bridgeCount);
    }
    void Arc(int layer, const doc::ArcRecord& r) override {
        if (layer == 0)
            d_.AddArcWithBridges(r.kind, r.cx, r.cy, r.radius, r.start, r.end, r.bridgeWidth,
                                 r.bridgeCount);
    }
    void Text(int layer, const doc::TextRecord& r) override {
        if (layer == 0)
            d_.AddText(r.kind, r.x, r.y, r.angle, r.height, r.fontType, r.alignment, r.text);
    }
    void CardArea(int layer, const doc::CardAreaRecord& r) override {
        if (layer == 0) d_.AddCardArea(r.kind, r.x1, r.y1, r.x2, r.y2);
    }

  private:
    doc::CVeltranoDoc& d_;
};

}  // namespace

bool ReadTemplateFile(platform::io::Archive& archive, doc::CVeltranoDoc& d) {
    doc::FileFields fields;
    TemplateSink sink(d);
    return Accepted(doc::WalkDocumentFile(archive, fields, sink));
}

void PrepareWorkLayer(doc::CVeltranoDoc& d) {
    d.m_nCurrentLayer = kWorkLayer;
    // The limits start inside out, so the first coordinates replace both ends: a single line from
    // (0, 0) to (287, 200) leaves 0 to 287 and 0 to 200.
    d.m_workBox.minX = d.m_workBox.minY = kTemplateBoxStart;
    d.m_workBox.maxX = d.m_workBox.maxY = -kTemplateBoxStart;
}

TemplateLoad LoadTemplateFile(const std::string& winPath, doc::CVeltranoDoc& d) {
    platform::io::File file;
    if (!file.Open(winPath, platform::io::File::OpenRead)) return TemplateLoad::NotOpened;
    // The archive is declared inside the try block, so it is gone before the file it reads from.
    try {
        platform::io::Archive archive(file, platform::io::Archive::Mode::Load, 65536);
        return ReadTemplateFile(archive, d) ? TemplateLoad::Read : TemplateLoad::NotAccepted;
    } catch (const platform::io::ArchiveException&) {
        return TemplateLoad::ReadError;
    } catch (const platform::io::FileException&) {
        return TemplateLoad::ReadError;
    }
}

}  // namespace cards
