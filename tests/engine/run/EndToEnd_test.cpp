// Whole runs through the entry point on small profiles, checking the printed
// capacity table against values worked out by hand from the capacity
// formulas (effective stress by one-foot slices, beta/Ko/alpha side
// resistance, granular and cohesive base resistance averaged over two base
// diameters below the tip, factors of safety, shaft weight in uplift), and
// the estimated soil parameters of the soil echo.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "run/ChannelTable.h"
#include "run/EntryPoint.h"
#include "storage/EngineCommon.h"
#include "support/RunDirectory.h"
#include "support/WholeRun.h"

namespace tarvik {
namespace {

using testing::RunDirectory;

// Two layers: FHWA 1999 clay (alpha and Nc estimated) from 0 to 20 ft with
// the water table at 8 ft, over sand by the Ko method (friction angle
// estimated from N by the chart) to 60 ft; 3 ft shaft, no ignored portions.
const char* kClayOverSand =
    "CLAY OVER SAND, WATER TABLE IN THE CLAY\n"
    "1\n"
    "1 1 0.7 1 1 0 0 0 0 0 0 0 0 0 0 0\n"
    "3 3 0 0 0 0 3600000\n"
    "2 8 200 2 3\n"
    "2 20\n"
    "0 115 0 1500 8 1 0 0 1 1\n"
    "0 118 0 4500 12 1 0 0 1 1\n"
    "1\n"
    "0 0\n"
    "1 60\n"
    "0 120 0 0 15 0 0 1 1\n"
    "0 125 0 0 40 0 0 1 1\n"
    "1\n"
    "0.9 0.6\n";

// The same profile in depth mode (proposed depth 40 ft), printed every 2.5 ft.
const char* kClayOverSandDepth =
    "CLAY OVER SAND, WATER TABLE IN THE CLAY\n"
    "1\n"
    "2 1 0.7 2.5 1 0 0 0 0 0 0 0 0 0 0 0\n"
    "3 3 0 0 0 0 3600000\n"
    "2 8 40 2 3\n"
    "2 20\n"
    "0 115 0 1500 8 1 0 0 1 1\n"
    "0 118 0 4500 12 1 0 0 1 1\n"
    "1\n"
    "0 0\n"
    "1 60\n"
    "0 120 0 0 15 0 0 1 1\n"
    "0 125 0 0 40 0 0 1 1\n"
    "1\n"
    "0.9 0.6\n";

// The same profile in uplift with a 6 ft bell at 30 degrees, 100 tons.
const char* kClayOverSandUplift =
    "CLAY OVER SAND, UPLIFT, BELLED SHAFT\n"
    "1\n"
    "1 2 0.7 1 1 0 0 0 0 0 0 0 0 0 0 0\n"
    "3 3 2 30 0 0 3600000\n"
    "2 8 100 2 3\n"
    "2 20\n"
    "0 115 0 1500 8 1 0 0 1 1\n"
    "0 118 0 4500 12 1 0 0 1 1\n"
    "1\n"
    "0 0\n"
    "1 60\n"
    "0 120 0 0 15 0 0 1 1\n"
    "0 125 0 0 40 0 0 1 1\n"
    "1\n"
    "0.9 0.6\n";

// A 1.5 ft CFA pile: CFA clay by O'Neill and Reese (alpha estimated) from 0
// to 15 ft over CFA sand by Coleman and Arcement (chart 1) to 45 ft.
const char* kCfaClayOverSand =
    "CFA PILE, CLAY OVER SAND\n"
    "1\n"
    "1 1 0.7 1 1 0 0 0 0 0 0 1 0 0 0 0\n"
    "1.5 1.5 0 0 0 0 3600000\n"
    "2 10 60 2 3\n"
    "11 15\n"
    "112 1200 0 0 6 0 0 0 1 1\n"
    "116 3600 0 0 10 0 0 0 1 1\n"
    "3\n"
    "10 45\n"
    "118 12 1 0 0 0 0 0 1 1\n"
    "124 30 1 0 0 0 0 0 1 1\n"
    "1\n";

// The sample sand profile in SI units, with values chosen so that the
// single-precision conversion gives exactly the English profile (3 ft,
// 5 ft, 10 ft, 50 ft, 150 tons, 120 and 125 pcf): the SI rows are the
// English rows converted.
const char* kSampleSandSi =
    "SAMPLE SHAFT IN SAND, SI UNITS\n"
    "2\n"
    "1 1 0.7 1 1 0 0 0 0 0 0 0 0 0 0 0\n"
    "0.91441104 0.91441104 0 0 1.5240185 0 24821126\n"
    "1 3.048037 1334.5195 2 3\n"
    "1 15.240185\n"
    "0 18.850437 34 0 20 0 0 1 1\n"
    "0 19.635871 36 0 30 0 0 1 1\n"
    "2\n"
    "0 0\n";

// The same in depth mode: proposed depth 12.192148 m (40 ft), printed every metre.
const char* kSampleSandSiDepth =
    "SAMPLE SHAFT IN SAND, SI UNITS\n"
    "2\n"
    "2 1 0.7 1 1 0 0 0 0 0 0 0 0 0 0 0\n"
    "0.91441104 0.91441104 0 0 1.5240185 0 24821126\n"
    "1 3.048037 12.192148 2 3\n"
    "1 15.240185\n"
    "0 18.850437 34 0 20 0 0 1 1\n"
    "0 19.635871 36 0 30 0 0 1 1\n"
    "2\n"
    "0 0\n";

// A 3 ft shaft in GEC10 clay with UU strengths of 2000 psf from 0 to 30 ft
// (water table at 100 ft), 42 tons.
const char* kGec10ClayUu =
    "GEC10 CLAY, UU TESTS\n"
    "1\n"
    "1 1 0.7 1 1 0 0 0 0 0 0 0 0 0 0 0\n"
    "3 3 0 0 0 0 3600000\n"
    "1 100 42 2 3\n"
    "2 30\n"
    "0 120 0 2000 0 3 0 0 1 1\n"
    "0 120 0 2000 0 3 0 0 1 1\n"
    "2\n"
    "0 0\n";

struct EndToEndCase {
  const char* name;
  const char* input;
  int rowCount;                        // rows of the first capacity table of the report
  std::vector<std::string> rows;       // in order; the first is the table's first row, the last its last (the stop)
  std::vector<std::string> echoLines;  // lines of the soil echo
};

void PrintTo(const EndToEndCase& c, std::ostream* os) { *os << c.name; }

bool IsTableRow(const std::string& line) {
  std::istringstream in(line);
  int count = 0;
  for (std::string item; in >> item; ++count) {
    for (char ch : item)
      if (!std::isdigit(static_cast<unsigned char>(ch)) && ch != '.' && ch != '-') return false;
  }
  return count == 8;
}

// Rows of the first capacity table: the lines after its unit line.
std::vector<std::string> FirstTable(const std::vector<std::string>& report) {
  std::vector<std::string> rows;
  std::size_t i = 0;
  while (i < report.size() && report[i].rfind("     LENGTH  VOLUME", 0) != 0) ++i;
  for (i += 2; i < report.size() && IsTableRow(report[i]); ++i) rows.push_back(report[i]);
  return rows;
}

using EndToEndTest = testing::WholeRun<::testing::TestWithParam<EndToEndCase>>;

TEST_P(EndToEndTest, CapacityTableAndEstimatesFollowTheFormulas) {
  const EndToEndCase& c = GetParam();
  ASSERT_EQ(Run(c.input), StatusOk) << console_.str();

  const std::vector<std::string> report = dir_.Lines("case.out");
  const std::vector<std::string> table = FirstTable(report);
  ASSERT_EQ(static_cast<int>(table.size()), c.rowCount);
  EXPECT_EQ(table.front(), c.rows.front());
  EXPECT_EQ(table.back(), c.rows.back());
  std::size_t at = 0;
  for (const std::string& row : c.rows) {
    while (at < table.size() && table[at] != row) ++at;
    EXPECT_LT(at, table.size()) << "row missing or out of order: " << row;
  }
  for (const std::string& line : c.echoLines) {
    bool found = false;
    for (const std::string& r : report) found = found || r == line;
    EXPECT_TRUE(found) << "soil echo line missing: " << line;
  }
}

const std::string kBeta = "       SKIN FRICTION COEFFICIENT- BETA                   = ";
const std::string kAlpha = "       STRENGTH REDUCTION FACTOR-ALPHA                   = ";
const std::string kNc = "       END BEARING COEFFICIENT-Nc                        = ";
const std::string kPhi = "       INTERNAL FRICTION ANGLE, DEG.                     = ";

INSTANTIATE_TEST_SUITE_P(
    Profiles, EndToEndTest,
    ::testing::Values(
        // Beta estimated: 1.2 at the top (limited), 1.5 - 0.135 sqrt(50) at the
        // bottom. Row 6: QS = 3.142 x 3 x beta(6) x (722.1 - 60.3) x 0.0005;
        // QB the weighted mean of 0.6 N x area x z/30 over rows 7 to 12.
        // Stops at 36 ft, the first QDN above 150 tons.
        EndToEndCase{"SandBetaEstimated",
                     testing::kSampleSandInput,
                     31,
                     {"      6.0     1.57     3.65    32.18    35.83    14.37    12.55     22.81",
                      "      7.0     1.83     7.86    35.62    43.48    19.73    15.80     23.72",
                      "     10.0     2.62    23.70    46.27    69.97    39.12    27.27     26.72",
                      "     36.0     9.43   225.03   119.02   344.05   264.70   152.19     36.50"},
                     {kBeta + "1.200E+00  (*)", kBeta + "5.454E-01  (*)"}},
        // Clay alpha 0.55 (cu 1500) and 0.70000005 - 0.000047241116 x 4500;
        // Nc 6 and min(9, 6 + 1.2 x 20 / 3); sand friction angles from the
        // chart at the layer's top and bottom stresses. Stops at 44 ft.
        EndToEndCase{"ClayOverSandKo",
                     kClayOverSand,
                     44,
                     {"      1.0     0.26     4.25    66.22    70.47    26.33    24.20    269.16",
                      "      2.0     0.52     8.87    73.58    82.45    33.39    28.96    157.44",
                      "     20.0     5.24   148.42    60.92   209.34   168.73    94.52     39.98",
                      "     21.0     5.50   153.77    65.66   219.42   175.65    98.77     39.91",
                      "     44.0    11.52   313.29   138.66   451.94   359.51   202.86     39.23"},
                     {kAlpha + "5.500E-01  (*)", kAlpha + "4.874E-01  (*)", kNc + "6.000E+00  (*)",
                      kNc + "9.000E+00  (*)", kPhi + "3.760E+01  (*)", kPhi + "3.946E+01  (*)"}},
        // Depth mode: the reduced table every 2.5 ft to 40 ft, interpolated
        // between the one-foot rows.
        EndToEndCase{"ClayOverSandDepthModeReduced",
                     kClayOverSandDepth,
                     16,
                     {"      2.5     0.65    11.35    77.00    88.35    37.02    31.34    138.72",
                      "      5.0     1.31    24.82    91.95   116.77    55.47    43.06     89.19",
                      "     40.0    10.47   281.23   128.05   409.28   323.91   183.30     39.08"},
                     {}},
        // Uplift with a bell: bell height 0.25 + 3 / (2 tan 30) ft, bell
        // volume 1.609 cu yd; side values x 0.7 x 2 (the base ratio), WT =
        // 2.025 V - 9 x 0.02450448 (L - 8) in the QB column, base factor 1.
        EndToEndCase{"ClayOverSandUpliftBell",
                     kClayOverSandUplift,
                     19,
                     {"      4.0     1.91     5.95     3.87     9.82     9.82     6.85      5.14",
                      "      5.0     2.17    12.41     4.40    16.81    16.81    10.61      7.74",
                      "     20.0     6.10   165.56     9.71   175.27   175.27    92.49     28.73",
                      "     22.0     6.62   193.32    10.33   203.65   203.65   106.99     30.74"},
                     {}},
        // CFA clay alpha 0.55 and 0.5299 (cu 3600); CFA sand side resistance
        // beta(depth) x sigma'v with beta from the Coleman and Arcement chart 1.
        EndToEndCase{"CfaClayOverSand",
                     kCfaClayOverSand,
                     30,
                     {"      1.0     0.07     1.76    13.71    15.47     6.33     5.45    236.26",
                      "      8.0     0.52    19.67    23.00    42.66    27.33    17.50     81.47",
                      "     14.0     0.92    42.64    13.72    56.36    47.21    25.89     61.50",
                      "     30.0     1.96   107.94    23.91   131.84   115.91    61.94     67.14"},
                     {kAlpha + "5.500E-01  (*)", kAlpha + "5.299E-01  (*)"}},
        // GEC10 clay from UU strengths: s = cu / (0.499 log10(cu / max(240,
        // sigma')) + 0.911) with sigma' 240 psf at the top and 3600 psf at the
        // bottom, s = 1459.33 and 2552.26 psf; alpha = 359.72 / s + 0.3. Side
        // at z: alpha(z) x s(z) x 0.0005 tsf over 3.142 x 3 ft; QB the
        // weighted mean over the six rows below of 7.0695 x 0.0005 x s(k) x
        // Nc(s(k)), Nc = 7 + 0.001 s below 2000 psf and 9 above (the Nc the
        // echo prints, Nc left 0), the factor x (2/3 + k / 27) for k < 9.
        // Stops at 11 ft.
        EndToEndCase{"Gec10ClayUu",
                     kGec10ClayUu,
                     11,
                     {"      1.0     0.26     3.83    43.70    47.53    18.40    16.48    181.53",
                      "     10.0     2.62    41.18    62.80   103.98    62.12    41.52     39.71",
                      "     11.0     2.88    45.64    64.08   109.72    67.00    44.18     38.09"},
                     {"       CIUC STRENGTH, LB/SQ FT                           = 1.459E+03  (*)",
                      "       CIUC STRENGTH, LB/SQ FT                           = 2.552E+03  (*)"}},
        // The English sample's rows converted to m, cu m, kN and kN/cu m.
        EndToEndCase{"SandBetaEstimatedSi",
                     kSampleSandSi,
                     31,
                     {"      1.8      1.2     32.4    286.3    318.8    127.9    111.7    265.35",
                      "      2.1      1.4     69.9    316.9    386.8    175.6    140.6    276.03",
                      "     11.0      7.2   2002.0   1058.9   3061.0   2355.0   1354.0    424.69"},
                     {kBeta + "1.200E+00  (*)", kBeta + "5.454E-01  (*)"}},
        // SI depth mode: reduced rows at 2 to 12 m (1 m lies within the
        // ignored top), interpolated between the one-foot rows in metres.
        EndToEndCase{"SandBetaEstimatedSiDepthModeReduced",
                     kSampleSandSiDepth,
                     11,
                     {"      2.0      1.3     53.5    303.5    357.0    154.7    127.9    271.34",
                      "      3.0      2.0    202.7    406.6    609.3    338.3    236.9    309.07",
                      "     12.0      7.9   2271.7   1084.4   3356.1   2633.2   1497.3    425.78"},
                     {}}),
    [](const ::testing::TestParamInfo<EndToEndCase>& info) { return std::string(info.param.name); });

// A side coefficient given at one end of its layer and 0 at the other runs
// linearly between the two, the 0 included, as a pair given at both ends
// does. A 3 ft shaft proposed at 30 ft in one layer from 0 to 60 ft (120 pcf,
// no water table, nothing ignored): QS(30) = 3.142 x 3 x sum over z = 1 to 30
// of the unit side f(z) in tsf, v(z) a pair's value at z (linear from its top
// to its bottom over 60 ft). sigma' = 120 z psf; the beta methods take it at
// mid-step, 120 z - 60; Ko and GEC10 sand take sigma' tan(delta), delta the
// friction angle in the engine's radians (0.017455053 per degree).
struct OneEndCase {
  const char* what;
  const char* layer;  // record L1 and the records of the type
  double (*unitSideTsf)(double z);
};

double AtDepth(double top, double bottom, double z) { return top + (bottom - top) * z / 60.0; }

double TanDegrees(double degrees) { return std::tan(degrees * 0.017455053); }

// GEC10 sand, N 20, phi 34 degrees, K/Ko 1: (side / 2000) min(Kp, Ko) with
// Kp = tan^2(3.142 / 4 + phi / 2), Ko = (1 - sin phi) OCR^sin(phi) and OCR =
// 994.37897 N^m / sigma', at least 1.
double Gec10SandUnitSide(double z, double m) {
  const double phi = 34.0 * 0.017455053;
  const double sigma = 120.0 * z;
  const double ocr = std::max(1.0, 994.37897 * std::pow(20.0, m) / sigma);
  const double kp = std::pow(std::tan(3.142 / 4.0 + phi / 2.0), 2.0);
  const double ko = (1.0 - std::sin(phi)) * std::pow(ocr, std::sin(phi));
  return sigma * std::tan(phi) / 2000.0 * std::min(kp, ko);
}

const OneEndCase kOneEndCases[] = {
    {"FHWA 1999 clay, alpha 0.5 and 0, CU 2000 to 3000 psf",
     "2 60\n0 120 0 2000 0 1 0 0 1 1\n0 120 0 3000 0 1 0 0 1 1\n1\n0.5 0\n",
     [](double z) { return AtDepth(0.5, 0.0, z) * AtDepth(2000.0, 3000.0, z) / 2000.0; }},
    {"clay shale, alpha 0 and 0.6", "3 60\n7 120 0 2000 0 0 0 1 1\n7 120 0 3000 0 0 0 1 1\n0 0.6\n",
     [](double z) { return AtDepth(0.0, 0.6, z) * AtDepth(2000.0, 3000.0, z) / 2000.0; }},
    {"CFA clay by O'Neill and Reese, alpha 0 and 0.5",
     "11 60\n120 2000 9 0 8 0 0 0 1 1\n120 3000 9 0 14 0.5 0 0 1 1\n3\n",
     [](double z) { return AtDepth(0.0, 0.5, z) * AtDepth(2000.0, 3000.0, z) / 2000.0; }},
    {"sand by beta, beta 0.8 and 0", "1 60\n0 120 34 0 20 0 0 1 1\n0 120 34 0 20 0 0 1 1\n2\n0.8 0\n",
     [](double z) { return AtDepth(0.8, 0.0, z) * (120.0 * z - 60.0) / 2000.0; }},
    {"sand by Ko, Ko 0 and 1, phi 30 degrees", "1 60\n0 120 30 0 20 0 0 1 1\n0 120 30 0 20 0 0 1 1\n1\n0 1\n",
     [](double z) { return AtDepth(0.0, 1.0, z) * 120.0 * z * TanDegrees(30.0) / 2000.0; }},
    {"GEC10 sand, M 0 and 0.5", "1 60\n0 120 34 0 20 0 0 1 1\n0 120 34 0 20 0 0 1 1\n3\n0 0 1 0.5 0 1\n",
     [](double z) { return Gec10SandUnitSide(z, AtDepth(0.0, 0.5, z)); }},
    {"gravelly sand, beta 0 and 1", "8 60\n120 30 0 0 0 1 1\n120 30 1 0 0 1 1\n",
     [](double z) { return AtDepth(0.0, 1.0, z) * (120.0 * z - 60.0) / 2000.0; }},
    {"gravel, beta 1.5 and 0", "9 60\n120 30 1.5 0 0 1 1\n120 30 0 0 0 1 1\n",
     [](double z) { return AtDepth(1.5, 0.0, z) * (120.0 * z - 60.0) / 2000.0; }},
    {"CFA sand by O'Neill and Reese, beta 0.6 and 0", "10 60\n120 20 1 0 0.6 34 0 0 1 1\n120 30 1 0 0 34 0 0 1 1\n3\n",
     [](double z) { return AtDepth(0.6, 0.0, z) * (120.0 * z - 60.0) / 2000.0; }},
};

using OneEndTest = testing::WholeRun<>;

TEST_F(OneEndTest, SideCoefficientGivenAtOneEndRunsLinearlyFromTheZero) {
  for (const OneEndCase& c : kOneEndCases) {
    SCOPED_TRACE(c.what);
    const std::string input = std::string("ONE END\n1\n2 1 0.7 1 1 0 0 0 0 0 0 0 0 0 0 0\n3 3 0 0 0 0 3600000\n") +
                              "1 200 30 2 3\n" + c.layer;
    ASSERT_EQ(Run(input), StatusOk) << console_.str();
    double sum = 0.0;
    for (int z = 1; z <= 30; ++z) sum += c.unitSideTsf(z);
    const double qs = 3.142 * 3.0 * sum;
    std::string row30;
    for (const std::string& row : FirstTable(Lines(".out")))
      if (row.rfind("     30.0 ", 0) == 0) row30 = row;
    ASSERT_FALSE(row30.empty());
    std::istringstream values(row30);
    double length = 0.0, volume = 0.0, printedQs = 0.0;
    values >> length >> volume >> printedQs;
    EXPECT_NEAR(printedQs, qs, 0.006) << row30;
  }
}

// A load the profile never carries (status 7): the English run and its SI
// twin both print the rows as computed (6 to 43 ft) and then the reduced
// table at the print interval (1 ft, or 1 m) up to the last stored row:
// 6 to 43 ft, or 2 to 13 m (43 ft is 13.1 m; 1 m lies in the ignored top).
using LoadNeverReachedTest = testing::WholeRun<>;

TEST_F(LoadNeverReachedTest, SiRunPrintsTheReducedTableOfItsEnglishTwin) {
  std::string english = testing::kSampleSandInput;
  english.replace(english.find("1 10 150 2 3"), 12, "1 10 9000 2 3");
  std::string si = kSampleSandSi;
  si.replace(si.find("1 3.048037 1334.5195 2 3"), 24, "1 3.048037 80071.17 2 3");
  ASSERT_EQ(Run(english), StatusNeedAnotherLayer) << console_.str();
  const std::vector<std::string> englishRows = FirstTable(Lines(".out"));
  ASSERT_EQ(Run(si), StatusNeedAnotherLayer) << console_.str();
  const std::vector<std::string> siRows = FirstTable(Lines(".out"));
  ASSERT_EQ(englishRows.size(), 38u + 38u);
  ASSERT_EQ(siRows.size(), 38u + 12u);
  EXPECT_EQ(englishRows.back().substr(0, 9), "     43.0");
  EXPECT_EQ(siRows[38].substr(0, 9), "      2.0");
  EXPECT_EQ(siRows.back().substr(0, 9), "     13.0");
}

// The values of the row of the first capacity table whose length prints as
// `length` (its first nine columns, "     50.0" say): length, volume, QS, QB,
// QU and columns 6 to 8; empty when the table has no such row.
std::vector<double> RowAt(const std::vector<std::string>& report, const std::string& length) {
  for (const std::string& row : FirstTable(report)) {
    if (row.rfind(length + " ", 0) != 0) continue;
    std::istringstream in(row);
    std::vector<double> values;
    for (double v; in >> v;) values.push_back(v);
    return values;
  }
  return {};
}

// A layer boundary at a fraction of a foot of 0.5 or more is walked at the
// whole foot below it, and each step of the lower layer takes its values at
// its own depth: a shaft's QS agrees within 0.2 % with the same profile whose
// boundary lies at that whole foot (the boundary's 0.315 ft of heavier soil
// is what remains). Walked from the fraction, every step of the lower layer
// took the effective stress of the foot above it: 1.7 % less in English,
// 1.9 % less in SI. English: a 3 ft shaft at 50 ft, sand (120 pcf, phi 34,
// N 20) to 19.685 ft or 20 ft over sand (125 pcf, phi 36, N 30), beta
// estimated, water table at 10 ft. SI: 0.9 m at 15 m, clay to 6 m (19.685
// ft) or 6.096074 m (20 ft) over sand, water table at 3 m.
struct FractionalTopCase {
  const char* what;
  const char* atFraction;
  const char* atWholeFoot;
  const char* length;  // the printed length of the row compared
};

const char* kSandOverSandTop =
    "SAND OVER SAND\n1\n2 1 0.7 1 1 0 0 0 0 0 0 0 0 0 0 0\n3 3 0 0 0 0 3600000\n2 10 50 2 3\n1 ";
const char* kSandOverSandBottom =
    "\n0 120 34 0 20 0 0 1 1\n0 120 34 0 20 0 0 1 1\n2\n0 0\n1 80\n0 125 36 0 30 0 0 1 1\n"
    "0 125 36 0 30 0 0 1 1\n2\n0 0\n";
const char* kSiClayOverSandTop =
    "SI CLAY OVER SAND\n2\n2 1 0.7 0.5 1 0 0 0 0 0 0 0 0 0 0 0\n0.9 0.9 0 0 0 0 27800000\n2 3 15 2 3\n2 ";
const char* kSiClayOverSandBottom =
    "\n0 18 0 50 8 3 0 0 0.45 0.4\n0 18.5 0 75 10 3 0 0 0.45 0.4\n1\n0 0\n1 25\n0 19 0 0 20 0 0 0.55 0.5\n"
    "0 20 0 0 35 0 0 0.55 0.5\n2\n0 0\n";

using FractionalTopTest = testing::WholeRun<>;

TEST_F(FractionalTopTest, BoundaryAtAFractionAgreesWithTheWholeFoot) {
  const FractionalTopCase cases[] = {
      {"English, 19.685 ft against 20 ft", "19.685", "20", "     50.0"},
      {"SI, 6 m against 6.096074 m", "6", "6.096074", "     15.0"},
  };
  for (const FractionalTopCase& c : cases) {
    SCOPED_TRACE(c.what);
    const bool si = c.length == std::string("     15.0");
    const std::string top = si ? kSiClayOverSandTop : kSandOverSandTop;
    const std::string bottom = si ? kSiClayOverSandBottom : kSandOverSandBottom;
    ASSERT_EQ(Run(top + c.atWholeFoot + bottom), StatusOk) << console_.str();
    const std::vector<double> whole = RowAt(Lines(".out"), c.length);
    ASSERT_EQ(Run(top + c.atFraction + bottom), StatusOk) << console_.str();
    const std::vector<double> fraction = RowAt(Lines(".out"), c.length);
    ASSERT_EQ(whole.size(), 8u);
    ASSERT_EQ(fraction.size(), 8u);
    EXPECT_NEAR(fraction[2], whole[2], 0.002 * whole[2]);
  }
}

// Downdrag: the side of the steps at or above the downdrag depth, D, is a
// load on the shaft, taken whole. A 3 ft shaft at 50 ft in FHWA 1999 clay,
// alpha 0.55, CU 500 psf to 20 ft over CU 2000 psf to 80 ft, drag to 20 ft,
// factors of safety 2 and 3 (RFS 0.45 and RFT 0.4 with LRFD):
//   D = -3.142 x 3 x 20 x 0.55 x 500 / 2000 = -25.92 tons,
//   QS = D + 3.142 x 3 x 30 x 0.55 x 2000 / 2000 = 129.61 tons,
//   QB = 9 x 1 tsf x 3.142 x 9 / 4 = 63.63 tons (Nc 9, cu 1 tsf),
//   QDN = (QS - D) / 2 + QB / 3 + D = 73.05 tons (QS / 2 + QB / 3 = 86.01),
//   LRFD QS = 0.45 (QS - D) + D = 44.07 tons, LRFD QU = LRFD QS + 0.4 QB.
// In load mode under 60 tons the table stops at the first L whose QDN,
// 2.59215 (L - 20) + 21.21 - 25.92, is above 60: 45 ft (40 ft with the drag
// divided by the factor of safety).
const char* kClayOverClayDrag =
    "CLAY OVER CLAY, DRAG TO 20 FT\n1\n2 1 0.7 1 1 0 0 0 0 0 0 0 0 1 0 0\n3 3 0 0 0 0 3600000\n"
    "2 1000 50 2 3\n20 20 3\n2 20\n0 115 0 500 8 3 0 0 0.45 0.4\n0 115 0 500 8 3 0 0 0.45 0.4\n1\n"
    "0.55 0.55\n2 80\n0 120 0 2000 20 3 0 0 0.45 0.4\n0 120 0 2000 20 3 0 0 0.45 0.4\n1\n0.55 0.55\n";

using DragLoadTest = testing::WholeRun<>;

TEST_F(DragLoadTest, DragIsALoadTakenWhole) {
  const double p = 3.142 * 3.0;
  const double drag = -p * 20.0 * 0.55 * 500.0 / 2000.0;
  const double qs = drag + p * 30.0 * 0.55;
  const double qb = 9.0 * 1.0 * 3.142 * 9.0 / 4.0;

  ASSERT_EQ(Run(kClayOverClayDrag), StatusOk) << console_.str();
  const std::vector<double> row = RowAt(Lines(".out"), "     50.0");
  ASSERT_EQ(row.size(), 8u);
  EXPECT_NEAR(row[2], qs, 0.006);
  EXPECT_NEAR(row[5], qs + qb / 3.0, 0.006);                        // QBD
  EXPECT_NEAR(row[6], (qs - drag) / 2.0 + qb / 3.0 + drag, 0.006);  // QDN

  std::string lrfd = kClayOverClayDrag;
  lrfd.replace(lrfd.find("2 1 0.7 1 1 0"), 13, "2 1 0.7 1 1 1");
  ASSERT_EQ(Run(lrfd), StatusOk) << console_.str();
  const std::vector<double> lrfdRow = RowAt(Lines(".out"), "     50.0");
  ASSERT_EQ(lrfdRow.size(), 8u);
  EXPECT_NEAR(lrfdRow[5], 0.45 * (qs - drag) + drag, 0.006);             // LRFD QS
  EXPECT_NEAR(lrfdRow[7], 0.45 * (qs - drag) + drag + 0.4 * qb, 0.006);  // LRFD QU

  std::string load = kClayOverClayDrag;
  load.replace(load.find("2 1 0.7"), 7, "1 1 0.7");
  load.replace(load.find("2 1000 50 2 3"), 13, "2 1000 60 2 3");
  ASSERT_EQ(Run(load), StatusOk) << console_.str();
  const std::vector<std::string> table = FirstTable(Lines(".out"));
  ASSERT_FALSE(table.empty());
  EXPECT_EQ(table.back().substr(0, 9), "     45.0");
}

}  // namespace
}  // namespace tarvik
