/*
 * Lists the styles whose blank is not bounded by a knife loop, each with its reason, and answers
 * for a single model by searching that list.
 */
#include "models/catalogue/OutlineKinds.h"

namespace models::catalogue {

const std::vector<OutlineOfAnotherKind>& OutlinesOfAnotherKind() {
    using K = doc::OutlineKind;
    // Built at the first call and kept until the program ends, so callers may hold the returned
    // reference.
    static const std::vector<OutlineOfAnotherKind> rows = {
        {"FLUTE Bottom+Lid_02", K::PerforatedEdges,
         "the lid's end walls are cut along their perforated wave edge by a special knife"},
        {"FOLDING Solid_Cylinder", K::PerforatedEdges,
         "the pieces are cut out along their perforated rings of glue teeth"},
        {"FOLDING Solid_Cone", K::PerforatedEdges,
         "the pieces are cut out along their perforated rings of glue teeth"},
        {"FOLDING Solid_TruncatedCone", K::PerforatedEdges,
         "the pieces are cut out along their perforated rings of glue teeth"},
        {"FOLDING Solid_Surface", K::NotFromSizes,
         "draws from the designer's wireframe, not from sizes"},
        {"FOLDING TIRSO MilledLaminatedBox_Bottom+Lid_01", K::ScoresPastBlank,
         "milled scores run past the blank and on along its cut edges"},
        {"FOLDING TIRSO MilledLaminatedBox_Bottom+Wrapper_01_Bottom", K::ScoresPastBlank,
         "milled scores run past the blank and on along its cut edges"},
        {"FOLDING TIRSO MilledLaminatedBox_Bottom+Wrapper_01_Wrapper", K::ScoresPastBlank,
         "milled scores run past the blank and on along its cut edges"},
    };
    return rows;
}

doc::OutlineKind OutlineKindOf(std::string_view model) {
    // The names carry their catalogue word in front: "FOLDING Solid_Cone" is found, while a bare
    // "Solid_Cone" falls through to KnifeLoop.
    for (const OutlineOfAnotherKind& row : OutlinesOfAnotherKind())
        if (model == row.model) return row.kind;
    // A style that is not listed, a misspelt one included, counts as an ordinary knife loop.
    return doc::OutlineKind::KnifeLoop;
}

}  // namespace models::catalogue
