#include "export/PdfDie.h"

#include <podofo/podofo.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "doc/Colours.h"
#include "doc/Intersect.h"
#include "doc/Placeholders.h"
#include "doc/Points.h"
#include "doc/Rotate.h"
#include "export/Layers.h"
#include "export/TextOut.h"
#include "platform/text/CodePage.h"

namespace exporting {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kPointsPerMm = 72.0 / 25.4;
// The Bezier error allowed before the coordinates are rounded to 0.0001 mm.
constexpr double kCurveTolerance = 0.0008;
// Subpaths stroked at once: readers keep a path whole in memory.
constexpr std::size_t kSubpathsPerStroke = 2000;
// The dimension arrows, in millimetres, and the value's distance above its line.
constexpr double kArrowLength = 3.0, kArrowHalfWidth = 0.75, kValueLift = 1.0;

// One group's geometry in drawing millimetres: subpaths of moves, lines and curves to stroke,
// closed outlines to fill, and the box of what they cover.
struct GroupPaths {
    enum Op : unsigned char { Move, Line, Curve };
    std::vector<Op> ops;
    std::vector<double> pts;
    std::vector<std::array<double, 6>> triangles;
    doc::LayerExtents box;
    std::size_t subpaths = 0;

    bool Empty() const { return ops.empty() && triangles.empty(); }
    void MoveTo(double x, double y) {
        ops.push_back(Move);
        pts.insert(pts.end(), {x, y});
        ++subpaths;
    }
    void LineTo(double x, double y) {
        ops.push_back(Line);
        pts.insert(pts.end(), {x, y});
    }
    void CurveTo(double x1, double y1, double x2, double y2, double x3, double y3) {
        ops.push_back(Curve);
        pts.insert(pts.end(), {x1, y1, x2, y2, x3, y3});
    }
};

// The largest distance from the unit circle of the usual cubic for an arc of theta radians,
// found by sampling (it peaks near a fifth and four fifths of the curve).
double UnitCurveError(double theta) {
    const double k = 4.0 / 3.0 * std::tan(theta / 4);
    const double c = std::cos(theta), s = std::sin(theta);
    const double p[4][2] = {{1, 0}, {1, k}, {c + k * s, s - k * c}, {c, s}};
    double worst = 0;
    for (int i = 1; i < 32; ++i) {
        const double t = i / 32.0, u = 1 - t;
        const double b0 = u * u * u, b1 = 3 * u * u * t, b2 = 3 * u * t * t, b3 = t * t * t;
        const double x = b0 * p[0][0] + b1 * p[1][0] + b2 * p[2][0] + b3 * p[3][0];
        const double y = b0 * p[0][1] + b1 * p[1][1] + b2 * p[2][1] + b3 * p[3][1];
        worst = std::max(worst, std::abs(std::hypot(x, y) - 1));
    }
    return worst;
}

// The pieces an arc of radius r and sweep (radians) needs to stay within the tolerance. The
// error grows with the sixth power of the piece's angle.
int CurvePieces(double r, double sweep) {
    int n = std::max(1, static_cast<int>(std::ceil(sweep / (kPi / 2) - 1e-9)));
    if (!(r > 0)) return n;
    for (int tries = 0; tries < 4; ++tries) {
        const double e = r * UnitCurveError(sweep / n);
        if (e <= kCurveTolerance) return n;
        const double grow = std::pow(e / kCurveTolerance, 1.0 / 6.0);
        n = static_cast<int>(std::min(1e6, std::ceil(n * grow * 1.02 + 1e-9)));
    }
    return n;
}

double Radians(double deg) {
    return deg * kPi / 180;
}

// Widens a box by the arc's own extents: its ends and the quadrant points it passes.
void WidenByArc(doc::LayerExtents& box, double cx, double cy, double r, double a0, double sweep) {
    box.Widen(cx + r * std::cos(a0), cy + r * std::sin(a0));
    box.Widen(cx + r * std::cos(a0 + sweep), cy + r * std::sin(a0 + sweep));
    for (double q = std::ceil(a0 / (kPi / 2)); q * (kPi / 2) <= a0 + sweep; q += 1) {
        const long m = (std::lround(q) % 4 + 4) % 4;
        box.Widen(cx + (m == 0 ? r : m == 2 ? -r : 0), cy + (m == 1 ? r : m == 3 ? -r : 0));
    }
}

// An arc from a0 over sweep (radians, counter-clockwise) as one subpath of cubic pieces.
void AddArc(GroupPaths& g, double cx, double cy, double r, double a0, double sweep) {
    const int n = CurvePieces(r, sweep);
    const double step = sweep / n;
    const double k = 4.0 / 3.0 * std::tan(step / 4);
    g.MoveTo(cx + r * std::cos(a0), cy + r * std::sin(a0));
    for (int i = 0; i < n; ++i) {
        const double t0 = a0 + i * step, t1 = i + 1 == n ? a0 + sweep : t0 + step;
        const double c0 = std::cos(t0), s0 = std::sin(t0), c1 = std::cos(t1), s1 = std::sin(t1);
        g.CurveTo(cx + r * (c0 - k * s0), cy + r * (s0 + k * c0), cx + r * (c1 + k * s1),
                  cy + r * (s1 - k * c1), cx + r * c1, cy + r * s1);
    }
    WidenByArc(g.box, cx, cy, r, a0, sweep);
}

void AddLine(GroupPaths& g, double x1, double y1, double x2, double y2) {
    g.MoveTo(x1, y1);
    g.LineTo(x2, y2);
    g.box.Widen(x1, y1);
    g.box.Widen(x2, y2);
}

class PdfDieWriter {
  public:
    PdfDieWriter(doc::CVeltranoDoc& d, int layer, const ExportSettings& s, int language)
        : d_(d), layer_(layer), s_(s), language_(language), names_(PdfGroupNames(language)) {}

