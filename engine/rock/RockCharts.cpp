// The three design charts of the weak-rock socket method and the one scheme
// that reads them: the band variable picks a pair of neighbouring columns
// (lower bound inclusive; a value outside the covered bands, below the first
// abscissa included, takes the last pair), each column is read along its rows
// without extrapolation, and above the first abscissa the two column values
// are interpolated (extrapolated beyond the last abscissa) in the band
// variable. At or below the first abscissa the result is the value of the
// picked pair's first column alone.
#include "rock/RockCharts.h"

namespace tarvik {

namespace {

template <int Columns, int Rows>
struct DesignChart {
  float abscissa[Columns];
  float ordinate[Rows];
  float value[Columns][Rows];
};

// Column j read at the row argument r: the first row's value at and below
// its ordinate, the last row's value beyond the last ordinate.
template <int Columns, int Rows>
float ColumnValue(const DesignChart<Columns, Rows>& chart, int j, float r) {
  const float* v = chart.value[j];
  if (!(r > chart.ordinate[0])) return v[0];
  for (int e = 1; e < Rows; ++e) {
    if (chart.ordinate[e] >= r) {
      const float r0 = chart.ordinate[e - 1];
      return v[e - 1] + (v[e] - v[e - 1]) * (r - r0) / (chart.ordinate[e] - r0);
    }
  }
  return v[Rows - 1];
}

template <int Columns, int Rows>
float ChartValue(const DesignChart<Columns, Rows>& chart, float band, float row) {
  int b = Columns - 2;
  for (int k = 0; k < Columns - 2; ++k) {
    if (band >= chart.abscissa[k] && band < chart.abscissa[k + 1]) {
      b = k;
      break;
    }
  }
  const float first = ColumnValue(chart, b, row);
  if (!(band > chart.abscissa[0])) return first;
  const float second = ColumnValue(chart, b + 1, row);
  // Equal columns give their value whatever the band variable (no 0 x inf).
  if (second == first) return first;
  const float x0 = chart.abscissa[b];
  return first + (second - first) * (band - x0) / (chart.abscissa[b + 1] - x0);
}

// M against depth (ft, columns) and slump (in, rows).
constexpr DesignChart<4, 3> kConcretePressureChart{
    {0.0f, 13.12f, 26.25f, 39.37f},
    {5.0f, 6.89f, 8.86f},
    {{1.0f, 1.0f, 1.0f}, {0.52f, 0.96f, 1.0f}, {0.47f, 0.75f, 1.0f}, {0.35f, 0.65f, 0.90f}}};

// alpha against sigma_n / pa (columns) and qu in psf (rows).
constexpr DesignChart<7, 6> kAdhesionChart{{1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f},
                                           {10415.0f, 20830.0f, 41660.0f, 62490.0f, 83320.0f, 104150.0f},
                                           {{0.20f, 0.145f, 0.107f, 0.085f, 0.07f, 0.066f},
                                            {0.34f, 0.235f, 0.16f, 0.14f, 0.118f, 0.10f},
                                            {0.45f, 0.30f, 0.208f, 0.16f, 0.14f, 0.122f},
                                            {0.50f, 0.36f, 0.245f, 0.185f, 0.155f, 0.14f},
                                            {0.50f, 0.40f, 0.26f, 0.21f, 0.16f, 0.15f},
                                            {0.50f, 0.44f, 0.275f, 0.22f, 0.168f, 0.153f},
                                            {0.50f, 0.47f, 0.29f, 0.225f, 0.172f, 0.156f}}};

// n against Em / sigma_n (columns) and qu / pa (rows).
constexpr DesignChart<8, 6> kCapFactorChart{{400.0f, 500.0f, 600.0f, 1000.0f, 1500.0f, 2000.0f, 3000.0f, 4000.0f},
                                            {5.0f, 14.0f, 24.0f, 28.0f, 36.0f, 48.0f},
                                            {{0.5f, 0.5f, 0.472f, 0.458f, 0.43f, 0.40f},
                                             {0.5f, 0.48f, 0.42f, 0.40f, 0.36f, 0.30f},
                                             {0.5f, 0.45f, 0.375f, 0.345f, 0.29f, 0.21f},
                                             {0.46f, 0.38f, 0.29f, 0.26f, 0.18f, 0.08f},
                                             {0.42f, 0.35f, 0.255f, 0.22f, 0.15f, 0.05f},
                                             {0.405f, 0.375f, 0.145f, 0.11f, 0.04f, 0.018f},
                                             {0.40f, 0.24f, 0.075f, 0.0f, 0.0f, 0.0f},
                                             {0.40f, 0.22f, 0.0f, 0.0f, 0.0f, 0.0f}}};

}  // namespace

float ConcretePressureFactorM(float slumpInches, float depthFeet) {
  return ChartValue(kConcretePressureChart, depthFeet, slumpInches);
}

float AdhesionFactorAlpha(float normalStressRatio, float rockStrengthPsf) {
  return ChartValue(kAdhesionChart, normalStressRatio, rockStrengthPsf);
}

float SideCapFactorN(float modulusToStressRatio, float strengthRatio) {
  const float n = ChartValue(kCapFactorChart, modulusToStressRatio, strengthRatio);
  return n > 0.0f ? n : 0.0f;
}

}  // namespace tarvik
