// Load-settlement of a shaft whose tip lies in strong rock: the rock length
// is an elastic socket whose head settlement follows the influence factor of
// Pells and Turner (1979) in socket slenderness and concrete-to-rock-mass
// stiffness, with the rock-mass modulus reduced from the intact one by RQD
// (Bieniawski 1984); up to the ultimate load of the rock part. The soil
// layers above add their side resistance through normalized side
// load-transfer curves (Reese and O'Neill 1988) and their elastic shortening.
#pragma once

#include <span>

#include "rock/RockCurve.h"

namespace tarvik {

// Rock-mass over intact modulus (-) at an RQD (percent); RQD is held to 0..100.
float StrongRockMassModulusRatio(float rqdPercent);

// Settlement influence factor I (-) at the socket slenderness L/D (-) and the
// stiffness ratio Ec/Em (-); L/D of 20 and more reads 20, Ec/Em below 10 and
// above 5000 read the curves of 10 and 5000.
float StrongRockInfluenceFactor(float slenderness, float stiffnessRatio);

// Normalized side load-transfer ratio f (mobilized over ultimate side
// resistance, -) at the movement over the shaft diameter (-); the value at
// 0.020 beyond. Sand curves for the granular type codes 1, 8, 9 and 10, clay
// curves for every other code; lower-bound or upper-bound family.
float StrongRockSideTransferRatio(float movementRatio, int typeCode, bool upperBound);

// One entry of the profile down to the tip layer (entry 1 is the ground
// surface, entry T the tip layer).
struct RockProfileEntry {
  float depthFeet;           // layer bottom; the tip depth for the tip layer
  int typeCode;              // layer type code (the model code of a user-defined layer)
  float cumulativeSideTons;  // side resistance from the surface down to depthFeet
  float modulusTopTsf;       // intact rock modulus at the layer's top and bottom
  float modulusBottomTsf;
  float rqdTop;  // percent
  float rqdBottom;
};

struct StrongRockInputs {
  std::span<const RockProfileEntry> profile;  // entries 1..T as elements 0..T-1, T >= 2
  float tipBaseTons;                          // ultimate base resistance of the found length
  float socketDiameterFeet;                   // socket diameter at the tip layer's top x D / Dmin
  float shaftDiameterFeet;                    // D
  float concreteModulusTsf;                   // Ec
};

struct StrongRockClimbResult {
  float headLoadTons;
  float headMovementFeet;
  int longestRepetitions;  // most repetitions any layer took (at most 100)
};

// Climbs from the top of the rock length (profile entry `rockTopEntry`, 1..T)
// through the layers above it to the head, starting from the load and the
// movement at the top of the rock: each layer is a lumped side resistance on
// its normalized curve, mobilized at the mean of the curve values at its
// bottom and top, its top movement the bottom one plus the elastic
// shortening under the layer's top load over the shaft area. The top load of
// a layer is repeated until it changes by no more than 0.1 x Qs x f at its
// bottom, at most 100 times, going on with the last values. The head movement
// is the start movement scaled by Db / D plus the movement gained in the
// layers. Reads nothing from E.
StrongRockClimbResult StrongRockClimb(std::span<const RockProfileEntry> profile, int rockTopEntry, float loadTons,
                                      float baseMovementFeet, float baseDiameterFeet, float shaftDiameterFeet,
                                      float concreteModulusTsf, bool upperBound);

enum class StrongRockStatus { Computed, NoRockMass };

struct StrongRockResult {
  StrongRockStatus status;
  float baseDiameterFeet;  // Db: the socket diameter, or D for a socket given as 0
  float rockLengthFeet;    // Lr: the unbroken run of rock layers ending at the tip
  float massModulusTsf;    // Em
  float influenceFactor;   // I
  float loadAboveTons;     // Qabove: side resistance above the rock length
  float rockLoadTons;      // Qrock: ultimate load of the rock part
  RockCurve curve;         // tons and feet; top columns: lower-bound climb,
                           // tip columns: upper-bound climb
};

// The curve. The rock length and averages cover the unbroken run of rock
// layers (types 4 to 7) that ends at the tip layer; a base on the rock's top
// (rock length 0) takes the tip layer's top modulus and RQD and a slenderness
// of 0. Status NoRockMass (and a zero curve) when the rock length is negative
// or the averaged rock-mass modulus is not positive. Reads nothing from E.
StrongRockResult StrongRockCurve(const StrongRockInputs& in);

}  // namespace tarvik
