// The deepest row the base averaging of a pile group's shortest length reads,
// and the layer bottom that gives the group table that row.
#include "capacity/GroupBlockReach.h"

#include <cmath>

namespace tarvik {

namespace {

// Lengths beyond any profile are held here before they become whole feet, so
// that no conversion to an integer overflows (a NaN is held here too).
constexpr float kLongestCountedFeet = 1.0e6f;

float Counted(float feet) {
  if (!(feet < kLongestCountedFeet)) return kLongestCountedFeet;
  return feet > 0.0f ? feet : 0.0f;
}

// Nearest whole foot, halves away from zero, as the depth loop rounds.
int32_t NearestWholeFoot(float feet) { return static_cast<int32_t>(std::round(Counted(feet))); }

int32_t WholeFeet(float feet) { return static_cast<int32_t>(Counted(feet)); }

}  // namespace

GroupBlockReach GroupBlockReachOf(const GroupBlockRows& rows, bool loadMode) {
  const float ignoredBottom = static_cast<float>(NearestWholeFoot(rows.ignoredBottomFeet));
  const float bell = Counted(rows.bellHeightFeet);
  const int32_t firstRow = NearestWholeFoot(ignoredBottom + bell + Counted(rows.ignoredTopFeet)) + 1;
  const int32_t baseOffset = WholeFeet(ignoredBottom + bell);
  const int32_t averagedRows = WholeFeet(2.0f * rows.equivalentDiameterFeet);
  const int32_t deepestRow = firstRow + baseOffset + averagedRows + 1;
  const int32_t below = static_cast<int32_t>(ignoredBottom) + NearestWholeFoot(bell);
  return {deepestRow, loadMode ? deepestRow : deepestRow - below};
}

}  // namespace tarvik
