// The engine's one exported entry point. One call is one analysis run.
#include "run/EntryPoint.h"

#include <atomic>
#include <cstdint>
#include <exception>
#include <string>

#include "run/ChannelTable.h"
#include "run/RunDriver.h"
#include "storage/EngineCommon.h"

namespace tarvik {

namespace {
std::atomic<bool> gRunInProgress{false};

void ReportEnding(const std::string& message) {
  static const RecordFormat kMessage("(' ',A)");
  try {
    WriteRecord(Console, kMessage, message);
  } catch (...) {
    // The console itself failed: nothing more can be reported.
  }
}
}  // namespace

int32_t RunOneAnalysis() {
  bool expected = false;
  if (!gRunInProgress.compare_exchange_strong(expected, true)) return StatusBusy;

  int32_t runStatus = StatusOk;
  try {
    ResetEngineCommon();
    ResetChannels();
    RunDriver(runStatus);
    // The buffered lines reach their files here at the latest: a failure of
    // these last writes is a fatal file error like any other.
    ResetChannels();
  } catch (const FatalFileError& error) {
    ReportEnding(std::string("FATAL FILE ERROR: ") + error.what());
    runStatus = StatusFileError;
  } catch (const std::exception& error) {
    ReportEnding(std::string("INTERNAL ERROR: ") + error.what());
    runStatus = StatusInternalError;
  } catch (...) {
    ReportEnding("INTERNAL ERROR: unknown failure");
    runStatus = StatusInternalError;
  }
  try {
    ResetChannels();  // every channel is closed on every path out of the run
  } catch (...) {
  }
  gRunInProgress.store(false);
  return runStatus;
}

}  // namespace tarvik

extern "C" TARVIK_EXPORT int32_t _ITARVIK() { return tarvik::RunOneAnalysis(); }
