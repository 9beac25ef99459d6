// Load-settlement of a shaft whose tip lies in weak rock: the socket model of
// the depth step evaluated at the tip for fifteen prescribed settlements of
// the socket, each giving a side factor and a base resistance; the side
// resistance above the rock is added (capped by the found side resistance)
// and the head movement includes the elastic shortening of the shaft above
// the socket (O'Neill, Townsend, Hassan, Buller and Chan 1996;
// FHWA-IF-99-025, 1999). The routine called by the case hand-over is declared
// in RockMethods.h.
#pragma once

#include <cstdint>

#include "rock/RockCurve.h"
#include "rock/WeakRockLayer.h"

namespace tarvik {

struct WeakRockCurveInputs {
  WeakRockLayerValues tip;   // the tip layer's values at the tip
  float lengthFeet;          // L, the shaft length
  float socketDepthFeet;     // zc at the tip
  float concreteModulusTsf;  // Ec
  float foundSideTons;       // QS of the found length
  float sideAboveTons;       // side resistance down to the case's first weak-rock step
  float modulusSum;          // running modulus sum and count before the curve
  int32_t stepCount;
};

struct WeakRockCurveResult {
  RockCurve curve;   // top load in tons, top movement = the socket settlement in ft; tip columns 0
  float modulusSum;  // after the fifteen evaluations
  int32_t stepCount;
  float lastUnitSidePsf;  // the values of the last level
  float lastBaseTons;
  bool gammaNotPositive;  // at some level; with the last such value
  float gamma;
  bool bracketNegative;
  float slenderness;
};

// Settlement of the socket over its diameter at level i = 1..15:
// 0.00009 x 1.5^(i-1) up to i = 12, then 0.0125, 0.025 and 0.05.
float WeakRockSettlementLevel(int level);

// The curve: at each level the intact modulus joins the running average,
// fs = K x fmax for every socket code, qb at that settlement, and the head
// load 0.0005 (0.7854 Ds^2 qb + min(2000 QSfound, 2000 QSabove + 3.1416 Ds zc fs)).
// Reads nothing from E.
WeakRockCurveResult WeakRockCurve(const WeakRockCurveInputs& in);

// To the printed units: for each point with a movement above 0 (P its load,
// tons), English: 12 w + P Lup 24000 / (1570.7999 Ds^2 Ec) inches; SI:
// 0.3048037 w + P Lup 609.60004 / (1570.7999 Ds^2 Ec) metres and P x 8.896 kN.
// Lup (ft) is the shaft length above the socket, Ds in ft, Ec in tsf. Points
// with no movement keep their values. Reads nothing from E.
void ConvertWeakRockCurveForPrint(RockCurve& curve, float upperLengthFeet, float socketDiameterFeet,
                                  float concreteModulusTsf, bool si);

}  // namespace tarvik
