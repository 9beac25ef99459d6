// A case of the capacity analysis set up directly in the engine's storage, as
// the case loop leaves it before the depth step loop: channels 0, 4, 6 and 16
// bound to a temporary directory, pi = 3.142, one shaft diameter, load mode
// with factors of safety 2 and 3, water table deep below the profile.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "run/ChannelTable.h"
#include "storage/EngineCommon.h"
#include "support/LayerProfile.h"
#include "support/TempDir.h"
#include "support/TextLines.h"

namespace tarvik::test {

class CapacityCase : public ::testing::Test {
 public:
  void SetUp() override {
    ResetEngineCommon();
    ResetChannels();
    SetConsoleStreams(&console_, nullptr);
    OpenChannel(RuntimeFile, dir_.Path("case.run"));
    OpenChannel(OutputReport, dir_.Path("case.out"));
    E.Files.CaseScratchFileName.Assign(dir_.Path("case.cas"));
    OpenChannel(ScratchWarningWrite, dir_.Path("case.cas"));
    WriteFreeForm(ScratchWarningWrite);

    E.Run.Pi = 3.142f;
    E.Run.PrintInterval = 1.0f;
    E.UnitsCode.Assign("EN");
    E.Problem.DesignControl = 1;
    E.Problem.TotalLoadOrDepth = 1.0e6f;
    E.Problem.LoadDirection = Compression;
    E.Problem.UpliftReductionFactor = 0.7f;
    E.Problem.SideSafetyFactor = 2.0f;
    E.Problem.BaseSafetyFactor = 3.0f;
    E.Problem.WaterTableDepth = 1000.0f;
    E.Problem.MinimumDiameter = 3.0f;
    E.Switches.GroupPass = SinglePile;
    E.Switches.LargeBaseSwitch = 0;
    E.Geometry.DiameterRatio = 1.0f;
    E.TipLayerIndex = 1;
    E.Step.CurrentLayer = 1;
    Shaft(3.0f);
  }

  void TearDown() override {
    ResetChannels();
    SetConsoleStreams(nullptr, nullptr);
  }

  // A fresh case in the same test: storage and channels as after SetUp.
  void Restart() {
    ResetChannels();
    SetUp();
  }

  // A straight shaft of diameter d (ft), as the case set-up leaves it.
  static void Shaft(float d) {
    E.Geometry.ShaftDiameter = d;
    E.Geometry.BaseDiameter = d;
    E.Geometry.BaseArea = 3.142f / 4.0f * d * d;
    E.Case.ShaftArea = E.Geometry.BaseArea;
    E.Case.TwiceBaseDiameter = 2.0f * d;
    E.Case.TwiceBaseDiameterRows = static_cast<int32_t>(2.0f * d);
    E.Transfer.TransferDiameter = d;
    E.Transfer.TransferBaseDiameter = d;
  }

  // A layer with no limits (stored as 1e10) and LRFD factors of 1.
  static int Layer(float ksoil, float bottom, float unitWeight = 120.0f) {
    const int i = AddLayer(ksoil, bottom, unitWeight);
    E.Layer.MaxLoadTransferTop(i) = 1e10f;
    E.Layer.MaxLoadTransferBottom(i) = 1e10f;
    E.Layer.MaxTipResistanceTop(i) = 1e10f;
    E.Layer.MaxTipResistanceBottom(i) = 1e10f;
    E.Layer.LrfdSideFactor(i) = 1.0f;
    E.Layer.LrfdTipFactor(i) = 1.0f;
    return i;
  }

  static void Both(LayerReal& top, LayerReal& bottom, int i, float value) {
    top(i) = value;
    bottom(i) = value;
  }

  std::string Read(const std::string& name) {
    FlushChannel(RuntimeFile);
    FlushChannel(OutputReport);
    return dir_.Read(name);
  }
  std::string Report() { return Read("case.out"); }
  std::string Runtime() { return Read("case.run"); }
  std::string Console() const { return console_.str(); }

  static int Count(const std::string& text, const std::string& what) { return CountOf(text, what); }

 protected:
  TempDir dir_;
  std::ostringstream console_;
};

}  // namespace tarvik::test
