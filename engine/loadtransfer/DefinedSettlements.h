// Solution of the t-z problem at the head settlements a design chart asks
// for: each settlement is turned into the tip movement that produces it on the
// trend pass's computed load-settlement curve, and the shaft is solved again
// from those tip movements. The mean load of the top one-foot segment of each
// solution is the chart value.
#pragma once

#include <span>

namespace tarvik {

// Hand-over on the trend pass of a design-chart run, after the result table:
// the chart diameter of the case, then, with defined settlements, the tip
// movement of every settlement (all of them first, read on the computed curve
// as the result table prints it, SI results back to inches) and their
// solution.
void HandOverDefinedSettlements();

// Solves the shaft at the given tip movements (inches, at most 10): solver
// echo on channel 3, banner on the console, the short result table in the
// report, and the chart length, diameter and top-segment loads of the case.
// Reads the trend pass's E.LoadTransfer (curves, tip curve, segment plan);
// writes its TipMovements and Computed, E.Curves.PointCount and E.Chart.
void SolveDefinedSettlements(std::span<const float> tipMovements);

}  // namespace tarvik
