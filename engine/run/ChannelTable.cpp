// The channel table: the run's files reached through fixed channel numbers.
//
// A channel opened on an existing file starts at its beginning and keeps the
// old content until the first record is written; the first write cuts the
// file at the current position, so from then on the file ends after the last
// record written. Lines end with "\n". Channel 0 is the console.
//
// Writes are buffered (a large stdio buffer per file, one buffer for the
// console), so a run costs a few system calls per megabyte rather than one per
// line. The case scratch file (channels 16 and 15), which every case opens,
// writes, closes and reads back, is held in memory: its file descriptor stays
// open for the run, a read takes the lines from memory, and a close writes the
// file only when its content changed, so that the file always holds what the
// last closed channel left in it without a truncate-and-reopen per case.
#include "run/ChannelTable.h"

#include <fcntl.h>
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

constexpr std::size_t kFileBufferBytes = std::size_t{1} << 16;
constexpr std::size_t kConsoleFlushBytes = std::size_t{1} << 16;

struct ChannelEntry {
  std::FILE* file = nullptr;  // an ordinary file channel
  bool held = false;          // the channel reads and writes the held file (gHeld)
  std::string name;
  bool readOnly = false;
  bool seekable = true;         // a regular file; devices and pipes are neither positioned nor cut
  bool wroteSinceOpen = false;  // the file has been cut at the write position
  long position = 0;            // next byte to read, or the end of what was written
  long linesRead = 0;           // lines read since the channel was opened
  enum class Op { None, Read, Write } lastOp = Op::None;  // the stream is at `position` after one
  dev_t device = 0;
  ino_t inode = 0;

  bool IsOpen() const { return file != nullptr || held; }
};

// The case scratch file held in memory. `content` is the file as the run
// sees it once `loaded`; `onDisk` is what the file holds once `diskKnown`.
struct HeldFile {
  int fd = -1;
  std::string name;
  dev_t device = 0;
  ino_t inode = 0;
  std::string content;
  bool loaded = false;
  std::string onDisk;
  bool diskKnown = false;
};

std::array<ChannelEntry, kChannelSlots> gChannels;
HeldFile gHeld;
std::ostream* gConsoleOut = nullptr;
std::istream* gConsoleIn = nullptr;
std::string gConsoleBuffer;  // lines for standard error not yet written
long gConsoleLinesRead = 0;
int gFailingChannel = -1;  // SetReadFailure
long gFailingLine = 0;

std::istream& ConsoleIn() { return gConsoleIn ? *gConsoleIn : std::cin; }

std::string SystemReason(int error) { return std::strerror(error); }
std::string SystemReason() { return SystemReason(errno); }

std::string TrimName(std::string_view name) {
  std::size_t end = name.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string() : std::string(name.substr(0, end + 1));
}

void CheckChannelNumber(int channel) {
  if (channel < 0 || channel >= kChannelSlots) throw FatalFileError("channel number out of range", channel, "");
}

ChannelEntry& Entry(int channel) {
  CheckChannelNumber(channel);
  return gChannels[static_cast<std::size_t>(channel)];
}

bool IsHeldChannel(int channel) { return channel == ScratchWarningRead || channel == ScratchWarningWrite; }

bool SameFile(const ChannelEntry& e, dev_t device, ino_t inode) {
  return e.IsOpen() && e.device == device && e.inode == inode;
}

bool HeldIs(dev_t device, ino_t inode) { return gHeld.fd >= 0 && gHeld.device == device && gHeld.inode == inode; }

// Whether some channel other than `except` reads or writes the held file.
bool HeldInUse(int except) {
  for (int channel : {int(ScratchWarningRead), int(ScratchWarningWrite)})
    if (channel != except && gChannels[static_cast<std::size_t>(channel)].held) return true;
  return false;
}

// --- Console -----------------------------------------------------------------

void FlushConsole() {
  if (gConsoleOut) {
    gConsoleOut->flush();
    if (!*gConsoleOut) throw FatalFileError("write to the console failed", Console, "console");
    return;
  }
  if (gConsoleBuffer.empty()) return;
  std::cerr.write(gConsoleBuffer.data(), static_cast<std::streamsize>(gConsoleBuffer.size()));
  std::cerr.flush();
  gConsoleBuffer.clear();
  if (!std::cerr) {
    std::cerr.clear();  // a later run may find the console again
    throw FatalFileError("write to the console failed", Console, "console");
  }
}

