// Support for tests of the "SOIL INFORMATION" section: a fixture that binds
// the report and the console, builds a layer profile directly in the engine's
// storage the way the input reader and the SI conversion leave it, runs the
// section and reads the report back; and builders of the expected lines from
// the report's layouts.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "capacity/Phases.h"
#include "run/ChannelTable.h"
#include "storage/EngineCommon.h"
#include "support/TempDir.h"
#include "support/TextLines.h"

namespace tarvik::test {

// ------------------------------------------------------------ expected lines

// A value line: 7 blanks, the label padded with blanks to 50 characters, "=",
// the value as its 10 printed characters, then the note cell if any.
inline std::string V(std::string_view label, std::string_view value, std::string_view note = "") {
  std::string line = "       " + std::string(label);
  line.resize(57, ' ');
  return line + "=" + std::string(value) + std::string(note);
}
// The line that shows " No Limit" in place of the value.
inline std::string NoLimit(std::string_view label) { return V(label, " No Limit"); }
// A text line after 7 blanks.
inline std::string T(std::string_view text) { return "       " + std::string(text); }

inline constexpr std::string_view kMark = "  (*)";
inline constexpr std::string_view kNoMark = "     ";

inline void Append(std::vector<std::string>& to, const std::vector<std::string>& lines) {
  to.insert(to.end(), lines.begin(), lines.end());
}

// The heading of the section: two blank lines, the title, its rule, a blank.
inline std::vector<std::string> Heading() { return {"", "", "     SOIL INFORMATION", "     ---------------", ""}; }
// A header line, a blank line, "AT THE TOP", a blank line.
inline std::vector<std::string> Header(std::string_view line) { return {std::string(line), "", T("AT THE TOP"), ""}; }
inline std::vector<std::string> AtTheBottom() { return {T("AT THE BOTTOM"), ""}; }
inline std::vector<std::string> Lrfd(std::string_view side, std::string_view tip) {
  return {V("LRFD RESISTANCE FACTOR (SIDE FRICTION)", side), V("LRFD RESISTANCE FACTOR (TIP RESISTANCE)", tip), "", ""};
}
inline std::vector<std::string> ClosingNote() {
  return {"", "     (*) ESTIMATED BY THE PROGRAM BASED ON OTHER PARAMETERS", ""};
}

// Compares two reports line by line, naming the first lines that differ.
inline void ExpectLines(const std::vector<std::string>& actual, const std::vector<std::string>& expected) {
  const std::size_t n = std::min(actual.size(), expected.size());
  int reported = 0;
  for (std::size_t i = 0; i < n && reported < 8; ++i) {
    if (actual[i] != expected[i]) {
      ADD_FAILURE() << "line " << i + 1 << "\n  actual:   [" << actual[i] << "]\n  expected: [" << expected[i] << "]";
      ++reported;
    }
  }
  EXPECT_EQ(actual.size(), expected.size()) << "line count";
  if (actual.size() > n)
    ADD_FAILURE() << "first extra line " << n + 1 << ": [" << actual[n] << "]";
  else if (expected.size() > n)
    ADD_FAILURE() << "first missing line " << n + 1 << ": [" << expected[n] << "]";
}

// Distance in units of the last place between two floats of the same sign.
inline int64_t UlpDistance(float a, float b) {
  int32_t ia, ib;
  std::memcpy(&ia, &a, sizeof ia);
  std::memcpy(&ib, &b, sizeof ib);
  return std::llabs(static_cast<int64_t>(ia) - static_cast<int64_t>(ib));
}

// Every word of two layer tables agrees within one unit in the last place.
inline void ExpectLayerTablesWithinOneUlp(const LayerTable& after, const LayerTable& before) {
  static_assert(sizeof(LayerTable) % sizeof(int32_t) == 0);
  const std::size_t words = sizeof(LayerTable) / sizeof(int32_t);
  std::vector<float> a(words), b(words);
  std::memcpy(a.data(), &after, sizeof(LayerTable));
  std::memcpy(b.data(), &before, sizeof(LayerTable));
  int reported = 0;
  for (std::size_t w = 0; w < words && reported < 8; ++w) {
    if (UlpDistance(a[w], b[w]) > 1) {
      ADD_FAILURE() << "layer table word " << w << " (layer slot " << w % kLayerSlots + 1 << "): " << a[w]
                    << " after the echo, " << b[w] << " before";
      ++reported;
    }
  }
}

// ------------------------------------------------------------------ fixture

class SoilEchoFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetEngineCommon();
    ResetChannels();
    SetConsoleStreams(&console_, nullptr);
    OpenChannel(OutputReport, dir_.Path("report.out"));
    E.BoundaryCount = 1;
    UseUnits("EN");
  }
  void TearDown() override {
    ResetChannels();
    SetConsoleStreams(nullptr, nullptr);
  }

  void UseUnits(const char* code) {
    E.UnitsCode.Assign(code);
    si_ = IsSiRun();
  }
  bool Si() const { return si_; }
  // The label in the run's unit words.
  std::string_view L(std::string_view english, std::string_view si) const { return si_ ? si : english; }

  // Stored values of a file value, as the input and its SI conversion leave
  // them: lengths in ft, stresses in psf, unit weights in pcf.
  float Len(float fileValue) const { return si_ ? fileValue * 3.2808f : fileValue; }
  float Str(float fileValue) const { return si_ ? fileValue * 20.885f : fileValue; }
  float Wt(float fileValue) const { return si_ ? fileValue * 6.3659f : fileValue; }

  // Adds a layer of the given type from the file's top to bottom depth, with
  // its note cells blank as the estimates leave them; returns its index.
  int AddLayer(float type, float top, float bottom) {
    const int i = ++E.BoundaryCount;
    E.LayerCount = i - 1;
    E.Layer.KSOIL(i) = type;
    E.Layer.XTOP(i) = Len(top);
    E.Layer.XBOT(i) = Len(bottom);
    E.Layer.BottomDepthCopy(i) = Len(bottom);
    for (int c = 1; c <= kEstimateColumns; ++c) E.Notes.Cell(i, c).Assign("     ");
    return i;
  }
  void Mark(int layer, EstimateColumn column) { E.Notes.Cell(layer, column).Assign("  (*)"); }
  // Unit weight, maximum load transfer (0: no limit) as in the file.
  void Weights(int i, float top, float bottom) {
    E.Layer.UnitWeightTop(i) = Wt(top);
    E.Layer.UnitWeightBottom(i) = Wt(bottom);
  }
  void MaxLoadTransfer(int i, float top, float bottom) {
    E.Layer.NoLimitTop(i) = top == 0.0f ? 1 : 0;
    E.Layer.NoLimitBottom(i) = bottom == 0.0f ? 1 : 0;
    E.Layer.MaxLoadTransferTop(i) = top == 0.0f ? 1e10f : Str(top);
    E.Layer.MaxLoadTransferBottom(i) = bottom == 0.0f ? 1e10f : Str(bottom);
  }

  std::vector<std::string> Run() {
    WriteSoilInformation();
    CloseChannel(OutputReport);
    return Lines(dir_.Read("report.out"));
  }
  std::vector<std::string> ConsoleLines() const { return Lines(console_.str()); }

  static std::vector<std::string> Lines(const std::string& text) { return SplitLines(text); }

  TempDir dir_;
  std::ostringstream console_;
  bool si_ = false;
};

}  // namespace tarvik::test
