// Whole runs of shafts whose tip lies in soil, one per side-curve family and
// for the SI, pile-group, bell-with-downdrag and design-chart paths. The
// expected rows were computed independently: a single-precision model of the
// t-z method written from the method's formulas (curve families, curve
// depths, maximum transfer, tip curve, the segment march over the fifteen
// assumed tip movements, the printed conversions), fed with the capacity
// analysis's hand-over of each case. Rows whose values lie within a few
// hundredths of a last-digit unit of a rounding boundary are left out.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "run/ChannelTable.h"
#include "run/EntryPoint.h"
#include "storage/EngineCommon.h"
#include "support/TextLines.h"
#include "support/WholeRun.h"

namespace tarvik {
namespace {

struct ExpectedRow {
  const char* line;  // "RESULT FROM ..." heading of the pass
  int occurrence;    // 1 = the first case's pass
  int m;             // tip movement 1..15
  const char* row;
};

struct SoilTipCase {
  const char* name;
  const char* input;
  std::vector<ExpectedRow> rows;
};

void PrintTo(const SoilTipCase& c, std::ostream* os) { *os << c.name; }

const char* kTrend = "        RESULT FROM TREND (AVERAGED) LINE";
const char* kUpper = "        RESULT FROM UPPER-BOUND LINE";
const char* kLower = "        RESULT FROM LOWER-BOUND LINE";

using SoilTipEndToEndTest = testing::WholeRun<::testing::TestWithParam<SoilTipCase>>;

// Sand (family B), granular tip: 3 ft shaft stopping at 36 ft.
const std::vector<ExpectedRow> kSampleSandRows = {
    {kTrend, 1, 4, "       1.1400E+01      6.6833E-03      5.7859E-01      5.0000E-03"},
    {kTrend, 1, 10, "       1.6476E+02      1.2499E-01      1.1572E+01      1.0000E-01"},
    {kTrend, 1, 15, "       3.2741E+02      1.8588E+00      1.2081E+02      1.8000E+00"},
    {kUpper, 1, 8, "       1.4049E+02      7.0879E-02      8.2656E+00      5.0000E-02"},
    {kUpper, 1, 12, "       2.9085E+02      5.4929E-01      7.4721E+01      5.0000E-01"},
    {kLower, 1, 4, "       7.2549E+00      6.0762E-03      3.3062E-01      5.0000E-03"},
    {kLower, 1, 15, "       3.1014E+02      1.8555E+00      1.1307E+02      1.8000E+00"}};

// The line of the report that stands m lines below the e.occurrence-th
// heading e.line (its column heading and units lie between); empty when the
// report has no such line.
std::string RowOfPass(const std::vector<std::string>& report, const ExpectedRow& e) {
  int seen = 0;
  std::size_t at = 0;
  for (; at < report.size(); ++at)
    if (report[at] == e.line && ++seen == e.occurrence) break;
  const std::size_t row = at + 3 + static_cast<std::size_t>(e.m);
  return row < report.size() ? report[row] : std::string();
}

TEST_P(SoilTipEndToEndTest, ResultTablesFollowTheTzMethod) {
  const SoilTipCase& c = GetParam();
  ASSERT_EQ(Run(c.input), StatusOk) << console_.str();
  const std::vector<std::string> report = Lines(".out");
  for (const ExpectedRow& e : c.rows)
    EXPECT_EQ(RowOfPass(report, e), e.row) << e.line << " #" << e.occurrence << " m=" << e.m;
}

INSTANTIATE_TEST_SUITE_P(
    Families, SoilTipEndToEndTest,
    ::testing::Values(
        SoilTipCase{"Sand", testing::kSampleSandInput, kSampleSandRows},
        // Gravelly sand (family D) over gravel, 3 x 2 group: the single pile,
        // then the group pass with the block's perimeter and stiffness.
        SoilTipCase{"GravellySandGroup",
                    "GROUP OF 3 X 2 SHAFTS IN GRAVELLY SAND OVER GRAVEL, IGNORED TOP 4 FT\n1\n"
                    "1 1 0.7 1 1 0 0 0 0 0 0 0 0 0 1 0\n3 3 0 0 4 0 3600000\n0 0 3 2 9 9 21 12 9 3\n"
                    "2 10 400 2 3\n8 20\n120 25 0 0 0 0.55 0.5\n125 35 0 0 0 0.55 0.5\n9 70\n"
                    "130 40 0 0 0 0.55 0.5\n135 50 0 0 0 0.55 0.5\n",
                    {{kTrend, 1, 4, "       5.8623E+01      1.6590E-02      9.6624E-01      5.0000E-03"},
                     {kTrend, 1, 15, "       7.8729E+02      1.9801E+00      2.0175E+02      1.8000E+00"},
                     {kUpper, 1, 12, "       7.7776E+02      6.7129E-01      1.2478E+02      5.0000E-01"},
                     {kLower, 1, 15, "       7.2634E+02      1.9653E+00      1.8883E+02      1.8000E+00"},
                     {kTrend, 2, 8, "       3.5030E+01      5.0408E-02      2.5207E+00      5.0000E-02"},
                     {kTrend, 2, 15, "       9.2036E+02      1.0759E+01      3.1424E+02      1.0747E+01"},
                     {kUpper, 2, 12, "       3.2904E+02      5.0389E-01      3.6010E+01      5.0000E-01"},
                     {kLower, 2, 4, "       2.2628E+00      5.0262E-03      1.4404E-01      5.0000E-03"}}},
        // User-defined layer on the clay model (family A, cohesive tip).
        SoilTipCase{"UserDefinedClayModel",
                    "USER-DEFINED LAYER, CLAY MODEL, IGNORED TOP 4 FT\n1\n1 1 0.7 1 1 0 0 0 0 0 0 0 0 0 0 0\n"
                    "3 3 0 0 4 0 3600000\n1 10 200 2 3\n12 60\n120 1000 30000 2 0 0 0.55 0.5\n"
                    "125 2000 40000 2 0 0 0.55 0.5\n",
                    {{kTrend, 1, 8, "       2.2061E+02      9.2692E-02      1.5145E+01      5.0000E-02"},
                     {kTrend, 1, 15, "       3.9479E+02      1.8937E+00      1.3389E+02      1.8000E+00"},
                     {kUpper, 1, 15, "       4.2480E+02      1.8999E+00      1.3734E+02      1.8000E+00"},
                     {kLower, 1, 4, "       1.5243E+01      7.8719E-03      7.6685E-01      5.0000E-03"},
                     {kLower, 1, 12, "       3.2513E+02      5.7174E-01      6.9324E+01      5.0000E-01"}}},
        // An 8-inch CFA pile in sand: the 15th tip movement (0.9765625 in)
        // lies beyond the tip curve, whose load grows in proportion.
        SoilTipCase{"CfaSandSmallDiameter",
                    "SMALL CFA PILE OF 8 INCHES IN SAND\n1\n1 1 0.7 1 1 0 0 0 0 0 0 1 0 0 0 0\n"
                    "0.6666667 0.6666667 0 0 0 0 4000000\n1 10 25 2 3\n10 40\n"
                    "118 15 1 200000 0 33 0 0 0.55 0.5\n122 25 1 300000 0 35 0 0 0.55 0.5\n3\n",
                    {{kTrend, 1, 4, "       2.8694E+01      6.6070E-02      1.0882E-01      5.0000E-03"},
                     {kTrend, 1, 10, "       4.2391E+01      2.0920E-01      2.0646E+00      1.0000E-01"},
                     {kUpper, 1, 15, "       5.1357E+01      1.1188E+00      9.7772E+00      9.7656E-01"},
                     {kLower, 1, 15, "       4.1913E+01      1.0927E+00      8.0161E+00      9.7656E-01"}}},
        // A 6 ft bell under a 3 ft shaft with ignored top and bottom and a
        // downdrag depth of 8 ft: flattened curves above it carry their full
        // (negative) transfer from the start. The shaft is 39 ft long: the
        // first row whose QDN, with the drag above 8 ft taken whole, is above
        // 140 tons (the length 150 tons gave while QDN divided the drag by
        // the factor of safety).
        SoilTipCase{"BellWithDowndrag",
                    "BELLED SHAFT WITH DOWNDRAG, CLAY OVER SAND\n1\n1 1 0.7 1 1 0 0 0 0 0 0 0 0 1 0 0\n"
                    "3 3 2 30 2 1 3600000\n2 12 140 2 3\n8 8 3\n2 20\n0 115 0 1200 8 3 0 0 0.45 0.4\n"
                    "0 118 0 1600 10 3 0 0 0.45 0.4\n1\n0 0\n1 70\n0 120 34 0 20 0 0 1 1\n"
                    "0 125 36 0 30 0 0 1 1\n2\n0 0\n",
                    {{kTrend, 1, 4, "      -7.3297E+00      5.8484E-03      5.5065E-01      5.0000E-03"},
                     {kTrend, 1, 15, "       2.5969E+02      1.8602E+00      1.4499E+02      1.8000E+00"},
                     {kUpper, 1, 4, "      -6.0322E+00      6.3401E-03      7.8664E-01      5.0000E-03"},
                     {kLower, 1, 10, "       6.5691E+01      1.1525E-01      6.2931E+00      1.0000E-01"}}}),
    [](const ::testing::TestParamInfo<SoilTipCase>& info) { return std::string(info.param.name); });

// SI: the sample sand given in SI units, with values whose single-precision
// conversion gives exactly the English profile (3 ft, 5 ft, 10 ft, 50 ft, 150
// tons, 120 and 125 pcf, and 24818400 kPa for 3,600,000 psi): its rows are
// the sand rows above in kN (8.896 per ton: the listings' 0.004448 kN per
// pound) and metres (0.0254 per inch), to the digits printed (5 each).
using SoilTipSiTest = testing::WholeRun<>;

TEST_F(SoilTipSiTest, SiRowsAreTheEnglishRowsConverted) {
  const char* input =
      "SAMPLE SHAFT IN SAND, SI UNITS\n2\n1 1 0.7 1 1 0 0 0 0 0 0 0 0 0 0 0\n"
      "0.91441104 0.91441104 0 0 1.5240185 0 24818400\n1 3.048037 1334.5195 2 3\n1 15.240185\n"
      "0 18.850437 34 0 20 0 0 1 1\n0 19.635871 36 0 30 0 0 1 1\n2\n0 0\n";
  ASSERT_EQ(Run(input), StatusOk) << console_.str();
  const std::vector<std::string> report = Lines(".out");
  const float factors[] = {8.896f, 0.0254f, 8.896f, 0.0254f};
  for (const ExpectedRow& e : kSampleSandRows) {
    SCOPED_TRACE(std::string(e.line) + " m=" + std::to_string(e.m));
    const std::vector<float> english = test::Numbers(e.row);
    const std::vector<float> si = test::Numbers(RowOfPass(report, e));
    ASSERT_EQ(si.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
      const double expected = static_cast<double>(english[k]) * factors[k];
      EXPECT_NEAR(si[k], expected, 1.2e-4 * expected);
    }
  }
}

// Design charts: the head load at each defined settlement for every diameter
// and length of the series, from the same independent model.
struct ChartCase {
  const char* name;
  const char* input;
  std::vector<std::string> lines;  // consecutive lines of the tables, in order; "*" any line
  float tolerance;                 // on each value of a table row
};

void PrintTo(const ChartCase& c, std::ostream* os) { *os << c.name; }

using ChartTest = testing::WholeRun<::testing::TestWithParam<ChartCase>>;

TEST_P(ChartTest, TablesHoldTheHeadLoadAtEachSettlement) {
  const ChartCase& c = GetParam();
  ASSERT_EQ(Run(c.input), StatusOk) << console_.str();
  const std::vector<std::string> report = Lines(".out");
  std::size_t at = 0;
  while (at < report.size() && report[at] != c.lines.front()) ++at;
  ASSERT_LT(at + c.lines.size(), report.size() + 1);
  for (std::size_t i = 0; i < c.lines.size(); ++i) {
    const std::string& got = report[at + i];
    const std::string& want = c.lines[i];
    if (want == "*") continue;
    const std::vector<float> a = test::Numbers(got);
    const std::vector<float> b = test::Numbers(want);
    if (a.empty() || b.empty() || want.find("(") != std::string::npos) {
      EXPECT_EQ(got, want);
      continue;
    }
    ASSERT_EQ(a.size(), b.size()) << got;
    for (std::size_t k = 0; k < a.size(); ++k) EXPECT_NEAR(a[k], b[k], c.tolerance) << got;
  }
}

const char* kEnglishChartInput =
    "SHAFT IN DENSE SAND, GEC10 METHOD, LRFD CHARTS, T-Z CURVES AT TWO DEPTHS\n1\n"
    "2 1 0.7 2 1 1 0 1 0 0 1 0 0 0 0 0\n3 4 0 0 3 0 4000000\n1 8 60 2 3\n40 10 0.5 3\n"
    "0.25 0.5 1.0\n1 70\n0 118 0 0 15 0 0 0.55 0.5\n0 125 0 0 40 0 0 0.55 0.5\n3\n"
    "0.6 0 1 0.6 0 1\n2\n20\n45\n";

const std::vector<std::string> kEnglishChartLines = {"     - SETTLEMENT,     0.250 IN",
                                                     "",
                                                     "   LENGTH          DIAMETER, FT",
                                                     "    (FT)      3.00     3.50     4.00",
                                                     "                   TOP LOAD, TONS",
                                                     "    40.00   218.40   248.20   275.09",
                                                     "    50.00   287.02   325.71   360.35",
                                                     "    60.00   359.11   407.37   452.07",
                                                     "",
                                                     "",
                                                     "     - SETTLEMENT,     0.500 IN",
                                                     "",
                                                     "   LENGTH          DIAMETER, FT",
                                                     "    (FT)      3.00     3.50     4.00",
                                                     "                   TOP LOAD, TONS",
                                                     "    40.00   255.87   300.98   345.25",
                                                     "    50.00   335.24   393.52   450.62",
                                                     "    60.00   424.08   497.19   568.77"};

INSTANTIATE_TEST_SUITE_P(
    Charts, ChartTest,
    ::testing::Values(ChartCase{"English", kEnglishChartInput, kEnglishChartLines, 0.011f},
                      // Nine diameters print in two blocks of seven and two columns; the
                      // loads are those of their shafts (the SI chart below checks an SI
                      // chart's loads).
                      ChartCase{
                          "SiNineDiametersInTwoBlocks",
                          "SI DESIGN CHART, NINE DIAMETERS, PROPOSED DEPTH 20 M\n2\n2 1 0.7 1 1 0 0 1 0 0 0 0 0 0 0 0\n"
                          "0.9 2.1 0 0 1 0 27800000\n2 3 20 2 3\n14 3 0.15 3\n0.005 0.01 0.025\n2 6\n"
                          "0 18 0 50 8 3 0 0 0.45 0.4\n0 18.5 0 75 10 3 0 0 0.45 0.4\n1\n0 0\n1 30\n"
                          "0 19 0 0 20 0 0 0.55 0.5\n0 20 0 0 35 0 0 0.55 0.5\n2\n0 0\n",
                          {"     - SETTLEMENT,    0.0100 M", "", "   LENGTH          DIAMETER, M",
                           "     (M)      0.90     1.05     1.20     1.35     1.50     1.65     1.80",
                           "                   TOP LOAD, KN", "*", "*", "*", "", "   LENGTH          DIAMETER, M",
                           "     (M)      1.95     2.10", "                   TOP LOAD, KN", "*", "*", "*"},
                          0.0f}),
    [](const ::testing::TestParamInfo<ChartCase>& info) { return std::string(info.param.name); });

// The English chart given in SI units, with values whose single-precision
// conversion gives exactly the English shafts (3 to 4 ft by 0.5 ft, 40 to 60
// ft by 10 ft, 0.25, 0.5 and 1 in at 39.37 in per metre, 4,000,000 psi as
// 27575999 kPa; 118 pcf, which no SI value gives exactly, as 117.99999 pcf):
// its loads are the English loads in kN (2000 / 224.82014 per ton, the
// chart's division), its lengths the English lengths in metres (480 in /
// 39.37 = 12.19 m), to the English values' tolerance.
using SiChartTest = testing::WholeRun<>;

TEST_F(SiChartTest, SiLoadsAreTheEnglishLoadsConverted) {
  const char* input =
      "SHAFT IN DENSE SAND, GEC10 METHOD, LRFD CHARTS, T-Z CURVES AT TWO DEPTHS, SI\n2\n"
      "2 1 0.7 0.6096074 1 1 0 1 0 0 1 0 0 0 0 0\n0.91441106 1.2192148 0 0 0.91441106 0 27575999\n"
      "1 2.4384295 18.288221 2 3\n12.192148 3.048037 0.15240185 3\n0.006350013 0.012700026 0.025400051\n"
      "1 21.33626\n0 18.5362625 0 0 15 0 0 0.55 0.5\n0 19.635871 0 0 40 0 0 0.55 0.5\n3\n0.6 0 1 0.6 0 1\n2\n"
      "6.096074\n13.7161661\n";
  ASSERT_EQ(Run(input), StatusOk) << console_.str();
  const std::vector<std::string> report = Lines(".out");
  std::size_t at = 0;
  while (at < report.size() && report[at] != "     - SETTLEMENT,    0.0064 M") ++at;
  std::vector<std::vector<float>> siRows;
  for (; at < report.size() && siRows.size() < 6; ++at) {
    const std::vector<float> row = test::Numbers(report[at]);
    if (row.size() == 4) siRows.push_back(row);
  }
  std::vector<std::vector<float>> englishRows;
  for (const std::string& line : kEnglishChartLines) {
    const std::vector<float> row = test::Numbers(line);
    if (row.size() == 4) englishRows.push_back(row);
  }
  ASSERT_EQ(siRows.size(), englishRows.size());
  const double kilonewtonsPerTon = 2000.0 / 224.82014;
  for (std::size_t r = 0; r < siRows.size(); ++r) {
    EXPECT_NEAR(siRows[r][0], englishRows[r][0] * 12.0 / 39.37, 0.006) << r;
    for (std::size_t k = 1; k < 4; ++k)
      EXPECT_NEAR(siRows[r][k], englishRows[r][k] * kilonewtonsPerTon, 0.011 * kilonewtonsPerTon + 0.005) << r;
  }
}

}  // namespace
}  // namespace tarvik