// Writes whole lines, each ending in "\n".
void WriteConsoleBlock(std::string_view block) {
  if (gConsoleOut) {
    gConsoleOut->write(block.data(), static_cast<std::streamsize>(block.size()));
    if (!*gConsoleOut) throw FatalFileError("write to the console failed", Console, "console");
    return;
  }
  gConsoleBuffer.append(block);
  if (gConsoleBuffer.size() >= kConsoleFlushBytes) FlushConsole();
}

// --- The held case scratch file ----------------------------------------------

// Reads the held file's content from its start, once.
void LoadHeld(int channel) {
  if (gHeld.loaded) return;
  std::string content;
  char buffer[1 << 14];
  for (off_t at = 0;;) {
    const ssize_t n = ::pread(gHeld.fd, buffer, sizeof buffer, at);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw FatalFileError("read failed: " + SystemReason(), channel, gHeld.name);
    }
    if (n == 0) break;
    content.append(buffer, static_cast<std::size_t>(n));
    at += n;
  }
  gHeld.content = content;
  gHeld.onDisk = std::move(content);
  gHeld.loaded = gHeld.diskKnown = true;
}

// Makes the file hold what the run sees: written only when it differs.
void SyncHeld(int channel) {
  if (gHeld.fd < 0 || !gHeld.loaded) return;
  if (gHeld.diskKnown && gHeld.onDisk == gHeld.content) return;
  const std::string& c = gHeld.content;
  for (std::size_t done = 0; done < c.size();) {
    const ssize_t n = ::pwrite(gHeld.fd, c.data() + done, c.size() - done, static_cast<off_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      throw FatalFileError("write failed: " + SystemReason(), channel, gHeld.name);
    }
    done += static_cast<std::size_t>(n);
  }
  if ((!gHeld.diskKnown || c.size() < gHeld.onDisk.size()) && ::ftruncate(gHeld.fd, static_cast<off_t>(c.size())) != 0)
    throw FatalFileError("write failed: " + SystemReason(), channel, gHeld.name);
  gHeld.onDisk = c;
  gHeld.diskKnown = true;
}

// Lets go of the held file (no channel may be reading or writing it).
void ReleaseHeld() {
  if (gHeld.fd < 0) return;
  const int fd = gHeld.fd;
  const std::string name = gHeld.name;
  gHeld = HeldFile{};
  if (::close(fd) != 0) throw FatalFileError("close failed: " + SystemReason(), ScratchWarningWrite, name);
}

// Binds a case scratch channel to the named regular file through the held
// file. Returns false when the file is no regular file, or another scratch
// channel holds a different file: the channel then opens it as usual.
bool OpenHeld(int channel, ChannelEntry& e, const std::string& name,
              const std::optional<std::pair<dev_t, ino_t>>& identity);

// --- Ordinary files ----------------------------------------------------------

void CloseEntry(int channel, ChannelEntry& e) {
  if (e.held) {
    e = ChannelEntry{};
    SyncHeld(channel);
    return;
  }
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
    if (SameFile(gChannels[static_cast<std::size_t>(other)], device, inode))
      throw FatalFileError("the file is already open on channel " + std::to_string(other) +
                               " and cannot be opened on channel " + std::to_string(channel) + " as well",
                           channel, name);
  }
}

bool OpenHeld(int channel, ChannelEntry& e, const std::string& name,
              const std::optional<std::pair<dev_t, ino_t>>& identity) {
  if (!(identity && HeldIs(identity->first, identity->second))) {
    if (HeldInUse(channel)) return false;
    ReleaseHeld();
    const int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) throw FatalFileError("cannot open or create the file: " + SystemReason(), channel, name);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      ::close(fd);
      return false;
    }
    if (!identity) {
      try {
        RefuseSharedFile(channel, name, st.st_dev, st.st_ino);
      } catch (const FatalFileError&) {
        ::close(fd);
        throw;
      }
    }
    gHeld.fd = fd;
    gHeld.name = name;
    gHeld.device = st.st_dev;
    gHeld.inode = st.st_ino;
  }
  e = ChannelEntry{};
  e.held = true;
  e.name = name;
  e.device = gHeld.device;
  e.inode = gHeld.inode;
  return true;
}

