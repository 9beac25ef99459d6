// Side-resistance charts of CFA piles: the Coleman and Arcement factors (clay
// by undrained strength, sand by depth on two charts) and the European LPC
// unit side resistance from the cone resistance (clay and sand curves).
#include <array>
#include <cstddef>

#include "correlations/Correlations.h"

namespace tarvik {

namespace {

// Reads a chart of breakpoints x(1) < x(2) < ... with a value at each by
// linear interpolation on the segment whose upper breakpoint is the first one
// above the input; at or beyond the last breakpoint the last value holds. An
// input below the first breakpoint (never asked: strengths, depths and cone
// resistances are not negative) takes the first value.
template <std::size_t N>
float ReadChart(const std::array<float, N>& x, const std::array<float, N>& y, float v) {
  for (std::size_t k = 0; k < N; ++k) {
    if (v < x[k]) {
      if (k == 0) return y[0];
      return y[k - 1] + (v - x[k - 1]) * (y[k] - y[k - 1]) / (x[k] - x[k - 1]);
    }
  }
  return y[N - 1];
}

// Undrained shear strength (psf) and the Coleman and Arcement clay factor.
constexpr std::array<float, 10> kClayStrength = {0.0f,    552.0f,  835.0f,  1044.0f, 1462.0f,
                                                 1880.0f, 2611.0f, 3133.0f, 4177.0f, 5221.0f};
constexpr std::array<float, 10> kClayFactor = {3.5f, 2.25f, 1.32f, 1.09f, 0.76f, 0.62f, 0.40f, 0.35f, 0.27f, 0.25f};

// Depths (ft: 0 to 8 m by 1 m, then 10, 15, 20 and 25 m) and the two sand
// factor charts.
constexpr std::array<float, 13> kSandDepth = {0.0f,    3.281f,  6.562f, 9.843f,  13.124f, 16.405f, 19.686f,
                                              22.967f, 26.248f, 32.81f, 49.215f, 65.62f,  82.025f};
constexpr std::array<float, 13> kSandFactor1 = {3.0f,  3.0f,  3.0f,  2.5f,  1.75f, 1.4f, 1.15f,
                                                0.85f, 0.75f, 0.62f, 0.38f, 0.25f, 0.2f};
constexpr std::array<float, 13> kSandFactor2 = {3.0f,  2.2f,  1.4f, 1.1f,  0.9f,  0.78f, 0.68f,
                                                0.62f, 0.58f, 0.5f, 0.38f, 0.25f, 0.2f};

// Cone resistance (psf: 0 to 2 MPa by 0.5 MPa, then 3 to 7 MPa by 1 MPa) and
// the two clay curves of unit side resistance (psf).
constexpr std::array<float, 10> kClayCone = {0.0f,     10442.5f, 20885.0f,  31327.5f,  41770.0f,
                                             62655.0f, 83540.0f, 104425.0f, 125310.0f, 146195.0f};
constexpr std::array<float, 10> kClayQ1 = {0.0f,    626.6f,  1148.7f, 1566.4f, 1629.0f,
                                           1670.8f, 1712.6f, 1733.5f, 1743.9f, 1754.3f};
constexpr std::array<float, 10> kClayQ2 = {0.0f,    1044.3f, 1629.0f, 1775.2f, 2088.5f,
                                           2401.8f, 2506.2f, 2548.0f, 2569.0f, 2589.7f};

// Cone resistance (psf: 0 to 35 MPa by 5 MPa) and the two sand curves (psf).
constexpr std::array<float, 8> kSandCone = {0.0f,      104425.0f, 208850.0f, 313275.0f,
                                            417700.0f, 522125.0f, 626550.0f, 730975.0f};
constexpr std::array<float, 8> kSandS1 = {0.0f, 584.8f, 626.6f, 668.3f, 689.2f, 710.1f, 710.1f, 710.1f};
constexpr std::array<float, 8> kSandS2 = {0.0f, 1253.1f, 1566.4f, 1629.0f, 1670.8f, 1691.7f, 1691.7f, 1691.7f};

}  // namespace

float CfaClayFactorChart(float undrainedStrengthPsf) {
  return ReadChart(kClayStrength, kClayFactor, undrainedStrengthPsf);
}

float CfaSandFactorByDepth1(float depthFeet) { return ReadChart(kSandDepth, kSandFactor1, depthFeet); }

float CfaSandFactorByDepth2(float depthFeet) { return ReadChart(kSandDepth, kSandFactor2, depthFeet); }

float CfaClayConeSideResistance(float coneResistancePsf) {
  const float qc = coneResistancePsf;
  const float q1 = ReadChart(kClayCone, kClayQ1, qc);
  const float q2 = ReadChart(kClayCone, kClayQ2, qc);
  if (qc < 25062.0f) return q1;
  if (qc < 104425.0f) {
    // The weight of the lower curve falls from 1 at 25062 psf to 0 at 104425 psf.
    const float w = 1.3157895f - 1.2600329e-5f * qc;
    return q2 + w * (q1 - q2);
  }
  return q2;
}

float CfaSandConeSideResistance(float coneResistancePsf) {
  const float qc = coneResistancePsf;
  const float s1 = ReadChart(kSandCone, kSandS1, qc);
  const float s2 = ReadChart(kSandCone, kSandS2, qc);
  if (qc < 73097.5f) return s1;
  if (qc < 104425.0f) {
    // The weight of the lower curve falls from 1 at 73097.5 psf to 0 at 104425 psf.
    const float w = 3.3333335f - 3.1920838e-5f * qc;
    return s2 + w * (s1 - s2);
  }
  return s2;
}

}  // namespace tarvik
