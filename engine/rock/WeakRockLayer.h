// What the weak-rock methods read from the profile: the rock top and the
// socket layer at a depth, and the weak-rock layer values at a depth.
#pragma once

#include <cstdint>

namespace tarvik {

struct WeakRockSocketPlace {
  float rockTopFeet;  // Zr: top of the first layer of type 6 or 7
  int socketLayer;    // m: the first such layer whose bottom is at or below the depth
};

// Scans the layers of types 6 (weak rock) and 7 (strong rock, side and base)
// from the top. When no such layer reaches down to the depth, the fallback
// layer (the step's or the tip's) is the socket layer, and also gives the rock
// top when there is no such layer at all. Reads KSOIL, XBOT, BoundaryCount.
WeakRockSocketPlace FindWeakRockSocket(float depthFeet, int fallbackLayer);

// Socket depth zc (ft) at the depth: the larger of the socket layer's bottom
// socket diameter and the depth below the rock top; 1.0 when that is not
// positive. Reads SocketDiameterBottom.
float WeakRockSocketDepth(const WeakRockSocketPlace& place, float depthFeet);

struct WeakRockLayerValues {
  int code;           // WeakRockCodeTop of the layer
  float slumpInches;  // SI slumps, read in metres, converted
  float rqdPercent;
  float intactModulusTsf;       // Ei
  float rockStrengthPsf;        // qu
  float interfaceAngleDegrees;  // delta
  float socketDiameterFeet;     // Ds: socket diameter x DiameterRatio, the shaft diameter D for a socket of 0
};

// The layer's values at the depth (ft) below its top (held within the
// layer). Reads the weak-rock arrays of the layer, XBOT, UnitsCode and
// CaseGeometry (DiameterRatio, ShaftDiameter).
WeakRockLayerValues ReadWeakRockLayer(int layer, float depthInLayer);

}  // namespace tarvik