    PdfDieOutput Run() {
        Collect();
        PdfDieOutput out;
        out.bridgesLeftOut = bridgesLeftOut_;
        out.textsLeftOut = textsLeftOut_;
        try {
            out.bytes = Write();
        } catch (const PoDoFo::PdfError& e) {
            out.error = e.what();
        }
        return out;
    }

  private:
    GroupPaths& G(PdfGroup g) { return groups_[static_cast<std::size_t>(g)]; }

    void Collect() {
        const doc::LayerGroup& g = LayerLists(d_, layer_);
        for (const auto& l : g.m_aLines) Line(*l);
        for (const auto& a : g.m_aArcs) Arc(*a);
        for (const auto& t : g.m_aTexts) Text(*t);
        for (const auto& dim : g.m_aDimensions) Dimension(*dim);
        if (layer_ == doc::layer::FreeLayout) PlacedCopies(g);
    }

    void Line(const doc::CLinia& l) {
        const int group = PdfGroupOfKind(l.kind);
        if (group < 0) return;
        GroupPaths& to = groups_[static_cast<std::size_t>(group)];
        const int n = l.bridgeCount;
        const double w = l.bridgeWidth;
        const double length = n > 0 && w > 0 ? doc::LineLength(l) : 0.0;
        if (length == 0.0) {
            AddLine(to, l.x1, l.y1, l.x2, l.y2);
            return;
        }
        if (!(w < length / n)) {
            ++bridgesLeftOut_;
            AddLine(to, l.x1, l.y1, l.x2, l.y2);
            return;
        }
        // The line's pieces between its bridges; each bridge's gap on the bridges' plate.
        const double dx = (l.x2 - l.x1) / length, dy = (l.y2 - l.y1) / length;
        const double step = length / n;
        double from = 0;
        for (int j = 0; j < n; ++j) {
            const double mid = step / 2 + j * step;
            AddLine(to, l.x1 + dx * from, l.y1 + dy * from, l.x1 + dx * (mid - w / 2),
                    l.y1 + dy * (mid - w / 2));
            AddLine(G(PdfGroup::Bridges), l.x1 + dx * (mid - w / 2), l.y1 + dy * (mid - w / 2),
                    l.x1 + dx * (mid + w / 2), l.y1 + dy * (mid + w / 2));
            from = mid + w / 2;
        }
        AddLine(to, l.x1 + dx * from, l.y1 + dy * from, l.x2, l.y2);
    }

