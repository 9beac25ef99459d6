// Steps of the capacity table that the depth step loop needs before it walks
// the layers.
#pragma once

namespace tarvik {

// The "PREDICTED RESULTS" legend and the column header of the capacity table
// (channels 0 and 6), written before the depth step loop of each case.
void WritePredictedResultsHeading();

// AASHTO factor FA on the bearing resistance of a group in cohesionless soil,
// from the spacing ratio S/B and the layout of the group record.
float SandGroupFactor();

// Group reduction factor: the group value over N times the single pile's
// value, at most 1; 0 when the single pile carries nothing.
float GroupFactor(float group, float single);

}  // namespace tarvik
