// The phases of the main analysis routine, in the order it runs them, and the
// steps of one case of the case loop.
#pragma once

#include <cstdint>

namespace tarvik {

class RecordFormat;

// The main analysis routine: one call per run.
void RunAxialAnalysis(int32_t& runStatus);

// Run defaults in the engine's storage and the routine's own values.
void SetRunDefaults();

// Reads records 1 to 8 of the input data file, with the echo lines of the
// title and profile scalars and the depth warning. Refuses an input beyond
// the engine's limits by storing StatusInputRefused.
void ReadInputDataFile(int32_t& runStatus);

// The note that t-z and q-w curve data exist for sand and clay layers only,
// written under the title of the load-transfer listings and above the
// additional t-z curves.
const RecordFormat& CurvesDataNote();

// Every-run adjustments and, in SI runs, the conversion to internal units.
void ConvertInputToInternalUnits();

// Estimates of missing soil parameters and the factors-of-safety echo.
void EstimateSoilParameters();

// The "SOIL INFORMATION" section of the report.
void WriteSoilInformation();

// Echo of the shaft or CFA pile and the run's options, then the
// "COMPUTATION RESULTS" set-up. May refuse a diameter range it cannot run.
void WriteShaftEchoAndSetUp(int32_t& runStatus);

// The case loop with the closing rock note.
void CaseLoop(int32_t& runStatus);

// Steps of one case, called by the case loop in this order.
void DepthStepLoop();
// The capacity table of the case from its one-foot rows, stopped at the row
// that carries the load (load mode) or at the proposed depth (depth mode). A
// load-mode stop hands the found length over at once; otherwise the table
// reduced to the print interval (with the group factors on the group pass)
// follows. The case's warnings close the table. Stores StatusNeedAnotherLayer
// when the rows run out before any case of the run has carried the load. Its
// steps are in LengthTable.h.
void LengthTableAndStop(int32_t& runStatus);

}  // namespace tarvik
