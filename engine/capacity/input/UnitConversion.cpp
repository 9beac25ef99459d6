// Brings the input into the internal units of the capacity analysis right
// after it is read: feet, tons, psf and pcf. An English run is already in
// these units; an SI run (metres, kN, kPa, kN/m3) is converted in place once.
// The rock strengths and lengths, the moduli, the defined settlements and the
// slump are left in the file's units here; they are converted where they are
// used.
#include "capacity/BellGeometry.h"
#include "capacity/Phases.h"
#include "storage/EngineCommon.h"
#include "storage/UnitFactors.h"

namespace tarvik {
namespace {

void ConvertLayer(int i) {
  LayerTable& L = E.Layer;
  L.UnitWeightTop(i) *= kPcfPerKilonewtonPerCubicMetre;
  L.UnitWeightBottom(i) *= kPcfPerKilonewtonPerCubicMetre;

  L.UndrainedStrengthTop(i) *= kPsfPerKilopascal;
  L.UndrainedStrengthBottom(i) *= kPsfPerKilopascal;
  L.MaxLoadTransferTop(i) *= kPsfPerKilopascal;
  L.MaxLoadTransferBottom(i) *= kPsfPerKilopascal;
  L.MaxTipResistanceTop(i) *= kPsfPerKilopascal;
  L.MaxTipResistanceBottom(i) *= kPsfPerKilopascal;
  L.UnitSideFrictionTop(i) *= kPsfPerKilopascal;
  L.UnitSideFrictionBottom(i) *= kPsfPerKilopascal;
  L.UnitEndBearingTop(i) *= kPsfPerKilopascal;
  L.UnitEndBearingBottom(i) *= kPsfPerKilopascal;
  L.ConeResistanceTop(i) *= kPsfPerKilopascal;
  L.ConeResistanceBottom(i) *= kPsfPerKilopascal;

  L.XBOT(i) *= kFeetPerMetre;
  L.XTOP(i) *= kFeetPerMetre;
  L.BottomDepthCopy(i) *= kFeetPerMetre;

  const int32_t typeCode = LayerTransferTypeCode(i);
  E.Transfer.FirstStepDepth(i) = L.XTOP(i);
  E.Transfer.LastStepDepth(i) = L.XBOT(i);
  E.Transfer.FirstStepTypeCode(i) = typeCode;
  E.Transfer.LastStepTypeCode(i) = typeCode;
}

void ConvertSiInput() {
  E.Problem.WaterTableDepth *= kFeetPerMetre;
  E.Switches.CurrentLength *= kFeetPerMetre;
  E.Run.MinimumLength *= kFeetPerMetre;
  E.Run.LengthIncrement *= kFeetPerMetre;
  E.Run.DiameterIncrement *= kFeetPerMetre;
  E.Run.InitialDowndragDepth *= kFeetPerMetre;
  E.Switches.DowndragDepth *= kFeetPerMetre;
  E.Run.FinalDowndragDepth *= kFeetPerMetre;
  E.Run.DowndragIncrement *= kFeetPerMetre;
  E.Problem.MinimumDiameter *= kFeetPerMetre;
  E.Problem.MaximumDiameter *= kFeetPerMetre;
  E.Geometry.IgnoredBottomLength *= kFeetPerMetre;
  E.Geometry.IgnoredTopLength *= kFeetPerMetre;
  E.Run.GroupSpacing *= kFeetPerMetre;
  E.Run.GroupSpacingTransverse *= kFeetPerMetre;
  E.Run.GroupBlockLength *= kFeetPerMetre;
  E.Run.GroupBlockWidth *= kFeetPerMetre;
  E.Run.GroupMinimumSpacing *= kFeetPerMetre;

  // The total load, whatever the design control says: in depth mode the
  // proposed depth is taken from the current length, converted above.
  E.Problem.TotalLoadOrDepth *= kTonsPerKilonewton;

  for (int i = 2; i <= E.BoundaryCount; ++i) ConvertLayer(i);

  for (int k = 1; k <= E.TzDepths.TzDepthCount; ++k) E.TzDepths.Depths(k) *= kFeetPerMetre;
}

}  // namespace

void ConvertInputToInternalUnits() {
  // Every run: a ratio of exactly 1 is a straight shaft, and the diameter
  // range never runs downward.
  E.Problem.BaseDiameterRatio = HeldBaseDiameterRatio(E.Problem.BaseDiameterRatio);
  if (E.Problem.MinimumDiameter > E.Problem.MaximumDiameter) {
    E.Problem.MaximumDiameter = E.Problem.MinimumDiameter;
  }

  if (IsSiRun()) ConvertSiInput();
}

}  // namespace tarvik
