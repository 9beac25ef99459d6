// Load-settlement of an axially loaded shaft by the t-z method (Coyle and
// Reese, 1966): a movement of the tip is assumed, the tip load read from the
// q-w curve, and the shaft is solved segment by segment upward; in each
// segment the movement at which the load transfer of the t-z curves and the
// elastic shortening of the shaft agree is found by repeated substitution.
// The head load and movement reached at the top give one point of the
// load-settlement curve.
//
// Units: inches, pounds, psi. Nothing here writes a channel or touches E.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "storage/LoadTransferWork.h"

namespace tarvik {

// Estimates of one segment's movement before the solution goes on with the
// last one (see SolveSegment).
constexpr int kMaxSegmentEstimates = 100;

// The fifteen assumed tip movements (inches) for a shaft of diameter Ds
// (inches): twelve fixed values from 0.00001 to 0.5 inch, then 0.01, 0.025 and
// 0.05 Ds, each kept above the one before it (at least 0.625 inch, then 1.25
// times the previous value).
std::array<float, kAssumedTipMovements> AssumedTipMovements(float dsInches);

// Tip load (pounds) at a tip movement (inches) on the q-w curve: linear between
// points; beyond the last point the load grows in proportion to the movement.
float TipLoadAt(const TipCurve& tip, float movementInches);

// Unit load transfer (psi) of side curve k at a movement (inches): linear
// between points, the last load at or beyond the last point, the first
// segment extended for a negative movement.
float SideCurveAt(const TzCurveTable& curves, int k, float movementInches);

// Which side curves serve a depth, fixed for a pass: above the first curve
// depth a line from zero transfer at the surface to curve 1; on a curve depth
// or below the last curve that curve alone; otherwise the line between the two
// curves that bracket the depth (in curve-number order).
CurveBracket BracketAt(const TzCurveTable& curves, float depthInches);

// Unit load transfer (psi) at the bracketed depth and a movement (inches); the
// bracket as BracketAt gave it for these curves.
float UnitTransferAt(const TzCurveTable& curves, const CurveBracket& bracket, float movementInches);

// Axial stiffness E*A (pounds) at a depth (inches): the line through the two
// table points that bracket it (the first point of 2 and 3 at or below it).
float StiffnessAt(const AxialStiffnessTable& table, float depthInches);

// The shaft: n segments of equal height h (inches), numbered from the tip.
struct ShaftPlan {
  int segmentCount;
  float segmentHeight;  // inches
  float perimeter;      // inches
  float tolerance;      // inches
};

// Plans n segments below a tip depth: mid depths tipDepth - h/2, then h less
// for each further segment. ignoredTopInches: segments whose mid depth lies
// above it carry no transfer (pass a negative value to let every segment
// carry transfer).
void PlanSegments(const TzCurveTable& curves, const AxialStiffnessTable& stiffness, float tipDepth, int segments,
                  float ignoredTopInches, std::span<SegmentPlan> plan);

// Solution of one segment: from its bottom load and movement to its top.
struct SegmentSolution {
  float transfer;     // unit load transfer t, psi
  float increment;    // load taken by the segment dP, pounds
  float midLoad;      // Pm, pounds
  float shortening;   // dW, inches
  float midMovement;  // w', inches
  float topLoad;      // pounds
  float topMovement;  // inches
  int estimates;      // 1 .. kMaxSegmentEstimates
  bool converged;     // false when the last estimate still moved by more than the tolerance
};

// One segment (height h and perimeter p of the shaft, its plan's bracket,
// stiffness EA and transfer flag) from its bottom load Pb (pounds) and
// movement Sb (inches). Its mid movement w is found by repeated substitution
// from w = Sb: t = t(w) on its curves (0 when it carries no transfer),
// dP = t h p, and w' = Sb + ((Pb + dP / 2) + Pb) / 2 * (h / 2) / EA, until two
// estimates differ by at most the tolerance. Then Pm = Pb + dP / 2,
// dW = Pm h / EA, the top load Pb + dP and the top movement Sb + dW.
// After the 100th estimate (kMaxSegmentEstimates) the substitution stops all
// the same and the solution goes on with it: t and dP of the 100th estimate,
// w' of its substitution, estimates 100 and converged false. The solver
// neither reports nor refuses this; the caller decides what, if anything, to
// do (the passes and the design-chart solution go on with it; a value that
// ran away beyond every finite float is caught by MarchFinite).
SegmentSolution SolveSegment(const TzCurveTable& curves, const SegmentPlan& segment, const ShaftPlan& shaft,
                             float bottomLoad, float bottomMovement);

// Walks the shaft from the tip (load and movement given) to the head; the
// solution of segment s (1 = at the tip) goes to rows[s - 1], each with its
// own converged flag. Returns the head's values as the top segment's
// solution.
SegmentSolution MarchToHead(const TzCurveTable& curves, const ShaftPlan& shaft, std::span<const SegmentPlan> plan,
                            float tipLoad, float tipMovement, std::span<SegmentSolution> rows);

// The same walk for several tip movements at once, segment by segment across
// them (each solution is the one MarchToHead gives; walking them side by side
// lets the independent solutions overlap). heads[i] receives the top
// segment's solution of tip movement i; below the top a walk keeps only the
// load and movement it carries up. At most kAssumedTipMovements walks.
void MarchAllToHead(const TzCurveTable& curves, const ShaftPlan& shaft, std::span<const SegmentPlan> plan,
                    std::span<const float> tipLoads, std::span<const float> tipMovements,
                    std::span<SegmentSolution> heads);

// Tip movement at a head movement v on a computed load-settlement curve (head
// movements topMovements, tip movements tipMovements, same count c): 0 for
// c = 0 or v below the first head movement; beyond the last the last segment
// is extended; otherwise the line between the bracketing points.
float InterpolateLoadSettlement(std::span<const float> topMovements, std::span<const float> tipMovements, float v);

// True when the tip load and the head's load and movement of a march are
// finite. Extreme inputs (a shaft far softer than the soil, unit resistances
// near the largest float) can carry the substitution of a segment past every
// finite value; such a solution is reported, not used.
bool MarchFinite(float tipLoad, const SegmentSolution& head);

}  // namespace tarvik
