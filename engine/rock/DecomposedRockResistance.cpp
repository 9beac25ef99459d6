// Unit side and base resistance of a one-foot step in a decomposed-rock layer.
#include "rock/DecomposedRock.h"
#include "rock/DecomposedRockLayer.h"
#include "rock/RockMethods.h"
#include "storage/EngineCommon.h"

namespace tarvik {

void DecomposedRockResistance(float lengthFeet) {
  StepState& s = E.Step;
  const DecomposedStepValues v =
      ReadDecomposedStep(s.CurrentLayer, s.StepDepthInLayer, s.StepAbsoluteDepth, s.StepEffectiveStress, lengthFeet);
  const DecomposedRockStepValues r =
      DecomposedRockStep(v.blowCount, v.stressPsf, v.kOverKo, v.deltaOverPhi, v.baseDiameterFeet);
  s.StepSideResistance = r.unitSidePsf;
  s.StepBaseResistance = r.baseTons;
}

}  // namespace tarvik
