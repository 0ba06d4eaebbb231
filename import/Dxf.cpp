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
// An arc under an uneven scale becomes an elliptic arc drawn in pieces of at most this sweep.
constexpr double kEllipticPiece = 15.0;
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

// Capital letters, digits and '_' with at least one letter ("3DFACE" too); a number that
// stands where a name belongs tells of lines out of step.
bool LooksLikeEntityName(std::string_view name) {
    if (name.empty() || name.size() > 32) return false;
    bool letter = false;
    for (char ch : name) {
        letter = letter || (ch >= 'A' && ch <= 'Z');
        if (!((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_')) return false;
    }
    return letter;
}

// Block names count without regard to the case of their letters, as CAD programs take them.
std::string BlockKey(std::string_view name) {
    std::string key(name);
    for (char& c : key)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return key;
}

// The value of a header variable: the pair after its 9 line.
std::string_view HeaderValue(const Lines& lines, std::size_t begin, std::size_t end,
                             std::string_view name) {
    for (std::size_t i = begin; i + 3 < end; i += 2) {
        if (lines[i] == "0") break;
        if (lines[i] == "9" && lines[i + 1] == name) return lines[i + 3];
    }
    return {};
}

class Reader {
  public:
    Reader(const Lines& lines, doc::CVeltranoDoc& d, ImportReport& report, long budget)
        : lines_(lines), sink_(d, report), budget_(budget) {}

    void Run() {
        const std::size_t n = lines_.size();
        std::size_t header = npos, tables = npos, blocks = npos, entities = npos;
        for (std::size_t i = 0; i + 3 < n; ++i) {
            if (lines_[i] != "0" || lines_[i + 1] != "SECTION" || lines_[i + 2] != "2") continue;
            if (lines_[i + 3] == "HEADER" && header == npos) header = i + 4;
            if (lines_[i + 3] == "TABLES" && tables == npos) tables = i + 4;
            if (lines_[i + 3] == "BLOCKS" && blocks == npos) blocks = i + 4;
            if (lines_[i + 3] == "ENTITIES" && entities == npos) entities = i + 4;
        }
        if (header != npos) ReadCoding(header);
        // The layers' colours are known before the first entity takes its layer's.
        if (tables != npos) ReadLayers(tables);
        // All blocks are known before the first insert of the drawing is placed.
        if (blocks != npos) Scan(blocks, true, "BLOCKS");
        if (entities != npos) Scan(entities, false, "ENTITIES");
        tally_.noEntities = blocks == npos && entities == npos;
    }

    const Tally& Result() const { return tally_; }

  private:
    static constexpr std::size_t npos = std::string_view::npos;

    // From AutoCAD 2007 (AC1021) on texts are UTF-8; before, they are in the $DWGCODEPAGE,
    // and a file without one is taken as Windows-1250, as our own export writes.
    void ReadCoding(std::size_t header) {
        const std::size_t n = lines_.size();
        const std::string_view version = HeaderValue(lines_, header, n, "$ACADVER");
        if (version.starts_with("AC") && ParseCount(version.substr(2)) >= 1021) {
            sink_.SetCoding(TextCoding::Utf8);
            return;
        }
        const std::string page = BlockKey(HeaderValue(lines_, header, n, "$DWGCODEPAGE"));
        if (page == "ANSI_1252" || page == "ISO8859-1" || page == "ISO_8859-1")
            sink_.SetCoding(TextCoding::Cp1252);
        else if (!page.empty() && page != "ANSI_1250")
            tally_.codePage = page.substr(0, 32);
    }

    // The LAYER entries of the TABLES section: each layer's name and colour number (a layer
    // that is off has its colour negative). The first entry of a name counts, as for blocks;
    // nothing here is drawn or reported.
    void ReadLayers(std::size_t i) {
        const std::size_t n = lines_.size();
        while (i + 1 < n) {
            if (lines_[i] != "0") {
                ++i;
                continue;
            }
            const std::string_view name = lines_[i + 1];
            if (name == "ENDSEC" || name == "SECTION" || name == "EOF") return;
            const Entity e{&lines_, i + 2, EntityEnd(lines_, i + 2, n)};
            i = e.end;
            if (name != "LAYER") continue;
            const std::size_t k = e.Find("2");
            if (k == npos) continue;
            const std::size_t c = e.Find("62");
            layerColours_.emplace(BlockKey(e.Value(k)),
                                  c == npos ? kColourWhite : ParseCount(e.Value(c)));
        }
    }

    // Runs of entities share their layer: the last one asked is kept.
    int LayerColour(std::string_view layer) const {
        if (lastLayerAsked_ && layer == lastLayer_) return lastLayerColour_;
        const auto it = layerColours_.find(BlockKey(layer));
        lastLayerAsked_ = true;
        lastLayer_ = layer;
        lastLayerColour_ = it == layerColours_.end() ? kColourWhite : it->second;
        return lastLayerColour_;
    }

    static bool IsLayer0(std::string_view layer) { return layer == "0"; }

    // The kind an entity draws in: its own colour, else its layer's (BYLAYER) or its block's
    // (BYBLOCK). Inside a block, BYBLOCK and BYLAYER on layer 0 wait for the insert.
    int KindFor(const Entity& e, bool inBlock) const {
        const int colour = ColourOf(e);
        if (colour == kColourByBlock) return inBlock ? kKindByBlock : ImportedKind(kColourWhite);
        if (colour == kColourByLayer) {
            const std::string_view layer = LayerOf(e);
            if (inBlock && IsLayer0(layer)) return kKindByInsertLayer;
            return ImportedKind(LayerColour(layer));
        }
        return ImportedKind(colour);
    }

    // What a placed block's waiting kinds become: the insert's colour for BYBLOCK, the
    // insert's layer's for layer 0. An insert inside a block on layer 0, or of colour BYBLOCK,
    // takes them in turn from the insert that places that block.
    struct Inherited {
        int byBlock = ImportedKind(kColourWhite);
        int byInsertLayer = ImportedKind(kColourWhite);
    };
    Inherited Inherit(const Insertion& in, const Inherited* outer) const {
        Inherited r;
        r.byInsertLayer = outer && IsLayer0(in.layer) ? outer->byInsertLayer
                                                      : ImportedKind(LayerColour(in.layer));
        if (in.colour == kColourByBlock)
            r.byBlock = outer ? outer->byBlock : ImportedKind(kColourWhite);
        else if (in.colour == kColourByLayer)
            r.byBlock = r.byInsertLayer;
        else
            r.byBlock = ImportedKind(in.colour);
        return r;
    }
    static int Resolved(int kind, const Inherited& from) {
        if (kind == kKindByBlock) return from.byBlock;
        if (kind == kKindByInsertLayer) return from.byInsertLayer;
        return kind;
    }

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
            Entity e{&lines_, i + 2, EntityEnd(lines_, i + 2, n)};
            i = e.end;
            e.kind = KindFor(e, inBlocks);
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
                else if (name == "INSERT" || name == "MINSERT")
                    current->inserts.push_back(ReadInsert(e));
                else
                    Draw(name, e, sink, false, i);
            } else if (name == "TEXT") {
                doc::CNapis t;
                if (!ReadText(e, t) ||
                    !sink_.Text(t.x, t.y, t.angle, t.height, t.alignment, t.text))
                    ++tally_.refused;
            } else if (name == "INSERT" || name == "MINSERT") {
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
            Refused(notes, top);
        } else if (name == "POLYLINE") {
            bool ended = false;
            Notes notes;
            next = ReadPolyline(e, lines_.size(), sink, ended, notes);
            tally_.openPolylines += !ended;
            tally_.otherPolylines += notes.otherPolyline;
            Refused(notes, top);
        } else if (name == "LWPOLYLINE") {
            Notes notes;
            ReadLwPolyline(e, sink, notes);
            Refused(notes, top);
        } else if (name == "SPLINE") {
            Notes notes;
            if (!ReadSpline(e, sink, notes)) ++tally_.badSplines;
            Refused(notes, top);
        } else {
            Passed(name);
        }
    }

    // Pieces the adders refused count like refused elements, in the drawing (a block's are
    // counted where it is placed).
    void Refused(const Notes& notes, bool top) {
        if (top) tally_.refused += notes.refused;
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
        byName_.emplace(BlockKey(b.name), &b);
        return b;
    }

    const Block* Find(const std::string& name) const {
        const auto it = byName_.find(BlockKey(name));
        return it == byName_.end() ? nullptr : it->second;
    }

    void PlaceTop(const Insertion& in) {
        const Block* b = Find(in.block);
        if (!b) {
            ++tally_.unknownBlocks;
            return;
        }
        stack_.assign(1, b);
        Place(in, *b, Affine(), nullptr);
    }

    // Every copy of an insert's grid (one for a plain INSERT), under the outer placement.
    // False when the budget ran out.
    bool Place(const Insertion& in, const Block& b, const Affine& outer,
               const Inherited* outerKinds) {
        const Inherited kinds = Inherit(in, outerKinds);
        const double c = doc::CosDeg(in.rotation), s = doc::SinDeg(in.rotation);
        for (int row = 0; row < in.rows; ++row)
            for (int col = 0; col < in.columns; ++col) {
                // The first copy is the insert itself, counted with it.
                if ((row > 0 || col > 0) && !Spend()) return false;
                const double dx = col * in.columnSpacing, dy = row * in.rowSpacing;
                Insertion copy = in;
                copy.x += c * dx - s * dy;
                copy.y += s * dx + c * dy;
                if (!Expand(b, outer.Then(Placement(copy, b)), kinds)) return false;
            }
        return true;
    }

    // The budget counts every element made, so that no placement multiplies it unseen.
    bool Spend(long made = 1) {
        if (spent_ + made <= budget_) {
            spent_ += made;
            return true;
        }
        spent_ = budget_;
        tally_.tooMany = true;
        return false;
    }

    bool Expand(const Block& b, const Affine& m, const Inherited& kinds) {
        for (const auto& l : b.geometry.m_aLines) {
            if (!Spend()) return false;
            const doc::CPunkt p = m(l->x1, l->y1), q = m(l->x2, l->y2);
            if (!sink_.Line(Resolved(l->kind, kinds), p.x, p.y, q.x, q.y)) ++tally_.refused;
        }
        for (const auto& a : b.geometry.m_aArcs)
            if (!PlaceArc(*a, m, Resolved(a->kind, kinds))) return false;
        for (const Insertion& in : b.inserts) {
            if (!Spend()) return false;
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
            const bool more = Place(in, *child, m, &kinds);
            stack_.pop_back();
            if (!more) return false;
        }
        return true;
    }

    // An arc under a placement that keeps circles round is one arc; under an uneven scale it
    // becomes an elliptic arc, drawn as arcs of at most 15 degrees through its points. False
    // when the budget does not hold them.
    bool PlaceArc(const doc::CLuk& a, const Affine& m, int kind) {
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
            if (!Spend()) return false;
            if (!sink_.Arc(kind, c.x, c.y, a.radius * sx, start, end)) ++tally_.refused;
            return true;
        }
        const int pieces = static_cast<int>(std::ceil(sweep / kEllipticPiece));
        if (!Spend(pieces)) return false;
        const double step = sweep / pieces;
        auto at = [&](double deg) {
            const double u = deg * doc::kPi / 180;
            return m(a.cx + a.radius * std::cos(u), a.cy + a.radius * std::sin(u));
        };
        for (int k = 0; k < pieces; ++k) {
            const double t = a.startAngle + k * step;
            if (!sink_.ArcThrough(kind, at(t), at(t + step / 2), at(t + step))) ++tally_.refused;
        }
        return true;
    }

    const Lines& lines_;
    DocSink sink_;
    Tally tally_;
    std::vector<std::unique_ptr<Block>> blocks_;
    std::unordered_map<std::string, const Block*> byName_;
    std::vector<const Block*> stack_;
    std::unordered_map<std::string, int> layerColours_;  // by BlockKey of the layer's name
    mutable bool lastLayerAsked_ = false;
    mutable std::string lastLayer_;
    mutable int lastLayerColour_ = kColourWhite;
    long budget_ = kMaxInsertedElements;
    long spent_ = 0;
};

