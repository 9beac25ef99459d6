// Depth step loop of one case: walks the layers from the top in one-foot
// steps, takes each step's depth as the bottom of the side-resisting part of
// a trial shaft, and stores per base depth (in whole feet) the unit side
// resistance, the running side resistance QS, the base resistance QB of a
// base placed there, the volume and the LRFD side resistance. At the first
// and last step of every layer it also fills the per-layer summaries that the
// load-transfer and rock methods read.
//
// Units: lengths in ft, stresses in psf while a side value is built, unit
// resistances in tsf (x 0.0005) once formed, forces in tons.
#include <cmath>

#include "capacity/LengthTable.h"
#include "capacity/Phases.h"
#include "correlations/BearingFactors.h"
#include "correlations/Correlations.h"
#include "correlations/SideFactors.h"
#include "rock/RockMethods.h"
#include "run/ChannelTable.h"
#include "storage/EngineCommon.h"
#include "storage/LayerValue.h"
#include "storage/UnitFactors.h"

namespace tarvik {

namespace {

// Nearest whole number, halves away from zero.
int NearestWhole(float x) { return static_cast<int>(std::round(x)); }

// A one-foot row must lie inside the per-foot stores. The input reader
// refuses profiles too deep for them; a row outside is a fault of the engine.
int CheckedFootRow(int row) {
  if (row < 1 || row > kFootRows) ThrowStoreIndexError("one-foot rows of the depth loop", row, kFootRows);
  return row;
}

// A layer property at the step, s ft below the layer's top in a layer t ft
// thick. The layer bottom is rounded to a whole foot while the top keeps the
// value read, so the last step of a layer with a fractional top can lie past
// the bottom: it reads the end value, so that no property is extrapolated (a
// "no limit" cap of 1e10 at one end would otherwise turn into a huge
// negative value).
struct LayerInterpolation {
  float s;  // depth of the step below the layer's top, ft
  float t;  // layer thickness, ft

