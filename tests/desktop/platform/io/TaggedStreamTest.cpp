/*
 * Tests the tagged binary writer and reader. TWriter appends tagged values and list markers to a
 * byte buffer, and TReader must consume them in the same order, raising EReadError on any
 * mismatch. A golden byte sequence fixes the layout, round trips cover awkward strings and
 * doubles, and every truncation and a set of hand-made corruptions must fail with the read error
 * rather than return values.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "TaggedStream.h"

namespace korvane {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Uses each value kind once inside a list, so the golden and truncation tests exercise every tag.
Bytes SampleStream() {
  TWriter w;
  w.WriteBoolean(true);
  w.WriteListBegin();
  w.WriteString(u"m\u00B2");
  w.WriteInteger(-2);
  w.WriteFloat(1.5);
  w.WriteBoolean(false);
  w.WriteListEnd();
  return w.Bytes();
}

TEST(TaggedStream, GoldenBytesPinTheLayout) {
  const Bytes expected = {
      0x03,                                                  // true
      0x01,                                                  // list start
      0x06, 0x02, 0x00, 0x00, 0x00, 0x6D, 0x00, 0xB2, 0x00,  // "m²"
      0x04, 0xFE, 0xFF, 0xFF, 0xFF,                          // -2
      0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8, 0x3F,  // 1.5
      0x02,                                                  // false
      0x00,                                                  // end of list
  };
  // Comparing the writer's output with fixed bytes makes any change in tags, widths or byte order
  // fail here; the reader pass below checks that the same bytes decode back.
  EXPECT_EQ(SampleStream(), expected);

  TReader r(expected);
  EXPECT_TRUE(r.ReadBoolean());
  r.ReadListBegin();
  // EndOfList does not consume anything: it is false while values remain and true before the end
  // marker, which ReadListEnd then consumes.
  EXPECT_FALSE(r.EndOfList());
  EXPECT_EQ(r.ReadString(), u"m\u00B2");
  EXPECT_EQ(r.ReadInteger(), -2);
  EXPECT_EQ(r.ReadFloat(), 1.5);
  EXPECT_FALSE(r.ReadBoolean());
  EXPECT_TRUE(r.EndOfList());
  r.ReadListEnd();
  EXPECT_NO_THROW(r.CheckAtEnd());
}

TEST(TaggedStream, StringsAndDoublesReadBackExactly) {
  const std::u16string texts[] = {u"", std::u16string(1, u'\0') + u"x", u"\U0001F600 surrogate pair",
                                  std::u16string(1, char16_t{0xD800}) /* lone surrogate */, std::u16string(5000, u'w')};
  const double values[] = {0.0,
                           -0.0,
                           5e-324,
                           std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::infinity(),
                           std::bit_cast<double>(std::uint64_t{0x7FF8000000000123})};
  TWriter w;
  for (const auto& t : texts) w.WriteString(t);
  for (double v : values) w.WriteFloat(v);
  w.WriteInteger(std::numeric_limits<std::int32_t>::min());
  TReader r(w.Bytes());
  for (const auto& t : texts) EXPECT_EQ(r.ReadString(), t);
  for (double v : values) {
    // Bits are compared because double equality treats 0.0 and -0.0 as the same value and cannot
    // match some values against themselves.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(r.ReadFloat()), std::bit_cast<std::uint64_t>(v));
  }
  EXPECT_EQ(r.ReadInteger(), std::numeric_limits<std::int32_t>::min());
  r.CheckAtEnd();
}

// Reads the sample stream's values in order.
void ReadSample(TReader& r) {
  r.ReadBoolean();
  r.ReadListBegin();
  r.ReadString();
  r.ReadInteger();
  r.ReadFloat();
  r.ReadBoolean();
  r.ReadListEnd();
  r.CheckAtEnd();
}

TEST(TaggedStream, EveryTruncationRaisesTheReadError) {
  const Bytes full = SampleStream();
  // Every prefix shorter than the full stream, including the empty one, must raise; none may yield
  // values or finish cleanly.
  for (std::size_t size = 0; size < full.size(); ++size) {
    SCOPED_TRACE(size);
    TReader r(Bytes(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(size)));
    EXPECT_THROW(ReadSample(r), EReadError);
  }
}

TEST(TaggedStream, CorruptStreamsRaiseTheReadError) {
  struct Case {
    const char* what;
    Bytes bytes;
    std::function<void(TReader&)> read;
  };
  const auto readBoolean = [](TReader& r) { r.ReadBoolean(); };
  const auto readString = [](TReader& r) { r.ReadString(); };
  const Case cases[] = {
      {"unknown tag", {0x07}, readBoolean},
      {"integer where a Boolean belongs", {0x04, 0, 0, 0, 0}, readBoolean},
      {"string length far beyond the stream", {0x06, 0xFF, 0xFF, 0xFF, 0xFF, 0x41, 0x00}, readString},
      {"string one byte short", {0x06, 0x02, 0, 0, 0, 0x41, 0x00, 0x42}, readString},
      {"end of list where a list start belongs", {0x00}, [](TReader& r) { r.ReadListBegin(); }},
      {"value where an end of list belongs", {0x03}, [](TReader& r) { r.ReadListEnd(); }},
      {"bytes after the last value",
       {0x03, 0x03},
       [](TReader& r) {
         r.ReadBoolean();
         // The Boolean reads fine; only the surplus byte after it makes CheckAtEnd raise.
         r.CheckAtEnd();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TReader r(c.bytes);
    EXPECT_THROW(c.read(r), EReadError);
  }
}

}  // namespace
}  // namespace korvane
