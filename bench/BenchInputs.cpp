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
    const std::string top = std::to_string(115 + k % 5) + " " + std::to_string(30 + k % 6) + " 0 " +
                            std::to_string(10 + k % 20);
    const std::string bottom = std::to_string(116 + k % 5) + " " + std::to_string(31 + k % 6) + " 0 " +
                               std::to_string(11 + k % 20);
    text += "1 " + std::to_string(10 * k) + "\n";
    text += "0 " + top + " 0 0 1 1\n";
    text += "0 " + bottom + " 0 0 1 1\n";
    text += "2\n0 0\n";
  }
  return text;
}

const NamedInput kInputs[] = {
    {"sample-sand", &SampleSand},
    {"heavy-capacity", &HeavyCapacity},
};

}  // namespace

std::span<const NamedInput> BenchInputs() { return kInputs; }

}  // namespace tarvik::bench
