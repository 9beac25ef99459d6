/*
 * Defines the one common block E and small helpers that read it: zeroing it for a new run, the
 * units test, the group-pass tests, and the group's pile count, block area and equivalent
 * diameter, all chosen by fields of E.
 */
#include "EngineCommon.h"

#include <cmath>
#include <cstring>
#include <string>

#include "storage/UnitFactors.h"

namespace tarvik {

EngineCommon E;

void ThrowStoreIndexError(const char* store, long index, long bound) {
  throw StoreIndexError(std::string("index ") + std::to_string(index) + " outside " + store + " of " +
                        std::to_string(bound) + " elements");
}

// Zeroing with memset is allowed because EngineCommon is trivially copyable, and it leaves every
// FixedText in its empty state.
void ResetEngineCommon() { std::memset(static_cast<void*>(&E), 0, sizeof E); }

bool IsSiRun() {
  const std::string code = E.UnitsCode.Full();
  // Full() turns NUL characters into blanks, so a zeroed code reads as two blanks and is no SI
  // run.
  return (code[0] == 'S' || code[0] == 's') && (code[1] == 'I' || code[1] == 'i');
}

int32_t LayerTransferTypeCode(int layer) {
  return LoadTransferTypeCode(E.Layer.KSOIL(layer), E.Layer.UserDefinedModel(layer));
}

bool OnSinglePilePassOfGroup() { return E.Switches.GroupSwitch > 0 && E.Switches.GroupPass == SinglePile; }

bool OnGroupPass() { return E.Switches.GroupSwitch > 0 && E.Switches.GroupPass == PileGroup; }

int32_t GroupPileTotal() {
  const AnalysisValues& r = E.Run;
  if (r.GroupLayoutCode == 0) {
    // The product is taken in 64 bits: 100000 x 100000 gives 1e10, which returns INT32_MAX.
    const int64_t n = static_cast<int64_t>(r.GroupPileCount) * r.GroupPileCountTransverse;
    return n > INT32_MAX ? INT32_MAX : static_cast<int32_t>(n);
  }
  return r.GroupPileCount;
}

float GroupBlockArea(float b1, float b2) {
  return E.Run.GroupLayoutCode == 1 ? kCapacityPi / 4.0f * (b1 * b1) : b1 * b2;
}

float GroupEquivalentDiameter(float b1, float b2) {
  // For sides 2 and 8, the result is sqrt(64 / 3.142), about 4.51.
  return E.Run.GroupLayoutCode == 1 ? b1 : std::sqrt(4.0f * b1 * b2 * (1.0f / kCapacityPi));
}

bool LoadTransferInSi() { return E.LoadTransfer.UnitSystem == SI; }

}  // namespace tarvik
