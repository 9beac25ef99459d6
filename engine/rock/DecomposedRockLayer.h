// What the decomposed-rock methods read from the profile: the layer values
// at a depth, the modulus averaged along the decomposed rock and the socket
// depth. Lengths in ft.
#pragma once

namespace tarvik {

struct DecomposedStepValues {
  float blowCount;
  float socketDiameterFeet;  // Ds = socket diameter x DiameterRatio (may be 0)
  float baseDiameterFeet;    // Ds, or for Ds < 0.001 the case's shaft diameter (the block's on the group pass)
  float kOverKo;
  float deltaOverPhi;
  float poissonRatio;
};

// The layer's values at depthInLayer (ft below the layer's top, held within
// the layer). Reads the layer arrays, XBOT, DiameterRatio and ShaftDiameter.
DecomposedStepValues ReadDecomposedStep(int layer, float depthInLayer);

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
