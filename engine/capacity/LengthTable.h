// Steps of the capacity table that the depth step loop needs before it walks
// the layers.
#pragma once

namespace tarvik {

// The "PREDICTED RESULTS" legend and the column header of the capacity table
// (channels 0 and 6), written before the depth step loop of each case.
void WritePredictedResultsHeading();

}  // namespace tarvik
