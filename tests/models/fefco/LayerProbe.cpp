/*
 * Runs FEFCO styles on test documents and compares what they draw with table rows. The
 * table-driven checks set up a baseline and a row's own changes, call Generate, then read layers
 * back through LayerProbe and pass them to the model_probe expectations. Parameters have to be in
 * place before Generate, and probes are taken after it. The two sweeps repeat this over many
 * inputs and check general properties such as finite values and closed outlines, not exact
 * coordinates.
 */
#include "tests/models/fefco/LayerProbe.h"

#include <gtest/gtest.h>

#include "doc/ModelData.h"
#include "models/fefco/FefcoGenerator.h"

namespace fefco_test {

void Generate(doc::CVeltranoDoc& d, const std::string& modelName) {
    // The generator gets no style argument, so the style reaches it through the document. The
    // assignment goes through a temporary ModelParams, which works because that type writes
    // through to the document.
    doc::ModelParams(d).ModelName = modelName;
    PrepareForGeneration(d);
    models::fefco::GenerateFefcoModel(d);
}

LayerProbe GenDoc::Run(const std::string& style, int layer) {
    Generate(t.d, style);
    return LayerProbe(t.d, layer);
}

void ExpectLayerRecords(const LayerProbe (&layers)[2], const std::vector<LayerSeg>& present,
                        const std::vector<LayerSeg>& absent, const std::vector<LayerArc>& arcs) {
    // The loop below picks rows by layer 0 or 1, so a row with layer 2 would match neither pass
    // and go unchecked. These expectations turn such a table typo into a failure.
    auto known = [](int layer) { return layer == 0 || layer == 1; };
    for (const LayerSeg& s : present)
        EXPECT_TRUE(known(s.layer)) << "line row on layer " << s.layer;
    for (const LayerSeg& s : absent) EXPECT_TRUE(known(s.layer)) << "line row on layer " << s.layer;
    for (const LayerArc& a : arcs) EXPECT_TRUE(known(a.layer)) << "arc row on layer " << a.layer;
    for (int l = 0; l < 2; ++l) {
        SCOPED_TRACE("layer " + std::to_string(l));
        // The helpers take rows without a layer, so each pass strips it: {1, 2, 0, 0, 50, 0}
        // becomes the kind 2 segment {2, 0, 0, 50, 0} in layer 1's list.
        std::vector<Seg> drawn, notDrawn;
        std::vector<ArcRow> knifeArcs;
        for (const LayerSeg& s : present)
            if (s.layer == l) drawn.push_back({s.kind, s.x1, s.y1, s.x2, s.y2});
        for (const LayerSeg& s : absent)
            if (s.layer == l) notDrawn.push_back({s.kind, s.x1, s.y1, s.x2, s.y2});
        for (const LayerArc& a : arcs)
            if (a.layer == l) knifeArcs.push_back({a.cx, a.cy, a.r, a.start, a.end});
        ExpectLines(layers[l], drawn);
        ExpectNoLines(layers[l], notDrawn);
        ExpectArcs(layers[l], 1, knifeArcs);
    }
}

void CheckTwoLayerCase(const TwoLayerCase& c, void (*base)(doc::ModelParams&), double boxTol) {
    SCOPED_TRACE(std::string(c.style) + ": " + c.what);
    GenDoc g(base, c.tweak);
    // A nesting field that nothing writes afterwards still holds 1e9, so a row in c.fields
    // expecting an ordinary value fails instead of passing on a leftover.
    g.t.d.m_aNestData.fill(1e9);
    // Generate is called directly because both layers must come from one generation; Run returns a
    // single layer and would generate again for the second.
    Generate(g.t.d, c.style);
    const LayerProbe layers[2] = {LayerProbe(g.t.d, 0), LayerProbe(g.t.d, 1)};
    ExpectLayerRecords(layers, c.segments, c.absent, c.arcs);
    // Zero is a real expectation here, meaning no knife arcs; only a negative count skips the
    // check.
    if (c.bottomArcs >= 0) {
        EXPECT_EQ(layers[0].arcCountByKind(1), c.bottomArcs);
    }
    if (c.lidArcs >= 0) {
        EXPECT_EQ(layers[1].arcCountByKind(1), c.lidArcs);
    }
    const Box boxes[2] = {c.bottom, c.lid};
    for (int l = 0; l < 2; ++l) {
        SCOPED_TRACE("layer " + std::to_string(l));
        EXPECT_EQ(layers[l].outlineProblem(), "");
        EXPECT_TRUE(layers[l].allFinite());
        // An empty box skips only the die box comparison; the outline and finiteness checks above
        // have already run for this layer.
        if (boxes[l].Empty()) continue;
        ExpectDieBox(layers[l], boxes[l].minX, boxes[l].minY, boxes[l].maxX, boxes[l].maxY, boxTol);
    }
    ExpectFields(g.t.d, c.fields, boxTol);
    EXPECT_TRUE(ResultsFinite(g.t.d));
    EXPECT_EQ(g.t.d.m_nCurrentLayer, 1);
}

void CheckGeometry(const GeometryCase& c, void (*base)(doc::ModelParams&)) {
    SCOPED_TRACE(std::string(c.style) + ": " + c.what);
    GenDoc g(base, c.tweak);
    const LayerProbe probe = g.Run(c.style);
    ExpectLines(probe, c.present);
    ExpectNoLines(probe, c.absent);
    ExpectArcs(probe, 1, c.arcs);
    ExpectDimensions(probe, c.dimensions);
    // The knife count switches all four comparisons. With knives at 0 or less the other counts are
    // ignored, and with knives set, a count left at -1 is compared as it stands, so fill in all
    // four.
    if (c.counts.knives > 0) {
        EXPECT_EQ(probe.countByKind(1), c.counts.knives);
        EXPECT_EQ(probe.countByKind(2), c.counts.creases);
        EXPECT_EQ(probe.arcCountByKind(1), c.counts.arcs);
        EXPECT_EQ(static_cast<int>(probe.dimensions.size()), c.counts.dimensions);
    }
    EXPECT_EQ(probe.outlineProblem(), "");
    EXPECT_TRUE(probe.allFinite());
    EXPECT_EQ(g.t.d.m_nCurrentLayer, 0);
}

void CheckSlottedRow(const SlottedRow& row, void (*base)(doc::ModelParams&)) {
    SCOPED_TRACE(std::string(row.style) + ": " + row.label);
    TestDoc t;
    doc::ModelParams p(t.d);
    doc::NestingData n(t.d);
    base(p);
    // Calling an empty std::function throws, hence the test. The setup runs after the baseline so
    // that its values win.
    if (row.setup) row.setup(p);
    // 77 is a marker: finding it again after the generation shows that these two fields were left
    // alone.
    n.AltV1StepX = n.AltV2StepX = 77;
    Generate(t.d, row.style);
    const LayerProbe probe(t.d, 0);
    ExpectDieBox(probe, 0, row.die.minY, row.die.maxX, row.die.maxY);
    ExpectLines(probe, row.lines);
    ExpectArcs(probe, row.arcs);
    ExpectDimensions(probe, row.dims);
    // Unlike in CheckGeometry, a knife count of 0 is compared here; a negative one skips all three
    // counts.
    if (row.count.knife >= 0) {
        EXPECT_EQ(probe.countByKind(1), row.count.knife);
        EXPECT_EQ(probe.countByKind(2), row.count.crease);
        EXPECT_EQ(probe.arcCountByKind(1), row.count.arc);
    }
    // The order must match both names and SlottedRow::nest, which are paired by index alone:
    // nest[3], for example, is compared with PitchX.
    const double got[8] = {n.AltV1OffsetX, n.AltV1OffsetY, n.AltV1StepY,   n.PitchX,
                           n.PitchY,       n.AltV2OffsetX, n.AltV2OffsetY, n.AltV2StepY};
    const char* names[8] = {"AltV1OffsetX", "AltV1OffsetY", "AltV1StepY",   "PitchX",
                            "PitchY",       "AltV2OffsetX", "AltV2OffsetY", "AltV2StepY"};
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(got[i], row.nest[i], kTol) << names[i];
    EXPECT_EQ(n.AltV1StepX, 77);
    EXPECT_EQ(n.AltV2StepX, 77);
    EXPECT_EQ(n.AlternateAlongY, 1);
    EXPECT_EQ(n.GapMode, 0);
    EXPECT_EQ(n.OptimalSet, 3);
    EXPECT_NEAR(p.FoldedLength, row.folded.length, kTol);
    EXPECT_NEAR(p.FoldedWidth, row.folded.width, kTol);
    EXPECT_NEAR(p.FoldedThickness, row.folded.thickness, kTol);
    EXPECT_EQ(p.GluingPoints, 1);
    EXPECT_EQ(p.PieceCount1, 1);
    EXPECT_TRUE(LayerProbe(t.d, 1).lines.empty());
}

void ExpectFiniteUnderHostileSizes(const std::vector<const char*>& styles,
                                   void (*base)(doc::ModelParams&),
                                   const std::function<void(doc::ModelParams&, double)>& hostile,
                                   const std::vector<int>& layers) {
    for (const char* style : styles)
        for (double v : {0.0, -50.0, 1e300}) {
            SCOPED_TRACE(std::string(style) + " " + std::to_string(v));
            // A new document for each value keeps results of the previous size from carrying over.
            TestDoc t;
            doc::ModelParams p(t.d);
            base(p);
            hostile(p, v);
            Generate(t.d, style);
            for (int layer : layers) EXPECT_TRUE(LayerProbe(t.d, layer).allFinite());
            EXPECT_TRUE(ResultsFinite(t.d));
        }
}

void ExpectOutlinesClosedForEveryClosing(const std::vector<const char*>& styles,
                                         void (*base)(doc::ModelParams&),
                                         const std::vector<NamedSetup>& setups) {
    for (const char* style : styles)
        for (int closing = 0; closing <= 2; ++closing)
            for (int fw = 0; fw <= 1; ++fw)
                for (const NamedSetup& s : setups) {
                    SCOPED_TRACE(std::string(style) + " closing " + std::to_string(closing) +
                                 " FirstWall " + std::to_string(fw) + " " + s.name);
                    TestDoc t;
                    doc::ModelParams p(t.d);
                    base(p);
                    s.setup(p);
                    // Closing and FirstWall are set after the setup, overwriting any values it
                    // gave them; the other way round, a setup could make the sweep repeat one
                    // combination. Each style and setup pair gets 3 x 2 = 6 generations.
                    p.Closing = closing;
                    p.FirstWall = fw;
                    Generate(t.d, style);
                    const LayerProbe probe(t.d, 0);
                    EXPECT_EQ(probe.outlineProblem(), "");
                    ExpectDieBoxOfElements(probe, 1e-9);
                    EXPECT_TRUE(ResultsFinite(t.d));
                }
}

Box SymbolBox(const std::string& style, const std::function<void(doc::ModelParams&)>& setup,
              int layer) {
    // The qualifier selects the toolkit's function of the same name. The callback sets the
    // parameters on whichever document the toolkit passes in, and setup must not be empty because
    // it is called untested.
    return model_probe::SymbolBox(
        [&](doc::CVeltranoDoc& d) {
            doc::ModelParams p(d);
            setup(p);
            Generate(d, style);
        },
        layer);
}

}  // namespace fefco_test
