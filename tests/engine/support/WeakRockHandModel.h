// A hand model of the weak-rock socket method (O'Neill, Townsend, Hassan,
// Buller and Chan 1996; FHWA-IF-99-025, 1999) for the rock tests: the
// socket's terms and its response at a settlement written out in double from
// the method's formulas, with the chart values read by hand off the chart
// nodes between which the tests' example socket falls.
//
// The example socket: slump 6.89 in, qu 20830 psf, delta 30 degrees, RQD 70,
// Ec 259200 tsf, the fluid-concrete pressure read at zM = (20 + 32.5) / 2 =
// 26.25 ft (the rock top or the socket top at 20 ft, the shaft length 32.5
// ft), where M = 0.75 (a chart node). Lengths in ft, stresses in psf, moduli
// in tsf.
#pragma once

#include <algorithm>
#include <cmath>

namespace tarvik::test::weakrock {

constexpr double kEcTsf = 259200.0;
constexpr double kQuPsf = 20830.0;
constexpr double kAtmospheresPerPsf = 0.0004726568;  // 1 / 2115.7

// sigma_n = M x 150 pcf x zM of the example.
inline double NormalStressPsf() { return 0.75 * 150.0 * 26.25; }

// alpha on the qu = 20830 psf row, between the columns 1 and 2 of sigma_n / pa.
inline double Alpha() { return 0.145 + (0.235 - 0.145) * (kAtmospheresPerPsf * NormalStressPsf() - 1.0); }

// Working adhesion fa = alpha qu tan(delta) / tan(30 degrees) (codes other
// than 1 and 3), delta = 30 degrees.
inline double WorkingAdhesionPsf() { return Alpha() * kQuPsf * std::tan(30.0 * 0.017453333) * 1.732046; }

// n of the example's qu / pa row for Em / sigma_n in the 400 to 500 band:
// the 500 column read between its rows 5 and 14, then the band interpolated.
inline double CapFactorN(double massModulusTsf) {
  const double c = kAtmospheresPerPsf * kQuPsf;
  const double column500 = 0.5 + (0.48 - 0.5) * (c - 5.0) / 9.0;
  return 0.5 + (column500 - 0.5) * (2000.0 * massModulusTsf / NormalStressPsf() - 400.0) / 100.0;
}

// Omega and Gamma of the slenderness LD = zc / Ds and the ratio Ec / Em.
inline double Omega(double ld, double ecEm) {
  const double s = std::sqrt(ld);
  return 1.14 * s - 0.05 * (s - 1.0) * std::log10(ecEm) - 0.44;
}
inline double Gamma(double ld, double ecEm) {
  const double s = std::sqrt(ld);
  return 0.37 * s - 0.15 * (s - 1.0) * std::log10(ecEm) + 0.13;
}

// K capped above n: n + (1 - n)(K - n) / (1 - 2n + K).
inline double CappedK(double k, double n) { return k > n ? n + (1.0 - n) * (k - n) / (1.0 - 2.0 * n + k) : k; }

// Unit side K fmax (psf) at the settlement w (ft) of a socket Ds x zc with
// the mass modulus Em (tsf): K = 2000 w Em Omega / (3.1416 zc fmax Gamma).
inline double UnitSidePsf(double settlementFeet, double fmax, double n, double massModulusTsf, double ds, double zc) {
  const double ld = zc / ds;
  const double ecEm = kEcTsf / massModulusTsf;
  const double k = 2000.0 * settlementFeet * massModulusTsf * Omega(ld, ecEm) / (3.1416 * zc * fmax * Gamma(ld, ecEm));
  return CappedK(k, n) * fmax;
}

// Unit base qb (psf) at the settlement w (ft): 20.88 (304.8 w)^0.67 qb1, qb1 =
// 1.2831839 LD Em B^0.67 / (1 + LD), B = 200 (1 + LD)(sqrt(LD) - Omega) /
// (957.55963 Gamma zc); at most 2.5 qu.
inline double UnitBasePsf(double settlementFeet, double massModulusTsf, double ds, double zc, double qu) {
  const double ld = zc / ds;
  const double ecEm = kEcTsf / massModulusTsf;
  const double b = 200.0 * (1.0 + ld) * (std::sqrt(ld) - Omega(ld, ecEm)) / (957.55963 * Gamma(ld, ecEm) * zc);
  const double qb1 = 1.2831839 * ld * massModulusTsf * std::pow(b, 0.67) / (1.0 + ld);
  return std::min(20.88 * std::pow(304.8 * settlementFeet, 0.67) * qb1, 2.5 * qu);
}

}  // namespace tarvik::test::weakrock
