// The DXF branch of the import: the BLOCKS section is read into blocks first, then every entity
// of the ENTITIES section is drawn into layer 0, inserts placing their blocks at once.
#include <cmath>
#include <unordered_map>

#include "doc/DocEnvironment.h"
#include "doc/Points.h"
#include "import/DxfInternal.h"

namespace importing {

namespace {

using namespace dxf;

// Inserts nest at most this deep, and all inserts together draw at most this many elements:
// a file cannot make the import run or grow without end.
constexpr int kMaxDepth = 32;
constexpr long kMaxInsertedElements = 2'000'000;
// The report names at most this many kinds of entities it passed over.
constexpr int kListedKinds = 12;

struct Block {
    std::string name;
    double baseX = 0.0, baseY = 0.0;
    doc::CBlock geometry;
    std::vector<Insertion> inserts;
};

// p' = (a x + b y + tx, c x + d y + ty)
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    doc::CPunkt operator()(double x, double y) const {
        return {a * x + b * y + tx, c * x + d * y + ty};
    }
    Affine Then(const Affine& inner) const {  // this after inner
        Affine r;
        r.a = a * inner.a + b * inner.c;
        r.b = a * inner.b + b * inner.d;
        r.c = c * inner.a + d * inner.c;
        r.d = c * inner.b + d * inner.d;
        const doc::CPunkt t = (*this)(inner.tx, inner.ty);
        r.tx = t.x;
        r.ty = t.y;
        return r;
    }
};

// The insert's placement of its block: the block's base point lands on the insertion point,
// scaled, then turned about it.
Affine Placement(const Insertion& in, const Block& block) {
    const double c = doc::CosDeg(in.rotation), s = doc::SinDeg(in.rotation);
    Affine m;
    m.a = c * in.scaleX;
    m.b = -s * in.scaleY;
    m.c = s * in.scaleX;
    m.d = c * in.scaleY;
    m.tx = in.x - (m.a * block.baseX + m.b * block.baseY);
    m.ty = in.y - (m.c * block.baseX + m.d * block.baseY);
    return m;
}

bool LooksLikeEntityName(std::string_view name) {
    if (name.empty() || name.size() > 32 || name[0] < 'A' || name[0] > 'Z') return false;
    for (char ch : name)
        if (!((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_')) return false;
    return true;
}

class Reader {
  public:
    Reader(const Lines& lines, doc::CVeltranoDoc& d, ImportReport& report)
        : lines_(lines), sink_(d, report) {}

    void Run() {
        const std::size_t n = lines_.size();
        std::size_t blocks = npos, entities = npos;
        for (std::size_t i = 0; i + 3 < n; ++i) {
            if (lines_[i] != "0" || lines_[i + 1] != "SECTION" || lines_[i + 2] != "2") continue;
            if (lines_[i + 3] == "BLOCKS" && blocks == npos) blocks = i + 4;
            if (lines_[i + 3] == "ENTITIES" && entities == npos) entities = i + 4;
        }
        // All blocks are known before the first insert of the drawing is placed.
        if (blocks != npos) Scan(blocks, true, "BLOCKS");
        if (entities != npos) Scan(entities, false, "ENTITIES");
        tally_.noEntities = blocks == npos && entities == npos;
    }

    const Tally& Result() const { return tally_; }

  private:
    static constexpr std::size_t npos = std::string_view::npos;

    void Scan(std::size_t i, bool inBlocks, const char* section) {
        const std::size_t n = lines_.size();
        Block* current = nullptr;
        while (i < n) {
            if (lines_[i] != "0" || i + 1 >= n) {
                // Out of step with the pairs: look for the next entity.
                tally_.damaged = true;
                ++i;
                continue;
            }
            const std::string_view name = lines_[i + 1];
            if (name == "ENDSEC") return;
            if (name == "SECTION" || name == "EOF") break;
            const Entity e{&lines_, i + 2, EntityEnd(lines_, i + 2, n)};
            i = e.end;
            if (inBlocks) {
                if (name == "BLOCK") {
                    current = &NewBlock(e);
                    continue;
                }
                if (name == "ENDBLK") {
                    current = nullptr;
                    continue;
                }
                if (!current) {
                    Passed(name);
                    continue;
                }
                BlockSink sink(current->geometry);
                if (name == "TEXT")
                    ++tally_.blockTexts;
                else if (name == "INSERT")
                    current->inserts.push_back(ReadInsert(e));
                else
                    Draw(name, e, sink, false, i);
            } else if (name == "TEXT") {
                doc::CNapis t;
                if (!ReadText(e, t) ||
                    !sink_.Text(t.x, t.y, t.angle, t.height, t.alignment, t.text))
                    ++tally_.refused;
            } else if (name == "INSERT") {
                PlaceTop(ReadInsert(e));
            } else {
                Draw(name, e, sink_, true, i);
            }
        }
        tally_.unendedSections.emplace_back(section);
    }

    // The entities that draw alike in blocks and in the drawing.
    void Draw(std::string_view name, const Entity& e, Sink& sink, bool top, std::size_t& next) {
        if (name == "LINE") {
            doc::CLinia l;
            ReadLine(e, l);
            if (!sink.Line(l.kind, l.x1, l.y1, l.x2, l.y2) && top) ++tally_.refused;
        } else if (name == "ARC" || name == "CIRCLE") {
            doc::CLuk a;
            if (name == "ARC") {
                ReadArc(e, a);
            } else {
                ReadCircle(e, a);
                a.startAngle = 0;
                a.endAngle = 360;
            }
            if (!sink.Arc(a.kind, a.cx, a.cy, a.radius, a.startAngle, a.endAngle) && top)
                ++tally_.refused;
        } else if (name == "ELLIPSE") {
            Notes notes;
            ReadEllipse(e, sink, notes);
            tally_.wholeEllipses += notes.wholeEllipse;
        } else if (name == "POLYLINE") {
            bool ended = false;
            Notes notes;
            next = ReadPolyline(e, lines_.size(), sink, ended, notes);
            tally_.openPolylines += !ended;
            tally_.otherPolylines += notes.otherPolyline;
            tally_.sharedBulges += notes.sharedBulge;
        } else if (name == "LWPOLYLINE") {
            Notes notes;
            ReadLwPolyline(e, sink, notes);
            tally_.straightBulges += notes.straightBulges;
        } else if (name == "SPLINE") {
            if (!ReadSpline(e, sink)) ++tally_.badSplines;
        } else {
            Passed(name);
        }
    }

    void Passed(std::string_view name) {
        if (LooksLikeEntityName(name))
            ++tally_.passedOver[std::string(name)];
        else
            tally_.damaged = true;
    }

    Block& NewBlock(const Entity& e) {
        blocks_.push_back(std::make_unique<Block>());
        Block& b = *blocks_.back();
        const std::size_t k = e.Find("2");
        if (k != npos) b.name = std::string(e.Value(k));
        b.baseX = e.Real("10", 0.0);
        b.baseY = e.Real("20", 0.0);
        // The first block of a name is the one inserts find.
        byName_.emplace(b.name, &b);
        return b;
    }

    const Block* Find(const std::string& name) const {
        const auto it = byName_.find(name);
        return it == byName_.end() ? nullptr : it->second;
    }

    void PlaceTop(const Insertion& in) {
        const Block* b = Find(in.block);
        if (!b) {
            ++tally_.unknownBlocks;
            return;
        }
        stack_.assign(1, b);
        Expand(*b, Affine().Then(Placement(in, *b)));
    }

    bool Spend() {
        if (++spent_ <= kMaxInsertedElements) return true;
        tally_.tooMany = true;
        return false;
    }

    void Expand(const Block& b, const Affine& m) {
        for (const auto& l : b.geometry.m_aLines) {
            if (!Spend()) return;
            const doc::CPunkt p = m(l->x1, l->y1), q = m(l->x2, l->y2);
            if (!sink_.Line(l->kind, p.x, p.y, q.x, q.y)) ++tally_.refused;
        }
        for (const auto& a : b.geometry.m_aArcs) {
            if (!Spend()) return;
            PlaceArc(*a, m);
        }
        for (const Insertion& in : b.inserts) {
            if (!Spend()) return;
            const Block* child = Find(in.block);
            if (!child) {
                ++tally_.unknownBlocks;
                continue;
            }
            bool cycle = false;
            for (const Block* s : stack_) cycle = cycle || s == child;
            if (cycle) {
                ++tally_.cycles;
                continue;
            }
            if (static_cast<int>(stack_.size()) >= kMaxDepth) {
                ++tally_.tooDeep;
                continue;
            }
            stack_.push_back(child);
            Expand(*child, m.Then(Placement(in, *child)));
            stack_.pop_back();
        }
    }

    // An arc under a placement that keeps circles round is one arc; under an uneven scale it
    // becomes an elliptic arc, drawn as arcs of at most 15 degrees through its points.
    void PlaceArc(const doc::CLuk& a, const Affine& m) {
        double sweep = a.endAngle - a.startAngle;
        if (sweep <= 0) sweep += 360;
        const bool full = sweep >= 360;
        const double sx = std::hypot(m.a, m.c), sy = std::hypot(m.b, m.d);
        const double tol = 1e-9 * std::fmax(sx, sy);
        const bool round = sx > 0 && std::fabs(sx - sy) <= tol &&
                           std::fabs(m.a * m.b + m.c * m.d) <= tol * std::fmax(sx, sy);
        if (round) {
            const doc::CPunkt c = m(a.cx, a.cy);
            double phi = std::atan2(m.c, m.a) * 180 / doc::kPi;
            if (std::fabs(phi - std::round(phi)) < 1e-9) phi = std::round(phi);
            const bool mirrored = m.a * m.d - m.b * m.c < 0;
            double start = mirrored ? phi - a.endAngle : a.startAngle + phi;
            double end = mirrored ? phi - a.startAngle : a.endAngle + phi;
            if (full) start = 0, end = 360;
            if (!sink_.Arc(a.kind, c.x, c.y, a.radius * sx, start, end)) ++tally_.refused;
            return;
        }
        const int pieces = static_cast<int>(std::ceil(sweep / 15.0));
        const double step = sweep / pieces;
        auto at = [&](double deg) {
            const double u = deg * doc::kPi / 180;
            return m(a.cx + a.radius * std::cos(u), a.cy + a.radius * std::sin(u));
        };
        for (int k = 0; k < pieces; ++k) {
            const double t = a.startAngle + k * step;
            sink_.ArcThrough(a.kind, at(t), at(t + step / 2), at(t + step));
        }
    }

    const Lines& lines_;
    DocSink sink_;
    Tally tally_;
    std::vector<std::unique_ptr<Block>> blocks_;
    std::unordered_map<std::string, const Block*> byName_;
    std::vector<const Block*> stack_;
    long spent_ = 0;
};

std::string Count(int n) {
    return std::to_string(n);
}

void Describe(const Tally& t, bool polish, std::vector<std::string>& out) {
    if (t.noEntities) {
        out.push_back(polish ? "Plik nie zawiera sekcji BLOCKS ani ENTITIES rysunku DXF."
                             : "The file holds no BLOCKS or ENTITIES section of a DXF drawing.");
        return;
    }
    for (const std::string& s : t.unendedSections)
        out.push_back(polish ? "Plik kończy się przedwcześnie: sekcja " + s + " nie ma końca."
                             : "The file ends early: the " + s + " section has no end.");
    if (t.damaged)
        out.push_back(polish ? "Część pliku jest uszkodzona i została pominięta."
                             : "A damaged part of the file was passed over.");
    // The first kinds by name; a file of countless made-up names makes one line more.
    int listed = 0, others = 0;
    for (const auto& [name, n] : t.passedOver) {
        if (++listed > kListedKinds) {
            others += n;
            continue;
        }
        out.push_back(polish ? "Pominięto obiekty " + name + ": " + Count(n) + "."
                             : "Passed over " + name + " entities: " + Count(n) + ".");
    }
    if (others)
        out.push_back(polish ? "Pominięto obiekty innych rodzajów: " + Count(others) + "."
                             : "Passed over entities of other kinds: " + Count(others) + ".");
    // The counted notes: the text before the count, in English and in Polish.
    const std::string depth = Count(kMaxDepth);
    const struct {
        int count;
        std::string english, polish;
    } counted[] = {
        {t.refused, "Elements left out for missing or out-of-range values: ",
         "Pominięto elementy bez wymaganych wartości lub poza zakresem rysunku: "},
        {t.blockTexts, "Texts inside block definitions are not imported: ",
         "Nie zaimportowano tekstów z definicji bloków: "},
        {t.badSplines,
         "Splines left out that cannot be drawn (a degree other than 3, or damaged knots): ",
         "Pominięto krzywe SPLINE, których nie można narysować (stopień inny niż 3 lub "
         "uszkodzone węzły): "},
        {t.openPolylines, "POLYLINE entities left out without their SEQEND: ",
         "Pominięto polilinie POLYLINE bez zakończenia SEQEND: "},
        {t.otherPolylines, "3D polylines, meshes and fitted curves left out: ",
         "Pominięto polilinie 3D, siatki i krzywe dopasowane: "},
        {t.straightBulges, "LWPOLYLINE entities whose arcs were drawn as straight segments: ",
         "Łuki polilinii LWPOLYLINE narysowano jako odcinki proste: "},
        {t.sharedBulges, "POLYLINE entities drawn with one bulge for all their segments: ",
         "Polilinie POLYLINE narysowane z jedną wypukłością dla wszystkich odcinków: "},
        {t.wholeEllipses, "Elliptic arcs drawn as whole ellipses: ",
         "Łuki eliptyczne narysowane jako pełne elipsy: "},
        {t.unknownBlocks, "Inserts left out because the file does not define their block: ",
         "Pominięto wstawienia bloków, których plik nie definiuje: "},
        {t.cycles, "Inserts left out because they put a block into itself: ",
         "Pominięto wstawienia bloku w nim samym: "},
        {t.tooDeep, "Inserts left out because they nest deeper than " + depth + " levels: ",
         "Pominięto wstawienia zagnieżdżone na więcej niż " + depth + " poziomach: "},
    };
    for (const auto& c : counted)
        if (c.count) out.push_back((polish ? c.polish : c.english) + Count(c.count) + ".");
    if (t.tooMany)
        out.push_back(polish ? "Wstawione bloki zawierają więcej niż 2000000 elementów; resztę "
                               "pominięto."
                             : "The inserted blocks hold more than 2000000 elements; the rest "
                               "was left out.");
}

}  // namespace

void ReadDxf(std::string bytes, doc::CVeltranoDoc& d, ImportReport& report) {
    d.m_nCurrentLayer = doc::layer::Bottom;
    if (bytes.size() >= 0xFFFFFFFFu) {
        report.skipped.push_back(d.Environment().UserLanguageIsPolish()
                                     ? "Plik jest zbyt duży, aby go zaimportować."
                                     : "The file is too large to import.");
        return;
    }
    const Lines lines = SplitLines(bytes);
    Reader reader(lines, d, report);
    reader.Run();
    Describe(reader.Result(), d.Environment().UserLanguageIsPolish(), report.skipped);
}

}  // namespace importing
