#pragma once
#include "doc/ModelData.h"

namespace doc {
class CVeltranoDoc;
}
namespace view {
class CVeltranoView;
}

namespace models::standard {

// The two settings the batch rules read: "Don't let dust flaps (DH) to overlap" of the FEFCO
// and of the ECMA settings.
struct BatchRuleOptions {
    bool fefcoDustFlapsApart = false;
    bool ecmaDustFlapsApart = false;
};

// The rules that derive the dependent parameters of a FEFCO or ECMA model made by the batch
// run from its name, flute, thickness and inner sizes. They work on the document's model
// parameters only (no window, no regeneration, no modified flag). These are the batch run's
// own rules; the two model dialogs have their own versions, which differ in places.
//
// Every rule starts from the document's current values. A rule whose result would not be a
// finite number (a zero length or count under a division) leaves its field as it was.
class BatchRules {
  public:
    BatchRules(doc::CVeltranoDoc& document, BatchRuleOptions options);

    // The batch run's orders.
    void RunFefcoOrder();
    void RunEcmaOrder();

    void ApplyFefcoLengthRules();
    void ApplyFefcoWidthRules();
    void ApplyFefcoHeightRules();
    void ApplyEcmaLengthRules();
    void ApplyEcmaWidthRules();
    void ApplyLengthLockRules();
    void ApplyWidthLockRules();
    void ApplyTuckFlapRules();
    void ApplyInnerFlapRules();
    void ApplyBottomOverlapRules();
    void ApplyBottomCutRules();
    void ApplyTopEdgeLengthRules();
    void ApplyTopEdgeWidthRules();
    void ApplyLidHeightRules();
    void ApplyThumbCutRules();
    void ApplyCellCountRules();

    // The ECMA slit-length band of a measure: 6, and 7, 8, 10, 12 above 60, 90, 110, 140.
    static double SlitLengthBand(double measure);

  private:
    bool IsFefco() const;
    bool IsEcma() const;

    doc::ModelParams p_;
    BatchRuleOptions options_;
};

// The options of the view's frame (none without a frame).
BatchRuleOptions BatchRuleOptionsOf(const view::CVeltranoView& view);

}  // namespace models::standard