void OpenEntry(int channel, std::string_view fileName, bool forReading) {
  CheckChannelNumber(channel);
  if (channel == Console) return;  // the console is always open
  std::string name = TrimName(fileName);
  if (name.empty()) throw FatalFileError("no file name given", channel, name);
  ChannelEntry& e = Entry(channel);
  auto identity = FileIdentity(name);
  if (e.IsOpen() && identity && e.device == identity->first && e.inode == identity->second &&
      (forReading || !e.readOnly)) {
    return;  // already open on this file: nothing changes, the position stays
  }
  if (identity) RefuseSharedFile(channel, name, identity->first, identity->second);
  CloseEntry(channel, e);
  // Each case opens its scratch file for writing: the console shows the
  // progress of the run at least once per case.
  if (channel == ScratchWarningWrite) FlushConsole();
  if (IsHeldChannel(channel) && !forReading && OpenHeld(channel, e, name, identity)) return;
  // Any other channel sees the held file's content on disk (written when its
  // channels closed); the held copy is let go, as this channel may change it.
  if (identity && HeldIs(identity->first, identity->second) && !HeldInUse(-1)) ReleaseHeld();

  std::FILE* f = nullptr;
  if (forReading) {
    f = std::fopen(name.c_str(), "rb");
    if (!f)
      throw FatalFileError(
          std::string(identity ? "cannot open the file for reading: " : "file not found: ") + SystemReason(), channel,
          name);
  } else {
    f = std::fopen(name.c_str(), "r+b");
    if (!f && errno == ENOENT) f = std::fopen(name.c_str(), "w+b");
    if (!f) throw FatalFileError("cannot open or create the file: " + SystemReason(), channel, name);
  }
  struct stat st {};
  if (::fstat(fileno(f), &st) != 0) {
    const int error = errno;
    std::fclose(f);
    throw FatalFileError("cannot examine the file: " + SystemReason(error), channel, name);
  }
  if (!identity) {
    try {
      RefuseSharedFile(channel, name, st.st_dev, st.st_ino);
    } catch (...) {
      std::fclose(f);
      throw;
    }
  }
  std::setvbuf(f, nullptr, _IOFBF, kFileBufferBytes);
  e.file = f;
  e.name = name;
  e.readOnly = forReading;
  e.seekable = S_ISREG(st.st_mode);
  e.wroteSinceOpen = false;
  e.position = 0;
  e.device = st.st_dev;
  e.inode = st.st_ino;
}

// A write on a channel that was never opened goes to the default file of
// the channel number, "fort.<n>" in the working directory.
ChannelEntry& EntryForWriting(int channel) {
  ChannelEntry& e = Entry(channel);
  if (!e.IsOpen()) OpenEntry(channel, "fort." + std::to_string(channel), false);
  if (e.readOnly) throw FatalFileError("write on a file opened for reading only", channel, e.name);
  return e;
}

void WriteHeldBlock(ChannelEntry& e, std::string_view block) {
  if (!e.wroteSinceOpen) {
    // The first record written ends the old content at this position.
    if (e.position == 0)
      gHeld.content.clear();
    else
      gHeld.content.resize(static_cast<std::size_t>(e.position));
    gHeld.loaded = true;
    e.wroteSinceOpen = true;
  }
  gHeld.content.append(block);
  e.position = static_cast<long>(gHeld.content.size());
}

