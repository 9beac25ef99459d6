// Fixed-size building blocks of the engine's static storage: 1-based arrays
// whose every index is checked, and blank-padded fixed-length texts.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tarvik {

// Raised when an index falls outside a fixed store. The inputs are refused
// before this can happen; the check guards the stores against a fault in the
// engine itself, which the entry point turns into an internal-error status.
class StoreIndexError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

[[noreturn]] void ThrowStoreIndexError(const char* store, long index, long bound);

// 1-based array of N elements, indexed as the analysis numbers them.
template <typename T, int N>
struct Array1 {
  T v[N];

  static constexpr int Size() { return N; }
  T& operator()(int i) {
    if (i < 1 || i > N) ThrowStoreIndexError("array", i, N);
    return v[i - 1];
  }
  const T& operator()(int i) const {
    if (i < 1 || i > N) ThrowStoreIndexError("array", i, N);
    return v[i - 1];
  }
  T* begin() { return v; }
  T* end() { return v + N; }
  const T* begin() const { return v; }
  const T* end() const { return v + N; }
};

// 1-based two-dimensional array; the first index varies fastest.
template <typename T, int N1, int N2>
struct Array2 {
  T v[N1 * N2];
  T& operator()(int i, int j) {
    if (i < 1 || i > N1) ThrowStoreIndexError("array dimension 1", i, N1);
    if (j < 1 || j > N2) ThrowStoreIndexError("array dimension 2", j, N2);
    return v[(i - 1) + N1 * (j - 1)];
  }
  const T& operator()(int i, int j) const { return const_cast<Array2*>(this)->operator()(i, j); }
};

// 1-based three-dimensional array; the first index varies fastest.
template <typename T, int N1, int N2, int N3>
struct Array3 {
  T v[N1 * N2 * N3];
  T& operator()(int i, int j, int k) {
    if (i < 1 || i > N1) ThrowStoreIndexError("array dimension 1", i, N1);
    if (j < 1 || j > N2) ThrowStoreIndexError("array dimension 2", j, N2);
    if (k < 1 || k > N3) ThrowStoreIndexError("array dimension 3", k, N3);
    return v[(i - 1) + N1 * ((j - 1) + N2 * (k - 1))];
  }
  const T& operator()(int i, int j, int k) const { return const_cast<Array3*>(this)->operator()(i, j, k); }
};

// Fixed-length text of N characters. The zero (load-time) state is an empty
// text; an assigned text is blank-padded on the right to N characters and a
// longer one is cut.
template <int N>
struct FixedText {
  char c[N];

  static constexpr int Size() { return N; }

  void Assign(std::string_view text) {
    std::size_t n = text.size() < static_cast<std::size_t>(N) ? text.size() : N;
    for (std::size_t i = 0; i < n; ++i) c[i] = text[i];
    for (std::size_t i = n; i < static_cast<std::size_t>(N); ++i) c[i] = ' ';
  }
  void Clear() {
    for (int i = 0; i < N; ++i) c[i] = '\0';
  }
  // All N characters as stored; the empty (zero) state reads as blanks.
  std::string Full() const {
    std::string s(c, N);
    for (char& ch : s)
      if (ch == '\0') ch = ' ';
    return s;
  }
  // The text without trailing blanks.
  std::string Trimmed() const {
    std::string s = Full();
    std::size_t end = s.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : s.substr(0, end + 1);
  }
};

}  // namespace tarvik
