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
// of a decomposed-rock layer, at the step's own effective stress. Reads
// CurrentLayer, StepDepthInLayer, StepEffectiveStress, the decomposed-rock
// layer arrays, XBOT, DiameterRatio and ShaftDiameter; writes
// StepSideResistance and StepBaseResistance.
void DecomposedRockResistance();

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

// Weak rock at the found length lengthFeet (L, ft), the socket reaching down
// to L. Reads TipLayerIndex, the weak-rock layer arrays, KSOIL, XBOT,
// BoundaryCount, CaseGeometry, FoundSideResistance, WeakRockSideAbove, WeakRockModulusSum,
// WeakRockStepCount and UnitsCode; writes ProfileLayerDepth(1..T-1),
// CurrentLayer := T, the modulus sum and count (fifteen evaluations more),
// StepSideResistance and StepBaseResistance of the last level, the trend
// columns of ResultCurves and the heading (and the warnings of a socket term
// taken at its fallback, to the report and the runtime file).
void WeakRockLoadSettlement(float lengthFeet);

// Decomposed rock at the found length lengthFeet (L, ft): the tip's values
// at L and the found row's side and base resistance, so that the curve ends
// at the row's QU. Reads TipLayerIndex, the layer arrays,
// ProfileCumulativeSide(T), TipRowBaseResistance, ConcreteModulus,
// DiameterRatio, ShaftDiameter, BoundaryCount and UnitsCode; writes
// CurrentLayer := T, StepBaseResistance, the trend columns of ResultCurves
// and the heading (and its notes, also to the runtime file).
void DecomposedRockLoadSettlement(float lengthFeet);

}  // namespace tarvik
