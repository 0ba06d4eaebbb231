#include "export/Svg.h"

#include <cmath>

#include "doc/Colours.h"
#include "doc/Placeholders.h"
#include "doc/Records.h"
#include "doc/Rotate.h"
#include "export/Layers.h"

namespace exporting {

namespace {

constexpr double kPi = 3.141592653589793;

struct UnitSet {
    const char* suffix;
    const char* dieStroke;
    const char* thinStroke;
    const char* dimensionTextSize;
    double arrowScale;
};

constexpr UnitSet kUnits[3] = {{"mm", "0.5", "0.3", "4.23333333", 0.3},
                               {"pt", "1.5", "1", "12", 1.0},
                               {"px", "2px", "1px", "10", 1.0}};

std::string AsciiLower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool IsThinKind(int k) {
    return k == doc::kind::Wood || (k >= doc::kind::Description && k <= doc::kind::LastDescription);
}

class SvgWriter {
  public:
    SvgWriter(doc::CVeltranoDoc& d, int layer, const ExportSettings& s)
        : d_(d),
          layer_(layer),
          s_(s),
          u_(kUnits[s.svgUnit >= 0 && s.svgUnit <= 2 ? s.svgUnit : 0]) {
        doc::LayerExtents frame;
        if (const doc::LayerExtents* b = d.DieBox(layer)) frame.Widen(*b);
        if (const doc::LayerExtents* b = d.OtherBox(layer)) frame.Widen(*b);
        if (const doc::LayerExtents* b = d.DimensionBox(layer)) frame.Widen(*b);
        // An empty layer gets the margins alone rather than a negative size.
        if (frame.IsEmpty()) frame = {0.0, 0.0, 0.0, 0.0};
        ox_ = 8 - frame.minX;
        oy_ = 8 - frame.minY;
        w_ = frame.maxX - frame.minX + 16;
        h_ = frame.maxY - frame.minY + 16;
    }

    SvgOutput Run() {
        const doc::LayerGroup& g = LayerLists(d_, layer_);
        o_.Reserve(EstimatedSize(d_, layer_, 220));
        o_ << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";
        const std::string w = FixedText(w_, 2), h = FixedText(h_, 2);
        o_ << "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" xml:space=\"preserve\" "
              "width=\""
           << w << u_.suffix << "\" height=\"" << h << u_.suffix << "\" viewBox=\"0 0 " << w << ' '
           << h << "\">\r\n";
        for (const auto& p : g.m_aPictures) Image(*p);
        for (const auto& l : g.m_aLines)
            if (IsThinKind(l->kind)) Line(*l, u_.thinStroke);
        for (const auto& a : g.m_aArcs)
            if (IsThinKind(a->kind)) Arc(*a, u_.thinStroke);
        if (layer_ == doc::layer::FreeLayout) PlacedCopies(g);
        const auto pass = [&](auto match) {
            for (const auto& l : g.m_aLines)
                if (match(l->kind)) Line(*l, u_.dieStroke);
            for (const auto& a : g.m_aArcs)
                if (match(a->kind)) Arc(*a, u_.dieStroke);
        };
        pass([](int k) { return k == doc::kind::Graver; });
        pass([](int k) { return k == doc::kind::Crease; });
        pass([](int k) { return k == doc::kind::Perforation || k == doc::kind::CutCrease; });
        pass([](int k) { return k == doc::kind::Score; });
        pass([](int k) { return k == doc::kind::Knife; });
        for (const auto& dim : g.m_aDimensions) Dimension(*dim);
        for (const auto& t : g.m_aTexts) Text(*t);
        o_ << "</svg>\r\n";
        return {o_.Take(), std::move(pictures_)};
    }

  private:
    double X(double x) const { return x + ox_; }
    double Y(double y) const { return h_ - (y + oy_); }

    void Num(double v) { o_.Fixed(v, 4); }

    void Line(const doc::CLinia& l, const char* stroke) {
        o_ << "<line x1=\"";
        Num(X(l.x1));
        o_ << "\" y1=\"";
        Num(Y(l.y1));
        o_ << "\" x2=\"";
        Num(X(l.x2));
        o_ << "\" y2=\"";
        Num(Y(l.y2));
        o_ << "\" stroke-width=\"" << stroke << "\" stroke=\"#" << colours_.Hex(l.kind)
           << "\" stroke-linecap=\"round\"/>\r\n";
    }

