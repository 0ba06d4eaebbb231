/*
 * Checks the symbol drawings of the runtime database against the code that draws them and against
 * the way they are used. Each entry of SymbolDrawings() is compared byte for byte with its
 * committed file, then that file is loaded into a document and its elements are measured. A last
 * test inserts one symbol through the document's own call. The files are read from the source
 * tree.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "FileTestSupport.h"
#include "doc/SymbolDrawings.h"
#include "doc/Undo.h"

using namespace doc;
using namespace doctest;

namespace {

// The trailing slash stays in the returned string, so callers append names to it by plain
// concatenation.
std::string DatabaseFolder() {
    return (std::filesystem::path(VELTRANO_SOURCE_DIR) / "resources/runtime/Database/").string();
}

struct Size {
    double width, height;
};

}  // namespace

TEST(Symbols, CommittedFilesAreWhatTheDrawingsWriteNow) {
    TempFolder tmp;
    ASSERT_EQ(SymbolDrawings().size(), 7u);
    for (const SymbolDrawing& s : SymbolDrawings()) {
        const std::string committed = ReadBytes(DatabaseFolder() + "Symbols/" + s.fileName);
        // Compared inside EXPECT_TRUE, so that a mismatch prints the hint below and not two binary
        // files.
        EXPECT_TRUE(committed == SymbolFileBytes(s, tmp.File("s.veltra")))
            << s.fileName << " is stale: run make_symbols";
    }
}

TEST(Symbols, AreDescriptionDrawingsCentredAndSizedForTheirUse) {
    const std::map<std::string, Size> sizes = {{"Holder_110x30.veltra", {110, 30}},
                                               {"Holder_Rotary_80x80.veltra", {80, 80}}};
    for (const SymbolDrawing& s : SymbolDrawings()) {
        SCOPED_TRACE(s.fileName);
        FileEnv env;
        CVeltranoDoc d(env);
        LoadFromBytes(d, ReadBytes(DatabaseFolder() + "Symbols/" + s.fileName));
        EXPECT_EQ(d.m_nFileVersion, 250);
        LayerExtents box;
        int elements = 0;
        for (int l = 0; l <= 10; ++l) {
            const LayerGroup& g = *d.Layer(l);
            const int n = g.m_aLines.GetSize() + g.m_aArcs.GetSize() + g.m_aTexts.GetSize() +
                          g.m_aDimensions.GetSize() + g.m_aPictures.GetSize();
            if (l != 0) {
                EXPECT_EQ(n, 0) << "layer " << l;
            }
        }
        const LayerGroup& g = *d.Layer(0);
        for (const auto& l : g.m_aLines) {
            EXPECT_TRUE(l->kind >= 20 && l->kind <= 23);
            box.Widen(l->x1, l->y1);
            box.Widen(l->x2, l->y2);
            ++elements;
        }
        for (const auto& a : g.m_aArcs) {
            EXPECT_TRUE(a->kind >= 20 && a->kind <= 23);
            // An arc counts with its own box, since its bulge can reach past its end points.
            box.Widen(a->minX, a->minY);
            box.Widen(a->maxX, a->maxY);
            ++elements;
        }
        for (const auto& t : g.m_aTexts) {
            EXPECT_TRUE(t->kind >= 20 && t->kind <= 23);
            EXPECT_EQ(t->alignment & 3, 1);  // centred on the origin's vertical
            EXPECT_NEAR(t->x, 0.0, 1e-9);
            ++elements;
        }
        ASSERT_GT(elements, 0);
        // Texts don't widen the box, so a drawing with text can't be checked for centre or size.
        if (g.m_aTexts.GetSize() > 0) continue;
        // min + max is 0 only when the box is centred: a holder 110 wide gives -55 + 55.
        EXPECT_NEAR(box.minX + box.maxX, 0.0, 1e-6);
        EXPECT_NEAR(box.minY + box.maxY, 0.0, 1e-6);
        auto it = sizes.find(s.fileName);
        if (it != sizes.end()) {
            EXPECT_NEAR(box.Width(), it->second.width, 1e-6);
            EXPECT_NEAR(box.Height(), it->second.height, 1e-6);
        } else {
            EXPECT_LE(std::max(box.Width(), box.Height()), 40.0);
        }
    }
}

TEST(Symbols, DirectionSymbolMergesFromTheDefaultDatabase) {
    FileEnv env;
    env.databaseFolder = DatabaseFolder();
    CVeltranoDoc d(env);
    d.m_dLength = d.m_dWidth = d.m_dHeight = 20;  // half size
    d.InsertDirectionSymbol("Symbols\\FluteDir_X.veltra", 100, 100, "auto");
    ASSERT_GT(d.GetLineCount(), 0);
    // The line is 15 long at half size, 7.5 on each side of the insertion point.
    EXPECT_DOUBLE_EQ(d.GetLine(0)->x1, 100 - 7.5);
    EXPECT_DOUBLE_EQ(d.GetLine(0)->x2, 100 + 7.5);
    EXPECT_GT(d.GetArcCount(), 0);
}
