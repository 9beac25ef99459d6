// The weak-rock socket model (cohesive intermediate geomaterial: O'Neill,
// Townsend, Hassan, Buller and Chan 1996; FHWA-IF-99-025, 1999): the normal
// stress of the fluid concrete, the adhesion and jointing factors, the
// rock-mass modulus, and the socket's elastic response through the factors
// Omega and Gamma of slenderness and stiffness ratio, which give the side
// factor K and the base resistance at a settlement of the socket. One core
// serves the resistance of a depth step (at a settlement of 5 % of the
// socket diameter) and the load-settlement curve. Reads nothing from E.
#pragma once

#include "rock/WeakRockLayer.h"

namespace tarvik {

struct WeakRockSocketInputs {
  int code;                     // socket code of the layer (1 to 4, any other value the chart case)
  float slumpInches;            // slump of the concrete
  float rockStrengthPsf;        // uniaxial compressive strength qu
  float interfaceAngleDegrees;  // delta
  float rqdPercent;
  float intactModulusTsf;    // intact modulus Ei (the running average EiAvg)
  float pressureDepthFeet;   // depth zM at which the fluid-concrete pressure is read (<= 40 ft)
  float socketDepthFeet;     // zc > 0
  float socketDiameterFeet;  // Ds > 0
  float concreteModulusTsf;  // Ec > 0
};

// The socket's inputs at a depth step or at the tip, from the layer's values
// there (code, slump, qu, delta, RQD, Ds), the running average intact modulus
// (tsf), the socket depth zc (ft) and Ec (tsf). The fluid-concrete pressure is
// read at the middle between the socket's top and the shaft length (ft), zM =
// (top + L) / 2, held at 40 ft at most.
WeakRockSocketInputs WeakRockSocketInputsFromLayer(const WeakRockLayerValues& layer, float averageModulusTsf,
                                                   float socketTopFeet, float lengthFeet, float socketDepthFeet,
                                                   float concreteModulusTsf);

struct WeakRockSocketTerms {
  float normalStressPsf;     // sigma_n = M x 150 pcf x zM
  float adhesionFactor;      // alpha
  float workingAdhesionPsf;  // fa
  float modulusRatio;        // r = Em / Ei
  float jointingFactor;      // phi
  float massModulusTsf;      // Em = r x Ei
  float maxUnitSidePsf;      // fmax = phi x fa
  float capFactor;           // n: sigma_n / qu (codes 1, 3), 0 (codes 2, 4), the chart otherwise
  float slenderness;         // LD = zc / Ds
  float stiffnessRatio;      // Ec / Em
  float omega;
  float gamma;
  float socketDepthFeet;
  float socketDiameterFeet;
  float rockStrengthPsf;
};

// Terms of the socket. For codes 1 and 3 n = sigma_n / qu is held to [0, 1]:
// above 1 the cap of K divides by zero where K = 2n - 1, and K capped with
// n = 1 is the full fmax. Codes 2 and 4 have no cap factor of their own; the
// curve caps their K with n = 0, K / (1 + K).
WeakRockSocketTerms WeakRockSocket(const WeakRockSocketInputs& in);

struct WeakRockSocketResponse {
  float unitSidePsf;      // K x fmax (fmax itself when asked), 0 when fmax <= 0
  float unitBasePsf;      // qb, at most 2.5 qu
  bool gammaNotPositive;  // Gamma <= 0: K taken as n and the base term as 0
  bool bracketNegative;   // S < Omega: the base term taken as 0
};

// Response at the settlement w (ft) of the socket: K = 2000 w Em Omega /
// (3.1416 zc fmax Gamma), capped above n by n + (1 - n)(K - n)/(1 - 2n + K)
// and held at 0 or above; the base qb = 20.88 (304.8 w)^0.67 qb1 with
// qb1 = 1.2831839 LD Em B^0.67 / (1 + LD), B = 200 (1 + LD)(S - Omega) /
// (957.55963 Gamma zc). With sideAtFmax the side is fmax (codes 2 and 4 at a
// depth step).
WeakRockSocketResponse WeakRockSocketAt(const WeakRockSocketTerms& terms, float settlementFeet, bool sideAtFmax);

// Base resistance (tons) of a socket of diameter Ds (ft) at the unit base
// resistance qb (psf): Ds^2 x 0.0003927 x qb, the area 0.7854 Ds^2 over
// 2000 lb per ton as one factor.
float WeakRockSocketBaseTons(float socketDiameterFeet, float unitBasePsf);

}  // namespace tarvik
