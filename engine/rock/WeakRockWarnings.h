// Warnings of the weak-rock socket: its proportions, the stiffness ratio, the
// diameter, and the socket terms taken at their fallback. The formats read
// nothing from E.
#pragma once

#include <cstdint>

#include "storage/RecordFormat.h"

namespace tarvik {

const RecordFormat& SocketSlendernessWarning();  // one value: L/D
const RecordFormat& StiffnessRatioWarning();     // one value: Ec/Em
const RecordFormat& SocketDiameterWarning();     // one value: Ds, ft
const RecordFormat& SocketGammaWarning();        // one value: Gamma
const RecordFormat& SocketBaseBracketWarning();  // one value: zc / Ds

// Writes the block to the runtime file (channel 4) and, when `issued` is 0,
// to the per-case scratch file (channel 16), then sets `issued` to 1.
void WriteSocketWarning(const RecordFormat& format, float value, int32_t& issued);

}  // namespace tarvik
