// Rock methods of the analysis: the resistance of a one-foot step in weak or
// decomposed rock, called by the depth step loop, and the load-settlement
// curve of a shaft whose tip lies in strong, weak or decomposed rock, called
// by the case hand-over once the length table has stopped.
//
// Each routine exchanges its inputs and results through the engine's store E
// (the fields are named in the definitions' headers); the numerical cores they
// call take explicit values and write no channel.
#pragma once

namespace tarvik {

// Unit side resistance (psf, in StepSideResistance) and base resistance
// (tons, in StepBaseResistance) of the current step of a decomposed-rock
// layer (layer CurrentLayer).
void DecomposedRockResistance();

// The same for a weak-rock layer; StepDepthInLayer holds the step's absolute
// depth during the call. Writes the socket warnings to channels 4 and 16.
void WeakRockResistance();

// Load-settlement curves of a tip in rock: each fills the trend columns of
// ResultCurves (15 points, tons and inches in English runs, kN and metres in
// SI runs) and writes the load-settlement heading to the report.
void StrongRockLoadSettlement();
void WeakRockLoadSettlement();
void DecomposedRockLoadSettlement();

}  // namespace tarvik
