// The weak-rock socket's place in the profile and the weak-rock layer values
// at a depth, read from the layer arrays of E.
#include "rock/WeakRockLayer.h"

#include "rock/RockLayers.h"
#include "storage/EngineCommon.h"
#include "storage/UnitFactors.h"

namespace tarvik {

// The scan covers layers 2 to BoundaryCount with codes strictly between 5 and 8. The first such
// layer sets the rock top from the bottom of the layer above it, and the first one whose bottom
// reaches the depth becomes the socket layer. For example, with rock layers 3 and 4 (bottoms 20
// and 30 ft) and a depth of 25, the rock top is XBOT(2) and the socket layer is 4.
WeakRockSocketPlace FindWeakRockSocket(float depthFeet, int fallbackLayer) {
  const LayerTable& L = E.Layer;
  bool topFound = false;
  WeakRockSocketPlace place{0.0f, fallbackLayer};
  for (int j = 2; j <= E.BoundaryCount; ++j) {
    const float code = L.KSOIL(j);
    if (!(code > 5.0f && code < 8.0f)) continue;
    if (!topFound) {
      place.rockTopFeet = L.XBOT(j - 1);
      topFound = true;
    }
    if (L.XBOT(j) >= depthFeet) {
      place.socketLayer = j;
      return place;
    }
  }
  // When rock layers exist but none reaches the depth, the first one's top is kept as the rock
  // top.
  if (!topFound) place.rockTopFeet = L.XBOT(fallbackLayer - 1);
  return place;
}

float WeakRockSocketDepth(const WeakRockSocketPlace& place, float depthFeet) {
  const float diameter = E.Layer.SocketDiameterBottom(place.socketLayer);
  const float below = depthFeet - place.rockTopFeet;
  // The socket depth is never smaller than the socket diameter. When both the diameter and the
  // depth below the rock top are 0 or less, 1.0 ft is used.
  const float depth = diameter > below ? diameter : below;
  return depth > 0.0f ? depth : 1.0f;
}

WeakRockLayerValues ReadWeakRockLayer(int layer, float depthInLayer) {
  const LayerTable& L = E.Layer;
  auto at = [&](const LayerReal& top, const LayerReal& bottom) {
    return RockLayerValue(top, bottom, layer, depthInLayer);
  };
  WeakRockLayerValues v{};
  v.code = L.WeakRockCodeTop(layer);
  v.slumpInches = at(L.SlumpTop, L.SlumpBottom);
  if (IsSiRun()) v.slumpInches = v.slumpInches * kInchesPerMetreExact;
  v.rqdPercent = at(L.RqdTop, L.RqdBottom);
  v.intactModulusTsf = at(L.RockModulusTop, L.RockModulusBottom);
  v.rockStrengthPsf = at(L.RockStrengthTop, L.RockStrengthBottom);
  v.interfaceAngleDegrees = at(L.InterfaceFrictionAngleTop, L.InterfaceFrictionAngleBottom);
  v.socketDiameterFeet = at(L.SocketDiameterTop, L.SocketDiameterBottom) * E.Geometry.DiameterRatio;
  if (v.socketDiameterFeet < 0.001f) v.socketDiameterFeet = E.Geometry.ShaftDiameter;
  return v;
}

}  // namespace tarvik