// Writes whole lines, each ending in "\n", to the channel.
void WriteBlockTo(int channel, std::string_view block) {
  if (channel == Console) return WriteConsoleBlock(block);
  ChannelEntry& e = EntryForWriting(channel);
  if (e.held) return WriteHeldBlock(e, block);
  if (!e.wroteSinceOpen) {
    // The first record written ends the old content at this position (a
    // device or a pipe has no content to cut).
    if (e.seekable && (std::fflush(e.file) != 0 || ::ftruncate(fileno(e.file), e.position) != 0))
      throw FatalFileError("write failed: " + SystemReason(), channel, e.name);
    e.wroteSinceOpen = true;
    e.lastOp = ChannelEntry::Op::None;
  }
  if (e.lastOp != ChannelEntry::Op::Write && e.seekable && std::fseek(e.file, e.position, SEEK_SET) != 0)
    throw FatalFileError("write failed: " + SystemReason(), channel, e.name);
  e.lastOp = ChannelEntry::Op::Write;
  if (std::fwrite(block.data(), 1, block.size(), e.file) != block.size())
    throw FatalFileError("write failed: " + SystemReason(), channel, e.name);
  e.position += static_cast<long>(block.size());
}

// The buffer of one write statement, emptied for each use.
std::string& StatementBuffer() {
  static std::string buffer;
  buffer.clear();
  return buffer;
}

void WriteLineTo(int channel, std::string_view line) {
  std::string& block = StatementBuffer();
  block.append(line);
  block.push_back('\n');
  WriteBlockTo(channel, block);
}

[[noreturn]] void LineTooLong(int channel, const std::string& name, long lineNumber) {
  throw LineTooLongError("line " + std::to_string(lineNumber) + " is longer than the limit of " +
                             std::to_string(kMaxLineBytes) + " characters",
                         channel, name);
}

