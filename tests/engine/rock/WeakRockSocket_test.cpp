// The weak-rock socket's inputs as the step and the curve form them (the
// layer's values passed on, the fluid-concrete pressure read at the middle of
// the socket and no deeper than 40 ft) and the socket base in tons.
#include "rock/WeakRockSocket.h"

#include <gtest/gtest.h>

namespace tarvik {
namespace {

struct PressureDepthCase {
  const char* what;
  float socketTop;  // ft
  float length;     // ft
  double pressureDepth;
};

TEST(WeakRockSocketInputs, PressureDepthIsTheMiddleOfTheSocketUpTo40Feet) {
  const PressureDepthCase cases[] = {
      {"middle of 20 to 32.5 ft", 20.0f, 32.5f, (20.0 + 32.5) / 2.0},
      {"middle exactly at 40 ft", 30.0f, 50.0f, 40.0},
      {"middle below 40 ft reads 40 ft", 60.0f, 80.0f, 40.0},
      {"a huge length reads 40 ft", 20.0f, 1e38f, 40.0},
  };
  const WeakRockLayerValues layer{3, 6.89f, 70.0f, 2000.0f, 20830.0f, 30.0f, 2.5f};
  for (const PressureDepthCase& c : cases) {
    const WeakRockSocketInputs in =
        WeakRockSocketInputsFromLayer(layer, 1800.0f, c.socketTop, c.length, 12.5f, 259200.0f);
    EXPECT_DOUBLE_EQ(in.pressureDepthFeet, c.pressureDepth) << c.what;
    EXPECT_EQ(in.code, 3) << c.what;
    EXPECT_EQ(in.slumpInches, 6.89f) << c.what;
    EXPECT_EQ(in.rockStrengthPsf, 20830.0f) << c.what;
    EXPECT_EQ(in.interfaceAngleDegrees, 30.0f) << c.what;
    EXPECT_EQ(in.rqdPercent, 70.0f) << c.what;
    EXPECT_EQ(in.intactModulusTsf, 1800.0f) << c.what;  // the running average, not the layer's own
    EXPECT_EQ(in.socketDepthFeet, 12.5f) << c.what;
    EXPECT_EQ(in.socketDiameterFeet, 2.5f) << c.what;
    EXPECT_EQ(in.concreteModulusTsf, 259200.0f) << c.what;
  }
}

struct BaseCase {
  const char* what;
  float diameter;  // ft
  float unitBase;  // psf
  double tons;
};

TEST(WeakRockSocketBase, IsTheUnitBaseOverTheSocketArea) {
  const BaseCase cases[] = {
      {"3 ft socket at 2.5 x 20830 psf", 3.0f, 52075.0f, 0.7854 * 9.0 * 52075.0 / 2000.0},
      {"no unit base", 3.0f, 0.0f, 0.0},
      {"no diameter", 0.0f, 52075.0f, 0.0},
  };
  for (const BaseCase& c : cases) {
    EXPECT_NEAR(WeakRockSocketBaseTons(c.diameter, c.unitBase), c.tons, 1e-6 * c.tons) << c.what;
  }
}

}  // namespace
}  // namespace tarvik
