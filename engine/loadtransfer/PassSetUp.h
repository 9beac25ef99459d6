// Set-up of a load-transfer pass: unit labels, the shaft's layers in inches,
// the depth profile, the depths and maximum load transfer of the t-z curves,
// the shaft's stiffness and base area. The pure rules are separate functions
// so that they can be checked on their own.
#pragma once

#include <cstdint>

#include "storage/EngineCommon.h"

namespace tarvik {

// Bottom (inches) of a layer for its curve depths: a bottom at or above the
// top is moved 0.1 inch below it.
float CorrectedLayerBottom(float topInches, float bottomInches);

// The five curve depths (inches) of a layer: its top (12.01 inches below it
// for every layer but the first), the quarter point taken from the plain top,
// the middle, the point midway between the middle and the fifth depth, and
// 0.01 inch above the bottom.
struct LayerCurveDepths {
  float depth[5];
};
LayerCurveDepths CurveDepthsOfLayer(float topInches, float bottomInches, bool firstLayer);

// Unit side resistance (psi) of the side-resistance profile at a depth
// (inches): linear between the first point deeper than the depth and the point
// before it (the surface, depth 0 and value 0, before the first point); the
// last value below the last point; 0 for an empty profile. ascending: the
// profile's depths never decrease (they are then searched by halves).
float SideProfileAt(const SideResistanceProfile& profile, float depthInches, bool ascending);

// True when the depths of points 1 .. count never decrease.
bool SideProfileAscending(const SideResistanceProfile& profile);

// True when a curve at this depth (inches) lies at or above the downdrag depth
// (ft), compared in inches in English runs and in metres in SI runs (the two
// forms can differ on the depth itself).
bool CurveWithinDowndrag(float curveDepthInches, float downdragDepthFeet, bool si);

// Labels, layer types, tops and bottoms, the depth profile, the shaft and base
// diameters (inches) and the tip reference load (pounds). Reads E.Transfer and
// E.SideProfile, writes E.LoadTransfer.
void SetUpPassLayers();

// Curve count, numbers, depths and types of E.LoadTransfer.Curves: five
// curves per layer (CurveDepthsOfLayer), from the pass's layers.
void SetCurveDepths();

// Concrete modulus in psi (SI moduli from kPa), shaft and base areas (sq in),
// the axial stiffness table E*A (pounds) to the tip with its excluded bottom,
// tip depth, tolerance (1e-5 inch) and effective base area: the base's when it
// is wider than the shaft. On the group pass the stiffness is the group's base
// area along the whole shaft and the base area the block's. Reads E.Transfer
// and E.Switches, writes E.LoadTransfer.
void SetShaftProperties();

// The stop rule of a load-transfer pass (and of a pass of additional t-z
// curves), applied after each depth-profile lookup of its set-up: the side
// curves' strength curve 1 in curve order, then, for a cohesive tip, the
// strength curve and maximum-load-transfer checks of the tip depth. A lookup
// beyond the profile writes its warning (report, and runtime file for code 4)
// and stores its code (2, 4 or 5) in the run status. The pass stops whenever
// the run status is then positive, whether this lookup set it or an earlier
// pass of the case did: after a failed pass of additional curves each pass
// that follows stops at its first lookup. Returns true when the pass stops.
bool PassStopsAfterLookup(RunStatusCode lookup, float depthInches, int32_t& runStatus);

// Which source gives a side curve its maximum load transfer fmax: strength
// curve 1 (the depth profile, the layers' first and last steps) or the
// side-resistance profile (the length table's rows). On a pass the deepest
// curve (k = curveCount) keeps strength curve 1, every other curve takes the
// side-resistance profile. An additional curve keeps strength curve 1 within
// 0.011 inch of the deepest layer's bottom (inches), and takes the
// side-resistance profile elsewhere.
bool PassCurveKeepsStrengthCurve1(int k, int curveCount);
bool AdditionalCurveKeepsStrengthCurve1(float depthInches, float deepestBottomInches);

// fmax (psi) of a side curve at a depth (inches): strength curve 1 there when
// the curve keeps it, else the side-resistance profile (searched by halves when
// sideProfileAscending). The status is that of the strength-curve-1 lookup,
// which every curve makes: a depth beyond the depth profile gives
// StatusBeyondStrengthCurve1 and fmax 0. Reads nothing from E.
struct CurveMaxTransfer {
  float psi;
  RunStatusCode status;
};
CurveMaxTransfer MaxTransferOfCurve(const DepthProfile& depthProfile, const SideResistanceProfile& sideProfile,
                                    bool sideProfileAscending, float depthInches, bool keepsStrengthCurve1);

// fmax of curve k (MaxTransferOfCurve on E.LoadTransfer.Profile and
// E.SideProfile at its depth), then its side curve of the family of its type
// (CurveFamilies), on Ds and the bound line; writes E.LoadTransfer.Curves.
// Returns false, building nothing, when the pass stops (PassStopsAfterLookup).
bool BuildSideCurve(int k, bool keepsStrengthCurve1, int32_t& runStatus);

// In a downdrag run a curve at or above the downdrag depth carries its full
// transfer at any movement: every load of curve k takes the last point's.
// Reads E.Switches.DowndragDepth, writes E.LoadTransfer.Curves.
void FlattenCurveForDowndrag(int k);

// Tip curve (E.LoadTransfer.Tip) from QB, Ds, Db and the bound line, of the
// family that the deepest layer's type selects: granular for sand (1); for
// every other type the tip depth is first checked against the depth profile
// (strength curve, then maximum load transfer), then the cohesive family, or
// the granular one for types 8 and up. Returns false, building nothing, when
// the pass stops (PassStopsAfterLookup).
bool BuildTipCurve(int32_t& runStatus);

}  // namespace tarvik
