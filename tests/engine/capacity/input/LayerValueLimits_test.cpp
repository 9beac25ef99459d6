// The limits of the layer values: the physical bounds of values no engineer
// means. Each value just inside its limit is read, each just beyond it
// refused with its message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/InputFiles.h"

namespace tarvik {
namespace {

using testing::InputReaderTest;

// A one-layer file: English or SI, with its control record and shaft.
struct File {
  // Units code 1 is the default, which English keeps and Si replaces with 2.
  const char* units = "1";
  // The same control record is written for both unit systems, because Si changes only the units
  // and geometry lines.
  const char* control = "1 1 0.7 1 1 0 0 0 0 0 0 0 0 0 0 0";
  // Si swaps this geometry line for a metric one, and no case here edits it.
  const char* geometry = "3 3 0 0 5 0 3600000";
  // Stays empty in every case here, so Lines writes nothing between the geometry and the profile.
  std::vector<std::string> group;
  // The rocks file raises the first value to 2 to go with its two layer blocks. The 1 here matches
  // the single block that the other cases give.
  const char* profile = "1 10 200 2 3";
  std::vector<std::string> layers;

  // Writes a title line, then units, control, geometry, any group lines, the profile and the layer
  // lines, in that order. Each call builds a new vector and leaves the File as it was.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines = {"LIMITS", units, control, geometry};
    lines.insert(lines.end(), group.begin(), group.end());
    lines.push_back(profile);
    lines.insert(lines.end(), layers.begin(), layers.end());
    return lines;
  }
};

// Takes the layers by value and moves them in, so the named vectors such as kSand stay intact for
// later cases.
File English(std::vector<std::string> layers) {
  File file;
  file.layers = std::move(layers);
  return file;
}

// Starts from the English file and then replaces only the units code and the geometry line. The
// control and profile lines stay as they are, so an SI case differs from its English twin in those
// two lines and in its layer values.
File Si(std::vector<std::string> layers) {
  File file = English(std::move(layers));
  file.units = "2";
  file.geometry = "0.9 0.9 0 0 1.5 0 27800000";
  return file;
}

const std::vector<std::string> kSand = {"1 50", "0 120 34 0 20 0 0 1 1", "0 125 36 0 30 0 0 1 1", "2", "0 0"};

// The file's layers with one line replaced (0 is record L1).
File Changed(File file, std::size_t line, const char* text) {
  // at() throws std::out_of_range for a line past the end of the layers, so a case with a wrong
  // index fails instead of writing beyond the vector. Nested calls apply their replacements
  // innermost first.
  file.layers.at(line) = text;
  return file;
}

using LayerValueLimitsTest = InputReaderTest;

// inside must read with StatusOk and no refusal. beyond must be refused with message as the only
// refusal line.
struct LimitCase {
  const char* what;
  File inside;
  File beyond;
  const char* message;
};

TEST_F(LayerValueLimitsTest, ValuesNoEngineerMeansAreRefusedAtTheirPhysicalBound) {
  const std::vector<std::string> clay = {"2 50", "0 120 0 2000 10 3 0 0 1 1", "0 125 0 2000 10 3 0 0 1 1", "1",
                                         "0.5 0.5"};
  // Nc is 0 at both ends, so the unedited file is the inside case. Putting 6 at the bottom alone
  // makes the beyond case.
  const std::vector<std::string> shale = {"3 50", "0 130 0 6000 50 0 0 1 1", "0 135 0 9000 80 0 0 1 1", "0.5 0.5"};
  const std::vector<std::string> gravel = {"9 50", "130 40 0.5 0 0 1 1", "135 50 0.5 0 0 1 1"};
  const std::vector<std::string> gec10 = {"1 50", "0 120 34 0 20 0 0 1 1", "0 125 36 0 30 0 0 1 1", "3",
                                          "0.6 1 1 0.8 1 1"};
  const std::vector<std::string> decomposed = {"5 50", "135 60 0.3 15000 3 1 1 0 0 1 1",
                                               "140 100 0.3 25000 3 1 1 0 0 1 1"};
  const std::vector<std::string> rock = {"1 10",
                                         "0 120 34 0 20 0 0 1 1",
                                         "0 125 36 0 30 0 0 1 1",
                                         "2",
                                         "0 0",
                                         "4 60",
                                         "200000 576000 3 0.005 0 5000000 90 160 0 0 1 1",
                                         "200000 576000 3 0.005 0 5000000 90 160 0 0 1 1"};
  const std::vector<std::string> cfaSand = {"10 50", "19 20 1 0 0 34 0 0 1 1", "20 30 1 0 0 36 0 0 1 1", "2"};
  const File cfaClay = English({"11 50", "120 2000 9 0 8 0 0 0 1 1", "120 3000 0 0 14 0.5 0 0 1 1", "3"});
  const std::vector<std::string> strongSi = {"7 20", "13800 27600 0.6 0.003 0 1.38e7 90 25 0 0 1 1",
                                             "13800 27600 0.6 0.003 0 1.38e7 90 25 0 0 1 1"};
  // Copied and then edited, because its profile line must change to 2 to match its two layer
  // blocks.
  File rocks = English(rock);
  rocks.profile = "2 10 200 2 3";
  // In each case inside and beyond differ by one value, straddling its bound by the smallest step
  // the message prints. For example, 1000 blows is read and 1001 refused, and Nc 100 is read and
  // 100.01 refused. In the Nc-at-one-end cases and the strength-above-0 cases, one side of the
  // pair is an unedited file.
  const LimitCase cases[] = {
      {"an FHWA 1999 clay's alpha, negative too", Changed(English(clay), 4, "-1 0.5"),
       Changed(English(clay), 4, "-1.01 0.5"),
       "LAYER 1 (CLAY): ALPHA AT THE TOP = -1.01 IS BEYOND THE LIMIT OF 1 IN MAGNITUDE"},
      {"a clay's blow count, whose side it gives without CU", Changed(English(clay), 2, "0 125 0 2000 1000 3 0 0 1 1"),
       Changed(English(clay), 2, "0 125 0 2000 1001 3 0 0 1 1"),
       "LAYER 1 (CLAY): BLOWS PER FOOT AT THE BOTTOM = 1001 IS BEYOND THE LIMIT OF 1000"},
      {"a clay's bearing capacity factor Nc",
       Changed(Changed(English(clay), 1, "100 120 0 2000 10 3 0 0 1 1"), 2, "100 125 0 2000 10 3 0 0 1 1"),
       Changed(Changed(English(clay), 1, "100.01 120 0 2000 10 3 0 0 1 1"), 2, "100 125 0 2000 10 3 0 0 1 1"),
       "LAYER 1 (CLAY): BEARING CAPACITY FACTOR NC AT THE TOP = 100.01 IS BEYOND THE LIMIT OF 100"},
      // Nc at both ends, or 0 at both for the estimate: FHWA 1999 clay took Nc
      // linear down to 0, GEC10 clay estimated it while the echo showed the
      // given end.
      {"an FHWA 1999 clay's Nc at the top only",
       Changed(Changed(English(clay), 1, "7 120 0 2000 10 3 0 0 1 1"), 2, "8 125 0 2000 10 3 0 0 1 1"),
       Changed(English(clay), 1, "7 120 0 2000 10 3 0 0 1 1"),
       "LAYER 1 (CLAY): BEARING CAPACITY FACTOR NC AT THE BOTTOM = 0, WITH 7 AT THE TOP: GIVE NC AT BOTH ENDS, OR 0 "
       "AT BOTH ENDS FOR THE ESTIMATE"},
      {"a GEC10 clay's Nc at the top only", Changed(English(clay), 3, "2"),
       Changed(Changed(English(clay), 3, "2"), 1, "7 120 0 2000 10 3 0 0 1 1"),
       "LAYER 1 (CLAY): BEARING CAPACITY FACTOR NC AT THE BOTTOM = 0, WITH 7 AT THE TOP: GIVE NC AT BOTH ENDS, OR 0 "
       "AT BOTH ENDS FOR THE ESTIMATE"},
      {"a clay shale's Nc at the bottom only", English(shale), Changed(English(shale), 2, "6 135 0 9000 80 0 0 1 1"),
       "LAYER 1 (CLAY SHALE): BEARING CAPACITY FACTOR NC AT THE TOP = 0, WITH 6 AT THE BOTTOM: GIVE NC AT BOTH ENDS, "
       "OR 0 AT BOTH ENDS FOR THE ESTIMATE"},
      // The European LPC method (2) takes a CFA clay's base from the cone.
      {"a CFA clay's Nc at one end only, read by the O'Neill and Reese method but not by LPC", Changed(cfaClay, 3, "2"),
       cfaClay,
       "LAYER 1 (CFA CLAY): BEARING CAPACITY FACTOR NC AT THE BOTTOM = 0, WITH 9 AT THE TOP: GIVE NC AT BOTH ENDS, "
       "OR 0 AT BOTH ENDS FOR THE ESTIMATE"},
      {"a clay shale's alpha", Changed(English(shale), 3, "0.5 1"), Changed(English(shale), 3, "0.5 1.01"),
       "LAYER 1 (CLAY SHALE): ALPHA AT THE BOTTOM = 1.01 IS BEYOND THE LIMIT OF 1"},
      {"a sand's beta", Changed(English(kSand), 4, "10 0.5"), Changed(English(kSand), 4, "10.01 0.5"),
       "LAYER 1 (SAND): BETA AT THE TOP = 10.01 IS BEYOND THE LIMIT OF 10"},
      {"a gravel's beta", Changed(English(gravel), 2, "135 50 10 0 0 1 1"),
       Changed(English(gravel), 2, "135 50 10.01 0 0 1 1"),
       "LAYER 1 (GRAVEL): BETA AT THE BOTTOM = 10.01 IS BEYOND THE LIMIT OF 10"},
      {"a GEC10 sand's K/Ko", Changed(English(gec10), 4, "0.6 1 2 0.8 1 1"),
       Changed(English(gec10), 4, "0.6 1 2.01 0.8 1 1"),
       "LAYER 1 (SAND): K/KO AT THE TOP = 2.01 IS BEYOND THE LIMIT OF 2"},
      {"a decomposed rock's K/Ko factor", Changed(English(decomposed), 2, "140 100 0.3 25000 3 2 1 0 0 1 1"),
       Changed(English(decomposed), 2, "140 100 0.3 25000 3 2.01 1 0 0 1 1"),
       "LAYER 1 (DECOMPOSED ROCK): K/KO FACTOR AT THE BOTTOM = 2.01 IS BEYOND THE LIMIT OF 2"},
      {"a GEC10 sand's exponent M", Changed(English(gec10), 4, "1 1 1 0.8 1 1"),
       Changed(English(gec10), 4, "1.01 1 1 0.8 1 1"),
       "LAYER 1 (SAND): PRECONSOLIDATION STRESS EXPONENT M AT THE TOP = 1.01 IS BEYOND THE LIMIT OF 1"},
      {"an English unit weight", Changed(English(kSand), 2, "0 1000 36 0 30 0 0 1 1"),
       Changed(English(kSand), 2, "0 1000.1 36 0 30 0 0 1 1"),
       "LAYER 1 (SAND): UNIT WEIGHT AT THE BOTTOM = 1000.1 LB/CU FT IS BEYOND THE LIMIT OF 1000 LB/CU FT"},
      // 1000 pcf / 6.3659 = 157.0870 kN/m3, six digits not above it.
      {"an SI unit weight", Changed(Si(kSand), 1, "0 157.086 34 0 20 0 0 1 1"),
       Changed(Si(kSand), 1, "0 157.087 34 0 20 0 0 1 1"),
       "LAYER 1 (SAND): UNIT WEIGHT AT THE TOP = 157.087 KN/CU M IS BEYOND THE LIMIT OF 157.086 KN/CU M"},
      // 5 MPa; 5000 kPa x 20.885 = 104425 psf.
      {"an English undrained strength", Changed(English(clay), 1, "0 120 0 104425 10 3 0 0 1 1"),
       Changed(English(clay), 1, "0 120 0 104426 10 3 0 0 1 1"),
       "LAYER 1 (CLAY): UNDRAINED SHEAR STRENGTH AT THE TOP = 104426 LB/SQ FT IS BEYOND THE LIMIT OF 104425 LB/SQ FT"},
      {"an SI undrained strength", Changed(Si(clay), 2, "0 18 0 5000 10 3 0 0 1 1"),
       Changed(Si(clay), 2, "0 18 0 5000.01 10 3 0 0 1 1"),
       "LAYER 1 (CLAY): UNDRAINED SHEAR STRENGTH AT THE BOTTOM = 5000.01 KN/SQ M IS BEYOND THE LIMIT OF 5000 KN/SQ M"},
      {"a strong rock's spacing of discontinuities within the deepest profile",
       Changed(rocks, 6, "200000 576000 500 0.005 0 5000000 90 160 0 0 1 1"),
       Changed(rocks, 6, "200000 576000 500.1 0.005 0 5000000 90 160 0 0 1 1"),
       "LAYER 2 (STRONG ROCK): SPACING OF DISCONTINUITIES AT THE TOP = 500.1 FT IS BEYOND THE LIMIT OF 500 FT"},
      // A strong rock's strengths are not estimated: 0 is no rock, no shaft.
      {"a strong rock's strength of rock above 0", rocks,
       Changed(rocks, 6, "0 576000 3 0.005 0 5000000 90 160 0 0 1 1"),
       "LAYER 2 (STRONG ROCK): UNIAXIAL COMPRESSIVE STRENGTH OF ROCK AT THE TOP = 0 LB/SQ FT MUST BE GREATER THAN 0"},
      {"an SI strong rock's strength of concrete above 0, side and base (type 7)", Si(strongSi),
       Changed(Si(strongSi), 2, "13800 0 0.6 0.003 0 1.38e7 90 25 0 0 1 1"),
       "LAYER 1 (STRONG ROCK): UNIAXIAL COMPRESSIVE STRENGTH OF CONCRETE AT THE BOTTOM = 0 KN/SQ M MUST BE GREATER "
       "THAN 0"},
      // 1000 MPa, 1e6 kPa x 20.885 = 2.0885e7 psf.
      {"a rock's strength", Changed(rocks, 6, "2.0885e7 576000 3 0.005 0 5000000 90 160 0 0 1 1"),
       Changed(rocks, 6, "2.0886e7 576000 3 0.005 0 5000000 90 160 0 0 1 1"),
       "LAYER 2 (STRONG ROCK): UNIAXIAL COMPRESSIVE STRENGTH OF ROCK AT THE TOP = 2.0886e+07 LB/SQ FT IS BEYOND THE "
       "LIMIT OF 2.0885e+07 LB/SQ FT"},
      // 1000 GPa: 1e9 kPa x 0.0104425 / 0.072 = 1.450347e8 psi, six digits not
      // above it.
      {"a weak rock's intact modulus",
       English({"6 60", "72000 1 7 30 3 1.45034e8 70 140 0 0 1 1", "86400 1 7 30 3 120000 75 140 0 0 1 1"}),
       English({"6 60", "72000 1 7 30 3 1.45035e8 70 140 0 0 1 1", "86400 1 7 30 3 120000 75 140 0 0 1 1"}),
       "LAYER 1 (WEAK ROCK): ELASTIC MODULUS OF THE INTACT ROCK AT THE TOP = 1.45035e+08 LB/SQ IN IS BEYOND THE "
       "LIMIT OF 1.45034e+08 LB/SQ IN"},
      {"an SI decomposed rock's gravel modulus",
       Si({"5 15", "21 60 0.3 1e9 1 1 1 0 0 1 1", "22 100 0.3 1e5 1 1 1 0 0 1 1"}),
       Si({"5 15", "21 60 0.3 1.00001e9 1 1 1 0 0 1 1", "22 100 0.3 1e5 1 1 1 0 0 1 1"}),
       "LAYER 1 (DECOMPOSED ROCK): ELASTIC MODULUS OF GRAVEL AT THE TOP = 1.00001e+09 KN/SQ M IS BEYOND THE LIMIT OF "
       "1e+09 KN/SQ M"},
      // 1000 MPa, as a rock's or concrete's strength.
      {"a user-defined unit end bearing", English({"12 60", "120 1000 2.0885e7 1 0 0 1 1", "125 2000 40000 1 0 0 1 1"}),
       English({"12 60", "120 1000 2.0886e7 1 0 0 1 1", "125 2000 40000 1 0 0 1 1"}),
       "LAYER 1 (USER-DEFINED): UNIT END BEARING AT THE TOP = 2.0886e+07 LB/SQ FT IS BEYOND THE LIMIT OF 2.0885e+07 "
       "LB/SQ FT"},
      // An imposed unit base resistance (a negative TIPLM) of 1000 MPa in
      // magnitude, as a given unit end bearing; a positive TIPLM caps the
      // base at any value.
      {"an English imposed tip resistance", Changed(English(kSand), 1, "0 120 34 0 20 0 -2.0885e7 1 1"),
       Changed(English(kSand), 1, "0 120 34 0 20 0 -2.0886e7 1 1"),
       "LAYER 1 (SAND): MAXIMUM TIP RESISTANCE AT THE TOP = -2.0886e+07 LB/SQ FT IS BEYOND THE LIMIT OF 2.0885e+07 "
       "LB/SQ FT IN MAGNITUDE"},
      {"an SI imposed tip resistance under a cap of 1e30 kPa",
       Changed(Changed(Si(kSand), 1, "0 120 34 0 20 0 1e30 1 1"), 2, "0 125 36 0 30 0 -1e6 1 1"),
       Changed(Changed(Si(kSand), 1, "0 120 34 0 20 0 1e30 1 1"), 2, "0 125 36 0 30 0 -1.00001e6 1 1"),
       "LAYER 1 (SAND): MAXIMUM TIP RESISTANCE AT THE BOTTOM = -1.00001e+06 KN/SQ M IS BEYOND THE LIMIT OF 1e+06 "
       "KN/SQ M IN MAGNITUDE"},
      {"an SI cone resistance of 100 MPa", Changed(Si(cfaSand), 1, "19 20 1 100000 0 34 0 0 1 1"),
       Changed(Si(cfaSand), 1, "19 20 1 100001 0 34 0 0 1 1"),
       "LAYER 1 (CFA SAND): CONE RESISTANCE QC AT THE TOP = 100001 KN/SQ M IS BEYOND THE LIMIT OF 100000 KN/SQ M"},
      {"a layer bottom above 0, in metres in SI runs", Changed(Si(kSand), 0, "1 0.001"),
       Changed(Si(kSand), 0, "1 0.00099"), "LAYER 1: DEPTH OF THE LAYER BOTTOM = 0.00099 M MUST BE AT LEAST 0.001 M"},
  };
  for (const LimitCase& c : cases) {
    // Labels any failure in this iteration with the case's description, since every case runs
    // inside one test.
    SCOPED_TRACE(c.what);
    // Runs TearDown and SetUp again around each read, so neither read begins from the state left
    // by the read before it.
    TearDown();
    SetUp();
    EXPECT_EQ(ReadInput(c.inside.Lines()), StatusOk);
    // Checks not only the status: a read that returns StatusOk must also leave no refusal on the
    // console.
    EXPECT_TRUE(Refusals(Console).empty());
    TearDown();
    SetUp();
    EXPECT_EQ(ReadInput(c.beyond.Lines()), StatusInputRefused);
    // Compares the whole list against a single line, so a second refusal, or the right one with
    // other wording, also fails.
    EXPECT_EQ(Refusals(Console), std::vector<std::string>{c.message});
  }
}

}  // namespace
}  // namespace tarvik
