// Tagged-value writer and reader of the component stream.
//
// Every value is written as a one-byte tag followed by its payload; lists are
// opened by a list-start tag and closed by an end-of-list tag. Byte layout
// (all multi-byte numbers little-endian):
//
//   0x00  end of list
//   0x01  list start
//   0x02  Boolean false
//   0x03  Boolean true
//   0x04  32-bit integer, 4 bytes two's complement
//   0x05  double, the 8 bytes of its IEEE-754 bit pattern (bit-exact)
//   0x06  string: 32-bit count of 16-bit code units, then the code units,
//         2 bytes each, so every text reads back exactly as written
//
// There is no signature in front. The reader treats its bytes as outside
// input: every tag and every length is checked against what remains, a
// truncated or corrupt stream raises EReadError, and nothing is allocated
// beyond the size of the stream itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Exceptions.h"

namespace korvane {

enum class TValueType : std::uint8_t {
  vaNull = 0x00,
  vaList = 0x01,
  vaFalse = 0x02,
  vaTrue = 0x03,
  vaInt32 = 0x04,
  vaDouble = 0x05,
  vaString16 = 0x06,
};

class TWriter {
 public:
  void WriteBoolean(bool value);
  void WriteString(const std::u16string& value);
  void WriteInteger(std::int32_t value);
  void WriteFloat(double value);
  void WriteListBegin();
  void WriteListEnd();

  const std::vector<std::uint8_t>& Bytes() const { return fBytes; }

 private:
  void PutTag(TValueType tag);
  void PutU32(std::uint32_t value);

  std::vector<std::uint8_t> fBytes;
};

class TReader {
 public:
  explicit TReader(std::vector<std::uint8_t> bytes);

  bool ReadBoolean();
  std::u16string ReadString();
  std::int32_t ReadInteger();
  double ReadFloat();
  void ReadListBegin();
  void ReadListEnd();
  // True when the next value is an end-of-list marker (not consumed).
  bool EndOfList();
  // Raises EReadError unless every byte has been read.
  void CheckAtEnd() const;

  std::size_t Position() const { return fPos; }

 private:
  TValueType NextTag();
  TValueType PeekTag();
  void Need(std::size_t count) const;
  std::uint32_t TakeU32();

  std::vector<std::uint8_t> fBytes;
  std::size_t fPos = 0;
};

// Messages of the reader's errors.
inline constexpr char16_t kStreamReadErrorText[] = u"Stream read error";
inline constexpr char16_t kInvalidStreamFormatText[] = u"Invalid stream format";

}  // namespace korvane