    void Arc(const doc::CLuk& a) {
        const int group = PdfGroupOfKind(a.kind);
        if (group < 0 || !(a.radius > 0)) return;
        GroupPaths& to = groups_[static_cast<std::size_t>(group)];
        double start = a.startAngle, end = a.endAngle;
        const bool whole = start == end || end - 360 >= start;
        if (start >= end) end += 360;
        const double sweep = whole ? 2 * kPi : Radians(end - start);
        const double a0 = Radians(start);
        const int n = a.bridgeCount;
        const double w = a.bridgeWidth;
        if (n > 0 && w > 0) {
            const double gap = w / a.radius;
            const double step = sweep / n;
            if (gap < step) {
                double from = 0;
                for (int j = 0; j < n; ++j) {
                    const double mid = step / 2 + j * step;
                    AddArc(to, a.cx, a.cy, a.radius, a0 + from, mid - gap / 2 - from);
                    AddArc(G(PdfGroup::Bridges), a.cx, a.cy, a.radius, a0 + mid - gap / 2, gap);
                    from = mid + gap / 2;
                }
                AddArc(to, a.cx, a.cy, a.radius, a0 + from, sweep - from);
                return;
            }
            ++bridgesLeftOut_;
        }
        AddArc(to, a.cx, a.cy, a.radius, a0, sweep);
    }

    // One line of text in the single-stroke font from its anchor, turned by the angle.
    void TextLine(GroupPaths& to, std::string_view utf8, double x, double y, double angle, double h,
                  int alignment) {
        const StrokeGlyphs& f = *s_.glyphs;
        const std::string bytes = platform::text::Utf8ToCp1250(utf8);
        double width = 0;
        for (unsigned char c : bytes) width += f.GlyphAdvance(c) * h;
        double pen = (alignment & 3) == 1 ? -width / 2 : (alignment & 3) == 2 ? -width : 0.0;
        const double ca = std::cos(Radians(angle)), sa = std::sin(Radians(angle));
        const auto px = [&](double u, double v) { return x + u * ca - v * sa; };
        const auto py = [&](double u, double v) { return y + u * sa + v * ca; };
        for (unsigned char c : bytes) {
            const int count = f.GlyphStrokeCount(c);
            for (int j = 0; j < count; ++j) {
                const doc::CPathSegment* g = f.GetGlyphStroke(c, j);
                if (!g) continue;
                if (g->flags & doc::CPathSegment::kArc) {
                    const double u = pen + h * g->v1, v = h * g->v2, r = h * g->v3;
                    double s0 = g->v4, s1 = g->v5;
                    const bool whole = s0 == s1 || s1 - 360 >= s0;
                    if (s0 >= s1) s1 += 360;
                    if (!(r > 0)) continue;
                    AddArc(to, px(u, v), py(u, v), r, Radians(angle + s0),
                           whole ? 2 * kPi : Radians(s1 - s0));
                } else {
                    const double u1 = pen + h * g->v1, v1 = h * g->v2;
                    const double u2 = pen + h * g->v3, v2 = h * g->v4;
                    AddLine(to, px(u1, v1), py(u1, v1), px(u2, v2), py(u2, v2));
                }
            }
            pen += f.GlyphAdvance(c) * h;
        }
    }

    void Text(const doc::CNapis& t) {
        if (t.text.empty()) return;
        const std::string value = doc::ReplacePlaceholders(t.text, d_);
        if (value.empty()) return;
        if (!s_.glyphs) {
            textsLeftOut_ = true;
            return;
        }
        const std::vector<std::string_view> lines = TextLines(value);
        const double a = Radians(t.angle);
        const double stepX = kTextLineSpacing * t.height * std::sin(a);
        const double stepY = -kTextLineSpacing * t.height * std::cos(a);
        // An engraved text is cut by the graver: it goes on the graver's plate.
        GroupPaths& to = G(t.kind == doc::kind::Graver ? PdfGroup::Graver : PdfGroup::Texts);
        for (std::size_t k = 0; k < lines.size(); ++k)
            if (!lines[k].empty())
                TextLine(to, lines[k], t.x + static_cast<double>(k) * stepX,
                         t.y + static_cast<double>(k) * stepY, t.angle, t.height, t.alignment);
    }

