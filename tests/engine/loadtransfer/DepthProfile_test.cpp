// Lookups in the two-point-per-layer depth profile on both search paths:
// strength curve 1 with its 0.1-inch tolerance below the deepest point, the
// two range checks of the tip depth, their status codes and warnings.
#include "loadtransfer/DepthProfile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "support/CapacityCaseSupport.h"

namespace tarvik {
namespace {

// Layers of 12..120 in (1.0 to 1.5 psi) and 132..240 in (2.0 to 3.0 psi).
DepthProfile TwoLayers() {
  DepthProfile p{};
  p.PointCount = 4;
  const float depth[] = {12.0f, 120.0f, 132.0f, 240.0f};
  const float value[] = {1.0f, 1.5f, 2.0f, 3.0f};
  for (int j = 1; j <= 4; ++j) {
    p.Depth(j) = depth[j - 1];
    p.StrengthCurve1(j) = value[j - 1];
  }
  return p;
}

struct LookupCase {
  const char* what;
  float depth;
  bool accepted;       // strength curve 1
  float value;         // strength curve 1 when accepted
  bool withinProfile;  // range checks
};

TEST(DepthProfile, StrengthCurve1AndRangeChecks) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const LookupCase cases[] = {
      {"above the first point extends the first segment", 0.0f, true, 1.0f - 12.0f * 0.5f / 108.0f, true},
      {"on the first point", 12.0f, true, 1.0f, true},
      {"inside the first layer", 66.0f, true, 1.25f, true},
      {"between the layers", 126.0f, true, 1.75f, true},
      {"exactly the deepest point", 240.0f, true, 3.0f, true},
      {"0.05 in below extends the last segment", 240.05f, true, 2.0f + (240.05f - 132.0f) * 1.0f / 108.0f, false},
      {"0.2 in below is beyond", 240.2f, false, 0.0f, false},
      {"not a number is beyond", nan, false, 0.0f, false},
      {"a huge depth is beyond", 1e38f, false, 0.0f, false},
      {"on the second layer's top", 132.0f, true, 2.0f, true},
  };
  // The depths are in order: the table runs on the walk from point 2 and on
  // the halving search, which must agree.
  for (const int32_t ascending : {0, 1}) {
    DepthProfile p = TwoLayers();
    p.Ascending = ascending;
    const char* path = ascending == 1 ? " (halving)" : " (walk)";
    for (const LookupCase& c : cases) {
      const StrengthCurve1Value v = StrengthCurve1At(p, c.depth);
      EXPECT_EQ(v.accepted, c.accepted) << c.what << path;
      EXPECT_NEAR(v.psi, c.value, 1e-5f) << c.what << path;
      EXPECT_EQ(DepthWithinProfile(p, c.depth), c.withinProfile) << c.what << path;
    }
  }
}

TEST(DepthProfile, LayerOfNoHeightGivesTheMeanOfItsValues) {
  DepthProfile p{};
  p.PointCount = 2;
  p.Depth(1) = 24.0f;
  p.Depth(2) = 24.0f;
  p.StrengthCurve1(1) = 1.0f;
  p.StrengthCurve1(2) = 2.0f;
  EXPECT_FLOAT_EQ(StrengthCurve1At(p, 10.0f).psi, 1.5f);
  EXPECT_FLOAT_EQ(StrengthCurve1At(p, 24.05f).psi, 1.5f);
}

class ProfileLookupTest : public test::CapacityCase {
 protected:
  void SetUp() override {
    CapacityCase::SetUp();
    E.LoadTransfer.Profile = TwoLayers();
    E.LoadTransfer.Profile.Depth(4) = 120.0f;
    E.LoadTransfer.Profile.Depth(3) = 60.0f;
    E.LoadTransfer.Profile.Depth(2) = 48.0f;
  }
};

// The warnings print the depth looked up, in inches, with their own layouts;
// the strength check also goes to the runtime file.
TEST_F(ProfileLookupTest, DepthBeyondTheProfileGivesItsCodeAndWarning) {
  const DepthProfile& p = E.LoadTransfer.Profile;
  const StrengthCurve1Lookup beyond = LookupStrengthCurve1(p, 121.0f);
  EXPECT_EQ(beyond.psi, 0.0f);
  EXPECT_EQ(beyond.status, StatusBeyondStrengthCurve1);
  WriteBeyondProfileWarning(beyond.status, 121.0f);
  EXPECT_NE(Report().find("\n                             **** WARNING ****\n     THE VALUE OF X = 0.121E+03 IS "
                          "BEYOND THE EXTENT OF THE INPUT STRENGTH CURVE 1\n"),
            std::string::npos);

  EXPECT_EQ(LookupStrengthCurve(p, 120.05f), StatusBeyondStrengthCurve);
  WriteBeyondProfileWarning(StatusBeyondStrengthCurve, 120.05f);
  const std::string line = "     THE VALUE OF X = 0.12E+03 IS BEYOND THE EXTENT OF THE INPUT STRENGTH CURVE\n";
  EXPECT_EQ(Count(Report(), line), 1);
  EXPECT_EQ(Count(Runtime(), line), 1);

  EXPECT_EQ(LookupMaxLoadTransfer(p, 130.0f), StatusBeyondMaxLoadTransfer);
  WriteBeyondProfileWarning(StatusBeyondMaxLoadTransfer, 130.0f);
  const std::string maxLoadTransfer =
      "     THE VALUE OF X = 0.13E+03IS BEYOND THE EXTENT OF/     THE INPUT MAX. LOAD TRANSFER\n";
  EXPECT_EQ(Count(Report(), maxLoadTransfer), 1);
}

TEST_F(ProfileLookupTest, AcceptedDepthsGiveStatusOkAndNoWarning) {
  const DepthProfile& p = E.LoadTransfer.Profile;
  const StrengthCurve1Lookup within = LookupStrengthCurve1(p, 120.05f);
  EXPECT_EQ(within.status, StatusOk);
  EXPECT_NEAR(within.psi, 3.0f + 0.05f * 1.0f / 60.0f, 1e-5f);
  EXPECT_EQ(LookupStrengthCurve(p, 120.0f), StatusOk);
  EXPECT_EQ(LookupMaxLoadTransfer(p, 0.0f), StatusOk);
  WriteBeyondProfileWarning(StatusOk, 0.0f);
  EXPECT_EQ(Report().find("WARNING"), std::string::npos);
}

// The profile takes layer k from storage element k + 1 (element 1 is the
// ground surface), in inches and psi.
TEST_F(ProfileLookupTest, BuiltFromTheLayerSummaries) {
  E.Transfer.LayerCount = 2;
  E.Transfer.FirstStepDepth(2) = 1.0f;
  E.Transfer.LastStepDepth(2) = 10.0f;
  E.Transfer.FirstStepSideResistance(2) = 0.1f;
  E.Transfer.LastStepSideResistance(2) = 0.2f;
  E.Transfer.FirstStepDepth(3) = 11.0f;
  E.Transfer.LastStepDepth(3) = 30.0f;
  E.Transfer.FirstStepSideResistance(3) = 0.5f;
  E.Transfer.LastStepSideResistance(3) = 0.9f;
  BuildDepthProfile();
  const DepthProfile& p = E.LoadTransfer.Profile;
  ASSERT_EQ(p.PointCount, 4);
  EXPECT_EQ(p.Ascending, 1);
  EXPECT_FLOAT_EQ(p.Depth(1), 12.0f);
  EXPECT_FLOAT_EQ(p.Depth(4), 360.0f);
  EXPECT_FLOAT_EQ(p.StrengthCurve1(3), 0.5f * 13.888889f);
  EXPECT_FLOAT_EQ(p.StrengthCurve1(4), 0.9f * 13.888889f);
}

}  // namespace
}  // namespace tarvik
