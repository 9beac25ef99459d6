// The reading of the input data file's records that the input reader's files
// share (ReadInputDataFile, Phases.h): one record with the note of the
// numbers its last line leaves unread, and the layers. Private to the input
// reader's files in engine/capacity.
#pragma once

#include <cstdint>
#include <string_view>

#include "run/ChannelTable.h"

namespace tarvik::inputreader {

// A number the user meant as input that a record does not take is passed
// over by the free-form rules: writes a note naming the line, the record and
// the count of numbers left unread on the statement's last line (nothing when
// none is) to the console, the runtime file and the report.
void NoteUnreadNumbers(const StatementEnd& end, std::string_view record);

// Reads one record of the input data file into the values, and notes the
// numbers left on its last line. record names it in read errors and notes
// ("record 6", "the top record of layer 2").
template <typename... Args>
void ReadInputRecord(std::string_view record, Args&... args) {
  NoteUnreadNumbers(ReadFreeFormRecord(InputDataFile, record, args...), record);
}

// Reads the layers, from the top: record L1 and the records of each layer's
// type into E.Layer (boundary index I = 2 to BoundaryCount), with the copies
// the echo prints, the load-transfer codes and depths of E.Transfer and the
// no-limit rule. Refuses a soil type of no type as soon as its record L1 is
// read, and a layer's values beyond their limits once its records are read;
// returns false after the refusal. Leaves CurrentLayer at BoundaryCount + 1.
bool ReadLayers(int32_t& runStatus);

}  // namespace tarvik::inputreader
