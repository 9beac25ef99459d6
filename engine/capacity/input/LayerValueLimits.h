// Limits of physical sense on the values of the layer records, checked by the
// input reader in the units of the file, so that no impossible soil or rock
// reaches the analysis as negative side or base resistance.
//
// No soil or rock has a negative unit weight, blow count, strength, modulus,
// friction angle, RQD, slump, bearing factor, side-friction coefficient or
// ratio of its method, cone resistance, given unit side friction or end
// bearing, maximum load transfer or LRFD resistance factor. A value of 0
// keeps the meaning the input format gives it (not given, estimated, no
// limit). An angle of friction is at most 89.99 degrees (the side resistance
// takes its tangent, which the engine's degree factor keeps positive up to
// there), and the delta/phi factor of decomposed rock is at most 1 (the
// socket's angle of interface friction is then within that bound too).
//
// Values that mean nothing are refused too: a strong rock's (types 4 and 7)
// uniaxial strength of rock or concrete of 0 (it is not estimated, and the
// rock would carry nothing), and a bearing capacity factor Nc given at one
// end of a clay, clay shale or CFA clay layer only (0 at both ends is the
// estimate; sand and a CFA clay by the European LPC method read no Nc).
//
// Values no engineer means are refused at generous physical bounds (each with
// its reason in LayerValueLimits.cpp): alpha, Ko and beta, K/Ko, the GEC10
// exponent M, blow counts, unit weights, undrained, rock and concrete
// strengths, cone resistances, the spacing of a strong rock's
// discontinuities, and the magnitude of an imposed unit base resistance (a
// negative maximum tip resistance), bounded as a given unit end bearing is.
// (A layer bottom shallower than 0.001 is refused with its record L1,
// InputLayerRecords.cpp.)
//
// Refused as well: in LRFD runs a resistance factor above 1 (it reduces a
// resistance), and in SI runs a stress whose conversion to the analysis's
// unit (psf) would be infinite.
//
// Left as read below 0, because the input format gives them a meaning there:
// the maximum tip resistance (a negative one imposes its magnitude), the
// alpha of FHWA 1999 clay (a negative one, down to -1, is carried as negative
// side resistance), and the codes (soil type, methods, test, weak-rock code,
// model, soil kind). The alpha of FHWA GEC10 clay is not read as given (it is
// estimated).
#pragma once

#include <cstdint>

namespace tarvik {

// Refuses the first value of layer I (its boundary index, 2 to BoundaryCount)
// below 0 or beyond its bound, by the records of the layer's type, with a
// message naming the layer, its type, the quantity and end, the value with
// its unit and the limit. Returns false after storing StatusInputRefused,
// true when every value lies within its limits (also for a type code of none
// of the types). Reads the layer's records in E.Layer and its type and method
// codes; call it once the layer's records are read and the no-limit rule has
// replaced a maximum load transfer or tip resistance whose magnitude stands
// for 0 (no limit).
bool LayerValuesWithinLimits(int layer, int32_t& runStatus);

// A layer below the water table whose total unit weight is not greater than
// that of water (62.4 pcf) would make the effective vertical stress fall with
// depth, down to negative values and negative side resistance. Refuses the
// first layer, from the top, whose bottom lies below the water table and
// whose unit weight over its part below the water table (as given: the
// analysis estimates no unit weight) is not greater than that of water, with
// a message naming the layer, its unit weight and that of water in the units
// of the file. Only where the analysis reads the stress through the layer:
// when the layer itself or a layer below it takes its resistance from the
// effective vertical stress (sand, gravelly sand, gravel, CFA sand by the
// Coleman and Arcement or the beta method, decomposed rock, and FHWA GEC10
// clay for its alpha); a strong rock, for one, whose unit weight no stress
// below it reads, is left as given. Returns false after storing
// StatusInputRefused. Reads XTOP, XBOT, the unit weights and the type and
// method codes of every layer and WaterTableDepth, all in the file's units.
bool SubmergedLayersHeavierThanWater(int32_t& runStatus);

}  // namespace tarvik
