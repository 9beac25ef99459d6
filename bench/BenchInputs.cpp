#include "BenchInputs.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace tarvik::bench {

namespace {

// A file of examples/ as it stands.
std::string Example(const std::string& name) {
  std::ifstream in(std::string(TARVIK_SOURCE_DIR) + "/examples/" + name, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read examples/" + name);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string SampleSand() { return Example("sample-sand.dat"); }

// The heavy capacity run: 49 sand layers of 10 ft (beta method, beta
// estimated), depth mode at a proposed depth of 450 ft, a length series from
// 11 ft by 4.4 ft (100 steps) and diameters from 1 to 10.5 ft (20 per length):
// 2000 cases.
std::string HeavyCapacity() {
  std::string text =
      "HEAVY CAPACITY RUN: 49 SAND LAYERS, DEPTH MODE, LENGTH AND DIAMETER SERIES\n"
      "1\n"
      "2 1 0.7 1 1 0 1 0 0 0 0 0 0 0 0 0\n"
      "1 10.5 0 0 0 0 3600000\n"
      "49 10 450 2 3\n"
      "11 4.4\n";
  for (int k = 1; k <= 49; ++k) {
    const std::string top =
        std::to_string(115 + k % 5) + " " + std::to_string(30 + k % 6) + " 0 " + std::to_string(10 + k % 20);
    const std::string bottom =
        std::to_string(116 + k % 5) + " " + std::to_string(31 + k % 6) + " 0 " + std::to_string(11 + k % 20);
    text += "1 " + std::to_string(10 * k) + "\n";
    text += "0 " + top + " 0 0 1 1\n";
    text += "0 " + bottom + " 0 0 1 1\n";
    text += "2\n0 0\n";
  }
  return text;
}

// 49 sand layers of 3 ft (147 ft), beta method with beta estimated, under the
// records that follow: the profile shared by the load-transfer inputs.
std::string ShallowSandLayers() {
  std::string text;
  for (int k = 1; k <= 49; ++k) {
    text += "1 " + std::to_string(3 * k) + "\n";
    text += "0 " + std::to_string(115 + k % 5) + " " + std::to_string(30 + k % 6) + " 0 " +
            std::to_string(10 + k % 20) + " 0 0 1 1\n";
    text += "0 " + std::to_string(116 + k % 5) + " " + std::to_string(31 + k % 6) + " 0 " +
            std::to_string(11 + k % 20) + " 0 0 1 1\n";
    text += "2\n0 0\n";
  }
  return text;
}

// The heavy soil-tip run: depth mode at 140 ft, a length series from 140 ft
// down by 1.3 ft (100 steps) and diameters from 1 to 10.5 ft (20 per length):
// 2000 cases, each with its three t-z passes.
std::string HeavySoilTip() {
  return "HEAVY SOIL-TIP RUN: 49 SAND LAYERS OVER 147 FT, 20 DIAMETERS, 100 LENGTHS\n"
         "1\n"
         "2 1 0.7 5 1 0 1 0 0 0 0 0 0 0 0 0\n"
         "1 10.5 0 0 0 0 3600000\n"
         "49 10 140 2 3\n"
         "11 1.3\n" +
         ShallowSandLayers();
}

// The heavy design-chart run: the same profile and series, ten defined
// settlements solved on every case's trend pass.
std::string HeavyDesignChart() {
  return "HEAVY DESIGN-CHART RUN: 20 DIAMETERS, 100 LENGTHS, 10 SETTLEMENTS\n"
         "1\n"
         "2 1 0.7 5 1 0 0 1 0 0 0 0 0 0 0 0\n"
         "1 10.5 0 0 0 0 3600000\n"
         "49 10 140 2 3\n"
         "11 1.3 0.5 10\n"
         "0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8 0.9 1.0\n" +
         ShallowSandLayers();
}

const NamedInput kInputs[] = {
    {"sample-sand", &SampleSand},
    {"heavy-capacity", &HeavyCapacity},
    {"heavy-soil-tip", &HeavySoilTip},
    {"heavy-design-chart", &HeavyDesignChart},
};

}  // namespace

std::span<const NamedInput> BenchInputs() { return kInputs; }

}  // namespace tarvik::bench
