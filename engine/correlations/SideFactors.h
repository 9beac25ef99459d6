// Side-resistance factors of granular soils estimated from the depth and the
// blow count: beta of sand (O'Neill and Reese 1999, 1.5 - 0.135 sqrt(z), z in
// ft, reduced by N / 15 for N < 15), beta of gravelly sand and of gravel
// (Rollins et al. 2005, 2.0 - 0.15 z^0.75 and 3.4 e^(-0.085 z), z in m), and
// the preconsolidation stress of sand from N for the GEC10 Ko. The
// soil-parameter estimates and the depth step loop both use them.
#pragma once

namespace tarvik {

// value held to [low, high] (low <= high). A NaN passes through.
float Clamp(float value, float low, float high);

// How the loose-sand ratio N / 15 is evaluated. Both written forms stand
// because they differ in the last digit for most N (N = 7: 0.46666667 against
// 0.4666667): the depth loop divides by 15, and its rows and capacity table
// follow that; the soil-parameter estimates multiply by 0.06666667, and the
// beta printed in the soil echo follows that.
enum class LooseSandRatio { DividedBy15, TimesOneFifteenth };

// Beta of sand at depth z (ft below the ground surface) from the SPT blow
// count N: 1.5 - 0.135 sqrt(z), times N / 15 when 0 < N < 15 (a blow count of
// zero or less leaves it unreduced). Not limited: past z = 123 ft it falls
// below zero, and the callers hold it to WithinSandBetaRange. z < 0 gives NaN.
float SandBeta(float depthFeet, float blowCount, LooseSandRatio ratio);

// A side factor held to [0.25, 1.2], the range of beta of sand. The estimates
// and the depth loop hold every estimated factor of a non-clay layer to it
// before the gravels take their own.
float WithinSandBetaRange(float factor);

// Beta of gravelly sand at depth z (ft): 2.0 - 0.15 (0.3048 z)^0.75, held to
// [0.25, 1.8]. z < 0 gives NaN.
float GravellySandBeta(float depthFeet);

// Beta of gravel at depth z (ft): 3.4 exp(-0.025908 z) (0.085 per metre),
// held to [0.25, 3.0]; above the surface (z < 0) it is 3.0.
float GravelBeta(float depthFeet);

// Preconsolidation stress of sand (psf) from the SPT blow count N and the
// GEC10 exponent m: 0.47 N^m atmospheres, 994.37897 N^m psf. The callers
// divide it by the effective stress for the OCR.
float SandPreconsolidationStressPsf(float blowCount, float exponent);

}  // namespace tarvik