    void Arc(const doc::CLuk& a, const char* stroke) {
        double start = a.startAngle, end = a.endAngle;
        const std::string_view colour = colours_.Hex(a.kind);
        if (start == end || end - 360 >= start) {
            o_ << "<circle r=\"";
            Num(a.radius);
            o_ << "\" cx=\"";
            Num(X(a.cx));
            o_ << "\" cy=\"";
            Num(Y(a.cy));
            o_ << "\" stroke-width=\"" << stroke << "\" fill=\"none\" stroke=\"#" << colour
               << "\" stroke-linecap=\"round\"/>\r\n";
            return;
        }
        if (start >= end) end += 360;
        const double sweep = end - start;
        const auto c = [](double deg) {
            return static_cast<double>(static_cast<float>(std::cos(deg * kPi / 180)));
        };
        const auto s = [](double deg) {
            return static_cast<double>(static_cast<float>(std::sin(deg * kPi / 180)));
        };
        o_ << "<path d=\"M";
        Num(X(a.cx + a.radius * c(start)));
        o_ << ',';
        Num(Y(a.cy + a.radius * s(start)));
        o_ << " A";
        Num(a.radius);
        o_ << ',';
        Num(a.radius);
        o_ << " 0 " << (sweep > 180 ? "1 0 " : "0 0 ");
        Num(X(a.cx + a.radius * c(end)));
        o_ << ',';
        Num(Y(a.cy + a.radius * s(end)));
        o_ << "\" stroke-width=\"" << stroke << "\" fill=\"none\" stroke=\"#" << colour
           << "\" stroke-linecap=\"round\"/>\r\n";
    }

    void TextElement(double x, double y, double angle, std::string_view size,
                     std::string_view colour, std::string_view anchor, std::string_view text) {
        const double tx = X(x), ty = Y(y);
        o_ << "<text x=\"";
        Num(tx);
        o_ << "\" y=\"";
        Num(ty);
        o_ << "\" transform=\"rotate(";
        Num(-angle);
        o_ << ',';
        Num(tx);
        o_ << ',';
        Num(ty);
        o_ << ")\" font-family=\"Tahoma\" font-size=\"" << size << "\" fill=\"#" << colour
           << "\" stroke-width=\"0\" text-anchor=\"" << anchor << "\" >" << text << "</text>\r\n";
    }

    // A text of several lines: the first line as the text, each further one a tspan the
    // spacing below, in the text's own turned frame.
    std::string LinesOf(const doc::CNapis& t, std::string_view value) {
        const std::vector<std::string_view> lines = TextLines(value);
        std::string out = XmlEscape(lines[0]);
        const double tx = X(t.x), ty = Y(t.y);
        for (std::size_t k = 1; k < lines.size(); ++k) {
            if (lines[k].empty()) continue;
            TextOut span;
            span << "<tspan x=\"";
            span.Fixed(tx, 4) << "\" y=\"";
            span.Fixed(ty + static_cast<double>(k) * kTextLineSpacing * t.height, 4)
                << "\">" << XmlEscape(lines[k]) << "</tspan>";
            out += span.Text();
        }
        return out;
    }

    void Dimension(const doc::CLinia& dim) {
        const float x1 = static_cast<float>(dim.x1), y1 = static_cast<float>(dim.y1);
        const float x2 = static_cast<float>(dim.x2), y2 = static_cast<float>(dim.y2);
        const float mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
        const float dx = x2 - x1, dy = y2 - y1;
        const float length = std::sqrt(dx * dx + dy * dy);
        Line(doc::CLinia(dim.kind, x1, y1, x2, y2), u_.thinStroke);
        const std::string value = doc::FormatNumber(length, s_.dimensionPrecision);
        // A zero-length line has no direction: its text stays level.
        float angle = length > 0 ? std::asin(dy / length) * 180.0f / static_cast<float>(kPi) : 0.0f;
        if (dx < 0) angle = 180.0f - angle;
        const float rad = angle * static_cast<float>(kPi) / 180.0f;
        const float tx = mx - 2 * std::sin(rad), ty = my + 2 * std::cos(rad);
        const double sc = u_.arrowScale;
        const std::string_view colour = colours_.Hex(dim.kind);
        const auto arrow = [&](double px, double py, double sign) {
            doc::CLinia a(dim.kind, px + ox_, py + oy_, px + ox_ + sign * 6 * sc,
                          py + oy_ - 2 * sc);
            doc::CLinia b(dim.kind, px + ox_, py + oy_, px + ox_ + sign * 6 * sc,
                          py + oy_ + 2 * sc);
            doc::RotateLine(a, angle, a.x1, a.y1);
            doc::RotateLine(b, angle, b.x1, b.y1);
            o_ << "<polygon points=\"";
            Num(a.x1);
            o_ << ',';
            Num(h_ - a.y1);
            o_ << ", ";
            Num(a.x2);
            o_ << ',';
            Num(h_ - a.y2);
            o_ << ", ";
            Num(b.x2);
            o_ << ',';
            Num(h_ - b.y2);
            o_ << "\" stroke-width=\"" << u_.thinStroke << "\" fill=\"#" << colour
               << "\" stroke=\"#" << colour
               << "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\r\n";
        };
        arrow(x1, y1, 1.0);
        arrow(x2, y2, -1.0);
        TextElement(tx, ty, angle, u_.dimensionTextSize, "000000", "middle", value);
    }