std::optional<std::string> ReadConsoleLine() {
  FlushConsole();  // the prompt is shown before the answer is awaited
  std::istream& in = ConsoleIn();
  std::string line;
  std::streambuf* buffer = in.rdbuf();
  if (!in.good() || !buffer) {
    in.setstate(std::ios::failbit);
    return std::nullopt;
  }
  bool any = false;
  for (;;) {
    const int c = buffer->sbumpc();
    if (c == std::char_traits<char>::eof()) {
      in.setstate(std::ios::eofbit);
      break;
    }
    any = true;
    if (c == '\n') break;
    if (static_cast<long>(line.size()) > kMaxLineBytes) LineTooLong(Console, "standard input", gConsoleLinesRead + 1);
    line.push_back(static_cast<char>(c));
  }
  if (!any) {
    in.setstate(std::ios::failbit);
    return std::nullopt;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (static_cast<long>(line.size()) > kMaxLineBytes) LineTooLong(Console, "standard input", gConsoleLinesRead + 1);
  ++gConsoleLinesRead;
  return line;
}

std::optional<std::string> ReadHeldLine(int channel, ChannelEntry& e) {
  LoadHeld(channel);
  const std::string& c = gHeld.content;
  const std::size_t from = static_cast<std::size_t>(e.position);
  if (from >= c.size()) return std::nullopt;
  std::size_t end = c.find('\n', from);
  const std::size_t stop = end == std::string::npos ? c.size() : end;
  // The line without its end: a carriage return before the line feed is no
  // character of it.
  const std::size_t length = stop - from - (stop > from && c[stop - 1] == '\r' ? 1 : 0);
  if (static_cast<long>(length) > kMaxLineBytes) LineTooLong(channel, e.name, e.linesRead + 1);
  std::string line = c.substr(from, length);
  e.position = static_cast<long>(end == std::string::npos ? c.size() : end + 1);
  ++e.linesRead;
  return line;
}

// The next line of the channel without its line end (a trailing carriage
// return included); std::nullopt at the end of the file.
std::optional<std::string> ReadLineFrom(int channel) {
  if (channel == Console) return ReadConsoleLine();
  ChannelEntry& e = Entry(channel);
  if (!e.IsOpen()) throw FatalFileError("read on a channel that is not open", channel, e.name);
  if (channel == gFailingChannel && e.linesRead + 1 == gFailingLine)
    throw FatalFileError("read failed: " + std::string(std::strerror(EIO)), channel, e.name);
  if (e.held) return ReadHeldLine(channel, e);
  if (e.lastOp != ChannelEntry::Op::Read) {
    // Lines written before are flushed first: the read sees them.
    if (e.lastOp == ChannelEntry::Op::Write && std::fflush(e.file) != 0)
      throw FatalFileError("write failed: " + SystemReason(), channel, e.name);
    if (e.seekable && std::fseek(e.file, e.position, SEEK_SET) != 0)
      throw FatalFileError("read failed: " + SystemReason(), channel, e.name);
  }
  e.lastOp = ChannelEntry::Op::Read;
  std::string line;
  std::FILE* f = e.file;
  int c;
  long consumed = 0;
  // A line may hold one character more than the limit while it is read: a
  // carriage return that ends it is no character of the line.
  while ((c = getc_unlocked(f)) != EOF) {
    ++consumed;
    if (c == '\n') break;
    if (static_cast<long>(line.size()) > kMaxLineBytes) LineTooLong(channel, e.name, e.linesRead + 1);
    line.push_back(static_cast<char>(c));
  }
  if (std::ferror(f)) throw FatalFileError("read failed: " + SystemReason(), channel, e.name);
  if (consumed == 0) {
    e.lastOp = ChannelEntry::Op::None;  // clears the end-of-file state on the next access
    if (!e.seekable) std::clearerr(f);
    return std::nullopt;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (static_cast<long>(line.size()) > kMaxLineBytes) LineTooLong(channel, e.name, e.linesRead + 1);
  e.position += consumed;
  ++e.linesRead;
  return line;
}

// The file's name as the read errors give it.
std::string ReadFileName(int channel) {
  return channel == Console ? std::string("standard input") : Entry(channel).name;
}

// Where a file ended: 'the file ends before line 13' (the error names the
// file).
std::string EndOfFilePlace(int channel) {
  return "the file ends before line " + std::to_string(LinesRead(channel) + 1);
}

}  // namespace

long LinesRead(int channel) { return channel == Console ? gConsoleLinesRead : Entry(channel).linesRead; }

FatalFileError::FatalFileError(std::string what, int channel, std::string fileName)
    : std::runtime_error(what + " (channel " + std::to_string(channel) + ", file \"" + fileName + "\")"),
      channel_(channel),
      fileName_(std::move(fileName)) {}

void SetConsoleStreams(std::ostream* out, std::istream* in) {
  if (!gConsoleOut && !gConsoleBuffer.empty()) {
    std::cerr.write(gConsoleBuffer.data(), static_cast<std::streamsize>(gConsoleBuffer.size()));
    std::cerr.flush();
    std::cerr.clear();
  }
  gConsoleBuffer.clear();
  gConsoleOut = out;
  gConsoleIn = in;
}

void ResetChannels() {
  std::optional<FatalFileError> first;
  auto keep = [&first](auto action) {
    try {
      action();
    } catch (const FatalFileError& error) {
      if (!first) first = error;
    }
  };
  for (int channel = 0; channel < kChannelSlots; ++channel)
    keep([channel] { CloseEntry(channel, gChannels[static_cast<std::size_t>(channel)]); });
  keep([] { ReleaseHeld(); });
  keep([] { FlushConsole(); });
  gConsoleBuffer.clear();
  gConsoleLinesRead = 0;
  if (first) throw *first;
}

void SetReadFailure(int channel, int lineNumber) {
  gFailingChannel = channel;
  gFailingLine = lineNumber;
}

void OpenChannel(int channel, std::string_view fileName) { OpenEntry(channel, fileName, false); }

void OpenChannelForReading(int channel, std::string_view fileName) { OpenEntry(channel, fileName, true); }

void CloseChannel(int channel) {
  if (channel == Console) return;
  CloseEntry(channel, Entry(channel));
}

bool IsChannelOpen(int channel) {
  if (channel == Console) return true;
  return Entry(channel).IsOpen();
}

std::string ChannelFileName(int channel) {
  if (channel == Console) return std::string();
  return Entry(channel).name;
}

void FlushChannel(int channel) {
  if (channel == Console) {
    FlushConsole();
    return;
  }
  ChannelEntry& e = Entry(channel);
  if (e.held) SyncHeld(channel);
  if (e.file && std::fflush(e.file) != 0) throw FatalFileError("flush failed: " + SystemReason(), channel, e.name);
}

void MakeFileEmpty(int channel, std::string_view fileName) {
  std::string name = TrimName(fileName);
  if (name.empty()) throw FatalFileError("no file name given", channel, name);
  auto identity = FileIdentity(name);
  if (identity) {
    for (int other = 1; other < kChannelSlots; ++other) {
      ChannelEntry& o = gChannels[static_cast<std::size_t>(other)];
      if (!SameFile(o, identity->first, identity->second)) continue;
      if (other != channel)
        throw FatalFileError("the file is open on channel " + std::to_string(other) +
                                 " and cannot be emptied for channel " + std::to_string(channel),
                             channel, name);
      // Emptying the channel's own file: it starts afresh.
      if (o.readOnly) throw FatalFileError("cannot empty a file opened for reading only", channel, name);
      if (o.held) {
        gHeld.content.clear();
        gHeld.loaded = true;
        SyncHeld(channel);
      } else if (std::fflush(o.file) != 0 || (o.seekable && ::ftruncate(fileno(o.file), 0) != 0)) {
        throw FatalFileError("cannot empty the file: " + SystemReason(), channel, name);
      }
      o.position = 0;
      o.wroteSinceOpen = false;
      o.lastOp = ChannelEntry::Op::None;
      return;
    }
    if (HeldIs(identity->first, identity->second)) ReleaseHeld();
  }
  std::FILE* f = std::fopen(name.c_str(), "wb");
  if (!f) throw FatalFileError("cannot create the file: " + SystemReason(), channel, name);
  if (std::fclose(f) != 0) throw FatalFileError("cannot create the file: " + SystemReason(), channel, name);
}

void WriteLines(int channel, std::span<const FormatValue> values, const RecordFormat& format) {
  std::string& block = StatementBuffer();
  format.AppendLines(values, block);
  WriteBlockTo(channel, block);
}

void WriteFreeFormValues(int channel, std::span<const FormatValue> values) {
  std::string& block = StatementBuffer();
  AppendFreeFormRecord(values, block);
  block.push_back('\n');
  WriteBlockTo(channel, block);
}

void WriteRawLine(int channel, std::string_view line) { WriteLineTo(channel, line); }

StatementEnd ReadFreeFormItems(int channel, std::span<ReadItem> items, std::string_view record) {
  std::function<std::optional<std::string>()> nextLine = [channel]() { return ReadLineFrom(channel); };
  const FreeFormStatement statement = ReadFreeFormStatement(nextLine, items);
  const std::optional<FreeFormError>& error = statement.error;
  if (!error) return {LinesRead(channel), statement.unreadNumbers};
  const std::string of = record.empty() ? std::string() : " of " + std::string(record);
  if (error->kind == FreeFormError::Kind::EndOfFile)
    throw FatalFileError(EndOfFilePlace(channel) + ": " + error->detail + of, channel, ReadFileName(channel));
  // The reader takes a line only when it needs its next value: the value at
  // fault lies on the last line read.
  throw FatalFileError("line " + std::to_string(LinesRead(channel)) + ": " + error->detail + " (item " +
                           std::to_string(error->item) + of + ")",
                       channel, ReadFileName(channel));
}

void FailAtEndOfFile(int channel, std::string_view what) {
  throw FatalFileError(EndOfFilePlace(channel) + ": end of file while reading " + std::string(what), channel,
                       ReadFileName(channel));
}

bool ReadText(int channel, int width, std::string& text) {
  std::optional<std::string> line = ReadLineFrom(channel);
  if (!line) return false;
  std::size_t w = width > 0 ? static_cast<std::size_t>(width) : 0;
  text = line->substr(0, std::min(w, line->size()));
  text.resize(w, ' ');
  return true;
}

bool ReadWholeLine(int channel, std::string& line) {
  std::optional<std::string> read = ReadLineFrom(channel);
  if (!read) return false;
  line = std::move(*read);
  return true;
}

void CopyLines80(int sourceChannel, std::string_view sourceName, int targetChannel) {
  OpenChannel(sourceChannel, sourceName);
  std::string line;
  while (ReadText(sourceChannel, 80, line)) WriteLineTo(targetChannel, line);
  CloseChannel(sourceChannel);
}

}  // namespace tarvik
