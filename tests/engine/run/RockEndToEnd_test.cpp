// Whole runs with the tip in rock (strong rock, strong rock for side and
// base, weak rock, decomposed rock; English and SI): the stopping row of the
// capacity table, the rock load-settlement table on the report and the trend
// records on the plot output file, against values worked out from the
// methods' formulas for these profiles:
//
// - Strong rock: clay (alpha 0.55, cu 1000 psf, 0 to 20 ft) gives 0.275 tsf
//   over 3.142 x 3 ft; the rock (q = 100000 psf) 2.5 x 0.0005 x 144
//   sqrt(q / 144) tsf over the 3 ft socket; the clay's profile entry keeps the
//   row of 19 ft, so Qabove = QS(19). Em = 50000 psi x 0.072 x 0.14 (RQD 50),
//   Lr = 5 ft, L/D = 5/3, Ec/Em = 514.3 between the 100 and 5000 curves.
//   Where m > 0.017 ft the head carries P + Qabove at movement m; at level 15
//   the upper-bound climb starts on the flat of the clay curve (0.92): tip load
//   P + 0.92 Qabove, tip movement m + 3 (P + 0.92 Qabove) 20 / (0.7854 Ec 27).
// - Weak rock (code 5, qu 20830 psf, Ei 2000 tsf, slump 6.89 in, RQD 70):
//   in the table (load mode, L = 40 ft, the layer's mid-depth) zM = 30 ft,
//   M = 0.7214, alpha on the 20830 row, n from the 3000 column; each step's K
//   at 0.05 Ds, QB averaged over the six rows below. The curve at the found
//   length, L = 28 ft: zc = 8 ft, zM = (20 + 28) / 2 = 24 ft, M = 0.7860,
//   alpha = 0.1754, n = 0.4974 (Em / sigma_n 424 between the 400 and 500
//   columns); the side above the rock QS(21) = 51.843 + 3.142 x 3 x 1.34062 =
//   64.480 tons, the side capped by the found QS at level 15; the curve ends
//   1.3 % below QU, its base that of the tip's socket (the rows average the
//   deeper sockets' bases).
// - Decomposed rock (N 40, nu 0.3, E 1500 tsf): every step takes its own
//   sigma'v = 2400 + 130 (z - 20) psf; the curve at the found length, 37 ft,
//   with rho 1, LD 17/3, lambda 449.28, Qs and Qb the found row's QS and QB,
//   so that it ends at the row's QU (the last digit of the points within the
//   rounding of the printed QS and QB).
#include <gtest/gtest.h>

#include <fstream>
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

using testing::RunDirectory;

const char* kStrongRock =
    "SHAFT SOCKETED IN SOFT ROCK BELOW CLAY\n"
    "1\n"
    "1 1 0.7 1 1 0 0 0 0 0 0 0 0 0 0 0\n"
    "3 3 0 0 0 0 3600000\n"
    "2 100 120 2 3\n"
    "2 20\n"
    "0 120 0 1000 0 0 0 0 1 1\n"
    "0 120 0 1000 0 0 0 0 1 1\n"
    "1\n"
    "0.55 0.55\n"
    "4 40\n"
    "100000 576000 2 0.01 3 50000 50 150 0 0 1 1\n"
    "100000 576000 2 0.01 3 50000 50 150 0 0 1 1\n";

// The same in SI units for side and base (type 7) under 200 tons: the base
// 0.0011781 q 9 (3 + 2/3) 0.1 / sqrt(1.5) = 245.9 tons joins Qrock.
const char* kStrongRockSideAndBaseSi =
    "SHAFT SOCKETED IN SOFT ROCK BELOW CLAY, SIDE AND BASE, SI UNITS\n"
    "2\n"
    "1 1 0.7 1 1 0 0 0 0 0 0 0 0 0 0 0\n"
    "0.9144111 0.9144111 0 0 0 0 2.482164e+07\n"
    "2 30.48037 1779.359 2 3\n"
    "2 6.096074\n"
    "0 18.85044 0 47.88125 0 0 0 0 1 1\n"
    "0 18.85044 0 47.88125 0 0 0 0 1 1\n"
    "1\n"
    "0.55 0.55\n"
    "7 12.19215\n"
    "4788.125 27579.6 0.6096074 0.003048037 0.9144111 344745 50 23.56305 0 0 1 1\n"
    "4788.125 27579.6 0.6096074 0.003048037 0.9144111 344745 50 23.56305 0 0 1 1\n";

