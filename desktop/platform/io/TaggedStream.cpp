/*
 * Turns values into the tagged byte stream and reads them back. TWriter appends each tag byte and
 * its little-endian payload to fBytes, and Bytes exposes the result. TReader owns a copy of the
 * bytes and moves the cursor fPos through them. Each Read method takes a tag, checks that it is
 * the expected one and then takes the payload, raising EReadError on a wrong tag or a short
 * stream. Callers must read values in the same order and with the same types as they were written.
 */
#include "TaggedStream.h"

#include <bit>
#include <utility>

namespace korvane {

void TWriter::PutTag(TValueType tag) { fBytes.push_back(static_cast<std::uint8_t>(tag)); }

void TWriter::PutU32(std::uint32_t value) {
  // The lowest byte goes out first, so 0x12345678 is written as 78 56 34 12.
  for (int shift = 0; shift < 32; shift += 8) {
    fBytes.push_back(static_cast<std::uint8_t>(value >> shift));
  }
}

void TWriter::WriteBoolean(bool value) { PutTag(value ? TValueType::vaTrue : TValueType::vaFalse); }

void TWriter::WriteString(const std::u16string& value) {
  // The check comes before PutTag, so a string that is too long leaves the writer's bytes
  // unchanged.
  if (value.size() > 0xFFFFFFFFu) throw EWriteError(u"String too long for the stream");
  PutTag(TValueType::vaString16);
  PutU32(static_cast<std::uint32_t>(value.size()));
  for (char16_t unit : value) {
    // Each code unit is written low byte first, so u'A' (0x0041) becomes 41 00.
    fBytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
    fBytes.push_back(static_cast<std::uint8_t>(unit >> 8));
  }
}

void TWriter::WriteInteger(std::int32_t value) {
  PutTag(TValueType::vaInt32);
  // The two's-complement bits are kept, so -1 is written as FF FF FF FF.
  PutU32(static_cast<std::uint32_t>(value));
}

void TWriter::WriteFloat(double value) {
  PutTag(TValueType::vaDouble);
  const auto bits = std::bit_cast<std::uint64_t>(value);
  // The low 32 bits are written before the high 32 bits; ReadFloat reassembles them in the same
  // order.
  PutU32(static_cast<std::uint32_t>(bits));
  PutU32(static_cast<std::uint32_t>(bits >> 32));
}

void TWriter::WriteListBegin() { PutTag(TValueType::vaList); }

void TWriter::WriteListEnd() { PutTag(TValueType::vaNull); }

TReader::TReader(std::vector<std::uint8_t> bytes) : fBytes(std::move(bytes)) {}

void TReader::Need(std::size_t count) const {
  // Compare against what remains, never fPos + count (which could wrap).
  if (count > fBytes.size() - fPos) throw EReadError(kStreamReadErrorText);
}

TValueType TReader::PeekTag() {
  Need(1);
  const std::uint8_t tag = fBytes[fPos];
  // Tags run without gaps from 0x00 to 0x06, so any byte above vaString16 is not a known tag.
  if (tag > static_cast<std::uint8_t>(TValueType::vaString16)) {
    throw EReadError(kInvalidStreamFormatText);
  }
  return static_cast<TValueType>(tag);
}

TValueType TReader::NextTag() {
  const TValueType tag = PeekTag();
  // The cursor moves only after PeekTag has checked the byte, so a bad tag leaves fPos where it
  // was.
  ++fPos;
  return tag;
}

std::uint32_t TReader::TakeU32() {
  Need(4);
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(fBytes[fPos + i]) << (8 * i);
  fPos += 4;
  return value;
}

bool TReader::ReadBoolean() {
  switch (NextTag()) {
    case TValueType::vaFalse:
      return false;
    case TValueType::vaTrue:
      return true;
    default:
      throw EReadError(kInvalidStreamFormatText);
  }
}

std::u16string TReader::ReadString() {
  if (NextTag() != TValueType::vaString16) throw EReadError(kInvalidStreamFormatText);
  const std::uint32_t count = TakeU32();
  // The length comes from the file: check it against the bytes left before
  // allocating anything.
  if (count > (fBytes.size() - fPos) / 2) throw EReadError(kStreamReadErrorText);
  std::u16string value;
  value.resize(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    // The length check above keeps fPos + 1 within the bytes for every unit read here.
    value[i] = static_cast<char16_t>(fBytes[fPos] | (fBytes[fPos + 1] << 8));
    fPos += 2;
  }
  return value;
}

std::int32_t TReader::ReadInteger() {
  if (NextTag() != TValueType::vaInt32) throw EReadError(kInvalidStreamFormatText);
  // Casting back restores the sign, so FF FF FF FF reads as -1.
  return static_cast<std::int32_t>(TakeU32());
}

double TReader::ReadFloat() {
  if (NextTag() != TValueType::vaDouble) throw EReadError(kInvalidStreamFormatText);
  const std::uint64_t low = TakeU32();
  const std::uint64_t high = TakeU32();
  return std::bit_cast<double>(low | (high << 32));
}

void TReader::ReadListBegin() {
  if (NextTag() != TValueType::vaList) throw EReadError(kInvalidStreamFormatText);
}

void TReader::ReadListEnd() {
  if (NextTag() != TValueType::vaNull) throw EReadError(kInvalidStreamFormatText);
}

// PeekTag raises EReadError at the end of the bytes, so a list missing its end tag ends the
// caller's loop with an error instead of running forever.
bool TReader::EndOfList() { return PeekTag() == TValueType::vaNull; }

void TReader::CheckAtEnd() const {
  // Bytes left over after the last expected value count as a format error.
  if (fPos != fBytes.size()) throw EReadError(kInvalidStreamFormatText);
}

}  // namespace korvane
