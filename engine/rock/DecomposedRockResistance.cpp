// Unit side and base resistance of a one-foot step in a decomposed-rock layer.
#include "rock/DecomposedRock.h"
#include "rock/DecomposedRockLayer.h"
#include "rock/RockMethods.h"
#include "storage/EngineCommon.h"

namespace tarvik {

void DecomposedRockResistance() {
  StepState& s = E.Step;
  const DecomposedStepValues v = ReadDecomposedStep(s.CurrentLayer, s.StepDepthInLayer);
  const DecomposedRockStepValues r =
      DecomposedRockStep(v.blowCount, s.StepEffectiveStress, v.kOverKo, v.deltaOverPhi, v.baseDiameterFeet);
  s.StepSideResistance = r.unitSidePsf;
  s.StepBaseResistance = r.baseTons;
}

}  // namespace tarvik
