#include "doc/Records.h"

#include "doc/Angles.h"

namespace doc {

namespace {
const BitmapLoader* g_defaultLoader = nullptr;
}

void SetDefaultBitmapLoader(const BitmapLoader* loader) {
    g_defaultLoader = loader;
}
const BitmapLoader* DefaultBitmapLoader() {
    return g_defaultLoader;
}

CLuk::CLuk() {
    UpdateArcBounds(*this);
}

CLuk::CLuk(int k, double acx, double acy, double r, double start, double end, double bw, int bc)
    : kind(k),
      bridgeCount(bc),
      cx(acx),
      cy(acy),
      radius(r),
      startAngle(start),
      endAngle(end),
      bridgeWidth(bw) {
    UpdateArcBounds(*this);
}

CPicture::CPicture(double ax, double ay, double w, double h, double rot, std::string p,
                   const BitmapLoader* loader)
    : x(ax), y(ay), width(w), height(h), rotation(rot), path(std::move(p)) {
    ReloadBitmap(loader);
    UpdatePictureBox(*this);
}

void CPicture::ReloadBitmap(const BitmapLoader* loader) {
    if (!loader) loader = g_defaultLoader;
    bitmap = nullptr;
    if (!loader) return;
    try {
        bitmap = loader->Load(path);
    } catch (...) {
        bitmap = nullptr;  // an unreadable file leaves the picture without a bitmap
    }
}

}  // namespace doc
