// The run's files, reached through fixed channel numbers. Channel 0 is the
// console (standard error for writing, standard input for the prompts'
// answers). Opening a file keeps its content until the first record is
// written on the channel; from then on the file ends after the last record
// written.
//
// Output is buffered: a file channel reaches its file when it is closed or
// flushed, and before the file is read back; the console reaches standard
// error at least at the start of every case (each case opens the case scratch
// channel), before an answer is read, and at the end of the run. A line read
// may hold at most kMaxLineBytes characters.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "storage/FixedStore.h"
#include "storage/FreeFormReader.h"
#include "storage/RecordFormat.h"

namespace tarvik {

enum Channel : int {
  Console = 0,
  PlotOutputFile = 2,
  NamesFile = 2,
  SolverEchoFile = 3,
  RuntimeFile = 4,
  InputDataFile = 5,
  OutputReport = 6,
  CurvesReportScratch = 7,
  LoadDistributionFile = 8,
  CurvesReport = 9,
  ScratchWarningRead = 15,
  ScratchWarningWrite = 16,
  TipCurvePlotData = 17,
  DiameterVariationList = 18,
  TzCurvePlotData = 19,
  LoadSettlementPlotData = 20
};
constexpr int kChannelSlots = 21;

// The longest line a channel reads; a longer one is the fatal file error.
constexpr long kMaxLineBytes = 1L << 20;

// The fatal file error: a file that cannot be opened, a read past the end or
// of a value of the wrong kind, a write that fails. It ends the run; the entry
// point catches it, reports it on standard error and returns StatusFileError.
class FatalFileError : public std::runtime_error {
 public:
  FatalFileError(std::string what, int channel, std::string fileName);
  int Channel() const { return channel_; }
  const std::string& FileName() const { return fileName_; }

 private:
  int channel_;
  std::string fileName_;
};

// A line longer than kMaxLineBytes: a fatal file error that is no failure of
// the device (the reads of "names.dat" that fall back on the console when a
// read fails do not fall back on it).
class LineTooLongError : public FatalFileError {
 public:
  using FatalFileError::FatalFileError;
};

// Console streams; tests may redirect them. Defaults: std::cerr and std::cin.
// The default console is buffered by the channel table; a stream given here
// receives every line as it is written.
void SetConsoleStreams(std::ostream* out, std::istream* in);

// Closes every channel, forgets every binding and flushes the console (start
// and end of a run). Every channel is closed even when one fails; the first
// failure is then thrown as the fatal file error.
void ResetChannels();

// Makes the read of the given line of a channel's file (counted from 1 since
// the channel was opened) fail as a read error of the device would; channel -1
// turns this off. Lets the handling of read failures be exercised.
void SetReadFailure(int channel, int lineNumber);

// Binds the channel to the file for reading and writing, creating it when
// missing. Another channel holding the same file open is the fatal file error.
void OpenChannel(int channel, std::string_view fileName);
// Binds the channel to an existing file that is only read; a missing file is
// the fatal file error naming it (nothing is created).
void OpenChannelForReading(int channel, std::string_view fileName);
void CloseChannel(int channel);
bool IsChannelOpen(int channel);
// The file the channel is open on (empty for the console or a closed channel).
std::string ChannelFileName(int channel);
void FlushChannel(int channel);

// Truncates the named file to empty (creating it), without binding a channel.
void MakeFileEmpty(int channel, std::string_view fileName);

// Writes the lines of a format applied to the values.
void WriteLines(int channel, std::span<const FormatValue> values, const RecordFormat& format);
template <typename... Args>
void WriteRecord(int channel, const RecordFormat& format, const Args&... args) {
  FormatValues values(args...);
  WriteLines(channel, values.Span(), format);
}

// Writes one free-form record; with no values, an empty line.
void WriteFreeFormValues(int channel, std::span<const FormatValue> values);
template <typename... Args>
void WriteFreeForm(int channel, const Args&... args) {
  FormatValues values(args...);
  WriteFreeFormValues(channel, values.Span());
}

// Writes one line as it stands.
void WriteRawLine(int channel, std::string_view line);

// Where a read statement ended: the line it read last (counted from 1 since
// the channel was opened) and the count of numbers it left unread there.
struct StatementEnd {
  long line = 0;
  int64_t unreadNumbers = 0;
};

// Reads one free-form statement into the items; a failure is the fatal file
// error, which names the line of the file and, when record is given, the
// record being read: 'line 7: value "soft" is not a number (item 5 of the top
// record of layer 2)', or 'the file ends before line 13: end of file while
// reading value 1 of 9 of the top record of layer 2' (the error adds the
// channel and the file). Returns where the statement ended otherwise.
StatementEnd ReadFreeFormItems(int channel, std::span<ReadItem> items, std::string_view record = {});
template <typename... Args>
StatementEnd ReadFreeForm(int channel, Args&... args) {
  ReadItem items[] = {ReadItem::Of(args)...};
  return ReadFreeFormItems(channel, items);
}
template <typename... Args>
StatementEnd ReadFreeFormRecord(int channel, std::string_view record, Args&... args) {
  ReadItem items[] = {ReadItem::Of(args)...};
  return ReadFreeFormItems(channel, items, record);
}

// The lines read from the channel since it was opened (the console's since
// the run began).
long LinesRead(int channel);

// The fatal file error of an end of file met while reading what (a line read
// as text, such as the title): 'the file ends before line 1: end of file
// while reading the title (record 1)'.
[[noreturn]] void FailAtEndOfFile(int channel, std::string_view what);

// Reads the next line as a text of the given width (blank-padded or cut).
// Returns false at the end of the file.
bool ReadText(int channel, int width, std::string& text);
// Reads the next line whole, without its line end. Returns false at the end
// of the file.
bool ReadWholeLine(int channel, std::string& line);
template <int N>
bool ReadText(int channel, FixedText<N>& text) {
  std::string line;
  if (!ReadText(channel, N, line)) return false;
  text.Assign(line);
  return true;
}

// Copies every line of the source file (opened on the source channel) to the
// target channel as a record of exactly 80 characters, then closes the source.
void CopyLines80(int sourceChannel, std::string_view sourceName, int targetChannel);

}  // namespace tarvik
