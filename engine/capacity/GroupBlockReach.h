// How deep a profile the block of a pile group needs. The group pass takes
// the block as one shaft of its equivalent diameter Deq and averages the base
// of every length over the one-foot rows of two equivalent diameters below
// its tip; the length table's first length is the shortest the shaft takes
// (below its ignored top, ignored bottom and bell). A profile that ends above
// the rows the shortest length's base averaging reads leaves the group table
// without a row.
//
// The rows are counted as the depth loop and the length table count them
// (DepthStepLoop.cpp, SetTableRows): the ignored bottom rounded to whole feet,
// the first table row round(ignored bottom + bell height + ignored top) + 1,
// its base averaged over the rows from int(ignored bottom + bell height) + 1
// below it down int(2 Deq) rows, and the deepest row the table may take one
// above the deepest row the depth loop reaches. With nothing ignored and no
// bell the shortest length reads down to int(2 Deq) + 2 ft.
#pragma once

#include <cstdint>

namespace tarvik {

// The piles and shaft parts that set the rows of the group pass, all in ft:
// the equivalent diameter of the block, and the ignored top, ignored bottom
// (as given; the depth loop rounds it) and bell height of its piles.
struct GroupBlockRows {
  float equivalentDiameterFeet;
  float ignoredTopFeet;
  float ignoredBottomFeet;
  float bellHeightFeet;
};

struct GroupBlockReach {
  // The deepest one-foot row (ft below the ground) the base averaging of the
  // shortest length reads.
  int32_t deepestRowFeet;
  // The deepest layer bottom (ft) that gives the group table that row: the
  // row itself in load mode, where the table runs down to the deepest layer
  // bottom; in depth mode the row less the rounded ignored bottom and bell
  // height, by which the depth loop's deepest row lies below that bottom.
  int32_t layerBottomFeet;
};

// The reach of the block's shortest length. Meant for an equivalent diameter
// and lengths within the deepest profile the engine takes (500 ft); larger
// ones, up to 1e6 ft, give rows as large. loadMode: design control 1 (a
// total load is given). Reads nothing from E.
GroupBlockReach GroupBlockReachOf(const GroupBlockRows& rows, bool loadMode);

}  // namespace tarvik
