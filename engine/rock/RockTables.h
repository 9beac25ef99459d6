// Piecewise-linear tables of the rock methods (rock-mass modulus ratios
// against RQD, jointing factors, settlement influence factors, normalized
// side load-transfer curves). Reads nothing from E.
#pragma once

#include <array>
#include <cstddef>

namespace tarvik {

// A table of N points with increasing abscissae.
template <std::size_t N>
struct RockTable {
  std::array<float, N> x;
  std::array<float, N> y;
};

// Value of the table at x: linear between the two points that bracket x
// (lower bound inclusive), the first value at and below the first abscissa,
// the last value at and above the last one. A NaN x reads the first value.
template <std::size_t N>
float TableValue(const RockTable<N>& table, float x) {
  if (!(x > table.x[0])) return table.y[0];
  for (std::size_t k = 1; k < N; ++k) {
    if (x < table.x[k]) {
      const float x0 = table.x[k - 1];
      const float y0 = table.y[k - 1];
      return y0 + (table.y[k] - y0) * (x - x0) / (table.x[k] - x0);
    }
  }
  return table.y[N - 1];
}

}  // namespace tarvik
