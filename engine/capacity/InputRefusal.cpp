/*
 * Refuses unusable input: Refuse writes one message to the console and the report and sets the run
 * status, while the helpers format numbers and pick the length factor and unit word from
 * E.Transfer's unit system.
 */
#include "capacity/InputRefusal.h"

#include <cstdio>

#include "run/ChannelTable.h"
#include "storage/EngineCommon.h"
#include "storage/UnitFactors.h"

namespace tarvik::inputrefusal {

std::string NumberText(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

void Refuse(int32_t& runStatus, const std::string& message) {
  // Static, so the format is built once on the first refusal and reused.
  static const RecordFormat kRefusal("(/,TR5,'INPUT REFUSED: ',A,/)");
  WriteRecord(Console, kRefusal, message);
  WriteRecord(OutputReport, kRefusal, message);
  runStatus = StatusInputRefused;
}

bool SiRunChosen() { return E.Transfer.UnitSystem == SI; }

// SI lengths come in metres, so they are scaled to feet; English runs pass through unchanged.
float InputToFeet() { return SiRunChosen() ? kFeetPerMetre : 1.0f; }

std::string LengthUnit() { return SiRunChosen() ? " M" : " FT"; }

}  // namespace tarvik::inputrefusal
