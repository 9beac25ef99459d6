/*
 * Gives a layer property between its top and bottom values at a depth in the layer, over its XBOT
 * thickness.
 */
#include "rock/RockLayers.h"

#include "storage/LayerValue.h"

namespace tarvik {

float RockLayerValue(const LayerReal& top, const LayerReal& bottom, int layer, float depthInLayer) {
  const float thickness = E.Layer.XBOT(layer) - E.Layer.XBOT(layer - 1);
  return LayerValueAtDepth(top(layer), bottom(layer), depthInLayer, thickness, BeyondLayer::ClampedDepth);
}

}  // namespace tarvik
