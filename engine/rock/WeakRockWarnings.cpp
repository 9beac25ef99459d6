// The warning blocks of the weak-rock socket and their once-per-clear
// writing to the per-case scratch file.
#include "rock/WeakRockWarnings.h"

#include "run/ChannelTable.h"

namespace tarvik {

const RecordFormat& SocketSlendernessWarning() {
  // Built once, on the first call, and every later call returns the same object; in this
  // Fortran-style format each slash ends a line and F9.2 places the one value.
  static const RecordFormat f(
      "('                     WARNING MESSAGE                ',/,"
      "'   ------------------------------------------------------------',/,"
      "'                SOCKET LENGTH/SOCKET DIAMETER = ',F9.2,/,"
      "'     L/D SHOULD BE GREATER THAN 2.0 AND LESS THAN 20.0',/,/)");
  return f;
}

const RecordFormat& StiffnessRatioWarning() {
  // Ec/Em widens to hold its value: the input bounds it at 1e6, a
  // physical bound (InputRecordChecks.cpp) that F9.2 does not hold.
  static const RecordFormat f(
      "('                     WARNING MESSAGE                ',/,"
      "'   ------------------------------------------------------------',/,"
      "'                         Ec/Em = ',F9.2+,/,"
      "'     Ec/Em SHOULD BE GREATER THAN 10.0 AND LESS THAN 500.0',/,/)");
  return f;
}

const RecordFormat& SocketDiameterWarning() {
  static const RecordFormat f(
      "('                     WARNING MESSAGE                ',/,"
      "'   ------------------------------------------------------------',/,"
      "'                         Diameter (FT) = ',F9.2,/,"
      "'     SOCKET DIAMETER SHOULD BE GREATER THAN 0.5 m or 1.64 ft',/,"
      "'     AND LESS THAN 1.53 m or 5 ft.',/,/)");
  return f;
}

// The weak-rock curve writes this and the bracket warning below directly to the output report and
// the runtime file, once each per curve, with the last offending value, not through
// WriteSocketWarning.
const RecordFormat& SocketGammaWarning() {
  static const RecordFormat f(
      "('                     WARNING MESSAGE                ',/,"
      "'   ------------------------------------------------------------',/,"
      "'                SOCKET STIFFNESS FACTOR GAMMA = ',F9.3,/,"
      "'     GAMMA SHOULD BE GREATER THAN 0: THE SIDE FACTOR K IS',/,"
      "'     TAKEN AS n AND THE SOCKET BASE RESISTANCE AS ZERO',/,/)");
  return f;
}

const RecordFormat& SocketBaseBracketWarning() {
  static const RecordFormat f(
      "('                     WARNING MESSAGE                ',/,"
      "'   ------------------------------------------------------------',/,"
      "'                SOCKET DEPTH/SOCKET DIAMETER = ',F9.2,/,"
      "'     THE SOCKET IS TOO SLENDER FOR ITS BASE SOLUTION',/,"
      "'     (S < OMEGA): THE SOCKET BASE RESISTANCE IS TAKEN AS ZERO',/,/)");
  return f;
}

// The caller owns `issued`: the runtime file gets every call, the scratch file only the first
// while the flag stays 1, so clearing it lets the next warning reach the scratch file again.
void WriteSocketWarning(const RecordFormat& format, float value, int32_t& issued) {
  WriteRecord(RuntimeFile, format, value);
  if (issued == 0) {
    // When this channel is held in memory, its first write after an open cuts the old content at
    // the channel's position, and the disk file changes only when the channel closes.
    WriteRecord(ScratchWarningWrite, format, value);
    issued = 1;
  }
}

}  // namespace tarvik
