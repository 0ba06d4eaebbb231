/*
 * Runs the ECMA generator on a test document and probes the resulting drawing, which the
 * expectation helpers search for a segment and its mirror images.
 */
#include "tests/models/ecma/EcmaProbe.h"

#include <gtest/gtest.h>

#include "doc/ModelData.h"
#include "models/ecma/EcmaGenerator.h"

namespace ecma_test {

void Generate(doc::CVeltranoDoc& d, const std::string& modelName) {
    doc::ModelParams(d).ModelName = modelName;
    PrepareForGeneration(d);
    models::ecma::GenerateEcmaModel(d);
}

LayerProbe Fixture::Run(const std::string& name) {
    Generate(d, name);
    return LayerProbe(d);
}

Drawing::Drawing(const std::string& name, ParamsSetter carton, const Tweak& tweak, int currentLayer)
    : Fixture(carton) {
    // Has to come before Run, which draws from these values; an empty tweak leaves the carton as
    // set.
    if (tweak) tweak(p);
    d.m_nCurrentLayer = currentLayer;
    probe = Run(name);
}

void ExpectBoth(const LayerProbe& probe, int kind, double x1, double y1, double x2, double y2) {
    for (double sx : {-1.0, 1.0})
        EXPECT_TRUE(probe.hasSegment(kind, sx * x1, y1, sx * x2, y2))
            << kind << " (" << sx * x1 << ", " << y1 << ") (" << sx * x2 << ", " << y2 << ")";
}

void ExpectFour(const LayerProbe& probe, int kind, double x1, double y1, double x2, double y2) {
    // Flips y while ExpectBoth flips x: 10, 5 to 20, 5 is also sought from -10, -5 to -20, -5.
    for (double sy : {-1.0, 1.0}) ExpectBoth(probe, kind, x1, sy * y1, x2, sy * y2);
}

}  // namespace ecma_test
