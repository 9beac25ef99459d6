// Listings and plot data of a load-transfer pass: the diameter block and pass
// heading, the t-z and q-w curve listings, the load distribution along the
// shaft for each assumed tip movement, and the load-settlement result table.
// Values are converted from the pass's inches, pounds and psi to feet, tons
// and psi (English runs) or metres, kN and kPa (SI runs) as they are written.
// Each function writes under its own gate (length step, diameter index, bound
// line) as the listings appear only for the first diameter or length step.
// They read E.LoadTransfer, E.Transfer.BoundLine, E.Chart's indices and
// E.Switches.CurrentLength; only WriteResultTable writes E (E.Curves).
#pragma once

#include <span>

#include "loadtransfer/TzMarch.h"
#include "storage/RecordFormat.h"

namespace tarvik {

// Output factors from the pass's internal units.
struct ListingFactors {
  float depth;           // inches to ft or m
  float currentLength;   // ft to ft or m
  float sideLoad;        // psi to psi or kPa (curve listings)
  float movement;        // inches to inches or m (curves, tip movements)
  float tipLoad;         // pounds to tons or kN (tip curve, tip load headers)
  float rowForce;        // pounds to tons or kN (load-distribution rows)
  float rowTransfer;     // psi to psi or kPa (load-distribution rows)
  float rowMovement;     // inches to inches or m (load-distribution rows)
  float plotLoad;        // pounds to tons or kN (load-distribution plot data)
  float plotMovement;    // inches to inches or m (load-distribution plot data)
  float resultLoad;      // pounds to tons or kN (result table)
  float resultMovement;  // inches to inches or m (result table)
};
const ListingFactors& ListingFactorsFor(bool si);

// Layouts shared with the listing of the additional t-z curves: the pass
// heading of the bound line, the curve-listing heading (length, stress and
// movement labels), a curve's line (number, point count, depth) and a point's
// line (load, movement).
const RecordFormat& PassHeading();
const RecordFormat& CurveListingHeading();
const RecordFormat& CurveLine();
const RecordFormat& CurvePointLine();

// Diameter block (trend pass of the first length step) and pass heading.
void WriteDiameterBlock();
void WritePassHeadings();

// Curve listing heading, and curve k with its points (first diameter of the
// first length step; plot data on the trend pass).
void WriteCurveListingHeading();
void WriteCurveListing(int k);

// Tip-curve listing (first length step) and its plot data (trend pass).
void WriteTipCurveListing();

// True when the pass lists the load distribution (first diameter of the
// first length step).
bool LoadDistributionListed();

// Load distribution for one assumed tip movement (inches) and its tip load
// (pounds) along a shaft of segments of one height (inches) from the tip depth
// (inches) up: the heading block, then one bottom and middle row per segment
// (rows[s - 1] the solution of segment s from the tip), the top row after the
// top segment, and the plot-data row of each segment (trend pass). The end
// record closes the listing of the pass.
void WriteLoadDistribution(float tipMovement, float tipLoad, float tipDepth, float segmentHeight,
                           std::span<const SegmentSolution> rows);
void WriteLoadDistributionEnd();

// Note of a pass whose march found no finite solution at tip movement m, to
// the report and the runtime file.
void WriteNoFiniteSolutionNote(int m);

// Point m of the computed load-settlement curve (E.LoadTransfer.Computed and
// TipMovements, pounds and inches) in the printed units of the result table:
// tons and inches in English runs, kN (0.0044480003 per pound) and metres
// (1 / 39.37 per inch) in SI runs.
struct PrintedSettlementPoint {
  float topLoad;
  float topMovement;
  float tipLoad;
  float tipMovement;
};
PrintedSettlementPoint PrintedResultPoint(const LoadTransferWork& w, int m);

// Heading of a load-settlement result table (top load, top movement, tip
// load, tip movement) and its line of units, the pass's force and movement
// labels, to the report. The pass's result table and the table of defined
// settlements both start with it. Reads E.LoadTransfer's labels.
void WriteResultTableHeading();

// Result table of the pass: the fifteen points in the printed units, written
// to the report and into the bound line's ResultCurves columns (which hold the
// printed units, as the rock routines' curves do).
void WriteResultTable();

}  // namespace tarvik