std::string Count(long n) {
    return std::to_string(n);
}

void Describe(const Tally& t, long budget, bool polish, std::vector<std::string>& out) {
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
        out.push_back(polish ? "Wstawione bloki zawierają więcej niż " + Count(budget) +
                                   " elementów; resztę pominięto."
                             : "The inserted blocks hold more than " + Count(budget) +
                                   " elements; the rest was left out.");
    if (!t.codePage.empty())
        out.push_back(
            polish ? "Teksty w stronie kodowej " + t.codePage + " odczytano jako Windows-1250."
                   : "Texts in the code page " + t.codePage + " were read as Windows-1250.");
}

}  // namespace

void ReadDxf(std::string bytes, doc::CVeltranoDoc& d, ImportReport& report) {
    dxf::ReadDxf(std::move(bytes), d, report, kMaxInsertedElements);
}

void dxf::ReadDxf(std::string bytes, doc::CVeltranoDoc& d, ImportReport& report,
                  long insertBudget) {
    d.m_nCurrentLayer = doc::layer::Bottom;
    if (bytes.size() >= 0xFFFFFFFFu) {
        report.skipped.push_back(d.Environment().UserLanguageIsPolish()
                                     ? "Plik jest zbyt duży, aby go zaimportować."
                                     : "The file is too large to import.");
        return;
    }
    const Lines lines = SplitLines(bytes);
    Reader reader(lines, d, report, insertBudget);
    reader.Run();
    Describe(reader.Result(), insertBudget, d.Environment().UserLanguageIsPolish(), report.skipped);
}

}  // namespace importing
