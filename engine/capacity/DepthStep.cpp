// The rules of one one-foot step of the depth loop: side factor, rock side
// terms, side value (psf), unit side resistance f (tsf), the limited base and
// the row's values. Each takes the step's values and returns its result.
#include "capacity/DepthStep.h"

#include <cmath>

#include "correlations/Correlations.h"
#include "correlations/SideFactors.h"
#include "storage/EngineCommon.h"
#include "storage/UnitFactors.h"

namespace tarvik {

namespace {

// Above this strength the rock's side grows with its square root.
constexpr float kRootSideRockStrengthPsf = 40320.0f;  // 280 psi

// f of GEC10 sand: (K/Ko) side min(Kp, Ko) / 2000.
UnitSide Gec10SandUnitSide(const UnitSideInputs& in, float side) {
  UnitSide out{};
  const float sigma = in.effectiveStressPsf;
  const float blows = in.blowCount;
  float ocr;
  if (in.preconsolidationExponentGiven) {
    ocr = (sigma > 0.0f && blows > 0.0f) ? SandPreconsolidationStressPsf(blows, in.preconsolidationExponent) / sigma
                                         : 1.0f;
  } else {
    ocr = in.ocrAtStep;
  }
  if (ocr < 1.0f) ocr = 1.0f;
  const float phi = in.frictionAngleRadians;
  const float tangent = std::tan(in.pi / 4.0f + phi / 2.0f);
  const float kp = tangent * tangent;
  const float sinPhi = std::sin(phi);
  const float ko = (1.0f - sinPhi) * std::pow(ocr, sinPhi);
  out.gec10 = true;
  out.ocr = ocr;
  out.kOverKo = in.kOverKoAtStep;
  out.unitSideTsf = in.kOverKoAtStep * kTsfPerPsf * side * (kp < ko ? kp : ko);
  return out;
}

// f of the beta method: K sigma'v / 2000 at mid-step, reduced in uplift.
UnitSide BetaUnitSide(const StepLayerKind& kind, const UnitSideInputs& in) {
  UnitSide out{};
  out.betaPath = true;
  out.midStepStressPsf = MidStepStressPsf(in.effectiveStressPsf, in.unitWeightPcf, in.belowWaterTable);
  float beta = out.midStepStressPsf * kTsfPerPsf;
  if (in.uplift) beta = beta * in.upliftReductionFactor;
  float f = in.sideFactor * beta;
  const bool capped = (kind.code == SoilType::Sand && kind.sandMethod == 2.0f) || kind.code == SoilType::GravellySand;
  if (capped && f > 2.1f) f = 2.1f;
  out.unitSideTsf = f;
  return out;
}

}  // namespace

// The method codes are floats compared exactly to 1, 2 and 3.
bool StepLayerKind::FhwaClay() const { return code == SoilType::Clay && clayMethod == 1.0f; }

bool StepLayerKind::Gec10Sand() const { return code == SoilType::Sand && sandMethod == 3.0f; }

bool StepLayerKind::RockLayer() const { return SoilType::IsRock(code); }

bool StepLayerKind::RockRoutineLayer() const { return code == SoilType::DecomposedRock || code == SoilType::WeakRock; }

bool StepLayerKind::CfaSandChart() const { return code == SoilType::CfaSand && cfaSandMethod == 1.0f; }

bool StepLayerKind::LpcCone() const {
  return (code == SoilType::CfaSand && cfaSandMethod == 2.0f) || (code == SoilType::CfaClay && cfaClayMethod == 2.0f);
}

float SideFactor(const StepLayerKind& kind, const SideFactorInputs& in) {
  const float code = kind.code;
  // The factor starts from the previous step's value, and each later rule that applies overwrites
  // it, so the last matching rule wins.
  float k = in.previous;
  // A pair with a value at either end is given: a 0 at the other end is a
  // value too, and the factor runs linearly between them. Both ends 0 is the
  // estimate below.
  const bool given = kind.FhwaClay() ? (std::fabs(in.givenTop) > 1e-5f || std::fabs(in.givenBottom) > 1e-5f)
                                     : (in.givenTop > 1e-5f || in.givenBottom > 1e-5f);
  if (given) k = in.givenAtStep;

  if (kind.factorEstimated) {
    if ((code == SoilType::Sand && kind.sandMethod == 2.0f) ||
        (code == SoilType::CfaSand && kind.cfaSandMethod == 3.0f)) {
      // N / 15 divided: the rows and the capacity table follow this form
      // (LooseSandRatio says why the estimates multiply).
      k = SandBeta(in.stepDepthFeet, in.blowCount, LooseSandRatio::DividedBy15);
    }
    // The range clamp applies to every estimated factor, including one carried from the previous
    // step. The gravel rules after it replace the clamped value.
    k = WithinSandBetaRange(k);
    if (code == SoilType::GravellySand) {
      k = GravellySandBeta(in.stepDepthFeet);
    } else if (code == SoilType::Gravel) {
      k = GravelBeta(in.stepDepthFeet);
    }
  }

  // The CFA clay chart, driven by su, overrides any given or carried factor.
  if (code == SoilType::CfaClay && kind.cfaClayMethod == 1.0f) k = CfaClayFactorChart(in.undrainedStrengthPsf);

  const float qc = in.coneResistancePsf;
  if (kind.CfaSandChart()) {
    // The soil kind is truncated to an int. Kinds other than 1 or 2 keep the earlier factor.
    const int chart = static_cast<int>(in.cfaSoilKind);
    if (chart == 1) {
      k = CfaSandFactorByDepth1(in.absoluteDepthFeet);
    } else if (chart == 2) {
      k = CfaSandFactorByDepth2(in.absoluteDepthFeet);
    }
  } else if (code == SoilType::CfaSand && kind.cfaSandMethod == 2.0f) {
    // With qc at 0 or below, the factor is 0 rather than a division by zero. UnitSideOfStep then
    // leaves the step out.
    k = qc > 0.0f ? CfaSandConeSideResistance(qc) / qc : 0.0f;
  } else if (code == SoilType::CfaClay && kind.cfaClayMethod == 2.0f) {
    k = qc > 0.0f ? CfaClayConeSideResistance(qc) / qc : 0.0f;
  }
  return k;
}

RockSideTerms StrongRockSideTerms(const StepLayerKind& kind, float rockStrengthPsf, float concreteStrengthPsf,
                                  bool compression, float diameterRatio, float pi, float socketDiameterFeet) {
  RockSideTerms t{};
  // The weaker of rock and concrete governs.
  t.strengthPsf = rockStrengthPsf < concreteStrengthPsf ? rockStrengthPsf : concreteStrengthPsf;
  // Strengths are converted to psi for the root. For example, 57600 psf is 400 psi; its root, 20,
  // times 144 gives a cohesion of 2880 psf and a factor of 2.5. Strengths at or below 280 psi use
  // the strength itself with a factor of 0.15.
  if (t.strengthPsf > kRootSideRockStrengthPsf) {
    t.cohesionPsf = kPsfPerPsi * std::sqrt(t.strengthPsf / kPsfPerPsi);
    t.sideFactor = 2.5f;
  } else {
    t.cohesionPsf = t.strengthPsf;
    t.sideFactor = 0.15f;
  }
  // Strong rock in compression above kBaseOnlyRockStrengthPsf gets no side cohesion.
  if (kind.code == SoilType::StrongRock && compression && t.strengthPsf > kBaseOnlyRockStrengthPsf)
    t.cohesionPsf = 0.0f;
  // The diameter ratio scales the socket diameter, so each larger case diameter widens the socket
  // perimeter in proportion.
  t.socketPerimeterFeet = diameterRatio * pi * socketDiameterFeet;
  return t;
}

StepValueWarnings WarningsOfStepValues(const StepLayerKind& kind, float blowCount, float frictionAngleRadians,
                                       float unitWeightPcf) {
  StepValueWarnings w{};
  w.sandStrengthMissing = kind.code == SoilType::Sand && blowCount < 0.001f && frictionAngleRadians < 0.001f;
  // Unit weights under 50 pcf are flagged for codes numerically below StrongRock, and for
  // decomposed rock.
  w.unitWeightMissing =
      (kind.code < SoilType::StrongRock || kind.code == SoilType::DecomposedRock) && unitWeightPcf < 50.0f;
  return w;
}

SideValue SideValueOfStep(const StepLayerKind& kind, const SideValueInputs& in) {
  const float code = kind.code;
  const float sigma = in.effectiveStressPsf;
  SideValue out{};
  out.frictionAngleRadians = in.frictionAngleRadians;

  // The default side is c + sigma' tan(delta). The layer-specific forms below replace it in order,
  // so the last one that applies is kept.
  float side = in.cohesionPsf + sigma * std::tan(in.interfaceAngleRadians);
  if (kind.CfaSandChart()) side = sigma * in.sideFactor;
  if (kind.LpcCone()) side = in.coneResistancePsf + sigma * std::tan(in.interfaceAngleRadians);
  if (kind.RockRoutineLayer()) side = in.rockSidePsf;

  if (code == SoilType::Sand && in.frictionAngleRadians < 1e-5f) {
    // A sand with no friction angle takes one from N and sigma'. Method 3 uses the SPT
    // correlation; other methods use the chart. The side then becomes sigma' tan(phi) plus su.
    const float phi = kind.sandMethod == 3.0f ? FrictionAngleFromSpt(in.blowCount, sigma)
                                              : FrictionAngleFromSptChart(in.blowCount, sigma);
    out.frictionAngleRadians = phi * kRadiansPerDegree;
    side = std::tan(out.frictionAngleRadians) * sigma + in.undrainedStrengthPsf;
  }
  if (code == SoilType::Clay && in.undrainedStrengthPsf < 1e-5f) {
    // A clay with no su takes 200 psf per blow. For example, N = 10 gives 2000 psf.
    side = 200.0f * in.blowCount;
    out.clayFromBlowCount = true;
  }
  if (code == SoilType::ClayShale && in.undrainedStrengthPsf < 1e-5f) side = 37.73585f * in.blowCount;
  out.sidePsf = side;
  return out;
}

float MidStepStressPsf(float effectiveStressPsf, float unitWeightPcf, bool belowWaterTable) {
  // The stress is taken half a one-foot step up. Below the water table, the buoyant weight (gamma
  // − gamma_w) is removed instead. For example, sigma' = 1000 and gamma = 120 above water give 940
  // psf.
  if (belowWaterTable) return effectiveStressPsf + 0.5f * kWaterUnitWeightPcf - 0.5f * unitWeightPcf;
  return effectiveStressPsf - 0.5f * unitWeightPcf;
}

UnitSide UnitSideOfStep(const StepLayerKind& kind, const UnitSideInputs& in) {
  UnitSide out{};
  // A factor of 0 or less leaves the step out, but for FHWA clay, whose alpha
  // may be negative, and GEC10 sand, whose K is the exponent m: m = 0 (an m
  // given at one end and 0 at the other, at that end) still gives a side,
  // with 0.47 N^0 atmospheres of preconsolidation stress.
  out.takesPart = !(in.sideFactor <= 0.0f && !kind.FhwaClay() && !kind.Gec10Sand());
  if (!out.takesPart) return out;

  float side = in.sidePsf;
  // In uplift, the side is reduced by the uplift factor. A belled base, with a ratio above 1, then
  // scales it by that ratio.
  if (in.uplift) {
    side = side * in.upliftReductionFactor;
    if (in.baseDiameterRatio > 1.0f) side = side * in.baseDiameterRatio;
  }
  const float code = kind.code;
  const float k = in.sideFactor;
  if (code == SoilType::Sand && kind.sandMethod == 1.0f) {
    out.unitSideTsf = k * kTsfPerPsf * side;
  } else if (kind.Gec10Sand()) {
    out = Gec10SandUnitSide(in, side);
  } else if ((code == SoilType::Sand && kind.sandMethod == 2.0f) ||
             (code == SoilType::CfaSand && kind.cfaSandMethod == 3.0f) || kind.sandMethod >= 2.0f) {
    out = BetaUnitSide(kind, in);
  } else if (code == SoilType::UserDefinedLayer) {
    out.unitSideTsf = in.userSideTsf;
  } else if (kind.RockRoutineLayer()) {
    out.unitSideTsf = side * kTsfPerPsf;
  } else if (kind.CfaSandChart()) {
    // The chart factor is already in the side value: applied once.
    out.unitSideTsf = kTsfPerPsf * side;
  } else {
    out.unitSideTsf = k * kTsfPerPsf * side;
  }
  // The GEC10 and beta helpers return a fresh UnitSide, so takesPart is set again here.
  out.takesPart = true;

  float f = out.unitSideTsf;
  // The cap acts before the sign change, so it limits the magnitude of negative side too. A
  // negative f, such as FHWA clay with a negative alpha, passes the cap unchanged.
  if (f > in.maxLoadTransferTsf) f = in.maxLoadTransferTsf;
  if (in.negativeSide) f = -f;
  out.unitSideTsf = f;
  return out;
}

float LimitedBaseTons(float baseTons, float limitTsf, float baseAreaSqFt, bool uplift) {
  float qb = baseTons;
  // A negative limit fixes the base at |limit| times the area. A positive limit caps the unit
  // base. For example, 100 tons over 10 sq ft with a limit of 8 tsf gives 80 tons. Uplift takes no
  // base.
  if (limitTsf < -1e-6f) qb = std::fabs(limitTsf) * baseAreaSqFt;
  if (qb / baseAreaSqFt > limitTsf) qb = std::fabs(limitTsf) * baseAreaSqFt;
  if (uplift) qb = 0.0f;
  return qb;
}

float RowVolumeCubicYards(int row, const ShaftVolume& v) {
  const float depth = static_cast<float>(row);
  // On the group pass, the volume is the block area times the depth, divided by the cubic feet in
  // a cubic yard. Otherwise it is the shaft above the bell plus the bell. For example, row 30, a
  // bell 5 ft high, 0.5 cu yd per foot and a bell of 3 cu yd give 12.5 + 3 = 15.5 cu yd.
  if (v.groupPass) return depth * v.groupBlockAreaSqFt / kCubicFeetPerCubicYard;
  return (depth - v.bellHeightFeet) * v.volumePerFootCubicYards + v.bellVolumeCubicYards;
}

OneFootRow RowOfStep(int row, float unitSideTsf, float sideTons, float lrfdSideTons, float dragSideTons, float baseTons,
                     float baseAreaSqFt, float volumeCubicYards, bool belowStrongRockBase) {
  OneFootRow r{};
  r.unitSideTsf = unitSideTsf;
  r.lrfdSideTons = lrfdSideTons;
  r.dragSideTons = dragSideTons;
  r.unitBaseTsf = baseTons / baseAreaSqFt;
  r.baseTons = baseTons;
  r.sideTons = sideTons;
  r.depthFeet = static_cast<float>(row);
  r.volumeCubicYards = volumeCubicYards;
  // The flag is 0 for rows below a strong-rock base and 1 otherwise.
  r.weightFlag = belowStrongRockBase ? 0.0f : 1.0f;
  return r;
}

void StoreOneFootRow(int row, const OneFootRow& values) {
  DepthResultTable& t = E.Depth;
  t.UnitSide(row) = values.unitSideTsf;
  t.LrfdSide(row) = values.lrfdSideTons;
  t.DragSide(row) = values.dragSideTons;
  t.UnitBase(row) = values.unitBaseTsf;
  t.BaseResistance(row) = values.baseTons;
  t.SideResistance(row) = values.sideTons;
  t.Depth(row) = values.depthFeet;
  t.Volume(row) = values.volumeCubicYards;
  t.WeightFlag(row) = values.weightFlag;
  // Only the side profile is bounded here. A row past kProfilePoints throws before that store,
  // after the depth-table values of the row are already written.
  if (row > kProfilePoints) ThrowStoreIndexError("side-resistance profile", row, kProfilePoints);
  E.SideProfile.RowSideResistance(row) = values.unitSideTsf;
}

void StoreLayerSummaries(int layer, const LayerStepSummary& step, bool firstStep, bool lastStep) {
  // A layer of a single step passes both flags and gets both its first-step and last-step records
  // from the same step.
  if (lastStep) {
    E.TipProfile.ProfileLayerDepth(layer) = step.baseDepthFeet;
    E.TipProfile.ProfileLayerType(layer) = step.typeCode;
    E.TipProfile.ProfileCumulativeSide(layer) = step.sideTons;
    E.Transfer.LastStepDepth(layer) = step.stepDepthFeet;
    E.Transfer.LastStepSideResistance(layer) = step.unitSideTsf;
    E.Transfer.LastStepUnitBase(layer) = step.unitBaseTsf;
    E.Transfer.LastStepTypeCode(layer) = step.typeCode;
  }
  if (firstStep) {
    E.Transfer.FirstStepDepth(layer) = step.stepDepthFeet;
    E.Transfer.FirstStepTypeCode(layer) = step.typeCode;
    E.Transfer.FirstStepSideResistance(layer) = step.unitSideTsf;
    E.Transfer.FirstStepUnitBase(layer) = step.unitBaseTsf;
  }
}

}  // namespace tarvik