    void Dimension(const doc::CLinia& dim) {
        GroupPaths& to = G(PdfGroup::Dimensions);
        AddLine(to, dim.x1, dim.y1, dim.x2, dim.y2);
        const double length = doc::LineLength(dim);
        if (!(length > 0)) return;
        const double ux = (dim.x2 - dim.x1) / length, uy = (dim.y2 - dim.y1) / length;
        const auto arrow = [&](double x, double y, double sign) {
            const double bx = x + sign * ux * kArrowLength, by = y + sign * uy * kArrowLength;
            const std::array<double, 6> t = {x,
                                             y,
                                             bx - uy * kArrowHalfWidth,
                                             by + ux * kArrowHalfWidth,
                                             bx + uy * kArrowHalfWidth,
                                             by - ux * kArrowHalfWidth};
            to.triangles.push_back(t);
            for (int i = 0; i < 6; i += 2) to.box.Widen(t[i], t[i + 1]);
        };
        arrow(dim.x1, dim.y1, 1.0);
        arrow(dim.x2, dim.y2, -1.0);
        if (!s_.glyphs) {
            textsLeftOut_ = true;
            return;
        }
        const double angle = doc::VectorAngle(dim.x2 - dim.x1, dim.y2 - dim.y1);
        const double mx = (dim.x1 + dim.x2) / 2 - uy * kValueLift;
        const double my = (dim.y1 + dim.y2) / 2 + ux * kValueLift;
        TextLine(to, doc::FormatNumber(length, s_.dimensionPrecision), mx, my, angle,
                 s_.dimensionTextHeight, 1);
    }

    void PlacedCopies(const doc::LayerGroup& g) {
        for (const auto& p : g.m_aPlacements) {
            const doc::CBlock* b = d_.FindBlock(p->index);
            if (!b) continue;
            for (const auto& l : b->m_aLines) {
                doc::CLinia c(l->kind, l->x1 + p->x, l->y1 + p->y, l->x2 + p->x, l->y2 + p->y,
                              l->bridgeWidth, l->bridgeCount);
                doc::RotateLine(c, p->rotation, p->x, p->y);
                Line(c);
            }
            for (const auto& a : b->m_aArcs) {
                doc::CLuk c(a->kind, a->cx + p->x, a->cy + p->y, a->radius, a->startAngle,
                            a->endAngle, a->bridgeWidth, a->bridgeCount);
                doc::RotateArc(c, p->rotation, p->x, p->y);
                Arc(c);
            }
            for (const auto& t : b->m_aTexts) {
                doc::CNapis c(t->kind, t->x + p->x, t->y + p->y, t->angle, t->height, t->fontType,
                              t->alignment, t->text);
                doc::RotateText(c, p->rotation, p->x, p->y);
                Text(c);
            }
        }
    }

    static PoDoFo::PdfString Utf8(const std::string& s) {
        return PoDoFo::PdfString(reinterpret_cast<const PoDoFo::pdf_utf8*>(s.c_str()));
    }

    void Stroke(PoDoFo::PdfPainter& p, const GroupPaths& g) {
        std::size_t at = 0, open = 0;
        for (const GroupPaths::Op op : g.ops) {
            const double* v = g.pts.data() + at;
            if (op == GroupPaths::Move) {
                if (open == kSubpathsPerStroke) {
                    p.Stroke();
                    open = 0;
                }
                p.MoveTo(v[0], v[1]);
                ++open;
                at += 2;
            } else if (op == GroupPaths::Line) {
                p.LineTo(v[0], v[1]);
                at += 2;
            } else {
                p.CubicBezierTo(v[0], v[1], v[2], v[3], v[4], v[5]);
                at += 6;
            }
        }
        if (open > 0) p.Stroke();
        if (!g.triangles.empty()) {
            for (const auto& t : g.triangles) {
                p.MoveTo(t[0], t[1]);
                p.LineTo(t[2], t[3]);
                p.LineTo(t[4], t[5]);
                p.ClosePath();
            }
            p.Fill();
        }
    }

