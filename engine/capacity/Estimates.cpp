// Estimates of the soil parameters that the input leaves at zero, and the
// echo of the two factors of safety.
//
// Pass 1 estimates the values the soil echo prints: beta of sand and CFA
// sand, OCR and friction angle of sand, alpha and Nc of clay and clay shale.
// Pass 2 estimates the side-friction method values the depth loop uses when
// the input gave none (and flags the layer so that the loop estimates again
// foot by foot), with GEC10 clay taking its alpha from the CIUC-equivalent
// strength. Pass 3 flags the layers whose Nc was not given (and gives FHWA 1999
// clay and clay shale their Nc by depth). Every printed
// estimate is marked "  (*)" in its note cell, and EstimateFlag makes the
// soil echo close with the note that explains the mark.
//
// Depths are in ft, stresses in psf.
#include <algorithm>
#include <cmath>

#include "capacity/Phases.h"
#include "capacity/input/LimitedLineFormats.h"
#include "correlations/BearingFactors.h"
#include "correlations/Correlations.h"
#include "correlations/SideFactors.h"
#include "run/ChannelTable.h"
#include "storage/EngineCommon.h"

namespace tarvik {

namespace {

constexpr const char* kEstimatedMark = "  (*)";
constexpr const char* kBlankNote = "     ";

void Mark(int layer, EstimateColumn column) {
  E.Notes.Cell(layer, column).Assign(kEstimatedMark);
  E.Run.EstimateFlag = 1;
}

// Beta of sand at depth z from the blow count, held to 0.25..1.2; the
// estimates take N / 15 as N x 0.06666667 (LooseSandRatio says why).
float EstimatedSandBeta(float depth, float blowCount) {
  return WithinSandBetaRange(SandBeta(depth, blowCount, LooseSandRatio::TimesOneFifteenth));
}

// Alpha of clay (FHWA 1999) from the undrained strength cu, psf; the ratio r
// is cu over one atmosphere (2116.8 psf).
float ClayAlpha(float cu) {
  const float r = cu * 0.00047241116f;
  if (r <= 1.5f) return 0.55f;
  if (r < 2.5f) return 0.70000005f - 0.000047241116f * cu;
  return 0.4f;
}

float NcByDepthFor(float ksoil, float depth) {
  const float cap = ksoil == SoilType::ClayShale ? 7.0f : 9.0f;
  return NcByDepth(depth, E.Problem.MinimumDiameter, cap);
}

// Alpha of GEC10 clay from the CIUC-equivalent strength s. A UC (2) or UU (3)
// strength is converted to s by the ratio cu / sigma' (sigma' at least
// 240 psf); the conversion applies only where it is defined (a positive ratio
// and a positive divisor), else s = cu. A strength of zero or less has no
// alpha: both values are 0 and nothing is marked.
void Gec10Alpha(int layer, float cu, float test, float sigma, float& methodValue, float& ciuc, EstimateColumn note) {
  const float ratio = cu / std::max(240.0f, sigma);
  float s = cu;
  if ((test == 2.0f || test == 3.0f) && ratio > 0.0f) {
    const float divisor = test == 2.0f ? 0.513f * std::log10(ratio) + 0.893f : 0.499f * std::log10(ratio) + 0.911f;
    if (divisor > 0.0f) s = cu / divisor;
  }
  if (!(s > 0.0f)) {
    methodValue = 0.0f;
    ciuc = 0.0f;
    return;
  }
  methodValue = std::min(1.0f, 359.72f / s + 0.3f);
  ciuc = s;
  Mark(layer, note);
}

// Pass 1, sand: beta, OCR and friction angle.
void EstimateSand(int i) {
  auto& L = E.Layer;
  const float method = L.SandMethod(i);
  if (method == 2.0f && L.SideCoefficientTop(i) < 1e-8f && L.SideCoefficientBottom(i) < 1e-8f) {
    L.SideCoefficientTop(i) = EstimatedSandBeta(L.XTOP(i), L.BlowCountTop(i));
    L.SideCoefficientBottom(i) = EstimatedSandBeta(L.XBOT(i), L.BlowCountBottom(i));
    Mark(i, NoteBetaTop);
    Mark(i, NoteBetaBottom);
  }

  const bool angleMissing = (L.BlowCountTop(i) > 0.0f || L.BlowCountBottom(i) > 0.0f) &&
                            L.FrictionAngleTop(i) < 1e-8f && L.FrictionAngleBottom(i) < 1e-8f;
  if (method == 3.0f) {
    const float mTop = L.PreconsolidationExponentTop(i);
    const float mBottom = L.PreconsolidationExponentBottom(i);
    if (mTop > 0.0f || mBottom > 0.0f) {
      const float sigmaTop = EffectiveVerticalStress(L.XTOP(i));
      const float sigmaBottom = EffectiveVerticalStress(L.XBOT(i));
      L.OcrTop(i) = std::max(1.0f, SandPreconsolidationStressPsf(L.BlowCountTop(i), mTop) / std::max(120.0f, sigmaTop));
      L.OcrBottom(i) =
          std::max(1.0f, SandPreconsolidationStressPsf(L.BlowCountBottom(i), mBottom) / std::max(120.0f, sigmaBottom));
      Mark(i, NoteOcrTop);
      Mark(i, NoteOcrBottom);
    } else {
      if (L.OcrTop(i) < 1.0f) {
        L.OcrTop(i) = 1.0f;
        Mark(i, NoteOcrTop);
      }
      if (L.OcrBottom(i) < 1.0f) {
        L.OcrBottom(i) = 1.0f;
        Mark(i, NoteOcrBottom);
      }
    }
    if (angleMissing) {
      L.DesignFrictionAngleTop(i) = FrictionAngleFromSpt(L.BlowCountTop(i), EffectiveVerticalStress(L.XTOP(i)));
      L.DesignFrictionAngleBottom(i) = FrictionAngleFromSpt(L.BlowCountBottom(i), EffectiveVerticalStress(L.XBOT(i)));
      Mark(i, NoteFrictionAngleTop);
      Mark(i, NoteFrictionAngleBottom);
    }
  } else if (method == 1.0f && angleMissing) {
    L.DesignFrictionAngleTop(i) = FrictionAngleFromSptChart(L.BlowCountTop(i), EffectiveVerticalStress(L.XTOP(i)));
    L.DesignFrictionAngleBottom(i) =
        FrictionAngleFromSptChart(L.BlowCountBottom(i), EffectiveVerticalStress(L.XBOT(i)));
    Mark(i, NoteFrictionAngleTop);
    Mark(i, NoteFrictionAngleBottom);
  }

  L.InterfaceFrictionAngleTop(i) = L.DesignFrictionAngleTop(i);
  L.InterfaceFrictionAngleBottom(i) = L.DesignFrictionAngleBottom(i);
}

// Pass 1, clay (FHWA 1999) and clay shale: alpha and the printed Nc.
void EstimateClay(int i) {
  auto& L = E.Layer;
  if (std::fabs(L.SideCoefficientTop(i)) < 1e-8f && std::fabs(L.SideCoefficientBottom(i)) < 1e-8f) {
    L.SideCoefficientTop(i) = ClayAlpha(L.UndrainedStrengthTop(i));
    L.SideCoefficientBottom(i) = ClayAlpha(L.UndrainedStrengthBottom(i));
    Mark(i, NoteAlphaTop);
    Mark(i, NoteAlphaBottom);
  }
  if (L.NcShownTop(i) < 1e-8f && L.NcShownBottom(i) < 1e-8f) {
    L.NcShownTop(i) = NcByDepthFor(L.KSOIL(i), L.XTOP(i));
    L.NcShownBottom(i) = NcByDepthFor(L.KSOIL(i), L.XBOT(i));
    Mark(i, NoteNcTop);
    Mark(i, NoteNcBottom);
  }
}

void FirstPass() {
  auto& L = E.Layer;
  for (int i = 2; i <= E.BoundaryCount; ++i) {
    for (int column = 1; column <= kEstimateColumns; ++column) E.Notes.Cell(i, column).Assign(kBlankNote);
    const float ksoil = L.KSOIL(i);
    if (ksoil == SoilType::Sand) {
      EstimateSand(i);
    } else if ((ksoil == SoilType::Clay && L.ClayMethod(i) == 1.0f) || ksoil == SoilType::ClayShale) {
      EstimateClay(i);
    } else if (ksoil == SoilType::CfaSand && L.CfaMethod(i) == 3.0f && L.SideCoefficientTop(i) < 1e-8f &&
               L.SideCoefficientBottom(i) < 1e-8f) {
      L.SideCoefficientTop(i) = EstimatedSandBeta(L.XTOP(i), L.BlowCountTop(i));
      L.SideCoefficientBottom(i) = EstimatedSandBeta(L.XBOT(i), L.BlowCountBottom(i));
      Mark(i, NoteBetaTop);
      Mark(i, NoteBetaBottom);
    }
  }
}

// Inputs and outputs of one end of a layer in pass 2.
struct LayerEnd {
  float depth;
  float blowCount;
  float undrainedStrength;
  float testType;
  float* methodValue;
  float* sideCoefficient;
  float* ciucStrength;
  EstimateColumn alphaNote;
};

// Pass 2: the method value of one end of an estimated layer. sigma is the
// effective stress the GEC10 alpha uses.
void EstimateMethodValue(int i, const LayerEnd& end, float sigma) {
  auto& L = E.Layer;
  const float ksoil = L.KSOIL(i);
  float& value = *end.methodValue;
  if (ksoil == SoilType::Clay || ksoil == SoilType::ClayShale) {
    value = ClayAlpha(end.undrainedStrength);
  } else if (ksoil == SoilType::CfaClay) {
    value = ClayAlpha(end.undrainedStrength);
    *end.sideCoefficient = value;
    E.Notes.Cell(i, end.alphaNote).Assign(kEstimatedMark);
    if (L.CfaClayMethod(i) == 3.0f) E.Run.EstimateFlag = 1;
  } else {
    // Sand beta from the blow count; a missing Ko, and the method value of a
    // rock, CFA sand or user-defined layer, comes to the lower limit 0.25.
    if (ksoil == SoilType::Sand && L.SandMethod(i) == 2.0f) {
      value = SandBeta(end.depth, end.blowCount, LooseSandRatio::TimesOneFifteenth);
    }
    value = WithinSandBetaRange(value);
  }

  if (ksoil == SoilType::GravellySand) {
    value = GravellySandBeta(end.depth);
  } else if (ksoil == SoilType::Gravel) {
    value = GravelBeta(end.depth);
  } else if (ksoil == SoilType::Clay && L.ClayMethod(i) == 2.0f) {
    Gec10Alpha(i, end.undrainedStrength, end.testType, sigma, value, *end.ciucStrength, end.alphaNote);
  }
}

void SecondPass() {
  auto& L = E.Layer;
  float sigmaPrevious = 0.0f;
  for (int i = 2; i <= E.BoundaryCount; ++i) {
    const float sigmaBottom = EffectiveVerticalStress(L.XBOT(i));
    const float top = L.MethodValueTop(i);
    const float bottom = L.MethodValueBottom(i);
    const bool keptNegative =
        L.KSOIL(i) == SoilType::Clay && L.ClayMethod(i) == 1.0f && (top <= -1e-5f || bottom <= -1e-5f);
    if (top < 1e-5f && bottom < 1e-5f && !keptNegative) {
      L.MethodValueEstimated(i) = 1;
      const LayerEnd topEnd{L.XTOP(i),
                            L.BlowCountTop(i),
                            L.UndrainedStrengthTop(i),
                            L.TestTypeTop(i),
                            &L.MethodValueTop(i),
                            &L.SideCoefficientTop(i),
                            &L.CiucStrengthTop(i),
                            NoteAlphaTop};
      EstimateMethodValue(i, topEnd, sigmaPrevious);
      const LayerEnd bottomEnd{L.XBOT(i),
                               L.BlowCountBottom(i),
                               L.UndrainedStrengthBottom(i),
                               L.TestTypeBottom(i),
                               &L.MethodValueBottom(i),
                               &L.SideCoefficientBottom(i),
                               &L.CiucStrengthBottom(i),
                               NoteAlphaBottom};
      EstimateMethodValue(i, bottomEnd, sigmaBottom);

      if (L.KSOIL(i) == SoilType::Clay && L.ClayMethod(i) == 2.0f) {
        if (L.NcShownTop(i) < 1e-8f && L.NcShownBottom(i) < 1e-8f) {
          L.NcShownTop(i) = NcByStrength(L.CiucStrengthTop(i));
          L.NcShownBottom(i) = NcByStrength(L.CiucStrengthBottom(i));
          Mark(i, NoteNcTop);
          Mark(i, NoteNcBottom);
        }
        E.Run.EstimateFlag = 1;
      }
    }
    sigmaPrevious = sigmaBottom;
  }
}

// Pass 3: layers without Nc get it by depth again at every foot of the depth
// loop; FHWA 1999 clay and clay shale also get it by depth here (not
// printed). GEC10 clay keeps its Nc pair at 0: its base then takes Nc from
// the CIUC-equivalent strength at each foot, the rule of the Nc its echo
// prints.
void ThirdPass() {
  auto& L = E.Layer;
  for (int i = 2; i <= E.BoundaryCount; ++i) {
    if (L.NcTop(i) < 1e-5f && L.NcBottom(i) < 1e-5f) {
      L.NcEstimated(i) = 1;
      const float ksoil = L.KSOIL(i);
      const bool gec10Clay = ksoil == SoilType::Clay && L.ClayMethod(i) == 2.0f;
      if ((ksoil == SoilType::Clay && !gec10Clay) || ksoil == SoilType::ClayShale) {
        L.NcTop(i) = NcByDepthFor(ksoil, L.XTOP(i));
        L.NcBottom(i) = NcByDepthFor(ksoil, L.XBOT(i));
      }
    } else {
      L.NcEstimated(i) = 0;
    }
  }
}

void WriteSafetyFactors() {
  static const RecordFormat kSafetyFactors(lineformat::kSafetyFactorsEcho);
  WriteRecord(Console, kSafetyFactors, E.Problem.SideSafetyFactor, E.Problem.BaseSafetyFactor);
  WriteRecord(OutputReport, kSafetyFactors, E.Problem.SideSafetyFactor, E.Problem.BaseSafetyFactor);
}

}  // namespace

void EstimateSoilParameters() {
  E.Run.EstimateFlag = 0;
  E.Notes.GravelBeta.Assign(kBlankNote);

  FirstPass();
  SecondPass();
  ThirdPass();

  // The ground surface, and the run's smallest diameter as the first case's.
  E.Layer.XBOT(1) = 0.0f;
  E.Layer.BottomDepthCopy(1) = 0.0f;
  E.Geometry.ShaftDiameter = E.Problem.MinimumDiameter;

  if (E.Run.LrfdSwitch != 1) WriteSafetyFactors();
}

}  // namespace tarvik
