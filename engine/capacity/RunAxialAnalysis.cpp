/*
 * Drives one analysis run through its phases in a fixed order: run defaults, reading the input
 * file, conversion to internal units, soil estimates, the soil echo, the shaft echo with its
 * set-up, then the case loop. The phases that can refuse report through runStatus, and the routine
 * returns at the first status other than StatusOk. The input and report channels are closed here
 * only after a run that goes through.
 */
#include "capacity/Phases.h"
#include "rock/RockMethods.h"
#include "run/ChannelTable.h"
#include "storage/EngineCommon.h"
#include "storage/UnitFactors.h"

namespace tarvik {

// Runs before the input file is read, so reading starts from these values. The loop clears the
// first-step and last-step load-transfer values of every slot from 1 to kLayerSlots.
void SetRunDefaults() {
  E.TipLayerIndex = 1;
  E.Problem.LoadDirection = Compression;
  E.Problem.UpliftReductionFactor = 0.7f;
  E.Switches.LargeBaseSwitch = 1;
  E.Geometry.DiameterRatio = 1.0f;
  E.Step.WeakRockSideAbove = 0.0f;
  ClearWeakRockCaseWords();
  E.Switches.VaryLengthSwitch = 0;
  E.Switches.DesignChartSwitch = 0;
  E.Switches.DowndragSwitch = 0;
  E.Switches.GroupSwitch = 0;
  E.Chart.LengthStepIndex = 1;
  E.Chart.DiameterIndex = 1;
  E.Switches.GroupPass = SinglePile;
  for (int i = 1; i <= kLayerSlots; ++i) {
    E.Transfer.FirstStepDepth(i) = 0.0f;
    E.Transfer.LastStepDepth(i) = 0.0f;
    E.Transfer.FirstStepSideResistance(i) = 0.0f;
    E.Transfer.LastStepSideResistance(i) = 0.0f;
    E.Transfer.FirstStepTypeCode(i) = 0;
    E.Transfer.LastStepTypeCode(i) = 0;
    E.Transfer.FirstStepUnitBase(i) = 0.0f;
    E.Transfer.LastStepUnitBase(i) = 0.0f;
  }
  E.Run.PrintInterval = 1.0f;
  E.Run.LrfdSwitch = 0;
  E.Run.AdditionalTzSwitch = 0;
}

void RunAxialAnalysis(int32_t& runStatus) {
  SetRunDefaults();

  ReadInputDataFile(runStatus);
  if (runStatus != StatusOk) return;
  E.Run.Pi = kCapacityPi;

  ConvertInputToInternalUnits();
  EstimateSoilParameters();
  WriteSoilInformation();

  WriteShaftEchoAndSetUp(runStatus);
  if (runStatus != StatusOk) return;

  CaseLoop(runStatus);
  if (runStatus != StatusOk) return;

  CloseChannel(InputDataFile);
  CloseChannel(OutputReport);
}

}  // namespace tarvik