    std::string Write() {
        using namespace PoDoFo;
        doc::LayerExtents box;
        for (const GroupPaths& g : groups_)
            if (!g.Empty()) box.Widen(g.box);
        if (box.IsEmpty()) box = {0, 0, 0, 0};
        const double margin = std::isfinite(s_.pdf.margin) ? std::max(0.0, s_.pdf.margin) : 10.0;
        // A page past 200 inches is more than PDF 1.x readers take in points: it is written in
        // units of a whole number of points (/UserUnit, PDF 1.6), the smallest that fits.
        const double wPoints = (box.Width() + 2 * margin) * kPointsPerMm;
        const double hPoints = (box.Height() + 2 * margin) * kPointsPerMm;
        const double unit = PdfUserUnit(std::max(wPoints, hPoints));
        const double w = wPoints / unit, h = hPoints / unit;
        const double perMm = kPointsPerMm / unit;

        PdfMemDocument pdf;
        // Optional content came with PDF 1.5, the user unit with 1.6.
        pdf.SetPdfVersion(unit > 1 ? ePdfVersion_1_6 : ePdfVersion_1_5);
        pdf.GetInfo()->SetTitle(Utf8(d_.Title()));
        pdf.GetInfo()->SetCreator(PdfString("Veltrano"));
        const PdfRect pageBox(0, 0, w, h);
        PdfPage* page = pdf.CreatePage(pageBox);
        page->SetTrimBox(pageBox);
        if (unit > 1) page->GetObject()->GetDictionary().AddKey("UserUnit", PdfObject(unit));
        PdfExtGState overprint(&pdf);
        overprint.SetStrokeOverprint(true);
        overprint.SetFillOverprint(true);
        overprint.SetNonZeroOverprint(true);

        PdfDictionary& resources = page->GetResources()->GetDictionary();
        resources.AddKey("Properties", PdfDictionary());
        PdfDictionary& properties = resources.GetKey("Properties")->GetDictionary();
        resources.AddKey("ColorSpace", PdfDictionary());
        PdfDictionary& colourSpaces = resources.GetKey("ColorSpace")->GetDictionary();
        PdfArray ocgs;

        PdfPainter p;
        p.SetPage(page);
        p.SetPrecision(4);
        // Drawing millimetres from here on, the box's corner the margin in from the page's.
        p.Save();
        p.SetTransformationMatrix(perMm, 0, 0, perMm, (margin - box.minX) * perMm,
                                  (margin - box.minY) * perMm);
        // Knives over the rest, as a reader shows overlapping plates.
        static constexpr PdfGroup kPaintOrder[] = {
            PdfGroup::Board,       PdfGroup::Graver,     PdfGroup::WasteKnife, PdfGroup::Crease,
            PdfGroup::Perforation, PdfGroup::HalfCut,    PdfGroup::CutCrease,  PdfGroup::Knife,
            PdfGroup::Bridges,     PdfGroup::Dimensions, PdfGroup::Texts};
        std::array<PdfObject*, kPdfGroupCount> ocgOf{};
        for (int i = 0; i < kPdfGroupCount; ++i) {
            if (groups_[static_cast<std::size_t>(i)].Empty()) continue;
            PdfObject* ocg = pdf.GetObjects().CreateObject("OCG");
            ocg->GetDictionary().AddKey("Name", Utf8(names_[static_cast<std::size_t>(i)]));
            ocgOf[static_cast<std::size_t>(i)] = ocg;
            ocgs.push_back(ocg->Reference());
        }
        for (const PdfGroup group : kPaintOrder) {
            const auto i = static_cast<std::size_t>(group);
            const GroupPaths& g = groups_[i];
            if (g.Empty()) continue;
            const std::string key = "oc" + std::to_string(i + 1);
            properties.AddKey(PdfName(key), ocgOf[i]->Reference());
            const PdfSpot& spot = s_.pdf.spots[i];
            const auto part = [](double percent) {
                return std::isfinite(percent) ? std::clamp(percent / 100, 0.0, 1.0) : 0.0;
            };
            // The plate's colour space, its alternate CMYK as the exponential function of the
            // tint: the parts exactly as set, not in 1/255 steps of a sampled one.
            PdfArray tintless, full, domain;
            for (double v : {0.0, 0.0, 0.0, 0.0}) tintless.push_back(PdfObject(v));
            for (double v : {spot.cyan, spot.magenta, spot.yellow, spot.black})
                full.push_back(PdfObject(part(v)));
            domain.push_back(PdfObject(0.0));
            domain.push_back(PdfObject(1.0));
            PdfObject* tint = pdf.GetObjects().CreateObject();
            tint->GetDictionary().AddKey("FunctionType", PdfObject(static_cast<pdf_int64>(2)));
            tint->GetDictionary().AddKey("Domain", domain);
            tint->GetDictionary().AddKey("C0", tintless);
            tint->GetDictionary().AddKey("C1", full);
            tint->GetDictionary().AddKey("N", PdfObject(1.0));
            PdfArray space;
            space.push_back(PdfName("Separation"));
            space.push_back(PdfName(PdfSeparationName(s_.pdf, static_cast<int>(i), language_)));
            space.push_back(PdfName("DeviceCMYK"));
            space.push_back(tint->Reference());
            PdfObject* spaceObject = pdf.GetObjects().CreateObject(space);
            const std::string spaceKey = "sep" + std::to_string(i + 1);
            colourSpaces.AddKey(PdfName(spaceKey), spaceObject->Reference());
            const double width = std::isfinite(spot.width) && spot.width > 0 ? spot.width : 0.25;
            p.GetCanvas()->Append("/OC /" + key + " BDC\n");
            p.Save();
            p.SetExtGState(&overprint);
            p.GetCanvas()->Append("/" + spaceKey + " CS 1 SCN\n");
            if (!g.triangles.empty()) p.GetCanvas()->Append("/" + spaceKey + " cs 1 scn\n");
            p.SetStrokeWidth(width);
            p.SetLineCapStyle(ePdfLineCapStyle_Butt);
            p.SetLineJoinStyle(ePdfLineJoinStyle_Round);
            Stroke(p, g);
            p.Restore();
            p.GetCanvas()->Append("EMC\n");
        }
        p.Restore();
        p.FinishPage();

        PdfDictionary config;
        config.AddKey("Name", Utf8(d_.Title()));
        config.AddKey("Order", ocgs);
        config.AddKey("ON", ocgs);
        PdfDictionary oc;
        oc.AddKey("OCGs", ocgs);
        oc.AddKey("D", config);
        pdf.GetCatalog()->GetDictionary().AddKey("OCProperties", oc);

        PdfRefCountedBuffer buffer;
        PdfOutputDevice device(&buffer);
        pdf.Write(&device);
        return std::string(buffer.GetBuffer(), device.GetLength());
    }