  float operator()(float top, float bottom) const {
    return LayerValueAtDepth(top, bottom, s, t, BeyondLayer::EndValue);
  }
};

// Strength of rock or concrete at the step.
float RockStrength(const LayerInterpolation& at, float top, float bottom) {
  return TopValueIfBelowBothEnds(at(top, bottom), top, bottom);
}

const RecordFormat& SandStrengthMissing() {
  static const RecordFormat f(
      "(/,/,'*********************ERROR**********************',/,'PLEASE INPUT EITHER THE N-VALUE "
      "FROM STANDARD PENETRATION TESTS',/,'OR THE INTERNAL FRICTION ANGLE FOR SAND LAYERS',/,/)");
  return f;
}

const RecordFormat& UnitWeightMissing() {
  static const RecordFormat f(
      "(/,/,'*********************ERROR**********************',/,'PLEASE INPUT THE TOTAL UNIT WEIGHT "
      "FOR THE SOIL.  THE PROGRAM',/,'WILL CONSIDER THE SUBMERGED UNIT WEIGHT INTERNALLY IF THE "
      "SOIL',/,'IS BELOW THE WATER TABLE WHICH SHOULD BE ENTERED BY THE USER',/,/)");
  return f;
}

const RecordFormat& ClaySideFromBlowCount() {
  static const RecordFormat f(
      "('                     WARNING MESSAGE                ',/,'   "
      "------------------------------------------------------------',/,'THE PREDICTED LOAD "
      "TRANSFER IN CLAY BASED ON THE N-VALUE',/,'FROM STANDARD PENETRATION TESTS IS NOT "
      "RECOMMENDED FOR',/,'THE FINAL DESIGN.  PLEASE INPUT THE UNDRAINED SHEAR',/,'STRENGTH FOR "
      "CLAY LAYERS IN THE FINAL DESIGN.',/,/)");
  return f;
}

const RecordFormat& ProfileTooShort() {
  static const RecordFormat f(
      "(/,TR7,'INCREASE THE SOIL DEPTH TO GIVE ENOUGH LENGTH FOR',/,TR7,'COMPUTING THE BASE "
      "RESISTANCE- AT LEAST TWO DIAMETER')");
  return f;
}

}  // namespace

void DepthStepLoop() {
  WritePredictedResultsHeading();

  LayerTable& L = E.Layer;
  CaseGeometry& G = E.Geometry;
  StepState& S = E.Step;
  CaseValues& C = E.Case;
  DepthResultTable& T = E.Depth;

  const float pi = E.Run.Pi;
  const bool groupPass = E.Switches.GroupSwitch > 0 && E.Switches.GroupPass == PileGroup;
  const bool uplift = E.Problem.LoadDirection == Uplift;
  const bool compression = E.Problem.LoadDirection == Compression;
  const bool loadMode = E.Problem.DesignControl == 1;
  const bool downdrag = E.Switches.DowndragSwitch > 0;

  // Before the layers.
  G.IgnoredBottomLength = static_cast<float>(NearestWhole(G.IgnoredBottomLength));
  E.Switches.IgnoredTopInches = G.IgnoredTopLength * kInchesPerFoot;
  const float perimeter = groupPass ? E.Switches.GroupBlock(3) : pi * G.ShaftDiameter;
  const float volumePerFoot = C.ShaftArea / kCubicFeetPerCubicYard;

  // A profile with an FHWA 1999 clay layer may carry a negative side
  // resistance (negative alpha) from step to step; so may a downdrag run,
  // whose side resistance above the downdrag depth is negative and must
  // reduce QS. Every other run floors the carried value at 1e-10.
  bool carryUnfloored = downdrag;
  for (int i = 2; i <= E.BoundaryCount; ++i)
    if (L.KSOIL(i) == SoilType::Clay && L.ClayMethod(i) == 1.0f) carryUnfloored = true;

  float& qs = C.StepAccumulator1;    // running side resistance QS, tons
  float& lrfdQs = C.StepAccumulator2;  // running LRFD side resistance, tons
  bool clayWarningWritten = false;
  C.LastRowWalked = 0;

  // The walk starts below the ignored top portion of the shaft.
  float runningDepth = G.IgnoredTopLength;

  for (int I = S.CurrentLayer; I <= E.BoundaryCount; ++I) {
    S.CurrentLayer = I;
    if (I < 2) continue;  // boundary 1 is the ground surface, never a layer
    if (!(L.XBOT(I) > G.IgnoredTopLength)) continue;

    L.XBOT(I) = static_cast<float>(NearestWhole(L.XBOT(I)));
    const float top = L.XTOP(I);
    const float bottom = L.XBOT(I);
    const float code = L.KSOIL(I);
    const int typeCode = LoadTransferTypeCode(code, L.UserDefinedModel(I));
    const bool fhwaClay = code == SoilType::Clay && L.ClayMethod(I) == 1.0f;
    const bool strongRockKinds = code >= SoilType::StrongRock && code <= SoilType::StrongRockSideAndBase;
    const bool topInside = G.IgnoredTopLength > top;
    const int n = static_cast<int>(bottom) - static_cast<int>(runningDepth);

    for (int j = 1; j <= n; ++j) {
      float s = static_cast<float>(j);
      const float z = runningDepth + static_cast<float>(j);
      const float baseDepth = G.IgnoredBottomLength + z + G.BellHeight;
      const int row = CheckedFootRow(NearestWhole(baseDepth));
      if (topInside) s = z - top;
      S.StepDepthInLayer = s;
      const LayerInterpolation at{s, bottom - top};

      // 1. Side factor: Ko, beta or alpha of the step.
      float& K = L.StepSideFactor(I);
      const float kTop = L.MethodValueTop(I);
      const float kBottom = L.MethodValueBottom(I);
      const bool factorGiven = fhwaClay ? (std::fabs(kTop) > 1e-5f && std::fabs(kBottom) > 1e-5f)
                                        : (kTop > 1e-5f && kBottom > 1e-5f);
      if (factorGiven) K = at(kTop, kBottom);

      // 2. Side factor estimated foot by foot.
      if (L.MethodValueEstimated(I) == 1) {
        const float blows = at(L.BlowCountTop(I), L.BlowCountBottom(I));
        L.StepBlowCount(I) = blows;
        if ((code == SoilType::Sand && L.SandMethod(I) == 2.0f) ||
            (code == SoilType::CfaSand && L.CfaMethod(I) == 3.0f)) {
          // N / 15 divided: the rows and the capacity table follow this
          // form (LooseSandRatio says why the estimates multiply).
          K = SandBeta(z, blows, LooseSandRatio::DividedBy15);
        }
        K = WithinSandBetaRange(K);
        if (code == SoilType::GravellySand) {
          K = GravellySandBeta(z);
        } else if (code == SoilType::Gravel) {
          K = GravelBeta(z);
        }
      }

      // 3. Limits and the user-defined unit values, tsf.
      L.StepMaxLoadTransfer(I) = at(L.MaxLoadTransferTop(I), L.MaxLoadTransferBottom(I)) * kTsfPerPsf;
      L.StepEndBearingLimit(I) = at(L.MaxTipResistanceTop(I), L.MaxTipResistanceBottom(I)) * kTsfPerPsf;
      L.StepUserSideFriction(I) = at(L.UnitSideFrictionTop(I), L.UnitSideFrictionBottom(I)) * kTsfPerPsf;
      L.StepUserEndBearing(I) = at(L.UnitEndBearingTop(I), L.UnitEndBearingBottom(I)) * kTsfPerPsf;

      // 4. Friction angles, strength, cone resistance and blow count. Only a
      // sand layer refreshes its interface angle, so the friction term of the
      // side value is zero for every other layer.
      const float phiDegrees = at(L.FrictionAngleTop(I), L.FrictionAngleBottom(I));
      if (code == SoilType::Sand) {
        float delta = at(L.InterfaceFrictionAngleTop(I), L.InterfaceFrictionAngleBottom(I));
        if (delta <= 0.0f) delta = phiDegrees;
        L.StepInterfaceAngle(I) = delta * kRadiansPerDegree;
      }
      const float cu = at(L.UndrainedStrengthTop(I), L.UndrainedStrengthBottom(I));
      const float qc = at(L.ConeResistanceTop(I), L.ConeResistanceBottom(I));
      const float blows = at(L.BlowCountTop(I), L.BlowCountBottom(I));
      L.StepBlowCount(I) = blows;
      L.StepFrictionAngle(I) = phiDegrees * kRadiansPerDegree;

      // 5. CFA clay by Coleman and Arcement: factor from the strength.
      if (code == SoilType::CfaClay && L.CfaClayMethod(I) == 1.0f) K = CfaClayFactorChart(cu);

      // 6. CFA sand by depth, CFA piles by the LPC cone method. A cone
      // resistance of 0 or less gives no side resistance.
      S.StepAbsoluteDepth = top + s;
      if (code == SoilType::CfaSand) {
        if (L.CfaMethod(I) == 1.0f) {
          const int chart = static_cast<int>(at(L.CfaSoilKindTop(I), L.CfaSoilKindBottom(I)));
          if (chart == 1) {
            K = CfaSandFactorByDepth1(S.StepAbsoluteDepth);
          } else if (chart == 2) {
            K = CfaSandFactorByDepth2(S.StepAbsoluteDepth);
          }
        } else if (L.CfaMethod(I) == 2.0f) {
          K = qc > 0.0f ? CfaSandConeSideResistance(qc) / qc : 0.0f;
        }
      } else if (code == SoilType::CfaClay && L.CfaClayMethod(I) == 2.0f) {
        K = qc > 0.0f ? CfaClayConeSideResistance(qc) / qc : 0.0f;
      }

      // 7. Sand without strength data; bearing factor of the step.
      if (code == SoilType::Sand && blows < 0.001f && L.StepFrictionAngle(I) < 0.001f)
        WriteRecord(RuntimeFile, SandStrengthMissing());
      L.StepNc(I) = ShallowBaseNcByRatio(NcByStrength(cu), baseDepth / G.BaseDiameter);

      // 8. Unit weight of the step.
      const float gamma = at(L.UnitWeightTop(I), L.UnitWeightBottom(I));
      if ((code < SoilType::StrongRock || code == SoilType::DecomposedRock) && gamma < 50.0f)
        WriteRecord(RuntimeFile, UnitWeightMissing());

      // Cohesion term of the side value: the undrained strength. GEC10 clay
      // takes the CIUC-equivalent strength that its entered (UU or UC)
      // strength converts to: alpha is estimated from it and the layer's base
      // uses it, so the side is alpha x s.
      float cohesion = cu;
      if (code == SoilType::Clay && L.ClayMethod(I) == 2.0f)
        cohesion = at(L.CiucStrengthTop(I), L.CiucStrengthBottom(I));

      // 9. Rock: the lower of the rock and concrete strengths gives the
      // cohesion term and the factor; the socket gives the perimeter.
      float rockBase = 0.0f;
      float rockStrength = 0.0f;
      float socketPerimeter = 0.0f;
      if (strongRockKinds) {
        const float rock = RockStrength(at, L.RockStrengthTop(I), L.RockStrengthBottom(I));
        const float concrete = RockStrength(at, L.ConcreteStrengthTop(I), L.ConcreteStrengthBottom(I));
        rockStrength = rock < concrete ? rock : concrete;
        C.LastRockStrengthPsi = rockStrength / kPsfPerPsi;
        C.RockStepSeen = 1;
        if (rockStrength > 40320.0f) {
          cohesion = kPsfPerPsi * std::sqrt(rockStrength / kPsfPerPsi);
          K = 2.5f;
        } else {
          cohesion = rockStrength;
          K = 0.15f;
        }
        // Hard rock under compression: the base carries the load.
        if (code == SoilType::StrongRock && compression && rockStrength > 144000.0f) cohesion = 0.0f;
        socketPerimeter = G.DiameterRatio * pi * at(L.SocketDiameterTop(I), L.SocketDiameterBottom(I));
      }

      // 10. Effective vertical stress at the step.
      const StepStress stepStress = EffectiveStressAtStep(S.StepAbsoluteDepth, I, gamma);
      const float sigma = stepStress.effectiveStressPsf;
      S.StepEffectiveStress = sigma;
      L.LastStepEffectiveStress(I) = sigma;

      // 11. Side value of the step, psf.
      float side = cohesion + sigma * std::tan(L.StepInterfaceAngle(I));
      if (code == SoilType::CfaSand && L.CfaMethod(I) == 1.0f) side = sigma * K;
      if ((code == SoilType::CfaSand && L.CfaMethod(I) == 2.0f) ||
          (code == SoilType::CfaClay && L.CfaClayMethod(I) == 2.0f))
        side = qc + sigma * std::tan(L.StepInterfaceAngle(I));

      // 12. Decomposed and weak rock take their side and base values from
      // their own resistance routines; in load mode they see the layer's
      // mid-depth (below the ignored top) as the shaft length. The weak-rock
      // routine reads the step's absolute depth in StepDepthInLayer.
      if (code == SoilType::DecomposedRock || code == SoilType::WeakRock) {
        if (loadMode) E.Switches.CurrentLength = (top + bottom) * 0.5f + G.IgnoredTopLength;
        if (code == SoilType::DecomposedRock) {
          DecomposedRockResistance();
        } else {
          const float depthInLayer = S.StepDepthInLayer;
          if (I > 1) S.StepDepthInLayer = top + s;
          WeakRockResistance();
          S.StepDepthInLayer = depthInLayer;
        }
        side = S.StepSideResistance;
        rockBase = S.StepBaseResistance;
      }

      // 13. Sand without a friction angle: from the blow count, foot by foot.
      if (code == SoilType::Sand && L.StepFrictionAngle(I) < 1e-5f) {
        const float phi =
            L.SandMethod(I) == 3.0f ? FrictionAngleFromSpt(blows, sigma) : FrictionAngleFromSptChart(blows, sigma);
        L.StepFrictionAngle(I) = phi * kRadiansPerDegree;
        side = std::tan(L.StepFrictionAngle(I)) * sigma + cu;
      }

      // 14. Clay and clay shale without an undrained strength: from N.
      if (code == SoilType::Clay && cu < 1e-5f) {
        side = 200.0f * blows;
        if (!clayWarningWritten) {
          WriteRecord(ScratchWarningWrite, ClaySideFromBlowCount());
          clayWarningWritten = true;
        }
      }
      if (code == SoilType::ClayShale && cu < 1e-5f) side = 37.73585f * blows;

      // 15. Unit side resistance f, tsf.
      float f = 0.0f;
      const bool takesPart = !(K <= 0.0f && !fhwaClay);
      if (takesPart) {
        if (uplift) {
          side = side * E.Problem.UpliftReductionFactor;
          if (E.Problem.BaseDiameterRatio > 1.0f) side = side * E.Problem.BaseDiameterRatio;
        }
        const float sandMethod = L.SandMethod(I);
        if (code == SoilType::Sand && sandMethod == 1.0f) {
          f = K * kTsfPerPsf * side;
        } else if (code == SoilType::Sand && sandMethod == 3.0f) {
          // FHWA GEC10: K from the over-consolidation ratio and the friction
          // angle, limited by the passive coefficient.
          float ocr;
          if (L.PreconsolidationExponentTop(I) > 0.0f || L.PreconsolidationExponentBottom(I) > 0.0f) {
            const float m = at(L.PreconsolidationExponentTop(I), L.PreconsolidationExponentBottom(I));
            ocr = (sigma > 0.0f && blows > 0.0f) ? 994.37897f * std::pow(blows, m) / sigma : 1.0f;
          } else {
            ocr = at(L.OcrTop(I), L.OcrBottom(I));
          }
          if (ocr < 1.0f) ocr = 1.0f;
          L.StepOcr(I) = ocr;
          const float kOverKo = at(L.KOverKoTop(I), L.KOverKoBottom(I));
          L.StepKOverKo(I) = kOverKo;
          const float phi = L.StepFrictionAngle(I);
          const float tangent = std::tan(pi / 4.0f + phi / 2.0f);
          const float kp = tangent * tangent;
          const float sinPhi = std::sin(phi);
          const float ko = (1.0f - sinPhi) * std::pow(ocr, sinPhi);
          f = kOverKo * kTsfPerPsf * side * (kp < ko ? kp : ko);
        } else if ((code == SoilType::Sand && sandMethod == 2.0f) ||
                   (code == SoilType::CfaSand && L.CfaMethod(I) == 3.0f) || sandMethod >= 2.0f) {
          // Beta path: the effective stress moved to the middle of the step.
          float stress = L.LastStepEffectiveStress(I);
          const float stepGamma = stepStress.unitWeightPcf;
          if (S.StepAbsoluteDepth > E.Problem.WaterTableDepth) {
            stress = stress + 0.5f * kWaterUnitWeightPcf - 0.5f * stepGamma;
          } else {
            stress = stress - 0.5f * stepGamma;
          }
          L.LastStepEffectiveStress(I) = stress;
          float beta = stress * kTsfPerPsf;
          if (uplift) beta = beta * E.Problem.UpliftReductionFactor;
          f = K * beta;
          const bool capped = (code == SoilType::Sand && sandMethod == 2.0f) || code == SoilType::GravellySand;
          if (capped && f > 2.1f) f = 2.1f;
        } else if (code == SoilType::UserDefinedLayer) {
          f = L.StepUserSideFriction(I);
        } else if (code == SoilType::DecomposedRock || code == SoilType::WeakRock) {
          f = side * kTsfPerPsf;
        } else if (code == SoilType::CfaSand && L.CfaMethod(I) == 1.0f) {
          // The chart factor is already in the side value: applied once.
          f = kTsfPerPsf * side;
        } else {
          f = K * kTsfPerPsf * side;
        }

        // 16. Cap, and the negative side resistance above the downdrag depth.
        if (f > L.StepMaxLoadTransfer(I)) f = L.StepMaxLoadTransfer(I);
        if (downdrag && S.StepAbsoluteDepth <= E.Switches.DowndragDepth) f = -f;

        // 17. Running side resistances over the perimeter of the step.
        float p = perimeter;
        if (strongRockKinds && socketPerimeter >= 0.001f) p = socketPerimeter;
        qs = qs + p * f;
        lrfdQs = lrfdQs + L.LrfdSideFactor(I) * (p * f);
      }
      if (code == SoilType::WeakRock && S.WeakRockSideAbove < 1e-5f) S.WeakRockSideAbove = qs;
      S.StepSideResistance = f;

      // 18. Base resistance of a base below this step.
      C.ReachDepth = 2.0f * G.BaseDiameter + G.IgnoredBottomLength + s + G.BellHeight;
      float qb = S.StepBaseResistance;
      if (code == SoilType::Clay || code == SoilType::ClayShale) {
        qb = CohesiveTipResistance();
      } else if (code == SoilType::StrongRock || code == SoilType::StrongRockSideAndBase) {
        qb = RockTipResistance();
        C.StrongRockBaseSeen = 1;
        if (code == SoilType::StrongRock && rockStrength <= 144000.0f) qb = 0.0f;
      } else if (code == SoilType::Sand || code == SoilType::GravellySand || code == SoilType::Gravel) {
        L.StepFrictionAngle(I) = L.StepFrictionAngle(I) * kDegreesPerRadian;
        qb = GranularTipResistance();
      } else if (code == SoilType::CfaSand) {
        if (L.CfaMethod(I) == 2.0f) {
          qb = G.BaseArea * 1.875e-4f * qc;
        } else {
          L.StepFrictionAngle(I) = L.StepFrictionAngle(I) * kDegreesPerRadian;
          qb = GranularTipResistance();
        }
      } else if (code == SoilType::CfaClay) {
        if (L.CfaClayMethod(I) == 2.0f) {
          qb = qc * 7.5e-5f * G.BaseArea;
        } else {
          qb = CohesiveTipResistance();
        }
      } else if (code == SoilType::UserDefinedLayer) {
        qb = std::fabs(L.StepUserEndBearing(I)) * G.BaseArea;
      } else if (code == SoilType::DecomposedRock || code == SoilType::WeakRock) {
        // The base the rock routine of step 12 returned for this step, tons.
        qb = rockBase;
      }

      // 19. End-bearing limit; a negative limit imposes its magnitude.
      const float area = G.BaseArea;
      const float limit = L.StepEndBearingLimit(I);
      if (limit < -1e-6f) qb = std::fabs(limit) * area;
      if (qb / area > limit) qb = std::fabs(limit) * area;
      if (uplift) qb = 0.0f;
      S.StepBaseResistance = qb;

      // 20. The one-foot row of this base depth.
      T.UnitSide(row) = f;
      T.LrfdSide(row) = lrfdQs;
      T.UnitBase(row) = qb / area;
      T.BaseResistance(row) = qb;
      T.SideResistance(row) = qs;
      T.Depth(row) = static_cast<float>(row);
      T.Volume(row) = groupPass ? static_cast<float>(row) * E.Switches.GroupBlock(1) / kCubicFeetPerCubicYard
                                : (static_cast<float>(row) - G.BellHeight) * volumePerFoot + C.BellVolume;
      // Rows below the first strong-rock base of the run do not take part in
      // the base averaging.
      T.WeightFlag(row) = C.StrongRockBaseSeen != 0 ? 0.0f : 1.0f;
      if (row > kProfilePoints) ThrowStoreIndexError("side-resistance profile", row, kProfilePoints);
      E.SideProfile.RowSideResistance(row) = f;
      if (code == SoilType::StrongRock || code == SoilType::StrongRockSideAndBase)
        C.TwiceBaseDiameterRows = static_cast<int32_t>(2.0f * std::sqrt(area * 1.2732366f));
      C.LastRowWalked = row;

      // 21. Per-layer summaries at the last and the first step.
      if (j == n) {
        E.TipProfile.ProfileLayerDepth(I) = baseDepth;
        E.TipProfile.ProfileLayerType(I) = typeCode;
        E.TipProfile.ProfileCumulativeSide(I) = qs;
        E.Transfer.LastStepDepth(I) = z;
        E.Transfer.LastStepSideResistance(I) = f;
        E.Transfer.LastStepUnitBase(I) = qb / area;
        E.Transfer.LastStepTypeCode(I) = typeCode;
      }
      if (j == 1) {
        E.Transfer.FirstStepDepth(I) = z;
        E.Transfer.FirstStepTypeCode(I) = typeCode;
        E.Transfer.FirstStepSideResistance(I) = f;
        E.Transfer.FirstStepUnitBase(I) = qb / area;
      }

      // 22. Side resistance carried to the next step.
      if (!carryUnfloored && qs < 1e-10f) qs = 1e-10f;
    }

    runningDepth = bottom > G.IgnoredTopLength ? bottom : G.IgnoredTopLength;
  }
  S.CurrentLayer = E.BoundaryCount + 1;

  // Hand-over to the length table: its first and last rows. The base of the
  // last row must have two base diameters of walked rows below it.
  const int i0 = static_cast<int>(G.IgnoredBottomLength + G.BellHeight);
  C.FirstTableRow = NearestWhole(G.IgnoredBottomLength + G.BellHeight + G.IgnoredTopLength) + 1;
  const int deepest = loadMode && E.BoundaryCount >= 1 ? static_cast<int>(L.XBOT(E.BoundaryCount)) : C.LastRowWalked;
  C.LastTableRow = deepest - C.TwiceBaseDiameterRows - i0 - 1;
  if (C.LastTableRow < 0) WriteRecord(RuntimeFile, ProfileTooShort());
}

}  // namespace tarvik
