// What the decomposed-rock methods read from the profile: the values at a
// depth, the modulus averaged along the decomposed rock and the socket depth,
// with their fallbacks.
#include "rock/DecomposedRockLayer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/CapacityCaseSupport.h"

namespace tarvik {
namespace {

using test::CapacityCase;

class DecomposedLayers : public CapacityCase {
 protected:
  // Sand 0-10 ft (120 pcf), decomposed rock 10-30 ft (130 / 140 pcf, N 20 /
  // 40, socket 2 / 4 ft, modulus 100 / 200 tsf) and 30-50 ft (no modulus,
  // N 20 / 40, socket 5 ft).
  void SetUp() override {
    CapacityCase::SetUp();
    Layer(SoilType::Sand, 10.0f);
    const int upper = Layer(SoilType::DecomposedRock, 30.0f);
    const int lower = Layer(SoilType::DecomposedRock, 50.0f);
    LayerTable& L = E.Layer;
    L.UnitWeightTop(upper) = 130.0f;
    L.UnitWeightBottom(upper) = 140.0f;
    for (int i : {upper, lower}) {
      L.BlowCountTop(i) = 20.0f;
      L.BlowCountBottom(i) = 40.0f;
      L.PoissonRatioTop(i) = 0.3f;
      L.PoissonRatioBottom(i) = 0.3f;
    }
    L.SocketDiameterTop(upper) = 2.0f;
    L.SocketDiameterBottom(upper) = 4.0f;
    Both(L.SocketDiameterTop, L.SocketDiameterBottom, lower, 5.0f);
    L.RockModulusTop(upper) = 100.0f;
    L.RockModulusBottom(upper) = 200.0f;
  }
};

TEST_F(DecomposedLayers, ValuesAtADepth) {
  E.Geometry.DiameterRatio = 1.2f;
  // 5 ft into the 20 ft layer: N 20 + 20 x 5 / 20, socket (2 + 2 x 5 / 20) x 1.2.
  DecomposedStepValues v = ReadDecomposedStep(3, 5.0f);
  EXPECT_FLOAT_EQ(v.blowCount, 25.0f);
  EXPECT_FLOAT_EQ(v.socketDiameterFeet, 3.0f);
  EXPECT_FLOAT_EQ(v.baseDiameterFeet, 3.0f);
  EXPECT_FLOAT_EQ(v.poissonRatio, 0.3f);

  v = ReadDecomposedStep(3, 50.0f);  // beyond the layer: its bottom values
  EXPECT_FLOAT_EQ(v.blowCount, 40.0f);

  E.Layer.SocketDiameterTop(3) = 0.0f;  // a socket of 0: the shaft's diameter for the base
  E.Layer.SocketDiameterBottom(3) = 0.0f;
  v = ReadDecomposedStep(3, 50.0f);
  EXPECT_FLOAT_EQ(v.socketDiameterFeet, 0.0f);
  EXPECT_FLOAT_EQ(v.baseDiameterFeet, 3.0f);
}

TEST_F(DecomposedLayers, ModulusAlongTheRockAndSocketDepth) {
  const double byBlows = 46545.4 * std::pow(30.0, 0.82);
  EXPECT_NEAR(DecomposedAverageModulus(4, 40.0f), (20.0 * 150.0 + 10.0 * byBlows) / 30.0, 1e-5 * byBlows);
  // No thickness down to the length: the tip layer's own modulus.
  EXPECT_NEAR(DecomposedAverageModulus(3, 10.0f), 150.0, 1e-4);

  // From the rock top at 10 ft; the socket layer is the first reaching L.
  EXPECT_FLOAT_EQ(DecomposedSocketDepth(4, 40.0f), 30.0f);
  EXPECT_FLOAT_EQ(DecomposedSocketDepth(3, 12.0f), 4.0f);  // the socket diameter is larger
  // Below every decomposed-rock layer: the tip layer's socket.
  EXPECT_FLOAT_EQ(DecomposedSocketDepth(4, 60.0f), 50.0f);
  // No depth at all: the tip layer's bottom.
  E.Layer.SocketDiameterBottom(3) = 0.0f;
  EXPECT_FLOAT_EQ(DecomposedSocketDepth(3, 10.0f), 30.0f);
}

}  // namespace
}  // namespace tarvik
