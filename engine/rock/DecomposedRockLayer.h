// What the decomposed-rock methods read from the profile: the layer values
// at a step, the effective stress they use, the modulus averaged along the
// decomposed rock and the socket depth. Lengths in ft, stresses in psf.
#pragma once

namespace tarvik {

// Effective vertical stress (psf) at the middle of layer J from the average
// unit weights of the layers down to it (thicknesses XBOT - XTOP), less the
// water pressure (62.4 pcf) when the middle lies below the water table.
// Reads XTOP, XBOT, the unit weights and WaterTableDepth.
float DecomposedMidLayerStress(int layer);

struct DecomposedStepValues {
  float blowCount;
  float socketDiameterFeet;  // Ds = socket diameter x DiameterRatio (may be 0)
  float baseDiameterFeet;    // Ds, or for Ds < 0.001 the case's shaft diameter (the block's on the group pass)
  float kOverKo;
  float deltaOverPhi;
  float poissonRatio;
  float stressPsf;  // StepEffectiveStress within 2 Ds of the shaft length, else the mid-layer stress
};

// The layer's values at depthInLayer (ft below the layer's top, held within
// the layer) and the effective stress the method uses there: the step's own
// effectiveStressPsf when its absolute depth (ft) lies less than 2 Ds below
// the shaft length lengthFeet (ft), else the mid-layer stress. Reads the
// layer arrays, XTOP, XBOT, DiameterRatio, ShaftDiameter and
// WaterTableDepth.
DecomposedStepValues ReadDecomposedStep(int layer, float depthInLayer, float absoluteDepthFeet,
                                        float effectiveStressPsf, float lengthFeet);

// Modulus averaged along the decomposed-rock layers 1..T over their
// thicknesses down to the length L: each layer's mean modulus (tsf) when its
// bottom modulus exceeds 0.001, else 46545.4 x (mean N)^0.82 (psf), as the
// method takes them. The tip layer's value when the thicknesses sum to 0.
// Reads KSOIL, XTOP, BottomDepthCopy, the moduli and blow counts.
float DecomposedAverageModulus(int tipLayer, float lengthFeet);

// Socket depth zc (ft) at the length L: from the top of the first
// decomposed-rock layer, at least the bottom socket diameter of the first
// such layer reaching down to L (the tip layer when none does); the tip
// layer's bottom depth when below 0.0001. Reads KSOIL, XTOP, XBOT,
// BottomDepthCopy, SocketDiameterBottom and BoundaryCount.
float DecomposedSocketDepth(int tipLayer, float lengthFeet);

}  // namespace tarvik
