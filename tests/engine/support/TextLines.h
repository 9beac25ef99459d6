// Text helpers shared by the engine's tests: a text as its lines, lists of
// lines joined into one list or into one text, the count of a part in a text,
// and the numbers of a printed line.
#pragma once

#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

namespace tarvik::test {

using Lines = std::vector<std::string>;

// The lines of a text, without their line ends; a last line without an end
// counts.
inline Lines SplitLines(const std::string& text) {
  Lines lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Lines joined with line ends, so a file can be written as a list of records.
inline std::string JoinLines(const Lines& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// The lists one after the other.
inline Lines Concat(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// How often `what` occurs in the text, overlapping occurrences included.
inline int CountOf(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The numbers of a line printed as numbers separated by blanks.
inline std::vector<float> Numbers(const std::string& line) {
  std::istringstream in(line);
  std::vector<float> values;
  for (float v; in >> v;) values.push_back(v);
  return values;
}

}  // namespace tarvik::test
