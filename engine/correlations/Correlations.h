// Empirical correlations of the capacity analysis: the base resistance of a
// one-foot step by base type, the effective vertical stress, the friction
// angle from the blow count, and the CFA side-resistance charts.
#pragma once

namespace tarvik {

// ---- Base resistance of the current step of the depth loop ---------------
// Each routine reads the step from E (layer I = CurrentLayer, s =
// StepDepthInLayer ft below the layer's top, StepLayerTop: XBOT(I-1) rounded
// to the whole foot as the depth loop walks it; values at the step are linear
// between the layer's top and bottom values, continued past the bottom) and
// returns the base resistance in tons: the unit base resistance (tsf) times
// the base area (sq ft).

// Cohesive base (clay, clay shale, CFA clay): Nc cu A, cu the undrained
// strength in tsf (a tenth of the blow count when the layer has none). Nc by
// depth (6 + 1.2 z / D up to 9, 7 for clay shale, D = MinimumDiameter) when
// NcEstimated, else the layer's Nc pair; a value of 1e-9 or less leaves the
// step's StepNc. Nc cu is held to 40 tsf except for clay shale. A base wider
// than 6.25 ft is reduced by min(1, 2.5 / (12 Db a + 2.5 b)) (O'Neill and
// Reese 1999). GEC10 clay (ClayMethod 2) takes Nc by its CIUC-equivalent
// strength s (or its Nc pair), reduced within three base diameters of the
// surface, and gives Nc s A / 2000 without the 40 tsf limit. Reads the
// layer's Nc, strength, blow-count and CIUC pairs, NcEstimated, ClayMethod,
// KSOIL, StepNc, BaseArea, BaseDiameter and MinimumDiameter; writes the Nc it
// used to StepNc(I).
float CohesiveTipResistance();

// Strong-rock base: 3 qu Ksp (0.7854 Bs^2) / 2000 tons (Canadian Foundation
// Engineering Manual), Ksp = (3 + sd / Bs) / (10 sqrt(1 + 300 td / sd)), qu the
// rock strength (psf), sd the discontinuity spacing and td their thickness
// (ft), Bs the socket diameter (ft) times DiameterRatio, or BaseDiameter when
// the layer gives none. A spacing of 0 gives 0 (NaN when the thickness is 0
// too). Reads the layer's socket
// diameter, spacing, thickness and strength pairs, DiameterRatio and
// BaseDiameter; writes BaseArea = 0.7854 Bs^2.
float RockTipResistance();

// Granular base (sand, gravels, CFA sand): 0.6 N tsf up to 30 tsf (30 from
// N = 50) for a blow count N other than 0; without one, from the friction
// angle phi (degrees, in StepFrictionAngle): a fixed 1e-5 tons up to 30
// degrees, 2.667 phi - 80.01 tsf up to 36, 2.8 phi - 84.8 up to 41, 30 tsf
// above. With LargeBaseSwitch 1 a base wider than 4.17 ft is reduced by
// 50 / (12 Db) (not the fixed value), and a base shallower than 10 Db by
// z / (10 Db). Reads StepBlowCount, StepFrictionAngle, BaseArea, BaseDiameter
// and LargeBaseSwitch; writes nothing.
float GranularTipResistance();

// ---- Effective vertical stress --------------------------------------------

// Effective vertical stress (psf) at a depth (ft below the ground surface):
// the sum over one-foot slices down to the whole feet of the depth (toward
// zero) of each slice's unit weight, less 62.4 pcf where the water table lies
// above the slice's lower depth. A depth below 1 ft (or NaN) gives 0. Reads
// the layers' depths and unit weights and WaterTableDepth; when the walk is
// kept, records in StressWalk where it ended and the unit weight each layer
// walked had at its last slice.
float EffectiveVerticalStress(float depth);

// The effective vertical stress at a step of the depth loop in `layer`, and
// the unit weight (pcf) the beta method moves that stress to the middle of
// the step with: the unit weight the walk took for the layer at its last
// slice in it. Where the walk does not reach the layer (a depth under 1 ft,
// or a layer thinner than a foot that the walk, moving down at most one layer
// per slice, has not yet entered) it is the step's own stepUnitWeightPcf.
// Reads and records as EffectiveVerticalStress does.
struct StepStress {
  float effectiveStressPsf;
  float unitWeightPcf;
};
StepStress EffectiveStressAtStep(float depthFeet, int layer, float stepUnitWeightPcf);

// From the start of the case loop the layers are fixed: the walk of the
// effective stress is kept between calls and continued for deeper depths
// (the same sums and recorded unit weights as a walk from the surface).
void StartStressWalkCache();

// ---- Friction angle of sand from the SPT blow count -----------------------
// Both take the blow count N and the effective vertical stress (psf) and
// return degrees; a blow count of zero or less (or NaN) gives 0.

// The chart of three curves (effective stress 0, 20 and 40 psi), read
// between its curves; a stress of 40 psi (5760 psf) or more reads the 40 psi
// curve. Past the curves' last blow counts the angle is 45.
float FrictionAngleFromSptChart(float blowCount, float effectiveStress);

// The closed form of FHWA GEC10: 27.5 + 9.2 log10(N sqrt(2115.7 / sigma')),
// with sigma' taken as at least 240 psf. Not limited above.
float FrictionAngleFromSpt(float blowCount, float effectiveStress);

// ---- CFA side-resistance charts -------------------------------------------
// Read by linear interpolation between breakpoints; at or past the last
// breakpoint the last value holds, and an input below the first breakpoint
// (never asked: strengths, depths and cone resistances are not negative)
// takes the first value.

// Coleman and Arcement factor of CFA clay from its undrained strength (psf,
// breakpoints 0 to 5221): 3.5 falling to 0.25. Dimensionless.
float CfaClayFactorChart(float undrainedStrengthPsf);

// Coleman and Arcement factors of CFA sand from the depth (ft, breakpoints 0
// to 82.025 ft, that is 25 m), charts 1 and 2: 3.0 falling to 0.2.
float CfaSandFactorByDepth1(float depthFeet);
float CfaSandFactorByDepth2(float depthFeet);

// LPC unit side resistance (psf) of CFA clay from the cone resistance qc
// (psf): the lower curve below 25062 psf, the upper from 104425 psf, a linear
// blend between; 2589.7 psf from 146195 psf on.
float CfaClayConeSideResistance(float coneResistancePsf);

// LPC unit side resistance (psf) of CFA sand from qc (psf): the lower curve
// below 73097.5 psf, the upper from 104425 psf, a linear blend between;
// 1691.7 psf from 522125 psf on.
float CfaSandConeSideResistance(float coneResistancePsf);

}  // namespace tarvik
