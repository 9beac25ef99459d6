#include "rock/RockLayers.h"

namespace tarvik {

float RockLayerValue(const LayerReal& top, const LayerReal& bottom, int layer, float depthInLayer) {
  const float thickness = E.Layer.XBOT(layer) - E.Layer.XBOT(layer - 1);
  const float a = top(layer);
  const float b = bottom(layer);
  if (!(thickness > 0.0f)) return a;
  float z = depthInLayer;
  if (!(z > 0.0f)) z = 0.0f;
  if (z > thickness) z = thickness;
  return a + (b - a) * z / thickness;
}

}  // namespace tarvik
