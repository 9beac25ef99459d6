// The decomposed-rock layer values, average modulus and socket depth, read
// from the layer arrays of E.
#include "rock/DecomposedRockLayer.h"

#include "rock/DecomposedRock.h"
#include "rock/RockLayers.h"
#include "storage/EngineCommon.h"

namespace tarvik {

namespace {

// This is the layer's mean modulus over its top and bottom. The given moduli are used when the
// bottom one exceeds 0.001; otherwise the modulus comes from the mean blow count.
float LayerModulus(int k) {
  const LayerTable& L = E.Layer;
  if (L.RockModulusBottom(k) > 0.001f) return (L.RockModulusTop(k) + L.RockModulusBottom(k)) / 2.0f;
  const float blows = (L.BlowCountTop(k) + L.BlowCountBottom(k)) / 2.0f;
  return DecomposedRockModulusFromBlowsPsf(blows);
}

}  // namespace

DecomposedStepValues ReadDecomposedStep(int layer, float depthInLayer) {
  const LayerTable& L = E.Layer;
  // Binds layer and depth so that every field is read at the same point of the layer.
  auto at = [&](const LayerReal& top, const LayerReal& bottom) {
    return RockLayerValue(top, bottom, layer, depthInLayer);
  };
  DecomposedStepValues v{};
  v.blowCount = at(L.BlowCountTop, L.BlowCountBottom);
  // A DiameterRatio of 0 also yields 0 here, which the next line replaces by the shaft diameter.
  v.socketDiameterFeet = at(L.SocketDiameterTop, L.SocketDiameterBottom) * E.Geometry.DiameterRatio;
  // A socket diameter of 0 stands for the case's own shaft: its stem, or on
  // the group pass the block's equivalent diameter, as for weak rock.
  v.baseDiameterFeet = v.socketDiameterFeet < 0.001f ? E.Geometry.ShaftDiameter : v.socketDiameterFeet;
  v.kOverKo = at(L.KOverKoFactorTop, L.KOverKoFactorBottom);
  v.deltaOverPhi = at(L.DeltaOverPhiTop, L.DeltaOverPhiBottom);
  v.poissonRatio = at(L.PoissonRatioTop, L.PoissonRatioBottom);
  return v;
}

float DecomposedAverageModulus(int tipLayer, float lengthFeet) {
  const LayerTable& L = E.Layer;
  float thickness = 0.0f;
  float weighted = 0.0f;
  // Only decomposed-rock layers count, and each is cut off at L. For example, a layer from 20 to
  // 30 ft with L = 25 ft adds h = 5 ft.
  for (int k = 1; k <= tipLayer; ++k) {
    if (L.KSOIL(k) != SoilType::DecomposedRock) continue;
    const float bottom = lengthFeet < L.BottomDepthCopy(k) ? lengthFeet : L.BottomDepthCopy(k);
    const float h = bottom - L.XTOP(k);
    thickness = thickness + h;
    weighted = weighted + h * LayerModulus(k);
  }
  // A zero or non-positive total falls back to the tip layer's own modulus and avoids dividing by
  // 0.
  if (!(thickness > 0.0f)) return LayerModulus(tipLayer);
  return weighted / thickness;
}

float DecomposedSocketDepth(int tipLayer, float lengthFeet) {
  const LayerTable& L = E.Layer;
  bool topFound = false;
  // These defaults hold when no layer from 2 up to BoundaryCount is decomposed rock.
  float rockTop = L.XTOP(tipLayer);
  int socketLayer = tipLayer;
  for (int k = 2; k <= E.BoundaryCount; ++k) {
    if (L.KSOIL(k) != SoilType::DecomposedRock) continue;
    if (!topFound) {
      rockTop = L.XTOP(k);
      topFound = true;
    }
    // The first decomposed layer whose bottom reaches L ends the search. Its socket diameter sets
    // the minimum depth.
    if (L.BottomDepthCopy(k) >= lengthFeet) {
      socketLayer = k;
      break;
    }
  }
  const float diameter = L.SocketDiameterBottom(socketLayer);
  const float below = lengthFeet - rockTop;
  // For example, L = 25 ft, a rock top of 20 ft and a diameter of 6 ft give zc = max(6, 5) = 6 ft.
  const float depth = diameter > below ? diameter : below;
  return depth < 0.0001f ? L.XBOT(tipLayer) : depth;
}

}  // namespace tarvik
