#include "EngineCommon.h"

#include <cstring>
#include <string>

#include "storage/UnitFactors.h"

namespace tarvik {

EngineCommon E;

void ThrowStoreIndexError(const char* store, long index, long bound) {
  throw StoreIndexError(std::string("index ") + std::to_string(index) + " outside " + store + " of " +
                        std::to_string(bound) + " elements");
}

void ResetEngineCommon() { std::memset(static_cast<void*>(&E), 0, sizeof E); }

bool IsSiRun() {
  const std::string code = E.UnitsCode.Full();
  return (code[0] == 'S' || code[0] == 's') && (code[1] == 'I' || code[1] == 'i');
}

int32_t LayerTransferTypeCode(int layer) {
  return LoadTransferTypeCode(E.Layer.KSOIL(layer), E.Layer.UserDefinedModel(layer));
}

bool OnSinglePilePassOfGroup() { return E.Switches.GroupSwitch > 0 && E.Switches.GroupPass == SinglePile; }

bool OnGroupPass() { return E.Switches.GroupSwitch > 0 && E.Switches.GroupPass == PileGroup; }

bool LoadTransferInSi() { return E.LoadTransfer.UnitSystem == SI; }

}  // namespace tarvik
