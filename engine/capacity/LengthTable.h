// The capacity table of a case: its heading, the group reduction factors, and
// the named steps of LengthTableAndStop (declared in Phases.h), which turns
// the one-foot rows of the depth step loop into the table and stops the case.
// Internal units throughout: ft, cu yd, tons; the printed rows are in feet or
// metres as the run prints.
#pragma once

#include <cstdint>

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

namespace lengthtable {

// What the depth step loop left for one row of the table.
struct RowInputs {
  float length = 0.0f;         // ft, ground to base
  float volume = 0.0f;         // cu yd of concrete
  float qs = 0.0f;             // cumulative ultimate side resistance, tons
  float qbAveraged = 0.0f;     // ultimate base resistance averaged below the tip, tons
  float lrfdQs = 0.0f;         // cumulative side resistance with the LRFD factors, tons
  float lrfdTipFactor = 0.0f;  // LRFD resistance factor for the tip of the tip layer
  int tip = 1;                 // boundary index of the layer that holds the base
  float drag = 0.0f;           // D: the part of qs from the steps at or above the downdrag depth, tons (<= 0)
};

// The case's rules for the values of a row.
struct RowRules {
  bool lrfd = false;
  bool uplift = false;
  float waterTableDepth = 0.0f;  // ft
  float shaftDiameter = 0.0f;    // ft
  float sideSafetyFactor = 1.0f;
  float baseSafetyFactor = 1.0f;  // 1 in uplift
};

// One row of the capacity table in internal units.
struct RowValues {
  float length = 0.0f;       // ft
  float volume = 0.0f;       // cu yd
  float qs = 0.0f;           // QS, tons
  float qb = 0.0f;           // QB, or the shaft weight WT in uplift, tons
  float qu = 0.0f;           // QU = QB + QS, tons
  float lrfdQs = 0.0f;       // tons
  float lrfdQb = 0.0f;       // LRFD factor x QB, or WT in uplift, tons
  float column6 = 0.0f;      // LRFD QS, or QBD = QS + QB / FSb (tons)
  float column7 = 0.0f;      // LRFD QB, or QDN = (QS - D) / FSs + QB / FSb + D (tons)
  float column8 = 0.0f;      // LRFD QU = LRFD QB + LRFD QS (tons), or QU/VOLUME (tons/cu yd)
  float quPerVolume = 0.0f;  // QU/VOLUME (tons/cu yd), whatever column 8 holds
  int tip = 1;               // boundary index of the layer that holds the base
};

// QB (tons) of a base whose tip is at row r of the depth results: the
// weighted mean of the n = 2 Db (whole feet) rows below the tip, offset by
// the ignored bottom and the bell height. The weight of the k-th row of the
// window (k = 0 .. n-1, x = k / n) rises as 1.2 x up to x = 0.5 and falls as
// 0.8 - 0.4 x after it. When the first row of the window takes part in the
// averaging (weight flag 1), a row that does not gives the QB of the last row
// above it that does. A window of one row, or a shaft under 1 ft, takes the
// QB of the row below the tip. Reads E.Depth, E.Geometry (diameter, ignored
// bottom, bell height) and E.Case.TwiceBaseDiameterRows.
float AveragedBaseResistance(int r);

// Weight of the shaft in uplift (tons): 2.025 tons per cu yd of concrete,
// less the buoyancy D^2 x 0.02450448 tons per foot of length below the water
// table. volume in cu yd, lengths and D in ft.
float UpliftShaftWeight(float volume, float length, float waterTableDepth, float shaftDiameter);

// The values of a row: QU, QU/VOLUME and the columns 6 to 8 from QS and QB,
// QB being the shaft weight in uplift. Under downdrag the drag D is a load on
// the shaft, not a resistance: QDN = (QS - D) / FSs + QB / FSb + D takes it
// whole (the depth loop adds it to LRFD QS whole likewise); QS, QU and QBD
// keep it as QS holds it. ratioVolume (cu yd) is the volume QU/VOLUME divides
// by; a row without it (0) has a ratio of 0. Reads nothing from E.
RowValues CapacityRow(const RowInputs& in, const RowRules& rules, float ratioVolume);

// A row in the units the run prints: ft, cu yd and tons, or m, cu m and kN
// (QU/VOLUME in kN/cu m). The order of the table's columns.
struct PrintedRow {
  float length, volume, qs, qb, qu, column6, column7, column8;
};
PrintedRow PrintedUnits(const RowValues& v, bool si, bool lrfd);

// QU/VOLUME (tons/cu yd) in the run's printed units: tons/cu yd, or kN/cu m.
float PrintedQuPerVolume(float quPerVolume, bool si);

// The case's rule for the stop of its table.
struct StopRule {
  int designControl = 0;  // 1: stop when the load is carried, 2: at the proposed depth
  bool lrfd = false;
  float load = 0.0f;            // tons, load mode
  float proposedLength = 0.0f;  // ft, depth mode
};

// The stop test of a row. In load mode the case stops when the allowable load
// (LRFD QB + LRFD QS, or QDN) exceeds the load: a row that carries exactly
// the load does not stop it. In depth mode it stops at the first row at or
// below the proposed length; a row at the proposed length above a rock layer
// (types 4 to 7 below the tip layer of the rows before it: rockBelow) notes
// its QB and QS for the found length. Any other design control never stops.
struct StopTest {
  bool stops = false;
  bool notesBase = false;
};
StopTest TestStop(const RowValues& v, const StopRule& rule, bool rockBelow);

// QB and QS (tons) of a base just above rock, noted in depth mode.
struct NotedBase {
  bool noted = false;
  float qb = 0.0f;
  float qs = 0.0f;
};

// The case stops at the row: the tip layer and its profile point (depth =
// the row's length, the hand-over type code, QS), the hand-over length, the
// count of rock layers. In load mode the case's warnings are copied into the
// report, LoadReached is set and the function returns true: the found length
// goes to the load-transfer analysis as it is. In depth mode a base noted
// above rock, when the row lies below the proposed length, hands over the
// proposed length with its noted QS and QB and drops the row; a tip outside
// the rock types 4 to 7 takes the lower bound line; the weak-rock words of the
// case are cleared; returns false. Writes E.TipLayerIndex, E.TipProfile,
// E.Transfer (length, tip reference load, row count, bound line), E.Case
// (rock layers kept, load reached) and the weak-rock words of E.Step.
bool StopTheCase(const RowValues& v, const NotedBase& noted, bool loadMode);

// A row that does not stop the case: its layer becomes the tip layer, and
// from layer 2 on its profile point takes the base depth (the row's length
// less the ignored bottom and the bell height), the hand-over type code and
// QS. Writes E.TipLayerIndex and E.TipProfile.
void KeepRunningTipLayer(const RowValues& v);

}  // namespace lengthtable

}  // namespace tarvik