const char* kWeakRock =
    "SHAFT SOCKETED IN WEAK ROCK BELOW CLAY\n"
    "1\n"
    "1 1 0.7 1 1 0 0 0 0 0 0 0 0 0 0 0\n"
    "3 3 0 0 0 0 3600000\n"
    "2 100 100 2 3\n"
    "2 20\n"
    "0 120 0 1000 0 0 0 0 1 1\n"
    "0 120 0 1000 0 0 0 0 1 1\n"
    "1\n"
    "0.55 0.55\n"
    "6 60\n"
    "20830 5 6.89 30 3 27777.78 70 140 0 0 1 1\n"
    "20830 5 6.89 30 3 27777.78 70 140 0 0 1 1\n";

const char* kWeakRockSi =
    "SHAFT SOCKETED IN WEAK ROCK BELOW CLAY, SI UNITS\n"
    "2\n"
    "1 1 0.7 1 1 0 0 0 0 0 0 0 0 0 0 0\n"
    "0.9144111 0.9144111 0 0 0 0 2.482164e+07\n"
    "2 30.48037 889.6797 2 3\n"
    "2 6.096074\n"
    "0 18.85044 0 47.88125 0 0 0 0 1 1\n"
    "0 18.85044 0 47.88125 0 0 0 0 1 1\n"
    "1\n"
    "0.55 0.55\n"
    "6 18.28822\n"
    "997.3665 5 0.175006 30 0.9144111 191525 70 21.99218 0 0 1 1\n"
    "997.3665 5 0.175006 30 0.9144111 191525 70 21.99218 0 0 1 1\n";

const char* kDecomposedRock =
    "SHAFT IN SAND OVER DECOMPOSED ROCK\n"
    "1\n"
    "1 1 0.7 1 1 0 0 0 0 0 0 0 0 0 0 0\n"
    "3 3 0 0 0 0 3600000\n"
    "2 100 150 2 3\n"
    "1 20\n"
    "0 120 30 0 0 0 0 1 1\n"
    "0 120 30 0 0 0 0 1 1\n"
    "1\n"
    "0.8 0.8\n"
    "5 70\n"
    "130 40 0.3 20833.33 3 0.75 1.0 0 0 1 1\n"
    "130 40 0.3 20833.33 3 0.75 1.0 0 0 1 1\n";

const char* kDecomposedRockSi =
    "SHAFT IN SAND OVER DECOMPOSED ROCK, SI UNITS\n"
    "2\n"
    "1 1 0.7 1 1 0 0 0 0 0 0 0 0 0 0 0\n"
    "0.9144111 0.9144111 0 0 0 0 2.482164e+07\n"
    "2 30.48037 1334.52 2 3\n"
    "1 6.096074\n"
    "0 18.85044 30 0 0 0 0 1 1\n"
    "0 18.85044 30 0 0 0 0 1 1\n"
    "1\n"
    "0.8 0.8\n"
    "5 21.33626\n"
    "20.42131 40 0.3 143643.7 0.9144111 0.75 1.0 0 0 1 1\n"
    "20.42131 40 0.3 143643.7 0.9144111 0.75 1.0 0 0 1 1\n";

struct CurvePoint {
  int point;
  const char* load;
  const char* movement;
};

struct RockCase {
  const char* name;
  const char* input;
  const char* stopRow;  // the last row of the capacity table
  bool si;
  std::vector<CurvePoint> points;  // rows of the report's load-settlement table
  const char* plotRecord15;        // the trend record of point 15 on the plot output file
};