    void Text(const doc::CNapis& t) {
        if (t.text.empty()) return;
        const std::string text = LinesOf(t, doc::ReplacePlaceholders(t.text, d_));
        static constexpr const char* kAnchors[4] = {"start", "middle", "end", "start"};
        TextElement(t.x, t.y, t.angle, FixedText(t.height, 4), colours_.Hex(t.kind),
                    kAnchors[t.alignment & 3], text);
    }

    // The name a picture is copied under beside the SVG: its bare name, unless a picture from
    // another folder took that name first (in any case, as the folder may not tell case); then
    // the bare name with "_2", "_3" ... before its extension.
    std::string PictureName(const std::string& source) {
        for (const SvgPicture& q : pictures_)
            if (q.source == source) return q.name;
        const std::string bare = BareFileName(source);
        const auto taken = [&](const std::string& name) {
            const std::string key = AsciiLower(name);
            for (const SvgPicture& q : pictures_)
                if (AsciiLower(q.name) == key) return true;
            return false;
        };
        std::string name = bare;
        const std::size_t dot = bare.rfind('.');
        const std::size_t cut = dot == std::string::npos || dot == 0 ? bare.size() : dot;
        for (int k = 2; taken(name); ++k)
            name = bare.substr(0, cut) + "_" + std::to_string(k) + bare.substr(cut);
        pictures_.push_back({source, name});
        return name;
    }

    void Image(const doc::CPicture& p) {
        const std::string name = PictureName(p.path);
        const double x = X(p.x), yBottom = Y(p.y), yTop = h_ - (p.y + p.height + oy_);
        o_ << "<image href=\"" << XmlEscape(name) << "\" x=\"";
        Num(x);
        o_ << "\" y=\"";
        Num(yTop);
        o_ << "\" width=\"";
        Num(p.width);
        o_ << "\" height=\"";
        Num(p.height);
        o_ << "\" preserveAspectRatio=\"none\" transform=\"rotate(";
        Num(-p.rotation);
        o_ << ' ';
        Num(x);
        o_ << ' ';
        Num(yBottom);
        o_ << ")\"/>\r\n";
    }

    void PlacedCopies(const doc::LayerGroup& g) {
        for (const auto& p : g.m_aPlacements) {
            const doc::CBlock* b = d_.FindBlock(p->index);
            if (!b) continue;
            for (const auto& l : b->m_aLines) {
                doc::CLinia c(l->kind, l->x1 + p->x, l->y1 + p->y, l->x2 + p->x, l->y2 + p->y,
                              l->bridgeWidth, l->bridgeCount);
                doc::RotateLine(c, p->rotation, p->x, p->y);
                Line(c, IsThinKind(c.kind) ? u_.thinStroke : u_.dieStroke);
            }
            for (const auto& a : b->m_aArcs) {
                doc::CLuk c(a->kind, a->cx + p->x, a->cy + p->y, a->radius, a->startAngle,
                            a->endAngle, a->bridgeWidth, a->bridgeCount);
                doc::RotateArc(c, p->rotation, p->x, p->y);
                Arc(c, IsThinKind(c.kind) ? u_.thinStroke : u_.dieStroke);
            }
            for (const auto& t : b->m_aTexts) {
                doc::CNapis c(t->kind, t->x + p->x, t->y + p->y, t->angle, t->height, t->fontType,
                              t->alignment, t->text);
                doc::RotateText(c, p->rotation, p->x, p->y);
                Text(c);
            }
        }
    }

    doc::CVeltranoDoc& d_;
    int layer_;
    const ExportSettings& s_;
    const UnitSet& u_;
    double ox_ = 0, oy_ = 0, w_ = 0, h_ = 0;
    TextOut o_;
    ExportColours colours_;
    std::vector<SvgPicture> pictures_;
};

}  // namespace

std::string XmlEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (ch) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                if (c >= 0x20 || ch == '\t') out.push_back(ch);
        }
    }
    return out;
}

std::string BareFileName(std::string_view path) {
    const std::size_t cut = path.find_last_of("\\/");
    return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

SvgOutput ExportSvg(doc::CVeltranoDoc& d, int layer, const ExportSettings& s) {
    return SvgWriter(d, layer, s).Run();
}

}  // namespace exporting
