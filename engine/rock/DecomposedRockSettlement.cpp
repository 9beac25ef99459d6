// Decomposed-rock load-settlement of the found length, called by the case
// hand-over: reads the tip's values at that length and the found row's side
// and base resistance, stores the head curve and writes the heading and the
// notes of a curve not computed or capped.
#include "rock/DecomposedRock.h"
#include "rock/DecomposedRockLayer.h"
#include "rock/RockMethods.h"
#include "run/ChannelTable.h"
#include "storage/EngineCommon.h"
#include "storage/RecordFormat.h"

namespace tarvik {

namespace {

const char* MissingQuantity(DecomposedCurveStatus status) {
  switch (status) {
    case DecomposedCurveStatus::NoUltimateLoad:
      return "THE ULTIMATE LOAD OF THE SHAFT";
    case DecomposedCurveStatus::NoTipModulus:
      return "THE MODULUS OF THE DECOMPOSED ROCK AT THE TIP";
    case DecomposedCurveStatus::ZetaNotPositive:
      return "THE STIFFNESS TERM ZETA OF THE SOCKET";
    default:
      return "THE LOAD-TRANSFER FACTOR F OF THE SOCKET";
  }
}

void WriteToReportAndRuntime(const RecordFormat& format, const char* text = nullptr) {
  for (int channel : {static_cast<int>(OutputReport), static_cast<int>(RuntimeFile)}) {
    if (text != nullptr) {
      WriteRecord(channel, format, text);
    } else {
      WriteRecord(channel, format);
    }
  }
}

}  // namespace

void DecomposedRockLoadSettlement(float lengthFeet) {
  static const RecordFormat kNoCurve(
      "(/,TR5,'NOTE: ',A,' IS NOT POSITIVE:',/,TR5,"
      "'      NO LOAD-SETTLEMENT CURVE IS COMPUTED FOR THIS CASE;',/,TR5,"
      "'      ITS POINTS ARE SET TO ZERO. THE CAPACITY ROWS STAND.')");
  static const RecordFormat kSideCapped(
      "(/,TR5,'NOTE: THE HEAD LOAD AT WHICH THE SIDE RESISTANCE IS FULLY',/,TR5,"
      "'      MOBILIZED EXCEEDS THE ULTIMATE LOAD; IT IS HELD AT THE',/,TR5,"
      "'      ULTIMATE LOAD AND THE CURVE HAS NO BASE BRANCH.')");

  const int tip = E.TipLayerIndex;
  StepState& s = E.Step;
  s.CurrentLayer = tip;
  // The tip's values at the found length; the side and base of its row, so
  // that the curve ends at the row's QU.
  const DecomposedStepValues v = ReadDecomposedStep(tip, lengthFeet - E.Layer.XBOT(tip - 1));
  const float baseTons = E.TipProfile.TipRowBaseResistance;
  const DecomposedRockCurveInputs in{v.blowCount,
                                     v.poissonRatio,
                                     v.baseDiameterFeet,
                                     DecomposedSocketDepth(tip, lengthFeet),
                                     DecomposedAverageModulus(tip, lengthFeet),
                                     E.Layer.RockModulusBottom(tip),
                                     E.Geometry.ConcreteModulus,
                                     E.TipProfile.ProfileCumulativeSide(tip),
                                     baseTons};
  DecomposedRockCurveResult r = DecomposedRockCurve(in);
  s.StepBaseResistance = baseTons;

  WriteLoadSettlementHeading();
  if (r.status != DecomposedCurveStatus::Computed) {
    WriteToReportAndRuntime(kNoCurve, MissingQuantity(r.status));
    StoreTrendCurve(RockCurve{});
    return;
  }
  if (r.sideLoadCapped) WriteToReportAndRuntime(kSideCapped);
  ConvertRockCurveForPrint(r.curve, IsSiRun());
  StoreTrendCurve(r.curve);
}

}  // namespace tarvik
