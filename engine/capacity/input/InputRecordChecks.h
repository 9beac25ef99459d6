// The checks of the input data file's records against each other, which the
// input reader (ReadInputDataFile, Phases.h) makes once the records they
// compare are read. Private to the input reader's files in engine/capacity.
//
// Values are in the file's units (lengths in ft or m by record 2) unless a
// name says feet. Each check that refuses writes one message naming the
// record or layer, the value and the limit to the console and the report,
// stores StatusInputRefused in runStatus and returns false; it returns true
// when the values keep their limits.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarvik::inputreader {

// Whether a shaft, bell or rock-socket diameter in the file's unit is no
// wider than the widest a run may take, the deepest profile the engine takes
// (500 ft, DeepestProfileInInput), in English and SI runs alike: at most it,
// or equal to it to six significant digits, as the refusal shows the limit
// (a base of ratio x diameter may come out a last digit above it). Reads the
// unit system of E.Transfer.
bool WithinWidestDiameter(float diameter);

// The largest diameter the case loop reaches (ft), walking the run's
// sequence of cases (capacity/CaseSeries.h): from the minimum diameter by the
// chart increment (design-chart runs, at most 20 diameters) or by 0.5 ft
// while the next diameter stays below the maximum plus 0.02 ft. toFeet takes
// the file's lengths to feet. Reads record 4, the chart switch and increment
// and the unit system.
float LargestCaseDiameterFeet(float toFeet);

// Record L1 of layer i (boundary index) against the layer above: its bottom
// must lie below its top, the bottom of the layer above, or the ground
// surface (0) for the first layer. The message names both layers, or the
// ground surface, and both depths. Reads XTOP and XBOT of the layer.
bool LayerBottomBelowItsTop(int i, int32_t& runStatus);

// The group record against the control record's group switch (only switch 1
// reads it), its piles and block against 0, each side of the block against
// the deepest profile (500 ft), the number of piles N1 x N2 against a 32-bit
// count, the spacings and S/B against 0 and, in SI runs, a spacing against
// the largest length whose feet stay a number. Reads records 3 and 5.
bool CheckGroupLayout(int32_t& runStatus);

// The stems of a pile group's piles (N x 3.142 D^2 / 4, D the minimum
// diameter of record 4, whatever their bells) within the block's area:
// piles whose stems cover more than their block overlap. Reads records 4 and
// 5.
bool GroupPilesFitTheBlock(int32_t& runStatus);

// The profile the group pass's block needs for the base of its shortest
// length (GroupBlockReach.h), summed as the deepest profile is (deepest
// layer bottom + ignored bottom + bell height of its piles), within the
// deepest profile the engine takes (500 ft): a block that needs more can
// never have a row. The message names B1 (and B2 with the equivalent
// diameter) and the profile needed. Reads records 3, 4 and 5; call it once
// the diameters, the bell and the profile (CheckProfileDepth) are checked.
bool GroupBlockFitsTheDeepestProfile(int32_t& runStatus);

// A block that fits the deepest profile but not the profile given, whose
// group table then has no row: writes a note naming the block's equivalent
// diameter, the depth its layers must reach and the depth at which they end
// to the console, the report and the runtime file. Reads records 3 to 5 and
// the deepest layer bottom, in the file's units.
void NoteGroupBlockBelowTheProfile();

// The minimum length of record 7A or 7B (record: "RECORD 7A" or "RECORD 7B")
// against the largest length whose feet stay a number (SI runs), named as the
// default share of record 6's third value (share: "0.7" or "0.3") when the
// file gave 0 (defaulted). Reads E.Run.MinimumLength.
bool MinimumLengthConvertible(std::string_view record, bool defaulted, std::string_view share, int32_t& runStatus);

// The settlements of the settlement record from 0 up to the smallest shaft
// diameter of record 4, in the settlements' unit (in, or m in SI runs).
bool DefinedSettlementsWithinLimit(int32_t& runStatus);

// The length increment of records 7A and 7B and the downdrag increment of
// record 7C above 0 and large enough to move their series: the lengths from
// the proposed depth (in load mode the deepest length), the downdrag depths
// of record 7C.
bool SeriesIncrementsStep(int32_t& runStatus);

// In depth mode, the shaft lengths of the series of records 7A and 7B (from
// the proposed depth down to the minimum length) and of the cases that follow
// it (the downdrag depths, or the group pass after a series of one length)
// above 0. Call it once the increments are checked. Reads records 3, 6 and 7A
// to 7C.
bool SeriesLengthsAboveZero(int32_t& runStatus);

// The increments of records 7A to 7C and the downdrag depths against the
// largest length whose feet stay a number (SI runs); a downdrag depth not
// below 0.
bool SeriesLengthsConvertible(int32_t& runStatus);

// The closing words of a weak rock's intact modulus (in the file's unit)
// whose stiffness ratio Ec / Em, Em at least 0.05 of it, would be above 1e6
// beside the concrete modulus of record 4, a physical bound; empty when it
// keeps it. A LimitRule of the layer refusals.
std::string StiffnessRatioWithinBound(float intactModulus);

// The maximum shaft diameter and the bell of the largest diameter of the
// series against the widest diameter. Reads record 4 and the chart range.
bool CheckLargestDiameters(int32_t& runStatus);

// The deepest layer bottom with the ignored bottom and the bell of the
// largest diameter within the deepest profile (500 ft), and the print
// interval against the rows a table (or a pile-group run) may print.
bool CheckProfileDepth(int32_t& runStatus);

// The socket diameters of strong, weak and decomposed rock not below 0 and,
// scaled to the largest diameter of the run, within their widest.
bool CheckSocketDiameters(int32_t& runStatus);

}  // namespace tarvik::inputreader
