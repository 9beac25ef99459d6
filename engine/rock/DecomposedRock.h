// Decomposed rock treated as a cohesionless material whose friction angle,
// stress history and stiffness follow from the SPT blow count (Mayne and
// Harris 1993; Kulhawy and Mayne 1990): the unit side and base resistance of
// a depth step, and the head load-settlement from the closed-form solution
// for a compressible pile in a layered elastic medium (Randolph and Wroth
// 1978; Fleming 1992) followed by a linear base branch up to the ultimate
// load. Reads nothing from E.
#pragma once

#include "rock/RockCurve.h"

namespace tarvik {

// Modulus (psf) of decomposed rock without a given modulus, from the blow
// count N (Kulhawy and Mayne 1990): 46545.4 N^0.82. N below 0 counts as 0.
float DecomposedRockModulusFromBlowsPsf(float blowCount);

// Base resistance (tons) of a base of diameter Db (ft) at the effective
// vertical stress sv (psf) and blow count N: 0.0008426949 Db^2 sv
// (423.13998 N / sv)^0.8. sv <= 0 gives 0; N below 0 counts as 0.
float DecomposedRockBaseTons(float baseDiameterFeet, float stressPsf, float blowCount);

struct DecomposedRockStepValues {
  float unitSidePsf;
  float baseTons;
};

// One step: phi = atan((N / (12.2 + 0.009594933 sv))^0.34), K0 = (1 - sin phi)
// (423.13998 N / sv)^sin phi, unit side = tan(delta/phi x phi) K0 (K/Ko) sv,
// and the base of DecomposedRockBaseTons. A step with sv <= 0 carries no
// resistance; N below 0 counts as 0.
DecomposedRockStepValues DecomposedRockStep(float blowCount, float stressPsf, float kOverKo, float deltaOverPhi,
                                            float baseDiameterFeet);

struct DecomposedRockCurveInputs {
  float blowCount;           // N at the tip
  float poissonRatio;        // nu at the tip, 0 <= nu < 0.5
  float baseDiameterFeet;    // Db
  float socketDepthFeet;     // zc
  float averageModulus;      // Eavg as averaged along the decomposed rock
  float tipModulusTsf;       // the tip layer's bottom modulus; 0.001 or less: none given
  float concreteModulusTsf;  // Ec
  float sideTons;            // Qs, the side resistance of the shaft
  float baseTons;            // Qb, the base resistance of the shaft
};

enum class DecomposedCurveStatus { Computed, NoUltimateLoad, NoTipModulus, ZetaNotPositive, FactorNotPositive };

struct DecomposedRockCurveResult {
  DecomposedCurveStatus status;
  float zeta;           // ln(((1 - nu) 12.5 rho - 0.75) LD)
  float factorF;        // F = 1 - I / (2.5 (1 - nu)(1 + nu) cosh muL); P1 = Qs / F
  float influence;      // I
  bool sideLoadCapped;  // Qs / F exceeded the ultimate load and was held at it
  RockCurve curve;      // tons and feet, tip columns 0; all 0 unless Computed
};

// The curve of a shaft whose side and base resistance are Qs and Qb (the
// capacity of the shaft, so that the curve ends at its ultimate load Qult =
// Qs + Qb): P1 = Qs / F (held at Qult), w1 = I P1 / (Db Etip); points 1..10
// along (P1, w1) in tenths, 11..14 along the base branch to Qult (w2 =
// (Qult - P1)(1 - nu)(1 + nu) / (0.4 Db Etip)), point 15 at Qult and
// 1.2 (w1 + w2). Etip = 2000 x the tip modulus, or
// DecomposedRockModulusFromBlowsPsf(N) when none is given. No curve (status)
// when Qult, Etip, zeta or F is not positive.
DecomposedRockCurveResult DecomposedRockCurve(const DecomposedRockCurveInputs& in);

}  // namespace tarvik
