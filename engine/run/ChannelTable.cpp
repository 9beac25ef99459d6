// The channel table: the run's files reached through fixed channel numbers.
//
// A channel opened on an existing file starts at its beginning and keeps the
// old content until the first record is written; the first write cuts the
// file at the current position, so from then on the file ends after the last
// record written. Lines end with "\n". Channel 0 is the console.
#include "run/ChannelTable.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iostream>
#include <optional>

namespace tarvik {

namespace {

struct ChannelEntry {
  std::FILE* file = nullptr;
  std::string name;
  bool readOnly = false;
  bool wroteSinceOpen = false;  // the file has been cut at the write position
  long position = 0;            // next byte to read, or the end of what was written
  long linesRead = 0;           // lines read since the channel was opened
  enum class Op { None, Read, Write } lastOp = Op::None;  // the stream is at `position` after one
  dev_t device = 0;
  ino_t inode = 0;
};

std::array<ChannelEntry, kChannelSlots> gChannels;
std::ostream* gConsoleOut = nullptr;
std::istream* gConsoleIn = nullptr;
int gFailingChannel = -1;  // SetReadFailure
long gFailingLine = 0;

std::ostream& ConsoleOut() { return gConsoleOut ? *gConsoleOut : std::cerr; }
std::istream& ConsoleIn() { return gConsoleIn ? *gConsoleIn : std::cin; }

std::string SystemReason() { return std::strerror(errno); }

std::string TrimName(std::string_view name) {
  std::size_t end = name.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string() : std::string(name.substr(0, end + 1));
}

void CheckChannelNumber(int channel) {
  if (channel < 0 || channel >= kChannelSlots)
    throw FatalFileError("channel number out of range", channel, "");
}

ChannelEntry& Entry(int channel) {
  CheckChannelNumber(channel);
  return gChannels[static_cast<std::size_t>(channel)];
}

void CloseEntry(int channel, ChannelEntry& e) {
  if (!e.file) return;
  std::FILE* f = e.file;
  std::string name = e.name;
  e = ChannelEntry{};
  if (std::fclose(f) != 0) throw FatalFileError("close failed: " + SystemReason(), channel, name);
}

// The identity of an existing file, for the same-file check.
std::optional<std::pair<dev_t, ino_t>> FileIdentity(const std::string& name) {
  struct stat st {};
  if (::stat(name.c_str(), &st) != 0) return std::nullopt;
  return std::make_pair(st.st_dev, st.st_ino);
}

// Refuses a file that another channel has open: the two would read what the
// other appends, or cut each other's records.
void RefuseSharedFile(int channel, const std::string& name, dev_t device, ino_t inode) {
  for (int other = 1; other < kChannelSlots; ++other) {
    if (other == channel) continue;
    const ChannelEntry& o = gChannels[static_cast<std::size_t>(other)];
    if (o.file && o.device == device && o.inode == inode)
      throw FatalFileError("the file is already open on channel " + std::to_string(other) +
                               " and cannot be opened on channel " + std::to_string(channel) + " as well",
                           channel, name);
  }
}

void OpenEntry(int channel, std::string_view fileName, bool forReading) {
  CheckChannelNumber(channel);
  if (channel == Console) return;  // the console is always open
  std::string name = TrimName(fileName);
  if (name.empty()) throw FatalFileError("no file name given", channel, name);
  ChannelEntry& e = Entry(channel);
  auto identity = FileIdentity(name);
  if (e.file && identity && e.device == identity->first && e.inode == identity->second &&
      (forReading || !e.readOnly)) {
    return;  // already open on this file: nothing changes, the position stays
  }
  if (identity) RefuseSharedFile(channel, name, identity->first, identity->second);
  CloseEntry(channel, e);

  std::FILE* f = nullptr;
  if (forReading) {
    f = std::fopen(name.c_str(), "rb");
    if (!f)
      throw FatalFileError(std::string(identity ? "cannot open the file for reading: " : "file not found: ") +
                               SystemReason(),
                           channel, name);
  } else {
    f = std::fopen(name.c_str(), "r+b");
    if (!f && errno == ENOENT) f = std::fopen(name.c_str(), "w+b");
    if (!f) throw FatalFileError("cannot open or create the file: " + SystemReason(), channel, name);
  }
  struct stat st {};
  if (::fstat(fileno(f), &st) != 0) {
    std::fclose(f);
    throw FatalFileError("cannot examine the file: " + SystemReason(), channel, name);
  }
  if (!identity) {
    try {
      RefuseSharedFile(channel, name, st.st_dev, st.st_ino);
    } catch (...) {
      std::fclose(f);
      throw;
    }
  }
  e.file = f;
  e.name = name;
  e.readOnly = forReading;
  e.wroteSinceOpen = false;
  e.position = 0;
  e.device = st.st_dev;
  e.inode = st.st_ino;
}

// A write on a channel that was never opened goes to the default file of
// the channel number, "fort.<n>" in the working directory.
ChannelEntry& EntryForWriting(int channel) {
  ChannelEntry& e = Entry(channel);
  if (!e.file) OpenEntry(channel, "fort." + std::to_string(channel), false);
  if (e.readOnly) throw FatalFileError("write on a file opened for reading only", channel, e.name);
  return e;
}

void WriteLineTo(int channel, std::string_view line) {
  if (channel == Console) {
    std::ostream& out = ConsoleOut();
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
    out.put('\n');
    if (!out) throw FatalFileError("write to the console failed", channel, "console");
    return;
  }
  ChannelEntry& e = EntryForWriting(channel);
  if (!e.wroteSinceOpen) {
    // The first record written ends the old content at this position.
    if (std::fflush(e.file) != 0 || ::ftruncate(fileno(e.file), e.position) != 0)
      throw FatalFileError("write failed: " + SystemReason(), channel, e.name);
    e.wroteSinceOpen = true;
    e.lastOp = ChannelEntry::Op::None;
  }
  if (e.lastOp != ChannelEntry::Op::Write && std::fseek(e.file, e.position, SEEK_SET) != 0)
    throw FatalFileError("write failed: " + SystemReason(), channel, e.name);
  e.lastOp = ChannelEntry::Op::Write;
  if ((!line.empty() && std::fwrite(line.data(), 1, line.size(), e.file) != line.size()) ||
      std::fputc('\n', e.file) == EOF)
    throw FatalFileError("write failed: " + SystemReason(), channel, e.name);
  e.position += static_cast<long>(line.size()) + 1;
}

// The next line of the channel without its line end (a trailing carriage
// return included); std::nullopt at the end of the file.
std::optional<std::string> ReadLineFrom(int channel) {
  if (channel == Console) {
    std::string line;
    std::istream& in = ConsoleIn();
    if (!std::getline(in, line)) {
      if (in.bad()) throw FatalFileError("read from the console failed", channel, "standard input");
      return std::nullopt;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
  }
  ChannelEntry& e = Entry(channel);
  if (!e.file) throw FatalFileError("read on a channel that is not open", channel, e.name);
  if (channel == gFailingChannel && e.linesRead + 1 == gFailingLine)
    throw FatalFileError("read failed: " + std::string(std::strerror(EIO)), channel, e.name);
  if (e.lastOp != ChannelEntry::Op::Read && std::fseek(e.file, e.position, SEEK_SET) != 0)
    throw FatalFileError("read failed: " + SystemReason(), channel, e.name);
  e.lastOp = ChannelEntry::Op::Read;
  std::string line;
  int c;
  long consumed = 0;
  while ((c = std::fgetc(e.file)) != EOF) {
    ++consumed;
    if (c == '\n') break;
    line.push_back(static_cast<char>(c));
  }
  if (std::ferror(e.file)) throw FatalFileError("read failed: " + SystemReason(), channel, e.name);
  if (consumed == 0) {
    e.lastOp = ChannelEntry::Op::None;  // clears the end-of-file state on the next access
    return std::nullopt;
  }
  e.position += consumed;
  ++e.linesRead;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace

FatalFileError::FatalFileError(std::string what, int channel, std::string fileName)
    : std::runtime_error(what + " (channel " + std::to_string(channel) + ", file \"" + fileName + "\")"),
      channel_(channel),
      fileName_(std::move(fileName)) {}

void SetConsoleStreams(std::ostream* out, std::istream* in) {
  gConsoleOut = out;
  gConsoleIn = in;
}

void ResetChannels() {
  std::optional<FatalFileError> first;
  for (int channel = 0; channel < kChannelSlots; ++channel) {
    try {
      CloseEntry(channel, gChannels[static_cast<std::size_t>(channel)]);
    } catch (const FatalFileError& error) {
      if (!first) first = error;
    }
  }
  if (first) throw *first;
}

void SetReadFailure(int channel, int lineNumber) {
  gFailingChannel = channel;
  gFailingLine = lineNumber;
}

void OpenChannel(int channel, std::string_view fileName) { OpenEntry(channel, fileName, false); }

void OpenChannelForReading(int channel, std::string_view fileName) { OpenEntry(channel, fileName, true); }

void CloseChannel(int channel) { CloseEntry(channel, Entry(channel)); }

bool IsChannelOpen(int channel) {
  if (channel == Console) return true;
  return Entry(channel).file != nullptr;
}

std::string ChannelFileName(int channel) {
  if (channel == Console) return std::string();
  return Entry(channel).name;
}

void FlushChannel(int channel) {
  if (channel == Console) {
    ConsoleOut().flush();
    return;
  }
  ChannelEntry& e = Entry(channel);
  if (e.file && std::fflush(e.file) != 0) throw FatalFileError("flush failed: " + SystemReason(), channel, e.name);
}

void MakeFileEmpty(int channel, std::string_view fileName) {
  std::string name = TrimName(fileName);
  if (name.empty()) throw FatalFileError("no file name given", channel, name);
  auto identity = FileIdentity(name);
  if (identity) {
    for (int other = 1; other < kChannelSlots; ++other) {
      ChannelEntry& o = gChannels[static_cast<std::size_t>(other)];
      if (o.file && o.device == identity->first && o.inode == identity->second) {
        if (other != channel)
          throw FatalFileError("the file is open on channel " + std::to_string(other) +
                                   " and cannot be emptied for channel " + std::to_string(channel),
                               channel, name);
        // Emptying the channel's own file: it starts afresh.
        if (o.readOnly) throw FatalFileError("cannot empty a file opened for reading only", channel, name);
        if (std::fflush(o.file) != 0 || ::ftruncate(fileno(o.file), 0) != 0)
          throw FatalFileError("cannot empty the file: " + SystemReason(), channel, name);
        o.position = 0;
        o.wroteSinceOpen = false;
        o.lastOp = ChannelEntry::Op::None;
        return;
      }
    }
  }
  std::FILE* f = std::fopen(name.c_str(), "wb");
  if (!f) throw FatalFileError("cannot create the file: " + SystemReason(), channel, name);
  if (std::fclose(f) != 0) throw FatalFileError("cannot create the file: " + SystemReason(), channel, name);
}

void WriteLines(int channel, std::span<const FormatValue> values, const RecordFormat& format) {
  for (const std::string& line : format.Apply(values)) WriteLineTo(channel, line);
}

void WriteFreeFormValues(int channel, std::span<const FormatValue> values) {
  WriteLineTo(channel, FreeFormRecord(values));
}

void WriteRawLine(int channel, std::string_view line) { WriteLineTo(channel, line); }

void ReadFreeFormItems(int channel, std::span<ReadItem> items) {
  std::function<std::optional<std::string>()> nextLine = [channel]() { return ReadLineFrom(channel); };
  std::optional<FreeFormError> error = ReadFreeFormStatement(nextLine, items);
  if (error) {
    const ChannelEntry& e = Entry(channel);
    throw FatalFileError(error->detail, channel, channel == Console ? std::string("standard input") : e.name);
  }
}

bool ReadText(int channel, int width, std::string& text) {
  std::optional<std::string> line = ReadLineFrom(channel);
  if (!line) return false;
  std::size_t w = width > 0 ? static_cast<std::size_t>(width) : 0;
  text = line->substr(0, std::min(w, line->size()));
  text.resize(w, ' ');
  return true;
}

void CopyLines80(int sourceChannel, std::string_view sourceName, int targetChannel) {
  OpenChannel(sourceChannel, sourceName);
  std::string line;
  while (ReadText(sourceChannel, 80, line)) WriteLineTo(targetChannel, line);
  CloseChannel(sourceChannel);
}

}  // namespace tarvik