void PrintTo(const RockCase& c, std::ostream* os) { *os << c.name; }

std::string Field(const char* text, std::size_t width) {
  return std::string(width - std::string(text).size(), ' ') + text;
}

std::string TrimmedRight(std::string line) {
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

using RockEndToEndTest = testing::WholeRun<::testing::TestWithParam<RockCase>>;

TEST_P(RockEndToEndTest, CapacityRowsCurveAndPlotRecords) {
  const RockCase& c = GetParam();
  ASSERT_EQ(Run(c.input), StatusOk) << console_.str();

  const std::vector<std::string> report = dir_.Lines("case.out");
  std::size_t heading = report.size();
  std::size_t table = report.size();
  int headings = 0;
  for (std::size_t i = 0; i < report.size(); ++i) {
    if (report[i] == "                      LOAD SETTLEMENT RELATIONSHIP      ") {
      ++headings;
      heading = i;
    }
    if (report[i].rfind("                      TOP  LOAD     TOP MOVEMENT", 0) == 0) table = i;
  }
  EXPECT_EQ(headings, 1);
  ASSERT_LT(heading, table);
  ASSERT_LT(table + 17, report.size() + 1);
  EXPECT_EQ(TrimmedRight(report[table + 1]),
            c.si ? "                         kN              M" : "                         TONS             IN.");

  // The capacity table stops at its row, just before the curve's headings.
  bool stopFound = false;
  for (std::size_t i = 0; i < heading; ++i) stopFound = stopFound || report[i] == c.stopRow;
  EXPECT_TRUE(stopFound) << c.stopRow;

  for (const CurvePoint& p : c.points) {
    const std::string expected = std::string(13, ' ') + Field(p.load, 17) + Field(p.movement, 17);
    EXPECT_EQ(report[table + 1 + static_cast<std::size_t>(p.point)], expected) << "point " << p.point;
  }

  bool recordFound = false;
  for (const std::string& line : dir_.Lines("case.plt"))
    recordFound = recordFound || TrimmedRight(line) == c.plotRecord15;
  EXPECT_TRUE(recordFound) << c.plotRecord15;
}

INSTANTIATE_TEST_SUITE_P(
    RockTips, RockEndToEndTest,
    ::testing::Values(
        // Stops at 25 ft: QS = 20 x 2.59215 + 5 x 44.7115 = 275.40 tons, QB 0
        // (q <= 144000 psf), QDN = 137.70 > 120. From level 10 on m > 0.017 ft.
        // The SI rows are the English ones converted (the stop of the side
        // and base case at 25 ft, QDN = QS / 2 + 245.9 / 3 > 200 tons).
        RockCase{"StrongRock",
                 kStrongRock,
                 "     25.0     6.55   275.40     0.00   275.40   275.40   137.70     42.07",
                 false,
                 {{10, "1.3441E+02", "2.6306E-01"}, {12, "2.4085E+02", "5.9188E-01"}, {15, "2.7540E+02", "6.9859E-01"}},
                 "  0.275400E+03  0.698590E+00  0.271607E+03  0.734187E+00"},
        RockCase{"StrongRockSideAndBaseSi",
                 kStrongRockSideAndBaseSi,
                 "      7.6      5.0   2450.2   2187.6   4637.7   3179.4   1954.3    926.58",
                 true,
                 {{10, "1.1957E+03", "6.6817E-03"}, {13, "3.1751E+03", "2.4140E-02"}, {15, "4.6373E+03", "3.7037E-02"}},
                 "  0.463732E+04  0.370370E-01  0.460227E+04  0.387584E-01"},
        // Stops at 28 ft (QDN 103.76 > 100); found QS 152.27 tons, QS at the
        // first weak-rock step 64.48 tons.
        RockCase{"WeakRock",
                 kWeakRock,
                 "     28.0     7.33   152.27    82.87   235.14   179.89   103.76     32.07",
                 false,
                 {{1, "6.6978E+01", "1.2014E-02"}, {10, "1.2919E+02", "1.4148E-01"}, {15, "2.3198E+02", "1.8304E+00"}},
                 "  0.231976E+03  0.183039E+01  0.000000E+00  0.000000E+00"},
        RockCase{"WeakRockSi",
                 kWeakRockSi,
                 "      8.5      5.6   1354.7    737.3   2092.0   1600.5    923.1    373.19",
                 true,
                 {{1, "5.9584E+02", "3.0515E-04"}, {10, "1.1493E+03", "3.5936E-03"}, {15, "2.0637E+03", "4.6492E-02"}},
                 "  0.206366E+04  0.464924E-01  0.000000E+00  0.000000E+00"},
        // Stops at 37 ft (QDN 153.71 > 150): Qs = 2000 x 239.93 tons, Qb =
        // 2000 x 101.25 tons, the curve ends at QU = 341.18 tons.
        RockCase{"DecomposedRock",
                 kDecomposedRock,
                 "     37.0     9.69   239.93   101.25   341.18   273.68   153.71     35.22",
                 false,
                 {{1, "2.6888E+01", "1.8897E-02"},
                  {10, "2.6888E+02", "1.8897E-01"},
                  {11, "2.8695E+02", "2.9862E-01"},
                  {15, "3.4118E+02", "7.5311E-01"}},
                 "  0.341178E+03  0.753108E+00  0.000000E+00  0.000000E+00"},
        RockCase{"DecomposedRockSi",
                 kDecomposedRockSi,
                 "     11.3      7.4   2134.6    900.8   3035.4   2434.9   1367.6    409.76",
                 true,
                 {{1, "2.3919E+02", "4.7998E-04"}, {10, "2.3919E+03", "4.7998E-03"}, {15, "3.0351E+03", "1.9129E-02"}},
                 "  0.303512E+04  0.191292E-01  0.000000E+00  0.000000E+00"}),
    [](const ::testing::TestParamInfo<RockCase>& info) { return std::string(info.param.name); });

// The rows of the report's rock load-settlement table (top load, top
// movement), empty when the report has none.
std::vector<std::vector<std::vector<float>>> RockTables(const std::vector<std::string>& report) {
  std::vector<std::vector<std::vector<float>>> tables;
  for (std::size_t i = 0; i < report.size(); ++i) {
    if (report[i].rfind("                      TOP  LOAD     TOP MOVEMENT", 0) != 0) continue;
    std::vector<std::vector<float>> rows;
    for (std::size_t j = i + 2; j < i + 17 && j < report.size(); ++j) rows.push_back(test::Numbers(report[j]));
    tables.push_back(rows);
  }
  return tables;
}

// The values of the capacity row of a length (the last such row printed).
std::vector<double> CapacityRow(const std::vector<std::string>& report, const std::string& length) {
  std::vector<double> values;
  for (const std::string& line : report) {
    std::istringstream in(line);
    std::string first;
    if (!(in >> first) || first != length) continue;
    std::vector<double> row;
    for (double v; in >> v;) row.push_back(v);
    if (row.size() == 7) values = row;
  }
  return values;
}

std::string ExampleInput(const std::string& name) {
  std::ifstream in(std::string(TARVIK_SOURCE_DIR) + "/examples/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

using RockTipTest = testing::WholeRun<>;

// The bundled strong-rock example stops at 25 ft, on the top of the
// limestone (sand above, rock from 25 ft): the rock length is 0, so the
// socket bears on the rock's top values, EL = 2e6 psi x 0.072 = 144000 tsf at
// RQD 80 (Em/Ei 0.47), at L/D = 0 where the influence factor is 1.1 on every
// curve; Db = 4 ft, Ec = 4e6 x 0.072 tsf; Qabove is QS of the 24 ft row (the
// sand's profile entry) and Qrock = QS + QB of the 25 ft row - Qabove.
// Point 1: s = 0.00018, P = Em Db^2 s / I, m = s Db + P 25 / (0.7854 Ec Db^2);
// the lower-bound climb through the sand (x0 = m / 4 = 0.000486, f from 0.107
// to 0.19 in three repetitions) moves the head w1 = 0.0033242 ft, so the top
// load is P + Qabove w1 / 0.017. Point 15: the yield s = I Qrock / (Em Db^2)
// = 0.0061 is below 0.1, P = Qrock and the whole side above is carried.
TEST_F(RockTipTest, StrongRockExampleOnTheRockTopPrintsItsCurve) {
  ASSERT_EQ(Run(ExampleInput("strong-rock.dat")), StatusOk) << console_.str();
  const std::vector<std::string> report = Lines(".out");
  const std::vector<double> above = CapacityRow(report, "24.0");
  const std::vector<double> stop = CapacityRow(report, "25.0");
  ASSERT_EQ(above.size(), 7u);
  ASSERT_EQ(stop.size(), 7u);
  const auto tables = RockTables(report);
  ASSERT_EQ(tables.size(), 1u);
  const auto& t = tables[0];
  ASSERT_EQ(t.size(), 15u);

  const double em = 144000.0 * 0.47, db = 4.0, ec = 4.0e6 * 0.072, influence = 1.1;
  const double qAbove = above[1];
  const double qRock = stop[1] + stop[2] - qAbove;
  const double p1 = em * db * db * 0.00018 / influence;
  const double m1 = 0.00018 * db + p1 * 25.0 / (0.7854 * ec * db * db);
  EXPECT_NEAR(t[0][0], p1 + qAbove * 0.0033242 / 0.017, 2e-4 * t[0][0]);
  EXPECT_NEAR(t[0][1], 12.0 * m1, 1e-4 * t[0][1]);
  const double s15 = influence * qRock / (em * db * db);
  const double m15 = s15 * db + qRock * 25.0 / (0.7854 * ec * db * db);
  EXPECT_NEAR(t[14][0], qRock + qAbove, 1e-4 * t[14][0]);
  EXPECT_NEAR(t[14][1], 12.0 * m15, 1e-4 * t[14][1]);
}

// Depth mode with the lengths 30 and 25 ft: the second case stops on its
// first row in rock (25 ft, the limestone's top) and prints its own curve,
// the one a run of that length alone prints, not the first case's.
TEST_F(RockTipTest, SecondCaseOnTheRockTopPrintsItsOwnCurve) {
  const std::string profile =
      "4 60\n"
      "1440000 576000 2 0.01 4 2000000 80 150 0 0 0.55 0.5\n"
      "1440000 576000 2 0.01 4 2000000 85 150 0 0 0.55 0.5\n";
  const std::string sand =
      "1 25\n"
      "0 115 32 0 15 0 0 0.55 0.5\n"
      "0 120 34 0 25 0 0 0.55 0.5\n"
      "2\n"
      "0 0\n";
  const std::string series =
      "SHAFT IN LIMESTONE BELOW SAND, 30 AND 25 FT\n1\n2 1 0.7 1 1 0 1 0 0 0 0 0 0 0 0 0\n"
      "3 3 0 0 2 0 4000000\n2 10 30 2 3\n25 5\n" +
      sand + profile;
  const std::string single =
      "SHAFT IN LIMESTONE BELOW SAND, 25 FT\n1\n2 1 0.7 1 1 0 0 0 0 0 0 0 0 0 0 0\n"
      "3 3 0 0 2 0 4000000\n2 10 25 2 3\n" +
      sand + profile;
  ASSERT_EQ(Run(single), StatusOk) << console_.str();
  const auto alone = RockTables(Lines(".out"));
  ASSERT_EQ(Run(series), StatusOk) << console_.str();
  const auto both = RockTables(Lines(".out"));
  ASSERT_EQ(alone.size(), 1u);
  ASSERT_EQ(both.size(), 2u);
  EXPECT_GT(alone[0][0][0], 0.0);
  EXPECT_EQ(both[1], alone[0]);
  EXPECT_NE(both[1], both[0]);
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// A 3 ft shaft in sand (115 to 120 pcf) to 15 ft over decomposed rock to 75
// ft (130 to 135 pcf, N 50 to 100, no modulus, socket diameter 0), water
// table at 12 ft; record 6 item 3 is `demand` (a proposed depth, or a load).
std::string SandOverDecomposedRockToDepth(bool loadMode, const char* demand) {
  return std::string("DECOMPOSED ROCK, 3 FT SHAFT\n1\n") + (loadMode ? "1" : "2") +
         " 1 0.7 1 1 0 0 0 0 0 0 0 0 0 0 0\n3 3 0 0 0 0 3600000\n2 12 " + demand +
         " 2 3\n"
         "1 15\n"
         "0 115 0 0 15 0 0 0.55 0.5\n"
         "0 120 0 0 25 0 0 0.55 0.5\n"
         "2\n"
         "0 0\n"
         "5 75\n"
         "130 50 0.3 0 0 0 0 0 0 0.55 0.5\n"
         "135 100 0.3 0 0 0 0 0 0 0.55 0.5\n";
}

struct ModeCase {
  const char* what;
  std::string depthMode;  // the shaft at its proposed depth
  std::string loadMode;   // the same shaft under a load that it first carries at that length
  const char* length;     // the found length, as the table prints it
  double modeTolerance;   // QS, QB and QU of the two modes, relative
  double curveTolerance;  // the curve's last load against the row's QU, relative
};

// One shaft gives one capacity row in depth and in load mode, and each mode's
// load-settlement curve ends at the found row's QU: decomposed rock at QU
// (the curve's ultimate base is the row's QB); weak rock within its method's
// gap (the curve's base is the tip socket's at 0.05 Ds, the row's QB the
// average of the sockets of two base diameters below). Weak rock in load mode
// takes the fluid concrete's pressure of the socket down to the layer's
// mid-depth in its table, where the length is not yet known: QS 0.23 % above
// the depth mode's at 25 ft.
//
// The decomposed-rock shaft by hand at 30 ft: each base below the row at its
// own effective stress, the one-foot slices at the unit weight of their lower
// depth, sv(z) = sum of (115 + 5 k / 15) for k <= 15, (130 + 5 (k - 15) / 60)
// below, each less 62.4 below 12 ft (sv(31) = 2670.7 psf, sv(36) = 3016.7
// psf), qb(z) = 0.0008426949 x 9 x sv (423.13998 N / sv)^0.8 with N = 50 + 50
// (z - 15) / 60, and QB the mean of qb(31..36) weighted 0, 0.2, 0.4, 0.6,
// 0.533, 0.467: 134.78 tons (134.75 with the stress integrated continuously).
TEST_F(RockTipTest, OneShaftOneRowInBothModesAndItsCurveEndsAtItsUltimateLoad) {
  const std::string weak = ExampleInput("weak-rock.dat");
  const std::string decomposed = ExampleInput("decomposed-rock.dat");
  const ModeCase cases[] = {
      {"decomposed rock, 3 ft at 30 ft (175 tons)", SandOverDecomposedRockToDepth(false, "30"),
       SandOverDecomposedRockToDepth(true, "175"), "30.0", 0.0, 1e-4},
      {"examples/decomposed-rock.dat (500 tons) against a proposed depth of 61 ft",
       Replaced(Replaced(decomposed, "\n1 1 0.7", "\n2 1 0.7"), "2 12 500 2 3", "2 12 61 2 3"), decomposed, "61.0", 0.0,
       1e-4},
      {"examples/weak-rock.dat (500 tons) against a proposed depth of 25 ft",
       Replaced(Replaced(weak, "\n1 1 0.7", "\n2 1 0.7"), "2 10 500 2 3", "2 10 25 2 3"), weak, "25.0", 0.003, 0.03},
  };
  for (const ModeCase& c : cases) {
    std::vector<std::vector<double>> rows;
    std::vector<double> curveEnds;
    for (const std::string* input : {&c.depthMode, &c.loadMode}) {
      ASSERT_EQ(Run(*input), StatusOk) << c.what << "\n" << console_.str();
      const std::vector<std::string> report = Lines(".out");
      const std::vector<double> row = CapacityRow(report, c.length);
      ASSERT_EQ(row.size(), 7u) << c.what;
      const auto tables = RockTables(report);
      ASSERT_EQ(tables.size(), 1u) << c.what;
      ASSERT_EQ(tables[0].size(), 15u) << c.what;
      const double qu = row[3];
      EXPECT_NEAR(tables[0][14][0], qu, c.curveTolerance * qu) << c.what;
      rows.push_back(row);
      curveEnds.push_back(tables[0][14][0]);
    }
    for (std::size_t k = 1; k <= 3; ++k)
      EXPECT_NEAR(rows[1][k], rows[0][k], c.modeTolerance * rows[0][k]) << c.what << ", column " << k + 1;
    EXPECT_NEAR(curveEnds[1], curveEnds[0], (c.modeTolerance + 1e-4) * curveEnds[0]) << c.what;
  }
  // The worked shaft's QB at 30 ft, in either mode.
  ASSERT_EQ(Run(SandOverDecomposedRockToDepth(false, "30")), StatusOk) << console_.str();
  EXPECT_NEAR(CapacityRow(Lines(".out"), "30.0")[2], 134.78, 0.006);
}

// A weak-rock tip whose load (50 tons) is reached on the first row in rock
// (20 ft, QDN 50.45) gets the weak-rock curve: fifteen points of rising load
// and movement, none of them zero.
TEST_F(RockTipTest, WeakRockTipOnItsFirstRockRowPrintsItsCurve) {
  std::string input = kWeakRock;
  const std::string profile = "2 100 100 2 3\n";
  input.replace(input.find(profile), profile.size(), "2 100 50 2 3\n");
  ASSERT_EQ(Run(input), StatusOk) << console_.str();
  const std::vector<std::string> report = Lines(".out");
  EXPECT_EQ(CapacityRow(report, "21.0").size(), 0u);
  EXPECT_EQ(CapacityRow(report, "20.0").size(), 7u);
  const auto tables = RockTables(report);
  ASSERT_EQ(tables.size(), 1u);
  const auto& t = tables[0];
  ASSERT_EQ(t.size(), 15u);
  EXPECT_GT(t[0][0], 0.0);
  EXPECT_GT(t[0][1], 0.0);
  for (std::size_t i = 1; i < t.size(); ++i) {
    EXPECT_GT(t[i][0], t[i - 1][0]) << i;
    EXPECT_GT(t[i][1], t[i - 1][1]) << i;
  }
}

// A socket of 1.5 ft (below 1.64 ft): the diameter warning of each of the
// 40 weak-rock steps goes to the runtime file, and once per case, through the
// case's scratch file, to the report.
TEST(RockEndToEnd, WeakRockWarningReachesTheReportOncePerCase) {
  std::ostringstream console;
  std::istringstream input;
  SetConsoleStreams(&console, &input);
  RunDirectory dir;
  std::string file = kWeakRock;
  const std::string socket = " 30 3 27777.78 ";
  for (std::size_t at = file.find(socket); at != std::string::npos; at = file.find(socket, at + 1))
    file.replace(at, socket.size(), " 30 1.5 27777.78 ");
  dir.Write("case.dat", file);
  dir.Write("names.dat", RunDirectory::NamesFor("case.dat", "case"));
  ASSERT_EQ(RunOneAnalysis(), StatusOk) << console.str();
  SetConsoleStreams(nullptr, nullptr);

  auto count = [](const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  };
  const std::string warning = "     SOCKET DIAMETER SHOULD BE GREATER THAN 0.5 m or 1.64 ft";
  EXPECT_EQ(count(dir.Read("case.out"), warning), 1);
  EXPECT_EQ(count(dir.Read("case.run"), warning), 40);
  EXPECT_EQ(count(dir.Read("case.out"), "                         Diameter (FT) =      1.50"), 1);
}

}  // namespace
}  // namespace tarvik
