#include "pallet/CardTemplate.h"

#include "doc/FileFields.h"
#include "doc/Walker.h"
#include "pallet/PalletSettings.h"

namespace corvesta {

namespace {

bool Accepted(int code) {
    return code >= 220 && code <= 250;
}

class CardSink : public doc::WalkSink {
  public:
    explicit CardSink(PalletSettings& s) : s_(s) {}

    bool AcceptVersion(int code) override { return Accepted(code); }
    void Expect(List, int layer, int) override {
        if (layer == 0 || layer == 1) s_.CardPage = layer;
    }
    void Line(int layer, const doc::LineRecord& r) override {
        if (!Page(layer)) return;
        s_.AddCardLine(r.kind, r.x1, r.y1, r.x2, r.y2);
    }
    void Arc(int layer, const doc::ArcRecord& r) override {
        if (!Page(layer)) return;
        s_.AddCardArc(r.kind, r.cx, r.cy, r.radius, r.start, r.end);
    }
    void Text(int layer, const doc::TextRecord& r) override {
        if (!Page(layer)) return;
        s_.AddCardText(r.kind, r.x, r.y, r.angle, r.height, r.fontType, r.alignment, r.text);
    }
    void CardArea(int layer, const doc::CardAreaRecord& r) override {
        if (!Page(layer)) return;
        s_.AddCardArea(r.kind, r.x1, r.y1, r.x2, r.y2);
    }

  private:
    // Layers 0 and 1 are the card's pages; the others never reach the card.
    bool Page(int layer) {
        if (layer != 0 && layer != 1) return false;
        s_.CardPage = layer;
        return true;
    }
    PalletSettings& s_;
};

}  // namespace

int ReadCardTemplate(platform::io::Archive& ar, PalletSettings& settings) {
    doc::FileFields fields;
    CardSink sink(settings);
    const int code = doc::WalkDocumentFile(ar, fields, sink);
    if (!Accepted(code)) return 0;
    // The card-area groups set the page before their counts, records or none.
    if (code >= 246)
        settings.CardPage = 1;
    else if (code >= 240)
        settings.CardPage = 0;
    return code;
}

}  // namespace corvesta
