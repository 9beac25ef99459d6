// Work storage of the load-transfer analysis (t-z method), rebuilt by every
// pass: the unit labels, the shaft's layers in inches, the depth profile of
// strength curve 1, the side t-z curves and the tip q-w curve, the assumed tip
// movements with the computed load-settlement curve, and the axial stiffness
// of the shaft. Inside a pass lengths are inches, forces pounds and unit load
// transfers psi.
#pragma once

#include <cstdint>

#include "FixedStore.h"

namespace tarvik {

constexpr int kLayerPointSlots = 100;  // two depth-profile points per layer
constexpr int kTzCurveSlots = 250;     // side curves of one pass
constexpr int kTzCurvePoints = 10;     // points of every side and tip curve
constexpr int kAssumedTipMovements = 15;
constexpr int kStiffnessPoints = 3;
constexpr int kSegmentSlots = 504;  // one shaft segment per length-table row

// Two points per layer: the depth of its first and last one-foot step
// (inches) and the unit side resistance there (psi).
struct DepthProfile {
  int32_t PointCount;
  int32_t Ascending;  // 1 when the depths never decrease (searched by halves)
  Array1<float, kLayerPointSlots> Depth;
  Array1<float, kLayerPointSlots> StrengthCurve1;
};

// Side t-z curves: unit load transfer (psi) against shaft movement (inches),
// point i of curve k at (i, k).
struct TzCurveTable {
  int32_t CurveCount;
  Array1<int32_t, kTzCurveSlots> CurveNumber;
  Array1<int32_t, kTzCurveSlots> PointCount;
  Array1<float, kTzCurveSlots> CurveDepth;  // inches
  Array1<int32_t, kTzCurveSlots> CurveType;
  Array1<float, kTzCurveSlots> MaxTransfer;  // psi
  Array2<float, kTzCurvePoints, kTzCurveSlots> Movement;
  Array2<float, kTzCurvePoints, kTzCurveSlots> Load;
};

// Tip q-w curve: tip load (pounds) against tip movement (inches).
struct TipCurve {
  int32_t PointCount;
  Array1<float, kTzCurvePoints> Load;
  Array1<float, kTzCurvePoints> Movement;
};

struct TipMovementList {
  int32_t Count;
  Array1<float, kAssumedTipMovements> Movement;
};

// One entry per tip movement, pounds and inches (the listings print
// converted copies).
struct ComputedSettlementCurve {
  Array1<float, kAssumedTipMovements> TopLoad;
  Array1<float, kAssumedTipMovements> TopMovement;
  Array1<float, kAssumedTipMovements> TipLoad;
};

// Axial stiffness E*A (pounds) of the shaft against depth (inches).
struct AxialStiffnessTable {
  Array1<float, kStiffnessPoints> Depth;
  Array1<float, kStiffnessPoints> Stiffness;
};

// Which side curves serve a depth: above the first curve depth a line from
// zero transfer at the surface to curve 1; on a curve depth or below the last
// curve that curve alone; otherwise the line between the two curves that
// bracket the depth (in curve-number order).
struct CurveBracket {
  enum class Kind { AboveFirst, Single, Between } kind;
  int lower;           // curve k
  int upper;           // curve k + 1 (Between)
  float depthRise;     // depth - CD(k) (Between); the depth itself (AboveFirst)
  float span;          // CD(k + 1) - CD(k) (Between); CD(1) (AboveFirst)
  bool sameMovements;  // both curves have the same movements (one family, one Ds)
};

// What stays the same for a segment of the shaft across the tip movements and
// the passes of a case.
struct SegmentPlan {
  float midDepth;        // inches
  CurveBracket bracket;  // curves at the mid depth
  float stiffness;       // E*A at the mid depth, pounds
  bool carriesTransfer;  // false within the ignored top portion
};

struct LoadTransferWork {
  FixedText<3> LengthLabel;
  FixedText<3> MovementLabel;
  FixedText<3> ForceLabel;
  FixedText<3> StressLabel;
  int32_t UnitSystem;
  int32_t SegmentCount;
  // Per layer k = 1 .. LayerCount: type code, top and bottom (inches).
  Array1<int32_t, kLayerPointSlots / 2> LayerType;
  Array1<float, kLayerPointSlots / 2> LayerTop;
  Array1<float, kLayerPointSlots / 2> LayerBottom;
  DepthProfile Profile;
  int32_t SideProfileAscending;  // 1 when the side-resistance profile's depths never decrease
  TzCurveTable Curves;
  TipCurve Tip;
  TipMovementList TipMovements;
  ComputedSettlementCurve Computed;
  AxialStiffnessTable Stiffness;
  float ShaftDiameter;      // Ds, inches
  float BaseDiameter;       // Db, inches
  float TipReferenceLoad;   // QB, pounds
  float TipDepth;           // inches
  float Tolerance;          // inches
  float EffectiveBaseArea;  // square inches
  // The segments of the case's shaft, planned on its trend pass and shared by
  // the passes that follow (the curve depths, families and stiffness are the
  // same; only the load ratios differ).
  Array1<SegmentPlan, kSegmentSlots> Plan;
  int32_t PlanCase;  // number of the case the plan belongs to; 0 for none
};

}  // namespace tarvik
