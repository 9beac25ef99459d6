// The inputs the benchmark runs: one table of named input data files, each
// given by a function that returns the file's text. Add a row to the table in
// BenchInputs.cpp to benchmark another input.
#pragma once

#include <span>
#include <string>

namespace tarvik::bench {

struct NamedInput {
  const char* name;       // benchmark name: Run/<name> and Copy/<name>
  std::string (*text)();  // the input data file
};

std::span<const NamedInput> BenchInputs();

}  // namespace tarvik::bench
