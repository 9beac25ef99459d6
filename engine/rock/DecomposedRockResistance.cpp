// Unit side and base resistance of a one-foot step in a decomposed-rock layer.
#include "rock/DecomposedRock.h"
#include "rock/DecomposedRockLayer.h"
#include "rock/RockMethods.h"
#include "storage/EngineCommon.h"

namespace tarvik {

// Reads CurrentLayer, StepDepthInLayer, StepAbsoluteDepth,
// StepEffectiveStress, CurrentLength, the decomposed-rock layer arrays,
// DiameterRatio, MinimumDiameter and WaterTableDepth; writes
// StepSideResistance (psf) and StepBaseResistance (tons).
void DecomposedRockResistance() {
  StepState& s = E.Step;
  const DecomposedStepValues v = ReadDecomposedStep(s.CurrentLayer);
  const DecomposedRockStepValues r =
      DecomposedRockStep(v.blowCount, v.stressPsf, v.kOverKo, v.deltaOverPhi, v.baseDiameterFeet);
  s.StepSideResistance = r.unitSidePsf;
  s.StepBaseResistance = r.baseTons;
}

}  // namespace tarvik
