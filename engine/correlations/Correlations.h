// Empirical correlations of the capacity analysis: unit base resistance by
// base type, effective vertical stress, friction angle from the blow count,
// and the CFA side-resistance charts. The base routines read the current step
// (StepState, CaseGeometry, the layer's step values) and leave their result in
// StepBaseResistance.
#pragma once

namespace tarvik {

// Base resistance of the current step, tons, in StepBaseResistance.
void CohesiveTipResistance();
void RockTipResistance();  // also writes BaseArea
void GranularTipResistance();

// Effective vertical stress at a depth (ft), psf; records the layers' unit
// weights of the step.
float EffectiveVerticalStress(const float& depth);

// From the start of the case loop the layers are fixed: the walk of the
// effective stress is kept between calls and continued for deeper depths
// (the same sums and recorded unit weights as a walk from the surface).
void StartStressWalkCache();

// Friction angle in degrees from the blow count N and the effective vertical
// stress (psf): from the chart, and from the closed form.
void FrictionAngleFromSptChart(float& frictionAngle, const float& blowCount, const float& effectiveStress);
void FrictionAngleFromSpt(float& frictionAngle, const float& blowCount, const float& effectiveStress);

// CFA side-resistance charts: result first, the chart's input second.
void CfaClayFactorChart(float& factor, const float& undrainedStrength);
void CfaSandFactorByDepth1(float& factor, const float& depth);
void CfaSandFactorByDepth2(float& factor, const float& depth);
void CfaClayConeSideResistance(float& unitSide, const float& coneResistance);
void CfaSandConeSideResistance(float& unitSide, const float& coneResistance);

}  // namespace tarvik
