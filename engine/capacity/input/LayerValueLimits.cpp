// The limits of physical sense on the layer records, by soil type, and the
// refusal of a layer below the water table that is not heavier than water.
#include "capacity/input/LayerValueLimits.h"

#include <cmath>
#include <limits>
#include <span>
#include <string>

#include "capacity/input/InputRefusal.h"
#include "storage/EngineCommon.h"
#include "storage/LayerValue.h"
#include "storage/UnitFactors.h"

namespace tarvik {
namespace {

using namespace inputrefusal;

// The unit of a value as the file gives it, for its word in the message.
enum class Unit { None, UnitWeight, Stress, Modulus, Length, Slump, Degrees, Percent };

std::string UnitWord(Unit unit) {
  const bool si = SiRunChosen();
  switch (unit) {
    case Unit::UnitWeight:
      return si ? " KN/CU M" : " LB/CU FT";
    case Unit::Stress:
      return si ? " KN/SQ M" : " LB/SQ FT";
    case Unit::Modulus:
      return ModulusUnit();
    case Unit::Length:
      return LengthUnit();
    case Unit::Slump:
      return si ? " M" : " IN";
    case Unit::Degrees:
      return " DEG";
    case Unit::Percent:
      return " PERCENT";
    case Unit::None:
      break;
  }
  return "";
}

// The largest angle of friction the side resistance can take: the analysis
// turns degrees into radians with 0.017455053 (0.017453333 in the weak-rock
// socket), a little above pi / 180, so from about 89.991 degrees on the angle
// reaches pi / 2 and its tangent, and with it the side resistance, turns
// negative.
constexpr float kLargestFrictionAngleDegrees = 89.99f;

// The factor that takes a unit weight or a stress of an SI file to the unit
// the analysis holds it in (pcf, psf), before the echo prints it back in SI
// units; 1 for the other values and in English runs.
float SiConversionFactor(Unit unit) {
  if (!SiRunChosen()) return 1.0f;
  if (unit == Unit::UnitWeight) return kPcfPerKilonewtonPerCubicMetre;
  if (unit == Unit::Stress) return kPsfPerKilopascal;
  return 1.0f;
}

// The bound of a value above 0, where it has one: a friction angle, a factor
// of at most 1, a resistance factor of at most 1 in LRFD runs, and the
// physical bounds below. A signed alpha bounds the magnitude of FHWA 1999
// clay's, which may be negative.
enum class Ceiling {
  None,
  FrictionAngle,
  AtMostOne,
  LrfdFactor,
  BlowCount,
  Alpha,
  SignedAlpha,
  EarthPressure,
  KOverKo,
  PreconsolidationExponent,
  BearingFactor,
  UnitWeight,
  UndrainedStrength,
  CompressiveStrength,
  RockModulus,
  ConeResistance,
  JointSpacing,
};

// Generous physical bounds on layer values that no engineer means beyond
// them; each keeps the analysis finite where several such values meet:
// - alpha, the part of the clay's undrained strength that the side takes
//   (alpha cu), at most 1 in magnitude: no side holds more than the clay
//   around it (the published alphas, FHWA and GEC10, are at most 1);
// - Ko and beta, at most 10: beta = K tan(delta), with K at most the passive
//   Kp = tan^2(45 + phi / 2) and delta at most phi; even at phi = 50 degrees,
//   steeper than any soil, Kp tan(phi) is 9;
// - K/Ko, at most 2: building a drilled shaft lowers or keeps the lateral
//   stress in place (0.67 to 1 in GEC10); 2 is the top of the range
//   published even for driven displacement piles;
// - the GEC10 preconsolidation stress exponent m (sigma'p = 0.47 pa N^m), at
//   most 1: the published exponents are 0.6 (clean sand) and 0.8 (silty
//   sand);
// - a bearing capacity factor Nc, at most 100: the deep base of a clay takes
//   9 (FHWA 1999, GEC10), a strip on its surface 5.14;
// - a blow count N, at most 1000 blows per foot: the test stops at 50 blows
//   for 6 in, 100 per foot (a gravel's warnings print it in F8.2);
// - a total unit weight, at most 1000 pcf: the heaviest rocks and ores weigh
//   about 300 pcf;
// - an undrained shear strength, at most 5 MPa: a cohesive material becomes
//   rock at a uniaxial strength of 5 MPa, an undrained strength of 2.5 MPa;
// - a uniaxial compressive strength of rock or concrete, at most 1000 MPa:
//   the strongest rocks (quartzite, basalt) reach about 400 MPa, the
//   strongest concretes about 250 MPa; a given unit side friction or end
//   bearing, and the magnitude of an imposed unit base resistance (a
//   negative maximum tip resistance), the same: no side or base of a shaft
//   bears more than its rock or concrete crushes at;
// - an elastic modulus of rock (of a decomposed rock's gravel too), at most
//   1000 GPa: the stiffest rocks reach about 100 GPa, steel 200 GPa (and a
//   weak rock's modulus, 2.5e6 GPa at one end of a layer, reads below 0
//   within the layer);
// - a cone resistance qc, at most 100 MPa: a cone refuses at about 50 MPa in
//   the densest sands and gravels;
// - a spacing of discontinuities, at most 500 ft: no wider than the deepest
//   profile, where the rock the shaft meets holds no joint at all.
constexpr float kLargestAlpha = 1.0f;
constexpr float kLargestEarthPressureCoefficient = 10.0f;
constexpr float kLargestKOverKo = 2.0f;
constexpr float kLargestPreconsolidationExponent = 1.0f;
constexpr float kLargestBearingFactor = 100.0f;
constexpr float kLargestBlowCount = 1000.0f;
constexpr float kLargestUnitWeightPcf = 1000.0f;
constexpr float kLargestUndrainedStrengthKpa = 5000.0f;
constexpr float kLargestCompressiveStrengthKpa = 1.0e6f;
constexpr float kLargestRockModulusKpa = 1.0e9f;
constexpr float kLargestConeResistanceKpa = 1.0e5f;

// The least value of a quantity: 0 (0 keeps the meaning the input format
// gives it), or above 0 where 0 has none.
enum class Floor { Zero, AboveZero };

// One quantity of a layer's records: its top and bottom values, or one value
// for the layer (bottom null).
struct LayerValue {
  const char* name;
  LayerReal LayerTable::*top;
  LayerReal LayerTable::*bottom;
  Unit unit;
  Ceiling ceiling = Ceiling::None;
  Floor floor = Floor::Zero;
};

using Table = LayerTable;

constexpr LayerValue kNc{"BEARING CAPACITY FACTOR NC", &Table::NcTop, &Table::NcBottom, Unit::None,
                         Ceiling::BearingFactor};
constexpr LayerValue kUnitWeight{"UNIT WEIGHT", &Table::UnitWeightTop, &Table::UnitWeightBottom, Unit::UnitWeight,
                                 Ceiling::UnitWeight};
constexpr LayerValue kFrictionAngle{"INTERNAL FRICTION ANGLE", &Table::FrictionAngleTop, &Table::FrictionAngleBottom,
                                    Unit::Degrees, Ceiling::FrictionAngle};
constexpr LayerValue kUndrainedStrength{"UNDRAINED SHEAR STRENGTH", &Table::UndrainedStrengthTop,
                                        &Table::UndrainedStrengthBottom, Unit::Stress, Ceiling::UndrainedStrength};
constexpr LayerValue kBlowCount{"BLOWS PER FOOT", &Table::BlowCountTop, &Table::BlowCountBottom, Unit::None,
                                Ceiling::BlowCount};
constexpr LayerValue kMaxLoadTransfer{"MAXIMUM LOAD TRANSFER", &Table::MaxLoadTransferTop,
                                      &Table::MaxLoadTransferBottom, Unit::Stress};
// A resistance factor reduces a resistance: above 1 the LRFD columns would
// overflow where the resistances fit theirs. Outside LRFD runs it is not used.
constexpr LayerValue kSideFactor{"LRFD RESISTANCE FACTOR FOR SIDE", &Table::LrfdSideFactor, nullptr, Unit::None,
                                 Ceiling::LrfdFactor};
constexpr LayerValue kTipFactor{"LRFD RESISTANCE FACTOR FOR TIP", &Table::LrfdTipFactor, nullptr, Unit::None,
                                Ceiling::LrfdFactor};
constexpr LayerValue kRockStrength{"UNIAXIAL COMPRESSIVE STRENGTH OF ROCK", &Table::RockStrengthTop,
                                   &Table::RockStrengthBottom, Unit::Stress, Ceiling::CompressiveStrength};
constexpr LayerValue kRqd{"ROCK QUALITY DESIGNATION (RQD)", &Table::RqdTop, &Table::RqdBottom, Unit::Percent};
constexpr LayerValue kIntactModulus{"ELASTIC MODULUS OF THE INTACT ROCK", &Table::RockModulusTop,
                                    &Table::RockModulusBottom, Unit::Modulus, Ceiling::RockModulus};
constexpr LayerValue kConeResistance{"CONE RESISTANCE QC", &Table::ConeResistanceTop, &Table::ConeResistanceBottom,
                                     Unit::Stress, Ceiling::ConeResistance};

// The side-friction coefficient of the method record (Ko, beta, alpha) and,
// for GEC10 sand, the preconsolidation exponent in its place.
constexpr LayerValue Coefficient(const char* name, Ceiling ceiling) {
  return {name, &Table::MethodValueTop, &Table::MethodValueBottom, Unit::None, ceiling};
}
constexpr LayerValue kBeta = Coefficient("BETA", Ceiling::EarthPressure);

// The quantities of each type, in the order of its records. The maximum tip
// resistance, the codes and the values checked where they are read (socket
// diameters, spacing of discontinuities, the weak rock's modulus, Poisson's
// ratio, the CFA soil kind) are not listed.
constexpr LayerValue kSandClayValues[] = {kNc,        kUnitWeight,      kFrictionAngle, kUndrainedStrength,
                                          kBlowCount, kMaxLoadTransfer, kSideFactor,    kTipFactor};
constexpr LayerValue kSandKo[] = {Coefficient("KO", Ceiling::EarthPressure)};
constexpr LayerValue kSandBeta[] = {kBeta};
constexpr LayerValue kOcr{"OVERCONSOLIDATION RATIO OCR", &Table::OcrTop, &Table::OcrBottom, Unit::None};
constexpr LayerValue kGec10KOverKo{"K/KO", &Table::KOverKoTop, &Table::KOverKoBottom, Unit::None, Ceiling::KOverKo};
constexpr LayerValue kSandGec10[] = {
    Coefficient("PRECONSOLIDATION STRESS EXPONENT M", Ceiling::PreconsolidationExponent), kOcr, kGec10KOverKo};
constexpr LayerValue kAlpha[] = {Coefficient("ALPHA", Ceiling::Alpha)};
// FHWA 1999 clay carries a negative alpha as negative side resistance.
constexpr LayerValue kClayAlpha[] = {Coefficient("ALPHA", Ceiling::SignedAlpha)};
// A strong rock's side and base take the lower of the rock's and the
// concrete's strength: a strength of 0 is no rock and no shaft (it is not
// estimated), and gives a rock layer that carries nothing.
constexpr LayerValue kStrongRockValues[] = {
    {"UNIAXIAL COMPRESSIVE STRENGTH OF ROCK", &Table::RockStrengthTop, &Table::RockStrengthBottom, Unit::Stress,
     Ceiling::CompressiveStrength, Floor::AboveZero},
    {"UNIAXIAL COMPRESSIVE STRENGTH OF CONCRETE", &Table::ConcreteStrengthTop, &Table::ConcreteStrengthBottom,
     Unit::Stress, Ceiling::CompressiveStrength, Floor::AboveZero},
    {"SPACING OF DISCONTINUITIES", &Table::DiscontinuitySpacingTop, &Table::DiscontinuitySpacingBottom, Unit::Length,
     Ceiling::JointSpacing},
    {"THICKNESS OF DISCONTINUITIES", &Table::DiscontinuityThicknessTop, &Table::DiscontinuityThicknessBottom,
     Unit::Length},
    kIntactModulus,
    kRqd,
    kUnitWeight,
    kMaxLoadTransfer,
    kSideFactor,
    kTipFactor,
};
constexpr LayerValue kWeakRockValues[] = {
    kRockStrength,
    {"SLUMP OF CONCRETE", &Table::SlumpTop, &Table::SlumpBottom, Unit::Slump},
    {"ANGLE OF INTERFACE FRICTION", &Table::InterfaceFrictionAngleTop, &Table::InterfaceFrictionAngleBottom,
     Unit::Degrees, Ceiling::FrictionAngle},
    kIntactModulus,
    kRqd,
    kUnitWeight,
    kMaxLoadTransfer,
    kSideFactor,
    kTipFactor,
};
constexpr LayerValue kDecomposedRockValues[] = {
    kUnitWeight,
    kBlowCount,
    {"ELASTIC MODULUS OF GRAVEL", &Table::RockModulusTop, &Table::RockModulusBottom, Unit::Modulus,
     Ceiling::RockModulus},
    {"K/KO FACTOR", &Table::KOverKoFactorTop, &Table::KOverKoFactorBottom, Unit::None, Ceiling::KOverKo},
    {"DELTA/PHI FACTOR", &Table::DeltaOverPhiTop, &Table::DeltaOverPhiBottom, Unit::None, Ceiling::AtMostOne},
    kMaxLoadTransfer,
    kSideFactor,
    kTipFactor,
};
constexpr LayerValue kGravelValues[] = {kUnitWeight, kBlowCount, kBeta, kMaxLoadTransfer, kSideFactor, kTipFactor};
constexpr LayerValue kCfaSandValues[] = {kUnitWeight,    kBlowCount,       kConeResistance, kBeta,
                                         kFrictionAngle, kMaxLoadTransfer, kSideFactor,     kTipFactor};
constexpr LayerValue kCfaClayValues[] = {kUnitWeight,      kUndrainedStrength, kNc,
                                         kConeResistance,  kBlowCount,         Coefficient("ALPHA", Ceiling::Alpha),
                                         kMaxLoadTransfer, kSideFactor,        kTipFactor};
constexpr LayerValue kUserDefinedValues[] = {
    kUnitWeight,
    {"UNIT SIDE FRICTION", &Table::UnitSideFrictionTop, &Table::UnitSideFrictionBottom, Unit::Stress,
     Ceiling::CompressiveStrength},
    {"UNIT END BEARING", &Table::UnitEndBearingTop, &Table::UnitEndBearingBottom, Unit::Stress,
     Ceiling::CompressiveStrength},
    kMaxLoadTransfer,
    kSideFactor,
    kTipFactor,
};

// The coefficients the sand method record holds: Ko (method 1) or beta
// (method 2) with the two-value record, M, OCR and K/Ko with method 3. The
// method is one of the three: another is refused as it is read.
std::span<const LayerValue> SandMethodValues(float method) {
  if (method == 3.0f) return kSandGec10;
  if (method == 1.0f) return kSandKo;
  return kSandBeta;
}

// The largest value of an SI file whose conversion stays a number: beyond
// it the value, as the analysis holds it, is infinite and prints as
// asterisks. No bound for a value the analysis takes as it is given.
float LargestConvertible(Unit unit) {
  const float factor = SiConversionFactor(unit);
  if (factor == 1.0f) return std::numeric_limits<float>::infinity();
  return LimitOfSixDigits(std::numeric_limits<float>::max() / factor);
}

// A stress bound given in kPa, in psf: 5000 kPa is 104425 psf, each a float
// of six digits at most.
constexpr float PsfOf(float kilopascals) { return kilopascals * kPsfPerKilopascal; }

// A physical bound in the file's units: as given in English runs (pcf, ft,
// the psf of a stress or the psi of a modulus given in kPa, the modulus to
// six digits not above it); in SI runs the kPa of a stress or a modulus, and
// otherwise the English value converted, a unit weight to six digits not
// above it, a length as the other length limits show it (500 ft as 152.40186
// m).
float FileBound(float english, Unit unit, float kilopascals = 0.0f) {
  if (!SiRunChosen()) {
    if (unit == Unit::Stress) return PsfOf(kilopascals);
    if (unit == Unit::Modulus) return LimitOfSixDigits(kilopascals * kTsfPerKilopascal / kTsfPerPsi);
    return english;
  }
  if (unit == Unit::Stress || unit == Unit::Modulus) return kilopascals;
  if (unit == Unit::Length) return english / InputToFeet();
  return LimitOfSixDigits(english / SiConversionFactor(unit));
}

// The physical bound of a value, in the file's units; infinity for none.
float PhysicalBound(Ceiling ceiling, Unit unit) {
  switch (ceiling) {
    case Ceiling::Alpha:
    case Ceiling::SignedAlpha:
      return kLargestAlpha;
    case Ceiling::EarthPressure:
      return kLargestEarthPressureCoefficient;
    case Ceiling::KOverKo:
      return kLargestKOverKo;
    case Ceiling::PreconsolidationExponent:
      return kLargestPreconsolidationExponent;
    case Ceiling::BearingFactor:
      return kLargestBearingFactor;
    case Ceiling::BlowCount:
      return kLargestBlowCount;
    case Ceiling::UnitWeight:
      return FileBound(kLargestUnitWeightPcf, unit);
    case Ceiling::UndrainedStrength:
      return FileBound(0.0f, unit, kLargestUndrainedStrengthKpa);
    case Ceiling::CompressiveStrength:
      return FileBound(0.0f, unit, kLargestCompressiveStrengthKpa);
    case Ceiling::RockModulus:
      return FileBound(0.0f, unit, kLargestRockModulusKpa);
    case Ceiling::ConeResistance:
      return FileBound(0.0f, unit, kLargestConeResistanceKpa);
    case Ceiling::JointSpacing:
      return FileBound(kDeepestProfileFeet, unit);
    default:
      return std::numeric_limits<float>::infinity();
  }
}

// The limit a value passes, as the message's closing words; empty when it
// lies within its limits. Written so that no value slips through unordered.
std::string LimitPassed(float value, Ceiling ceiling, Unit unit, Floor floor) {
  if (ceiling == Ceiling::SignedAlpha) {
    if (!KeepsBound(std::fabs(value), Bound::Limit, kLargestAlpha))
      return BeyondTheLimit(NumberText(kLargestAlpha) + " IN MAGNITUDE");
    return "";
  }
  const Bound least = floor == Floor::AboveZero ? Bound::GreaterThan : Bound::NotLessThan;
  if (!KeepsBound(value, least, 0.0f)) return BoundWords(value, least, 0.0f);
  const float bound = PhysicalBound(ceiling, unit);
  if (!KeepsBound(value, Bound::Limit, bound)) return BoundWords(value, Bound::Limit, bound, UnitWord(unit));
  if (ceiling == Ceiling::FrictionAngle && !KeepsBound(value, Bound::NotGreaterThan, kLargestFrictionAngleDegrees))
    return BoundWords(value, Bound::NotGreaterThan, kLargestFrictionAngleDegrees, UnitWord(unit));
  if (ceiling == Ceiling::AtMostOne && !KeepsBound(value, Bound::NotGreaterThan, 1.0f))
    return BoundWords(value, Bound::NotGreaterThan, 1.0f);
  if (ceiling == Ceiling::LrfdFactor && E.Run.LrfdSwitch == 1 && !KeepsBound(value, Bound::NotGreaterThan, 1.0f))
    return BoundBroken(Bound::NotGreaterThan, "1 IN AN LRFD RUN");
  const float convertible = LargestConvertible(unit);
  if (!KeepsBound(value, Bound::Limit, convertible))
    return BoundWords(value, Bound::Limit, convertible, UnitWord(unit));
  return "";
}

// Refuses the first value of the list beyond its limits, the top before the
// bottom.
bool WithinLimits(int layer, std::span<const LayerValue> values, int32_t& runStatus) {
  const LayerTable& table = E.Layer;
  for (const LayerValue& v : values) {
    const LimitRule rule = [&v](float value) { return LimitPassed(value, v.ceiling, v.unit, v.floor); };
    const float top = (table.*v.top)(layer);
    const bool within =
        v.bottom != nullptr
            ? LayerEndsWithinLimit(layer, v.name, top, (table.*v.bottom)(layer), UnitWord(v.unit), rule, runStatus)
            : LayerValueWithinLimit(layer, v.name, top, UnitWord(v.unit), rule, runStatus);
    if (!within) return false;
  }
  return true;
}

// An Nc below 1e-5 is one the base takes as not given: with both ends so, the
// base estimates Nc at every foot (clay and clay shale by depth, GEC10 clay
// by strength); with one end so and the other given, FHWA 1999 clay, clay
// shale and CFA clay would take Nc linear down to 0 between the ends, and
// GEC10 clay would estimate it while the echo shows the given end.
constexpr float kLeastGivenNc = 1e-5f;

// The base of clay, clay shale and CFA clay (but by the European LPC method,
// from the cone) takes Nc at both ends or estimates it: an Nc given at one
// end only has no meaning. Sand reads no Nc. Refuses the end not given,
// naming the other.
bool NcGivenAtBothEndsOrNeither(int layer, int32_t& runStatus) {
  const float top = E.Layer.NcTop(layer);
  const float bottom = E.Layer.NcBottom(layer);
  const bool topGiven = top >= kLeastGivenNc;
  const bool bottomGiven = bottom >= kLeastGivenNc;
  if (topGiven == bottomGiven) return true;
  const LimitRule oneEnd = [&](float nc) -> std::string {
    if (nc >= kLeastGivenNc) return "";
    const std::string other = topGiven ? NumberText(top) + " AT THE TOP" : NumberText(bottom) + " AT THE BOTTOM";
    return ", WITH " + other + ": GIVE NC AT BOTH ENDS, OR 0 AT BOTH ENDS FOR THE ESTIMATE";
  };
  return LayerEndsWithinLimit(layer, kNc.name, top, bottom, "", oneEnd, runStatus);
}

// Whether the layer's side or base resistance, or the estimate of its
// alpha, reads the effective vertical stress. Gravels take the beta method.
bool ReadsEffectiveStress(int layer) {
  const LayerTable& table = E.Layer;
  const float type = table.KSOIL(layer);
  const float cfaMethod = table.CfaMethod(layer);
  return type == SoilType::Sand || type == SoilType::GravellySand || type == SoilType::Gravel ||
         type == SoilType::DecomposedRock || (type == SoilType::Clay && table.ClayMethod(layer) == 2.0f) ||
         (type == SoilType::CfaSand && (cfaMethod == 1.0f || cfaMethod == 3.0f));
}

// A negative maximum tip resistance imposes its magnitude as the unit base
// resistance of the layer's bases; a positive one caps it, at any value.
bool ImposedTipWithinBound(int layer, int32_t& runStatus) {
  const float bound = PhysicalBound(Ceiling::CompressiveStrength, Unit::Stress);
  const std::string unit = UnitWord(Unit::Stress);
  const LimitRule magnitude = [bound, &unit](float tipLimit) -> std::string {
    if (!(tipLimit < 0.0f) || -tipLimit <= bound) return "";
    return BeyondTheLimit(NumberText(bound) + unit + " IN MAGNITUDE");
  };
  return LayerEndsWithinLimit(layer, "MAXIMUM TIP RESISTANCE", E.Layer.MaxTipResistanceTop(layer),
                              E.Layer.MaxTipResistanceBottom(layer), unit, magnitude, runStatus);
}

// The values of the layer's records by its type.
bool TypeValuesWithinLimits(int layer, int32_t& runStatus) {
  const LayerTable& table = E.Layer;
  const float type = table.KSOIL(layer);
  if (type == SoilType::Sand) {
    return WithinLimits(layer, kSandClayValues, runStatus) &&
           WithinLimits(layer, SandMethodValues(table.SandMethod(layer)), runStatus);
  }
  if (type == SoilType::Clay) {
    return WithinLimits(layer, kSandClayValues, runStatus) && WithinLimits(layer, kClayAlpha, runStatus) &&
           NcGivenAtBothEndsOrNeither(layer, runStatus);
  }
  if (type == SoilType::ClayShale) {
    return WithinLimits(layer, kSandClayValues, runStatus) && WithinLimits(layer, kAlpha, runStatus) &&
           NcGivenAtBothEndsOrNeither(layer, runStatus);
  }
  if (type == SoilType::StrongRock || type == SoilType::StrongRockSideAndBase)
    return WithinLimits(layer, kStrongRockValues, runStatus);
  if (type == SoilType::WeakRock) return WithinLimits(layer, kWeakRockValues, runStatus);
  if (type == SoilType::DecomposedRock) return WithinLimits(layer, kDecomposedRockValues, runStatus);
  if (type == SoilType::GravellySand || type == SoilType::Gravel) return WithinLimits(layer, kGravelValues, runStatus);
  if (type == SoilType::CfaSand) return WithinLimits(layer, kCfaSandValues, runStatus);
  if (type == SoilType::CfaClay) {
    // The European LPC method (2) takes the base from the cone resistance.
    return WithinLimits(layer, kCfaClayValues, runStatus) &&
           (table.CfaClayMethod(layer) == 2.0f || NcGivenAtBothEndsOrNeither(layer, runStatus));
  }
  if (type == SoilType::UserDefinedLayer) return WithinLimits(layer, kUserDefinedValues, runStatus);
  return true;
}

}  // namespace

bool LayerValuesWithinLimits(int layer, int32_t& runStatus) {
  return TypeValuesWithinLimits(layer, runStatus) && ImposedTipWithinBound(layer, runStatus);
}

bool SubmergedLayersHeavierThanWater(int32_t& runStatus) {
  const LayerTable& table = E.Layer;
  int deepestReader = 0;
  for (int i = 2; i <= E.BoundaryCount; ++i)
    if (ReadsEffectiveStress(i)) deepestReader = i;

  // Unit weights of the file against water's, in pcf as the analysis takes
  // them after the SI conversion.
  const float toPcf = SiRunChosen() ? kPcfPerKilonewtonPerCubicMetre : 1.0f;
  auto notHeavierThanWater = [toPcf](float unitWeight) { return !(unitWeight * toPcf > kWaterUnitWeightPcf); };

  const float water = E.Problem.WaterTableDepth;
  for (int i = 2; i <= deepestReader; ++i) {
    const float top = table.XTOP(i);
    const float bottom = table.XBOT(i);
    if (!(bottom > water)) continue;
    const float weightTop = table.UnitWeightTop(i);
    const float weightBottom = table.UnitWeightBottom(i);
    // The unit weight where the layer meets the water table, when the layer
    // begins above it: the analysis interpolates between the ends.
    float weightAtWater = weightTop;
    if (top < water)
      weightAtWater = LayerValueAtDepth(weightTop, weightBottom, water - top, bottom - top, BeyondLayer::EndValue);

    const char* end = nullptr;
    float value = 0.0f;
    if (notHeavierThanWater(weightAtWater) && notHeavierThanWater(weightTop)) {
      end = "TOP";
      value = weightTop;
    } else if (notHeavierThanWater(weightBottom)) {
      end = "BOTTOM";
      value = weightBottom;
    }
    if (end == nullptr) continue;
    const std::string unit = UnitWord(Unit::UnitWeight);
    RefuseBound(
        runStatus,
        LayerName(i) + " LIES BELOW THE WATER TABLE: UNIT WEIGHT AT THE " + end + " = " + NumberText(value) + unit,
        Bound::GreaterThan, "THAT OF WATER, " + NumberText(kWaterUnitWeightPcf / toPcf) + unit);
    return false;
  }
  return true;
}

}  // namespace tarvik
