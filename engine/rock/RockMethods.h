// Rock methods of the analysis: the resistance of a one-foot step in weak or
// decomposed rock, called by the depth step loop, and the load-settlement
// curve of a shaft whose tip lies in strong, weak or decomposed rock, called
// by the case hand-over once the length table has stopped.
//
// Each routine takes the depths and lengths it works at as arguments, reads
// its other inputs from the engine's store E and writes its results there
// (the fields are named below); the numerical cores they call take explicit
// values and write no channel.
#pragma once

namespace tarvik {

// Unit side resistance (psf) and base resistance (tons) of the current step
// of a decomposed-rock layer, lengthFeet being the shaft length the method
// sees (the step's own effective stress serves within 2 Ds above it, the
// mid-layer stress deeper). Reads CurrentLayer, StepDepthInLayer,
// StepAbsoluteDepth, StepEffectiveStress, the decomposed-rock layer arrays,
// XTOP, XBOT, the unit weights, DiameterRatio, ShaftDiameter and
// WaterTableDepth; writes StepSideResistance and StepBaseResistance.
void DecomposedRockResistance(float lengthFeet);

// Unit side resistance (psf) and base resistance (tons) of the current step
// of a weak-rock layer (layer CurrentLayer) at the step's absolute depth
// depthFeet, lengthFeet being the shaft length the method sees (the socket
// length runs from the rock top down to it). Reads CurrentLayer, the
// weak-rock layer arrays, KSOIL, XBOT, BoundaryCount, CaseGeometry and
// UnitsCode; updates WeakRockModulusSum, WeakRockStepCount and the warning
// flags (LdWarningIssued, EcEmWarningIssued, DiameterWarningIssued,
// SocketTermWarningsIssued); writes StepSideResistance and
// StepBaseResistance, and the socket warnings to channels 4 and 16.
void WeakRockResistance(float depthFeet, float lengthFeet);

// Clears the weak-rock words of a case: the running sum and count of the
// intact modulus (WeakRockModulusSum, WeakRockStepCount) and the flags of the
// once-per-clear warnings on the socket's proportions, stiffness ratio and
// diameter (LdWarningIssued, EcEmWarningIssued, DiameterWarningIssued). The
// flags of a socket term taken at its fallback (SocketTermWarningsIssued)
// follow the count: WeakRockResistance clears them at its first step after
// this clear. Writes only these five fields of E.Step.
void ClearWeakRockCaseWords();

// Load-settlement curves of a tip in rock: each fills the trend columns of
// ResultCurves (15 points, tons and inches in English runs, kN and metres in
// SI runs) and writes the load-settlement heading to the report.

// Strong rock. Reads TipLayerIndex, TipLayerProfile, XBOT, the rock moduli
// and RQD, the tip layer's SocketDiameterTop, CaseGeometry (Ec, D,
// DiameterRatio) and UnitsCode; writes ProfileLayerDepth(1..T-1),
// BaseDiameter, the trend columns of ResultCurves and the heading (and the
// note of a curve not computed, also to the runtime file).
void StrongRockLoadSettlement();

// Weak rock at the shaft length lengthFeet (L, ft). Reads TipLayerIndex, the
// weak-rock layer arrays, KSOIL, XBOT, BoundaryCount, CaseGeometry,
// FoundSideResistance, WeakRockSideAbove, WeakRockModulusSum,
// WeakRockStepCount and UnitsCode; writes ProfileLayerDepth(1..T-1),
// CurrentLayer := T, the modulus sum and count (fifteen evaluations more),
// StepSideResistance and StepBaseResistance of the last level, the trend
// columns of ResultCurves and the heading (and the warnings of a socket term
// taken at its fallback, to the report and the runtime file).
void WeakRockLoadSettlement(float lengthFeet);

// Decomposed rock at the shaft length lengthFeet (L, ft), at the tip's values
// as the depth loop left them. Reads TipLayerIndex, StepDepthInLayer,
// StepAbsoluteDepth, StepEffectiveStress, the layer arrays,
// ProfileCumulativeSide(T), ConcreteModulus, DiameterRatio, ShaftDiameter,
// WaterTableDepth, BoundaryCount and UnitsCode; writes CurrentLayer := T,
// StepBaseResistance, the trend columns of ResultCurves and the heading (and
// its notes, also to the runtime file).
void DecomposedRockLoadSettlement(float lengthFeet);

}  // namespace tarvik
