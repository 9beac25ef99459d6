// Whole runs whose capacities outgrow the fixed fields that print them: a
// rock-socketed pile group, a pile group under an imposed tip resistance, a
// shaft in weak rock of 1000 MPa and a 13 ft shaft in granite. Each run goes
// through and prints every number: no field of asterisks, and no two numbers
// that touch (a widened value keeps one blank before it), in the report and
// on the console.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "storage/RecordFormat.h"
#include "support/WholeRun.h"

namespace tarvik {
namespace {

// 6 x 6 shafts of 1.2 m at 3.6 m (a block of 19.2 m x 19.2 m), 6 m of sand
// over type-7 rock of 50 MPa with concrete of 30 MPa, LRFD, proposed depth
// 12 m: the block's base on the rock is some 10 million kN.
const char* kRockGroup =
    "6 X 6 SI ROCK-SOCKETED GROUP\n2\n2 1 0.7 1 1 1 0 0 0 0 0 0 0 0 1 0\n1.2 1.2 0 0 0 0 27800000\n"
    "0 0 6 6 3.6 3.6 19.2 19.2 3.6 3\n2 3 12 2 3\n1 6\n0 18.9 34 0 20 0 0 0.55 0.5\n0 19.6 36 0 30 0 0 0.55 0.5\n"
    "2\n0 0\n7 120\n50000 30000 0.6 0.003 0 14000000 80 23 0 0 0.55 0.5\n"
    "50000 30000 0.6 0.003 0 14000000 80 23 0 0 0.55 0.5\n";

// 10 x 10 piles of 1.2 m at 3.6 m in sand, a block of 34 m x 34 m, with the
// piles' imposed tip resistance of 12,000 kPa, proposed depth 20 m.
const char* kImposedTipGroup =
    "10 X 10 SI GROUP, TIPLM -12000 KPA\n2\n2 1 0.7 1 1 0 0 0 0 0 0 0 0 0 1 0\n1.2 1.2 0 0 0 0 27800000\n"
    "0 0 10 10 3.6 3.6 34 34 3.6 3\n1 3 20 2 3\n1 100\n0 19 34 0 20 0 -12000 1 1\n0 20 36 0 30 0 -12000 1 1\n"
    "2\n0 0\n";

// A 1.2 m shaft through 3 m of sand into weak rock of 1000 MPa (EL 1000
// GPa, RQD 100), proposed depth 20 m.
const char* kStrongestWeakRock =
    "SI SHAFT IN WEAK ROCK OF 1000 MPA\n2\n2 1 0.7 1 1 0 0 0 0 0 0 0 0 0 0 0\n1.2 1.2 0 0 0 0 27800000\n"
    "2 3 20 2 3\n1 3\n0 19 34 0 20 0 0 1 1\n0 20 36 0 30 0 0 1 1\n2\n0 0\n6 60\n"
    "1e6 1 0.175 30 0 1e9 100 25 0 0 1 1\n1e6 1 0.175 30 0 1e9 100 25 0 0 1 1\n";

// A 13 ft shaft through 10 ft of sand into granite of 250 MPa (5.22125e6
// psf), proposed depth 40 ft.
const char* kGranite =
    "13 FT SHAFT INTO 250 MPA GRANITE\n1\n2 1 0.7 1 1 0 0 0 0 0 0 0 0 0 0 0\n13 13 0 0 0 0 4000000\n"
    "2 10 40 2 3\n1 10\n0 115 32 0 15 0 0 1 1\n0 120 34 0 25 0 0 1 1\n2\n0 0\n7 150\n"
    "5221250 5221250 10 0.01 0 7250000 100 170 0 0 1 1\n5221250 5221250 10 0.01 0 7250000 100 170 0 0 1 1\n";

// An SI design chart of a 30 m shaft 90 m into sand: the head load at each
// settlement passes 100,000 kN, which fills the chart's F9.2.
const char* kWideChart =
    "SI DESIGN CHART, 30 M SHAFT IN SAND\n2\n2 1 0.7 1 1 0 0 1 0 0 0 0 0 0 0 0\n30 30 0 0 0 0 27800000\n"
    "1 3 100 2 3\n90 5 0.1 3\n0.01 0.5 2\n1 150\n0 19 34 0 20 0 0 1 1\n0 20 36 0 50 0 0 1 1\n2\n0 0\n";

class WideValuesTest : public testing::WholeRun<> {
 protected:
  // Words of the text that begin with a digit or a sign and hold more than
  // one decimal point: fixed-point numbers that touch.
  static std::vector<std::string> TouchingNumbers(const std::vector<std::string>& lines) {
    std::vector<std::string> touching;
    for (const std::string& line : lines) {
      std::istringstream words(line);
      for (std::string word; words >> word;) {
        const bool number = (word[0] >= '0' && word[0] <= '9') || word[0] == '-';
        if (number && word.find('.') != word.rfind('.')) touching.push_back(line);
      }
    }
    return touching;
  }
  static std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  // The largest number among the rows that begin with the length `length`.
  static double LargestInRowsAt(const std::vector<std::string>& lines, const std::string& length) {
    double largest = 0.0;
    for (const std::string& line : lines) {
      std::istringstream words(line);
      std::string first;
      if (!(words >> first) || first != length) continue;
      for (double x = 0.0; words >> x;) largest = std::max(largest, x);
    }
    return largest;
  }
};

TEST_F(WideValuesTest, EveryNumberPrintsWholeAfterABlank) {
  const struct {
    const char* what;
    const char* input;
  } cases[] = {
      {"the 6 x 6 rock-socketed group", kRockGroup},
      {"the 10 x 10 group under an imposed tip", kImposedTipGroup},
      {"weak rock of 1000 MPa", kStrongestWeakRock},
      {"a 13 ft shaft into granite", kGranite},
      {"a design chart of loads beyond 100,000 kN", kWideChart},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    console_.str("");
    const uint64_t before = OverflowedFieldCount();
    ASSERT_EQ(Run(c.input), 0) << console_.str();
    EXPECT_EQ(OverflowedFieldCount(), before);
    EXPECT_EQ(TouchingNumbers(Lines(".out")), std::vector<std::string>{});
    EXPECT_EQ(TouchingNumbers(LinesOf(console_.str())), std::vector<std::string>{});
  }
}

// The group pass imposes the piles' TIPLM on the block: QB = 12,000 kPa x 34
// m x 34 m = 13,872,000 kN (the conversions to psf, tons and sq ft and back
// agree to 1e-5), beyond F9.1, at 20 m; the run is not refused for it.
TEST_F(WideValuesTest, GroupBlockCarriesThePilesImposedTip) {
  ASSERT_EQ(Run(kImposedTipGroup), 0) << console_.str();
  const double qb = 12000.0 * 34.0 * 34.0;
  const std::vector<std::string> report = Lines(".out");
  // The group's row at 20 m: its QU holds QB and the block's side.
  const double largest = LargestInRowsAt(report, "20.0");
  EXPECT_GT(largest, qb);
  bool found = false;
  for (const std::string& line : report) {
    std::istringstream words(line);
    std::vector<double> row;
    for (double x = 0.0; words >> x;) row.push_back(x);
    if (row.size() == 8 && row[0] == 20.0 && std::abs(row[3] - qb) < 1e-4 * qb) found = true;
  }
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace tarvik
