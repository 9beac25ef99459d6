// Builds a layered profile in the engine's storage the way the input reader
// leaves it: layer n at boundary n + 1, its top at the previous bottom, the
// bottom also in BottomDepthCopy, the counts set as after the input.
#pragma once

#include "storage/EngineCommon.h"

namespace tarvik::test {

// Appends a layer of the given type ending at `bottom` (ft) with a constant
// total unit weight (pcf); returns its boundary index.
inline int AddLayer(float ksoil, float bottom, float unitWeight = 120.0f) {
  const int i = E.LayerCount + 2;
  E.LayerCount = i - 1;
  E.RockLayerCount = E.LayerCount;
  E.Transfer.LayerCount = E.LayerCount;
  E.BoundaryCount = E.LayerCount + 1;
  E.Layer.KSOIL(i) = ksoil;
  E.Layer.XTOP(i) = i == 2 ? 0.0f : E.Layer.XBOT(i - 1);
  E.Layer.XBOT(i) = bottom;
  E.Layer.BottomDepthCopy(i) = bottom;
  E.Layer.UnitWeightTop(i) = unitWeight;
  E.Layer.UnitWeightBottom(i) = unitWeight;
  return i;
}

}  // namespace tarvik::test
