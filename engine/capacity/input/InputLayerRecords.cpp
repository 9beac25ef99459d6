// The layers of the input data file: for each layer from the top, record L1
// (type and bottom depth) and the records of its type, in the file's units,
// with the copies the echo prints and the no-limit rule of the maximum load
// transfer and tip resistance. A type code of no type, and a bottom not
// below the layer's top or shallower than 0.001, are refused as soon as its
// record L1 is read; the values of a layer are refused against their limits
// once its records are read.
#include <cmath>
#include <span>
#include <string>
#include <string_view>

#include "capacity/input/InputReading.h"
#include "capacity/input/InputRecordChecks.h"
#include "capacity/input/InputRefusal.h"
#include "capacity/input/LayerValueLimits.h"
#include "storage/EngineCommon.h"

namespace tarvik::inputreader {

using namespace inputrefusal;

namespace {

// The value that a maximum load transfer or tip resistance below the
// threshold stands for: no limit. In an SI run the value is in kPa and becomes
// 1e10 psf after the conversion to internal units.
constexpr float kNoLimitThresholdEnglish = 1e-10f;
constexpr float kNoLimitThresholdSi = 4.7880263e-12f;
constexpr float kNoLimitValueEnglish = 1e10f;
constexpr float kNoLimitValueSi = 478802624.0f;

// The shallowest layer bottom, in feet (in metres in SI runs): a thinner
// first layer is none, and its unit weights, read beyond its bottom across
// the first foot of the effective-stress walk, would grow without bound. Only
// the first layer can be as thin: every other bottom lies below the one
// above.
constexpr float kShallowestLayerBottom = 0.001f;

// Largest magnitude of the CFA soil kind, a code held in a real: the analysis
// takes its whole part as an integer.
constexpr float kMaxCodeMagnitude = 1e9f;

// The codes of the layer records, each with its meaning as a refusal names
// it. Any other code would run as another method, or as none, with an echo
// that says otherwise.
constexpr CodeMeaning kSandMethods[] = {{1, "KO"}, {2, "BETA"}, {3, "FHWA GEC10"}};
constexpr CodeMeaning kClayMethods[] = {{1, "FHWA 1999"}, {2, "FHWA GEC10"}};
constexpr CodeMeaning kClayTests[] = {{1, "CIUC"}, {2, "UC"}, {3, "UU"}};
constexpr CodeMeaning kCfaMethods[] = {{1, "COLEMAN AND ARCEMENT"}, {2, "EUROPEAN LPC"}, {3, "FHWA O'NEILL AND REESE"}};
constexpr CodeMeaning kCfaSoilKinds[] = {{1, "SAND"}, {2, "SILT"}};

// The name a read error gives a record of layer i (boundary index): "the top
// record of layer 2".
std::string LayerRecordName(std::string_view record, int i) {
  return std::string(record) + " of layer " + std::to_string(i - 1);
}

// The top and bottom records of sand and of clay shale, the same nine items:
// NC GAMMA PHI CU BLOWS TRANLM TIPLM RFS RFT.
void ReadSandOrClayShaleEnds(int i) {
  LayerTable& L = E.Layer;
  ReadInputRecord(LayerRecordName("the top record", i), L.NcTop(i), L.UnitWeightTop(i), L.FrictionAngleTop(i),
                  L.UndrainedStrengthTop(i), L.BlowCountTop(i), L.MaxLoadTransferTop(i), L.MaxTipResistanceTop(i),
                  L.LrfdSideFactor(i), L.LrfdTipFactor(i));
  ReadInputRecord(LayerRecordName("the bottom record", i), L.NcBottom(i), L.UnitWeightBottom(i),
                  L.FrictionAngleBottom(i), L.UndrainedStrengthBottom(i), L.BlowCountBottom(i),
                  L.MaxLoadTransferBottom(i), L.MaxTipResistanceBottom(i), L.LrfdSideFactor(i), L.LrfdTipFactor(i));
}

// The method record of sand, clay, CFA sand or CFA clay: one code, refused
// outside its set before the records that follow it are read.
bool ReadMethodRecord(int i, LayerReal& method, std::string_view quantity, std::span<const CodeMeaning> codes,
                      int32_t& runStatus) {
  ReadInputRecord(LayerRecordName("the method record", i), method(i));
  return LayerValueWithinLimit(i, quantity, method(i), "", CodeSetRule("METHODS", codes), runStatus);
}

bool ReadSandLayer(int i, int32_t& runStatus) {
  LayerTable& L = E.Layer;
  ReadSandOrClayShaleEnds(i);
  L.DesignFrictionAngleTop(i) = L.FrictionAngleTop(i);
  L.DesignFrictionAngleBottom(i) = L.FrictionAngleBottom(i);
  if (!ReadMethodRecord(i, L.SandMethod, "SIDE FRICTION METHOD", kSandMethods, runStatus)) return false;
  if (!(L.SandMethod(i) > 2.0f)) {
    // Ko (method 1) or beta (method 2) at the top and at the bottom.
    ReadInputRecord(LayerRecordName("the method values", i), L.MethodValueTop(i), L.MethodValueBottom(i));
    if (L.SandMethod(i) == 2.0f) {
      L.SideCoefficientTop(i) = L.MethodValueTop(i);
      L.SideCoefficientBottom(i) = L.MethodValueBottom(i);
    }
  } else {
    // GEC10: preconsolidation exponent M, OCR and K/Ko at both ends.
    ReadInputRecord(LayerRecordName("the method values", i), L.MethodValueTop(i), L.OcrTop(i), L.KOverKoTop(i),
                    L.MethodValueBottom(i), L.OcrBottom(i), L.KOverKoBottom(i));
    L.PreconsolidationExponentTop(i) = L.MethodValueTop(i);
    L.PreconsolidationExponentBottom(i) = L.MethodValueBottom(i);
  }
  return true;
}

bool ReadClayLayer(int i, int32_t& runStatus) {
  LayerTable& L = E.Layer;
  ReadInputRecord(LayerRecordName("the top record", i), L.NcTop(i), L.UnitWeightTop(i), L.FrictionAngleTop(i),
                  L.UndrainedStrengthTop(i), L.BlowCountTop(i), L.TestTypeTop(i), L.MaxLoadTransferTop(i),
                  L.MaxTipResistanceTop(i), L.LrfdSideFactor(i), L.LrfdTipFactor(i));
  ReadInputRecord(LayerRecordName("the bottom record", i), L.NcBottom(i), L.UnitWeightBottom(i),
                  L.FrictionAngleBottom(i), L.UndrainedStrengthBottom(i), L.BlowCountBottom(i), L.TestTypeBottom(i),
                  L.MaxLoadTransferBottom(i), L.MaxTipResistanceBottom(i), L.LrfdSideFactor(i), L.LrfdTipFactor(i));
  if (!ReadMethodRecord(i, L.ClayMethod, "SIDE FRICTION METHOD", kClayMethods, runStatus)) return false;
  // GEC10 takes the CIUC-equivalent strength of CU by the test behind it.
  // FHWA 1999 reads no test: any value stands there.
  if (L.ClayMethod(i) == 2.0f && !LayerEndsWithinLimit(i, "TYPE OF TEST", L.TestTypeTop(i), L.TestTypeBottom(i), "",
                                                       CodeSetRule("TESTS", kClayTests), runStatus))
    return false;
  ReadInputRecord(LayerRecordName("the method values", i), L.MethodValueTop(i), L.MethodValueBottom(i));
  // GEC10 always estimates alpha from the strength.
  if (L.ClayMethod(i) == 2.0f) {
    L.MethodValueTop(i) = 0.0f;
    L.MethodValueBottom(i) = 0.0f;
  }
  L.SideCoefficientTop(i) = L.MethodValueTop(i);
  L.SideCoefficientBottom(i) = L.MethodValueBottom(i);
  L.NcShownTop(i) = L.NcTop(i);
  L.NcShownBottom(i) = L.NcBottom(i);
  return true;
}

void ReadClayShaleLayer(int i) {
  LayerTable& L = E.Layer;
  ReadSandOrClayShaleEnds(i);
  ReadInputRecord(LayerRecordName("the method values", i), L.MethodValueTop(i), L.MethodValueBottom(i));
  L.SideCoefficientTop(i) = L.MethodValueTop(i);
  L.SideCoefficientBottom(i) = L.MethodValueBottom(i);
  L.NcShownTop(i) = L.NcTop(i);
  L.NcShownBottom(i) = L.NcBottom(i);
}

// Strong rock (base only, or side and base): the socket's side resistance and
// the base settlement divide by the discontinuity spacing.
bool ReadStrongRockLayer(int i, int32_t& runStatus) {
  LayerTable& L = E.Layer;
  ReadInputRecord(LayerRecordName("the top record", i), L.RockStrengthTop(i), L.ConcreteStrengthTop(i),
                  L.DiscontinuitySpacingTop(i), L.DiscontinuityThicknessTop(i), L.SocketDiameterTop(i),
                  L.RockModulusTop(i), L.RqdTop(i), L.UnitWeightTop(i), L.MaxLoadTransferTop(i),
                  L.MaxTipResistanceTop(i), L.LrfdSideFactor(i), L.LrfdTipFactor(i));
  ReadInputRecord(LayerRecordName("the bottom record", i), L.RockStrengthBottom(i), L.ConcreteStrengthBottom(i),
                  L.DiscontinuitySpacingBottom(i), L.DiscontinuityThicknessBottom(i), L.SocketDiameterBottom(i),
                  L.RockModulusBottom(i), L.RqdBottom(i), L.UnitWeightBottom(i), L.MaxLoadTransferBottom(i),
                  L.MaxTipResistanceBottom(i), L.LrfdSideFactor(i), L.LrfdTipFactor(i));
  return LayerEndsWithinLimit(i, "SPACING OF DISCONTINUITIES", L.DiscontinuitySpacingTop(i),
                              L.DiscontinuitySpacingBottom(i), "", BoundRule(Bound::GreaterThan, 0.0f), runStatus);
}

// Weak rock: every step of the socket divides by the intact modulus and
// takes its logarithm.
bool ReadWeakRockLayer(int i, int32_t& runStatus) {
  LayerTable& L = E.Layer;
  ReadInputRecord(LayerRecordName("the top record", i), L.RockStrengthTop(i), L.WeakRockCodeTop(i), L.SlumpTop(i),
                  L.InterfaceFrictionAngleTop(i), L.SocketDiameterTop(i), L.RockModulusTop(i), L.RqdTop(i),
                  L.UnitWeightTop(i), L.MaxLoadTransferTop(i), L.MaxTipResistanceTop(i), L.LrfdSideFactor(i),
                  L.LrfdTipFactor(i));
  ReadInputRecord(LayerRecordName("the bottom record", i), L.RockStrengthBottom(i), L.WeakRockCodeBottom(i),
                  L.SlumpBottom(i), L.InterfaceFrictionAngleBottom(i), L.SocketDiameterBottom(i),
                  L.RockModulusBottom(i), L.RqdBottom(i), L.UnitWeightBottom(i), L.MaxLoadTransferBottom(i),
                  L.MaxTipResistanceBottom(i), L.LrfdSideFactor(i), L.LrfdTipFactor(i));
  return LayerEndsWithinLimit(i, "ELASTIC MODULUS OF THE INTACT ROCK", L.RockModulusTop(i), L.RockModulusBottom(i), "",
                              BoundRule(Bound::GreaterThan, 0.0f), runStatus) &&
         LayerEndsWithinLimit(i, "ELASTIC MODULUS OF THE INTACT ROCK", L.RockModulusTop(i), L.RockModulusBottom(i),
                              ModulusUnit(), StiffnessRatioWithinBound, runStatus);
}

// Decomposed rock: the load-settlement divides by 1 - nu and 0.5 is the
// bound of an elastic material.
bool ReadDecomposedRockLayer(int i, int32_t& runStatus) {
  LayerTable& L = E.Layer;
  ReadInputRecord(LayerRecordName("the top record", i), L.UnitWeightTop(i), L.BlowCountTop(i), L.PoissonRatioTop(i),
                  L.RockModulusTop(i), L.SocketDiameterTop(i), L.KOverKoFactorTop(i), L.DeltaOverPhiTop(i),
                  L.MaxLoadTransferTop(i), L.MaxTipResistanceTop(i), L.LrfdSideFactor(i), L.LrfdTipFactor(i));
  ReadInputRecord(LayerRecordName("the bottom record", i), L.UnitWeightBottom(i), L.BlowCountBottom(i),
                  L.PoissonRatioBottom(i), L.RockModulusBottom(i), L.SocketDiameterBottom(i), L.KOverKoFactorBottom(i),
                  L.DeltaOverPhiBottom(i), L.MaxLoadTransferBottom(i), L.MaxTipResistanceBottom(i), L.LrfdSideFactor(i),
                  L.LrfdTipFactor(i));
  const LimitRule elastic = [](float nu) -> std::string {
    return nu >= 0.0f && nu < 0.5f ? "" : " MUST BE AT LEAST 0 AND LESS THAN 0.5";
  };
  return LayerEndsWithinLimit(i, "POISSON RATIO", L.PoissonRatioTop(i), L.PoissonRatioBottom(i), "", elastic,
                              runStatus);
}

void ReadGravelLayer(int i) {
  LayerTable& L = E.Layer;
  ReadInputRecord(LayerRecordName("the top record", i), L.UnitWeightTop(i), L.BlowCountTop(i), L.MethodValueTop(i),
                  L.MaxLoadTransferTop(i), L.MaxTipResistanceTop(i), L.LrfdSideFactor(i), L.LrfdTipFactor(i));
  ReadInputRecord(LayerRecordName("the bottom record", i), L.UnitWeightBottom(i), L.BlowCountBottom(i),
                  L.MethodValueBottom(i), L.MaxLoadTransferBottom(i), L.MaxTipResistanceBottom(i), L.LrfdSideFactor(i),
                  L.LrfdTipFactor(i));
}

bool ReadCfaSandLayer(int i, int32_t& runStatus) {
  LayerTable& L = E.Layer;
  ReadInputRecord(LayerRecordName("the top record", i), L.UnitWeightTop(i), L.BlowCountTop(i), L.CfaSoilKindTop(i),
                  L.ConeResistanceTop(i), L.MethodValueTop(i), L.FrictionAngleTop(i), L.MaxLoadTransferTop(i),
                  L.MaxTipResistanceTop(i), L.LrfdSideFactor(i), L.LrfdTipFactor(i));
  ReadInputRecord(LayerRecordName("the bottom record", i), L.UnitWeightBottom(i), L.BlowCountBottom(i),
                  L.CfaSoilKindBottom(i), L.ConeResistanceBottom(i), L.MethodValueBottom(i), L.FrictionAngleBottom(i),
                  L.MaxLoadTransferBottom(i), L.MaxTipResistanceBottom(i), L.LrfdSideFactor(i), L.LrfdTipFactor(i));
  L.SideCoefficientTop(i) = L.MethodValueTop(i);
  L.SideCoefficientBottom(i) = L.MethodValueBottom(i);
  return ReadMethodRecord(i, L.CfaMethod, "CFA METHOD", kCfaMethods, runStatus);
}

bool ReadCfaClayLayer(int i, int32_t& runStatus) {
  LayerTable& L = E.Layer;
  ReadInputRecord(LayerRecordName("the top record", i), L.UnitWeightTop(i), L.UndrainedStrengthTop(i), L.NcTop(i),
                  L.ConeResistanceTop(i), L.BlowCountTop(i), L.MethodValueTop(i), L.MaxLoadTransferTop(i),
                  L.MaxTipResistanceTop(i), L.LrfdSideFactor(i), L.LrfdTipFactor(i));
  ReadInputRecord(LayerRecordName("the bottom record", i), L.UnitWeightBottom(i), L.UndrainedStrengthBottom(i),
                  L.NcBottom(i), L.ConeResistanceBottom(i), L.BlowCountBottom(i), L.MethodValueBottom(i),
                  L.MaxLoadTransferBottom(i), L.MaxTipResistanceBottom(i), L.LrfdSideFactor(i), L.LrfdTipFactor(i));
  L.SideCoefficientTop(i) = L.MethodValueTop(i);
  L.SideCoefficientBottom(i) = L.MethodValueBottom(i);
  // The echo shows the Nc the layer was given; nothing estimates it for CFA
  // clay.
  L.NcShownTop(i) = L.NcTop(i);
  L.NcShownBottom(i) = L.NcBottom(i);
  return ReadMethodRecord(i, L.CfaClayMethod, "CFA METHOD", kCfaMethods, runStatus);
}

void ReadUserDefinedLayer(int i) {
  LayerTable& L = E.Layer;
  ReadInputRecord(LayerRecordName("the top record", i), L.UnitWeightTop(i), L.UnitSideFrictionTop(i),
                  L.UnitEndBearingTop(i), L.UserDefinedModel(i), L.MaxLoadTransferTop(i), L.MaxTipResistanceTop(i),
                  L.LrfdSideFactor(i), L.LrfdTipFactor(i));
  ReadInputRecord(LayerRecordName("the bottom record", i), L.UnitWeightBottom(i), L.UnitSideFrictionBottom(i),
                  L.UnitEndBearingBottom(i), L.UserDefinedModel(i), L.MaxLoadTransferBottom(i),
                  L.MaxTipResistanceBottom(i), L.LrfdSideFactor(i), L.LrfdTipFactor(i));
}

// The no-limit rule: a maximum load transfer or tip resistance whose magnitude
// lies below the threshold stands for no limit, with the flags the echo reads
// for the load transfer.
void ApplyNoLimitRule(int i) {
  LayerTable& L = E.Layer;
  const bool si = SiRunChosen();
  const float threshold = si ? kNoLimitThresholdSi : kNoLimitThresholdEnglish;
  const float noLimit = si ? kNoLimitValueSi : kNoLimitValueEnglish;
  L.NoLimitTop(i) = 0;
  L.NoLimitBottom(i) = 0;
  if (std::fabs(L.MaxLoadTransferTop(i)) < threshold) {
    L.MaxLoadTransferTop(i) = noLimit;
    L.NoLimitTop(i) = 1;
  }
  if (std::fabs(L.MaxLoadTransferBottom(i)) < threshold) {
    L.MaxLoadTransferBottom(i) = noLimit;
    L.NoLimitBottom(i) = 1;
  }
  if (std::fabs(L.MaxTipResistanceTop(i)) < threshold) L.MaxTipResistanceTop(i) = noLimit;
  if (std::fabs(L.MaxTipResistanceBottom(i)) < threshold) L.MaxTipResistanceBottom(i) = noLimit;
}

// Record L1: the depth loop takes the bottom depth and the whole part of the
// type code as integers.
bool LayerRecordAccepted(int i, int32_t& runStatus) {
  const LayerTable& L = E.Layer;
  // A code of no type would read no further record of the layer and give it
  // no resistance: the rest of the file would then be misread as layers.
  if (IsOneOf(L.KSOIL(i), SoilTypes()) && KeepsBound(L.XBOT(i), Bound::NotLessThan, 0.0f)) return true;
  const std::string layer = "LAYER " + std::to_string(i - 1);
  return CodeInSet(layer + ": SOIL TYPE", L.KSOIL(i), "TYPES", SoilTypes(), runStatus) &&
         WithinBound(layer + ": DEPTH OF THE LAYER BOTTOM", L.XBOT(i), Bound::NotLessThan, 0.0f, LengthUnit(),
                     runStatus);
}

// Record L1, once the layer's top is set: a bottom below its top and no
// shallower than the shallowest layer bottom.
bool LayerBottomAccepted(int i, int32_t& runStatus) {
  if (!LayerBottomBelowItsTop(i, runStatus)) return false;
  const float bottom = E.Layer.XBOT(i);
  return KeepsBound(bottom, Bound::AtLeast, kShallowestLayerBottom) ||
         WithinBound("LAYER " + std::to_string(i - 1) + ": DEPTH OF THE LAYER BOTTOM", bottom, Bound::AtLeast,
                     kShallowestLayerBottom, LengthUnit(), runStatus);
}

// The CFA sand chart is chosen by the whole part of the soil kind: under the
// Coleman and Arcement method (1) the kind is one of the charts, the other
// methods read none.
bool CfaSoilKindAccepted(int i, int32_t& runStatus) {
  const LimitRule code = [](float kind) -> std::string {
    return std::fabs(kind) < kMaxCodeMagnitude ? "" : BeyondTheLimit(NumberText(kMaxCodeMagnitude) + " IN MAGNITUDE");
  };
  const LayerTable& L = E.Layer;
  if (!LayerEndsWithinLimit(i, "SOIL KIND", L.CfaSoilKindTop(i), L.CfaSoilKindBottom(i), "", code, runStatus))
    return false;
  return L.CfaMethod(i) != 1.0f || LayerEndsWithinLimit(i, "SOIL KIND", L.CfaSoilKindTop(i), L.CfaSoilKindBottom(i), "",
                                                        CodeSetRule("SOIL KINDS", kCfaSoilKinds), runStatus);
}

}  // namespace

bool ReadLayers(int32_t& runStatus) {
  LayerTable& L = E.Layer;
  int i = 2;
  for (; i <= E.BoundaryCount; ++i) {
    E.Step.CurrentLayer = i;
    ReadInputRecord(LayerRecordName("record L1", i), L.KSOIL(i), L.XBOT(i));
    if (!LayerRecordAccepted(i, runStatus)) return false;
    L.XTOP(i) = i > 2 ? L.XBOT(i - 1) : 0.0f;
    if (!LayerBottomAccepted(i, runStatus)) return false;
    L.BottomDepthCopy(i) = L.XBOT(i);

    const float type = L.KSOIL(i);
    if (type == SoilType::Sand) {
      if (!ReadSandLayer(i, runStatus)) return false;
    } else if (type == SoilType::Clay) {
      if (!ReadClayLayer(i, runStatus)) return false;
    } else if (type == SoilType::ClayShale) {
      ReadClayShaleLayer(i);
    } else if (type == SoilType::StrongRock || type == SoilType::StrongRockSideAndBase) {
      if (!ReadStrongRockLayer(i, runStatus)) return false;
    } else if (type == SoilType::DecomposedRock) {
      if (!ReadDecomposedRockLayer(i, runStatus)) return false;
    } else if (type == SoilType::WeakRock) {
      if (!ReadWeakRockLayer(i, runStatus)) return false;
    } else if (type == SoilType::GravellySand || type == SoilType::Gravel) {
      ReadGravelLayer(i);
    } else if (type == SoilType::CfaSand) {
      if (!ReadCfaSandLayer(i, runStatus) || !CfaSoilKindAccepted(i, runStatus)) return false;
    } else if (type == SoilType::CfaClay) {
      if (!ReadCfaClayLayer(i, runStatus)) return false;
    } else if (type == SoilType::UserDefinedLayer) {
      ReadUserDefinedLayer(i);
    }

    E.Transfer.FirstStepDepth(i) = L.XTOP(i);
    E.Transfer.LastStepDepth(i) = L.XBOT(i);
    E.Transfer.FirstStepTypeCode(i) = LayerTransferTypeCode(i);
    E.Transfer.LastStepTypeCode(i) = LayerTransferTypeCode(i);

    ApplyNoLimitRule(i);
    if (!LayerValuesWithinLimits(i, runStatus)) return false;
  }
  E.Step.CurrentLayer = i;
  return true;
}

}  // namespace tarvik::inputreader
