// Every case of a series (a diameter of a diameter series, a length of a
// length series, a downdrag depth, the pass of a pile group) gives the
// numbers of the same shaft run alone: its length table, its reduced table,
// its load-settlement tables and warnings in the report, and its records on
// the plot output file. The profiles put a base in soil just above rock, so a
// case that took over what an earlier case left in the depth loop (the
// strong-rock base met, the weak-rock socket's modulus average and side above
// the rock) or the run's smallest diameter (decomposed rock without a socket
// diameter) would print other numbers. Run-wide by design and kept out of
// these profiles: an estimated Nc (from the run's smallest diameter), the
// socket depth of weak rock taken from the socket diameter as read, and the
// most efficient shaft.
//
// And two runs in one process write the same files as a run in a fresh
// process.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "run/ChannelTable.h"
#include "run/EntryPoint.h"
#include "storage/EngineCommon.h"
#include "support/RunDirectory.h"
#include "support/TextLines.h"
#include "support/WholeRun.h"

namespace tarvik {
namespace {

using test::Lines;
using testing::RunDirectory;

std::string Text(double value) {
  std::string text = std::to_string(value);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

// Clay (FHWA 1999, Nc 9, alpha 0.55, cu 2000 to 2500 psf) to 20 ft over strong
// rock of type 7 (side and base) or 4 to 60 ft, in depth mode; LRFD for type
// 7, factors of safety for type 4.
struct ClayOverStrongRock {
  double minimum = 3.0, maximum = 3.0;
  double depth = 30.0;
  std::string rockType = "7";
  std::string socket = "0";
  std::string lengths;   // record 7A, varied length
  std::string downdrag;  // record 7C
  std::string group;     // record 5

  ClayOverStrongRock Depth(double feet) const { return With(&ClayOverStrongRock::depth, feet); }
  ClayOverStrongRock Rock(const char* type) const { return With(&ClayOverStrongRock::rockType, type); }
  ClayOverStrongRock Socket(const char* feet) const { return With(&ClayOverStrongRock::socket, feet); }
  ClayOverStrongRock Lengths(const char* record) const { return With(&ClayOverStrongRock::lengths, record); }
  ClayOverStrongRock Downdrag(const char* record) const { return With(&ClayOverStrongRock::downdrag, record); }
  ClayOverStrongRock Group(const char* record) const { return With(&ClayOverStrongRock::group, record); }

 private:
  template <typename T, typename V>
  ClayOverStrongRock With(T ClayOverStrongRock::*field, V value) const {
    ClayOverStrongRock copy = *this;
    copy.*field = value;
    return copy;
  }
};

ClayOverStrongRock Shaft(double minimum, double maximum) {
  ClayOverStrongRock shaft;
  shaft.minimum = minimum;
  shaft.maximum = maximum;
  return shaft;
}

std::string Input(const ClayOverStrongRock& s) {
  const bool baseOnly = s.rockType == "4";
  const std::string control = std::string("2 1 0.7 1 1 ") + (baseOnly ? "0" : "1") + (s.lengths.empty() ? " 0" : " 1") +
                              " 0 0 0 0 0 0" + (s.downdrag.empty() ? " 0" : " 1") + (s.group.empty() ? " 0" : " 1") +
                              " 0\n";
  const std::string strength = baseOnly ? "1440000" : "200000";
  const std::string strengthBottom = baseOnly ? "1440000" : "250000";
  std::string input =
      "CLAY OVER STRONG ROCK\n1\n" + control + Text(s.minimum) + " " + Text(s.maximum) + " 0 0 0 0 3600000\n";
  if (!s.group.empty()) input += s.group + "\n";
  input += "2 100 " + Text(s.depth) + " 2 3\n";
  if (!s.lengths.empty()) input += s.lengths + "\n";
  if (!s.downdrag.empty()) input += s.downdrag + "\n";
  input +=
      "2 20\n"
      "9 120 0 2000 0 0 0 0 0.45 0.4\n"
      "9 120 0 2500 0 0 0 0 0.45 0.4\n"
      "1\n"
      "0.55 0.55\n" +
      s.rockType + " 60\n" + strength + " 576000 2 0.01 " + s.socket + " 2000000 80 150 0 0 0.55 0.5\n" +
      strengthBottom + " 576000 2 0.01 " + s.socket + " 2000000 80 150 0 0 0.55 0.5\n";
  return input;
}

// Sand (beta estimated) to 20 ft over type-4 strong rock whose strength bears
// on the base alone, factors of safety, proposed depth 30 ft.
std::string SandOverBaseRock(double diameter, double maximum) {
  return "SAND OVER STRONG ROCK\n1\n2 1 0.7 1 1 0 0 0 0 0 0 0 0 0 0 0\n" + Text(diameter) + " " + Text(maximum) +
         " 0 0 0 0 3600000\n"
         "2 10 30 2 3\n"
         "1 20\n"
         "0 115 32 0 15 0 0 0.55 0.5\n"
         "0 120 34 0 25 0 0 0.55 0.5\n"
         "2\n"
         "0 0\n"
         "4 60\n"
         "1440000 576000 2 0.01 0 2000000 80 150 0 0 0.55 0.5\n"
         "1440000 576000 2 0.01 0 2000000 85 150 0 0 0.55 0.5\n";
}

// Clay (Nc 9) to 20 ft over weak rock (code 1) without a socket diameter, so
// the socket is the shaft's: 500 tons (load mode, the tip in rock) or a
// proposed depth of 40 ft.
std::string ClayOverWeakRock(double diameter, double maximum, bool loadMode) {
  return std::string("CLAY OVER WEAK ROCK\n1\n") + (loadMode ? "1" : "2") + " 1 0.7 1 1 0 0 0 0 0 0 0 0 0 0 0\n" +
         Text(diameter) + " " + Text(maximum) + " 0 0 5 0 3600000\n2 10 " + (loadMode ? "500" : "40") +
         " 2 3\n"
         "2 20\n"
         "9 115 0 1500 8 3 0 0 0.45 0.4\n"
         "9 118 0 1800 10 3 0 0 0.45 0.4\n"
         "1\n"
         "0 0\n"
         "6 60\n"
         "72000 1 7 30 0 100000 70 140 0 0 0.55 0.5\n"
         "86400 1 7 30 0 120000 75 140 0 0 0.55 0.5\n";
}

// Sand to 20 ft over decomposed rock without a socket diameter, proposed
// depth 30 ft; a pile group when `group` holds record 5.
std::string SandOverDecomposedRock(double diameter, double maximum, const std::string& group = "") {
  return std::string("SAND OVER DECOMPOSED ROCK\n1\n2 1 0.7 1 1 0 0 0 0 0 0 0 0 0 ") + (group.empty() ? "0" : "1") +
         " 0\n" + Text(diameter) + " " + Text(maximum) + " 0 0 3 0 3600000\n" + (group.empty() ? "" : group + "\n") +
         "2 12 30 2 3\n"
         "1 20\n"
         "0 115 0 0 15 0 0 0.55 0.5\n"
         "0 120 0 0 25 0 0 0.55 0.5\n"
         "2\n"
         "0 0\n"
         "5 70\n"
         "135 60 0.3 15000 0 0 0 0 0 0.55 0.5\n"
         "140 100 0.3 25000 0 0 0 0 0 0.55 0.5\n";
}

// Decomposed rock from the surface to 15 ft without a socket diameter,
// proposed depth 10 ft: a 6.5 ft shaft has one row (two base diameters, 13
// ft, below its base at 1 ft), a 7 ft shaft none.
std::string DecomposedRockOnly(double diameter, double maximum) {
  return "DECOMPOSED ROCK TO 15 FT\n1\n2 1 0.7 1 1 0 0 0 0 0 0 0 0 0 0 0\n" + Text(diameter) + " " + Text(maximum) +
         " 0 0 0 0 3600000\n"
         "1 12 10 2 3\n"
         "5 15\n"
         "135 50 0.3 0 0 0 0 0 0 0.55 0.5\n"
         "140 100 0.3 0 0 0 0 0 0 0.55 0.5\n";
}

// Clay (FHWA 1999, alpha 0.55, cu 2000 to 3500 psf) to 60 ft under a belled
// shaft: `bell` holds record 4's ratio, bell angle and ignored top and bottom
// lengths; `lengths` record 7A when the length varies.
std::string BelledShaftInClay(double minimum, double maximum, const std::string& bell, double depth,
                              const std::string& lengths = "") {
  return std::string("BELLED SHAFT IN CLAY\n1\n2 1 0.7 1 1 0 ") + (lengths.empty() ? "0" : "1") +
         " 0 0 0 0 0 0 0 0 0\n" + Text(minimum) + " " + Text(maximum) + " " + bell + " 3600000\n1 100 " + Text(depth) +
         " 2 3\n" + (lengths.empty() ? "" : lengths + "\n") +
         "2 60\n"
         "9 120 0 2000 0 0 0 0 0.45 0.4\n"
         "9 120 0 3500 0 0 0 0 0.45 0.4\n"
         "1\n"
         "0.55 0.55\n";
}

// The report lines of case `number` (from 1) that carry its numbers: the
// shaft length and downdrag depth of its shaft block, and from its
// "PREDICTED RESULTS" on (the case header names the case's place in the
// series, the rest of the shaft block echoes the input), without the group
// reduction factors (the group pass alone has them), the most efficient shaft
// (the best of the run so far) and empty lines.
Lines CaseResults(const Lines& report, int number) {
  Lines results;
  int seen = 0;
  bool inResults = false, inFactors = false, inBest = false;
  for (const std::string& line : report) {
    if (line.find("- CASE ANALYZED") != std::string::npos) {
      ++seen;
      inResults = false;
      continue;
    }
    if (seen != number) continue;
    const bool lengthOrDepth = line.find("SHAFT LENGTH              =") != std::string::npos ||
                               line.find("DOWNDRAG DEPTH            =") != std::string::npos;
    if (!inResults && lengthOrDepth) results.push_back(line);
    if (line.find("PREDICTED RESULTS") != std::string::npos) inResults = true;
    if (line.find("GROUP REDUCTION FACTORS") != std::string::npos) inFactors = true;
    if (line.find("AXIAL LOAD VS SETTLEMENT CURVES") != std::string::npos) inFactors = false;
    if (line.find("THE MOST EFFICIENT SHAFT") != std::string::npos) inBest = true;
    const bool blank = line.find_first_not_of(' ') == std::string::npos;
    if (inResults && !inFactors && !inBest && !blank) results.push_back(line);
    if (line.find("QU/VOLUME OF CONCRETE") != std::string::npos) inBest = false;
  }
  return results;
}

// A line of plot records: fields of "(E13.6)" or the literal "0.0" of a
// block's first record.
bool IsPlotRecord(const std::string& line) {
  std::istringstream in(line);
  int fields = 0;
  for (std::string field; in >> field; ++fields) {
    if (field == "0.0") continue;
    if (field[0] == '-') field.erase(0, 1);
    if (!(field.size() == 12 && field[1] == '.' && field[8] == 'E')) return false;
  }
  return fields > 0;
}

bool IsCountRecord(const std::string& line) {
  const std::vector<float> values = test::Numbers(line);
  return values.size() == 3 && line.find('E') == std::string::npos && line.find('.') == std::string::npos;
}

// The plot records of case `number`: its count record without the step count
// of the series (its first value), then the records up to the next count
// record or the appended listings; on a pile group's pass, the capacity
// records only (its group factors follow).
Lines CasePlotRecords(const Lines& plot, int number, bool capacityOnly) {
  Lines records;
  int seen = 0;
  std::size_t i = 0;
  for (; i < plot.size() && seen < number; ++i)
    if (IsCountRecord(plot[i])) ++seen;
  if (seen < number) return records;
  const std::vector<float> count = test::Numbers(plot[i - 1]);
  records.push_back(Text(count[1]) + " " + Text(count[2]));
  const std::size_t capacityLines = static_cast<std::size_t>(count[1]) + static_cast<std::size_t>(count[1]) - 2;
  for (; i < plot.size() && !IsCountRecord(plot[i]); ++i) {
    if (!IsPlotRecord(plot[i])) break;
    if (capacityOnly && records.size() > capacityLines) break;
    records.push_back(plot[i]);
  }
  return records;
}

struct SeriesCase {
  const char* what;
  std::string series;
  int caseNumber;  // the case of the series compared, from 1
  std::string alone;
  bool groupPass;
  bool storesRows = true;  // false: a case without capacity rows (its plot block is its first record alone)
};

class SeriesAgainstAloneTest : public testing::WholeRun<> {};

TEST_F(SeriesAgainstAloneTest, EveryCaseGivesTheNumbersOfTheSameShaftRunAlone) {
  const ClayOverStrongRock diameters = Shaft(3.0, 4.0);
  const ClayOverStrongRock lengths = Shaft(2.5, 2.5).Lengths("18 4");
  const ClayOverStrongRock downdrag = Shaft(3.5, 3.5).Downdrag("5 15 5");
  const SeriesCase cases[] = {
      {"type 7 under clay: the 3.5 ft shaft of 3 to 4 ft", Input(diameters), 2, Input(Shaft(3.5, 3.5)), false},
      {"type 7 under clay: the 4 ft shaft of 3 to 4 ft", Input(diameters), 3, Input(Shaft(4.0, 4.0)), false},
      {"type 7, a socket of 3 ft scaled: 3.5 ft against a socket of 3.5 ft", Input(diameters.Socket("3")), 2,
       Input(Shaft(3.5, 3.5).Socket("3.5")), false},
      {"type 4 under clay (base only): the 3.5 ft shaft of 3 to 4 ft", Input(diameters.Rock("4")), 2,
       Input(Shaft(3.5, 3.5).Rock("4")), false},
      {"type 4 under sand: the 3.5 ft shaft of 3 to 4 ft", SandOverBaseRock(3.0, 4.0), 2, SandOverBaseRock(3.5, 3.5),
       false},
      {"length series: 26 ft, the tip in rock", Input(lengths), 2, Input(Shaft(2.5, 2.5).Depth(26)), false},
      {"length series: 18 ft, the tip in the clay above the rock", Input(lengths), 4, Input(Shaft(2.5, 2.5).Depth(18)),
       false},
      {"downdrag depths 5 to 15 ft: 10 ft", Input(downdrag), 2, Input(Shaft(3.5, 3.5).Downdrag("10 10 5")), false},
      {"downdrag depths 5 to 15 ft: 15 ft", Input(downdrag), 3, Input(Shaft(3.5, 3.5).Downdrag("15 15 5")), false},
      // A circular group of equivalent diameter 8 ft: the block is a shaft
      // of 8 ft (perimeter 3.142 x 8 ft, area 3.142 x 8 x 8 / 4 sq ft).
      {"pile group over type 7: the group pass against an 8 ft shaft",
       Input(Shaft(3.0, 3.0).Group("1 0 4 0 2.5 0 8 0 0 3")), 2, Input(Shaft(8.0, 8.0)), true},
      // A downdrag series of one depth: the group pass at that depth, 5 ft
      // (it took the next depth, 10 ft, beyond the series' end).
      {"pile group with downdrag to 5 ft: the group pass against an 8 ft shaft with downdrag to 5 ft",
       Input(Shaft(3.0, 3.0).Group("1 0 4 0 2.5 0 8 0 0 3").Downdrag("5 5 5")), 2,
       Input(Shaft(8.0, 8.0).Downdrag("5 5 5")), true},
      // A length series of one length, 30 ft: the group pass at that length
      // (it took the next length, 25 ft, beyond the series' end).
      {"pile group after a series of one length: the group pass against an 8 ft shaft at 30 ft",
       Input(Shaft(3.0, 3.0).Group("1 0 4 0 2.5 0 8 0 0 3").Lengths("30 5")), 2, Input(Shaft(8.0, 8.0)), true},
      // The bell of 3.5 ft is higher than that of 3 ft: the case's first row
      // lies a foot deeper, and the side-resistance profile above it, which
      // the load-transfer analysis reads, must be the shaft's own.
      {"a bell under an ignored top of 3 ft: the 3.5 ft shaft of 3 to 3.5 ft",
       BelledShaftInClay(3.0, 3.5, "2.5 30 3 0", 40), 2, BelledShaftInClay(3.5, 3.5, "2.5 30 3 0", 40), false},
      // The depth loop rounds the ignored bottom to 2 ft in place; the
      // load-transfer analysis excludes the bell and the 1.5 ft as read.
      {"a bell over an ignored bottom of 1.5 ft: 35 ft of the lengths 40 and 35 ft",
       BelledShaftInClay(3.0, 3.0, "2.5 30 0 1.5", 40, "35 5"), 2, BelledShaftInClay(3.0, 3.0, "2.5 30 0 1.5", 35),
       false},
      {"weak rock, load mode: the 3.5 ft shaft of 3 to 4 ft", ClayOverWeakRock(3.0, 4.0, true), 2,
       ClayOverWeakRock(3.5, 3.5, true), false},
      {"weak rock, proposed depth: the 4 ft shaft of 3 to 4 ft", ClayOverWeakRock(3.0, 4.0, false), 3,
       ClayOverWeakRock(4.0, 4.0, false), false},
      {"decomposed rock without a socket diameter: the 3.5 ft shaft of 3 to 4 ft", SandOverDecomposedRock(3.0, 4.0), 2,
       SandOverDecomposedRock(3.5, 3.5), false},
      {"pile group over decomposed rock without a socket diameter: the group pass against an 8 ft shaft",
       SandOverDecomposedRock(3.0, 3.0, "1 0 4 0 2.5 0 8 0 0 3"), 2, SandOverDecomposedRock(8.0, 8.0), true},
      // Its plot block names no length that the 6.5 ft case stored.
      {"decomposed rock to 15 ft: the 7 ft shaft of 6.5 to 7 ft, without a row", DecomposedRockOnly(6.5, 7.0), 2,
       DecomposedRockOnly(7.0, 7.0), false, false},
  };
  for (const SeriesCase& c : cases) {
    ASSERT_EQ(Run(c.alone), StatusOk) << c.what << "\n" << console_.str();
    const test::Lines alone = CaseResults(Lines(".out"), 1);
    const test::Lines alonePlot = CasePlotRecords(Lines(".plt"), 1, c.groupPass);
    ASSERT_EQ(Run(c.series), StatusOk) << c.what << "\n" << console_.str();
    const test::Lines inSeries = CaseResults(Lines(".out"), c.caseNumber);
    const test::Lines seriesPlot = CasePlotRecords(Lines(".plt"), c.caseNumber, c.groupPass);
    ASSERT_GT(alone.size(), c.storesRows ? 40u : 10u) << c.what;
    ASSERT_GT(alonePlot.size(), c.storesRows ? 20u : 2u) << c.what;
    EXPECT_EQ(inSeries, alone) << c.what;
    EXPECT_EQ(seriesPlot, alonePlot) << c.what;
  }
}

// The date line of a report differs from run to run.
std::string WithoutDate(std::string text) {
  const std::size_t at = text.find("Date:");
  if (at == std::string::npos) return text;
  return text.erase(at, text.find('\n', at) - at);
}

// A run that leaves every run-wide word set (a strong-rock base met, the load
// reached, a rock step below 1000 psi: type-7 rock of 100000 psf), run twice,
// then runs that would read them: each writes the files that the host program
// writes for it in a fresh process. The first would go on past its
// unreached load instead of ending with status 7; the second, whose deepest
// layer is clay shale without a rock step, would print the closing note on
// soft rock.
TEST(TwoRunsInOneProcessTest, EachRunWritesTheFilesOfARunInAFreshProcess) {
  std::string first = Input(Shaft(3.0, 4.0));
  first.replace(first.find("2 1 0.7 1 1 1"), 13, "1 1 0.7 1 1 1");  // load mode: 150 tons
  first.replace(first.find("2 100 30 2 3"), 12, "2 100 150 2 3");
  first.replace(first.find("200000 576000"), 13, "100000 576000");
  first.replace(first.find("250000 576000"), 13, "100000 576000");
  const std::string unreached =
      "CLAY ABOVE CLAY SHALE, 5000 TONS\n1\n1 1 0.7 1 1 0 0 0 0 0 0 0 0 0 0 0\n3 3 0 0 0 0 3600000\n"
      "2 100 5000 2 3\n2 20\n9 120 0 2000 0 0 0 0 1 1\n9 120 0 2500 0 0 0 0 1 1\n1\n0.55 0.55\n"
      "3 60\n9 125 0 4000 0 0 0 1 1\n9 125 0 5000 0 0 0 1 1\n0.5 0.5\n";
  std::string reached = unreached;
  reached.replace(reached.find("2 100 5000 2 3"), 14, "2 100 150 2 3");
  const std::vector<std::string> extensions = {".out", ".plt", ".run", ".tz",  ".tzs", ".tzp",
                                               ".qwp", ".lsp", ".slv", ".cas", ".ldt", ".dia"};

  std::ostringstream console;
  std::istringstream consoleInput;
  SetConsoleStreams(&console, &consoleInput);
  for (const std::string& next : {first, unreached, reached}) {
    // The host program in a fresh process; it writes "names.dat" beside the
    // input, which the runs in this process then read.
    RunDirectory fresh;
    fresh.Write("next.dat", next);
    const std::string host = std::string(TARVIK_HOST_PATH) + " next.dat >/dev/null 2>&1";
    ASSERT_NE(std::system(host.c_str()), -1);
    std::vector<std::string> expected;
    for (const std::string& e : extensions) expected.push_back(WithoutDate(fresh.Read("next" + e)));

    {
      RunDirectory before;
      before.Write("first.dat", first);
      before.Write("names.dat", RunDirectory::NamesFor("first.dat", "first"));
      ASSERT_EQ(RunOneAnalysis(), StatusOk) << console.str();
      ASSERT_EQ(RunOneAnalysis(), StatusOk) << console.str();
    }
    // Back in the directory of the fresh run, with the names it wrote.
    const int32_t status = RunOneAnalysis();
    EXPECT_EQ(status, next == unreached ? StatusNeedAnotherLayer : StatusOk);
    for (std::size_t i = 0; i < extensions.size(); ++i)
      EXPECT_EQ(WithoutDate(fresh.Read("next" + extensions[i])), expected[i]) << extensions[i];
  }
  SetConsoleStreams(nullptr, nullptr);
}

}  // namespace
}  // namespace tarvik