    doc::CVeltranoDoc& d_;
    int layer_;
    const ExportSettings& s_;
    int language_;
    const std::array<std::string, kPdfGroupCount>& names_;
    std::array<GroupPaths, kPdfGroupCount> groups_;
    int bridgesLeftOut_ = 0;
    bool textsLeftOut_ = false;
};

}  // namespace

double PdfUserUnit(double points) {
    if (!(points > kPdfMostPageUnits)) return 1.0;
    return std::ceil(points / kPdfMostPageUnits);
}

int PdfGroupOfKind(int kind) {
    switch (kind) {
        case doc::kind::Knife:
            return static_cast<int>(PdfGroup::Knife);
        case doc::kind::Crease:
            return static_cast<int>(PdfGroup::Crease);
        case doc::kind::Perforation:
            return static_cast<int>(PdfGroup::Perforation);
        case doc::kind::CutCrease:
            return static_cast<int>(PdfGroup::CutCrease);
        case doc::kind::Score:
            return static_cast<int>(PdfGroup::HalfCut);
        case doc::kind::BalancingKnife:
            return static_cast<int>(PdfGroup::WasteKnife);
        case doc::kind::Graver:
            return static_cast<int>(PdfGroup::Graver);
        case doc::kind::Wood:
            return static_cast<int>(PdfGroup::Board);
        default:
            if (kind >= doc::kind::Description && kind <= doc::kind::LastDescription)
                return static_cast<int>(PdfGroup::Dimensions);
            return -1;
    }
}

const std::array<std::string, kPdfGroupCount>& PdfGroupNames(int language) {
    static const std::array<std::string, kPdfGroupCount> kEnglish = {
        "Knife",  "Crease",  "Perforation", "Cut-crease", "Half-cut", "Waste knife",
        "Graver", "Plywood", "Bridges",     "Dimensions", "Texts"};
    static const std::array<std::string, kPdfGroupCount> kPolish = {
        "Nóż",      "Biga",    "Perforacja", "Nożobiga", "Nacięcie", "Nóż odpadowy",
        "Grawerka", "Sklejka", "Mostki",     "Wymiary",  "Teksty"};
    return language == 1 ? kPolish : kEnglish;
}

bool IsUsableSeparationName(const std::string& name) {
    // A PDF name holds no NUL byte: such a stored name cannot name a plate.
    return !name.empty() && name.size() <= 127 && name != "All" && name != "None" &&
           name.find('\0') == std::string::npos;
}

std::string PdfSeparationName(const PdfDieSettings& s, int group, int language) {
    const auto i = static_cast<std::size_t>(group);
    const std::string& name = s.spots[i].name;
    return IsUsableSeparationName(name) ? name : PdfDieSettings::DefaultSpots(language)[i].name;
}

PdfDieOutput ExportPdfDie(doc::CVeltranoDoc& d, int layer, const ExportSettings& s, int language) {
    return PdfDieWriter(d, layer, s, language).Run();
}

}  // namespace exporting
