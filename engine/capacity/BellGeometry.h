// The bell (underream) at the base of a drilled shaft: whether the base/shaft
// diameter ratio of record 4 makes one, and its diameter and height. Lengths
// in ft, the bell angle in degrees between the cone's side and the shaft's
// axis. Reads nothing from E.
#pragma once

namespace tarvik {

// The ratio as the analysis holds it: exactly 1 is a straight shaft and is
// held as 0; any other ratio as given.
float HeldBaseDiameterRatio(float ratio);

// Whether a base/shaft diameter ratio, as read or as held, makes a bell: its
// whole part is not 0 (a ratio below 1 is a straight shaft) and it is not
// exactly 1.
bool RatioMakesBell(float ratio);

// The bell under a shaft of diameter D with base/shaft ratio R and bell angle
// a. Meant for a ratio that makes a bell and an angle between 0 and 90
// degrees (the input reader refuses others); an angle of 0 gives an infinite
// cone.
struct Bell {
  float baseDiameter;  // Db = R D, ft
  float toe;           // ft: 0.5 under a shaft wider than 3.52 ft, else 0.25
  float cone;          // ft: (Db - D) / (2 tan a)
  float height;        // toe + cone, ft
};
Bell BellOf(float shaftDiameter, float ratio, float bellAngleDegrees);

// The diameter of the base under a shaft of diameter D: R D when the ratio
// makes a bell, else D.
float BaseDiameterOf(float shaftDiameter, float ratio);

}  // namespace tarvik
