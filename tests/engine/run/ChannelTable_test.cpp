// The channel table on real files in a temporary directory.
#include "run/ChannelTable.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

#include "storage/EngineCommon.h"
#include "support/TempDir.h"

namespace tarvik {
namespace {

// Each test starts with the engine common block and the channel table reset, and with the console
// bound to the fixture's string streams. That lets console output be compared and console input be
// supplied without touching the real terminal.
class ChannelTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetEngineCommon();
    ResetChannels();
    SetConsoleStreams(&consoleOut_, &consoleIn_);
  }
  // gtest runs TearDown before the fixture's members are destroyed, so every channel is closed
  // while the temporary directory still exists. Unbinding the console keeps later tests from
  // writing into a dead stream.
  void TearDown() override {
    ResetChannels();
    SetConsoleStreams(nullptr, nullptr);
  }
  // The message of the fatal file error an action raises ("" if none).
  template <typename F>
  std::string FatalMessage(F action) {
    // Only FatalFileError is caught; any other exception escapes and fails the test. An empty
    // result means the action raised no fatal file error.
    try {
      action();
    } catch (const FatalFileError& error) {
      return error.what();
    }
    return "";
  }

  // Write creates a file and returns its path, Path only builds a path, and Read and Exists
  // inspect the file afterwards.
  test::TempDir dir_;
  std::ostringstream consoleOut_;
  std::istringstream consoleIn_;
};

TEST_F(ChannelTableTest, OldContentStaysUntilTheFirstWriteThenTheFileEndsAfterTheLastLine) {
  // Three old lines, so a write that replaced only part of the file would leave old text behind.
  const std::string name = dir_.Write("report.txt", "old 1\nold 2\nold 3\n");
  OpenChannel(OutputReport, name);
  CloseChannel(OutputReport);
  EXPECT_EQ(dir_.Read("report.txt"), "old 1\nold 2\nold 3\n");

  OpenChannel(OutputReport, name);
  // TR2 puts two blanks, then the literal, then I3 right-aligns 7 in three columns, giving "  new
  // 7".
  static const RecordFormat kLine("(TR2,'new',I3)");
  WriteRecord(OutputReport, kLine, 7);
  CloseChannel(OutputReport);
  EXPECT_EQ(dir_.Read("report.txt"), "  new  7\n");

  // After a read, the first write ends the file behind the line read.
  dir_.Write("report.txt", "old 1\nold 2\nold 3\n");
  OpenChannel(OutputReport, name);
  std::string line;
  // Five characters take all of "old 1", so the position sits at the start of the second line when
  // the write comes.
  ASSERT_TRUE(ReadText(OutputReport, 5, line));
  WriteRawLine(OutputReport, "new");
  CloseChannel(OutputReport);
  EXPECT_EQ(dir_.Read("report.txt"), "old 1\nnew\n");
}

TEST_F(ChannelTableTest, OpeningCreatesAMissingFileAndLinesHoldExactlyTheCharactersPlaced) {
  const std::string name = dir_.Path("plot.dat");
  // The file exists as soon as the channel opens, before anything is written.
  OpenChannel(PlotOutputFile, name);
  EXPECT_TRUE(dir_.Exists("plot.dat"));
  // The two slashes end the record line and add two empty lines. That is why three line ends
  // follow "run  " and the trailing blanks of the second A item are kept.
  static const RecordFormat kNames("(TR5,'Name of runtime file        : ',A,A,/,/)");
  WriteRecord(PlotOutputFile, kNames, std::string("run"), "  ");
  // Free-form output right-aligns the integer in 13 columns and keeps the blanks after the float.
  // The empty WriteFreeForm after it writes an empty line.
  WriteFreeForm(PlotOutputFile, 5, 0.25f);
  WriteFreeForm(PlotOutputFile);
  WriteRawLine(PlotOutputFile, "raw");
  // Flushing makes the content readable while the channel stays open.
  FlushChannel(PlotOutputFile);
  EXPECT_EQ(dir_.Read("plot.dat"),
            "     Name of runtime file        : run  \n\n\n"
            "            5  0.2500000    \n\nraw\n");
}

TEST_F(ChannelTableTest, ReopeningTheSameFileChangesNothingAndAnotherFileClosesTheFirst) {
  const std::string a = dir_.Path("a.txt");
  const std::string b = dir_.Path("b.txt");
  OpenChannel(TzCurvePlotData, a);
  WriteRawLine(TzCurvePlotData, "one");
  OpenChannel(TzCurvePlotData, dir_.Dir().string() + "/./a.txt");  // same file, other spelling
  WriteRawLine(TzCurvePlotData, "two");
  // Opening a different file closes a.txt, so its content is complete before anything more is
  // written.
  OpenChannel(TzCurvePlotData, b);
  EXPECT_EQ(dir_.Read("a.txt"), "one\ntwo\n");
  WriteRawLine(TzCurvePlotData, "three");
  CloseChannel(TzCurvePlotData);
  CloseChannel(TzCurvePlotData);  // closing a closed channel does nothing
  EXPECT_FALSE(IsChannelOpen(TzCurvePlotData));
  EXPECT_EQ(dir_.Read("b.txt"), "three\n");
}

TEST_F(ChannelTableTest, CopiesLinesAsRecordsOfEightyCharacters) {
  // 100 characters, longer than the 80-column record, so the copy must cut it.
  const std::string longLine(100, 'x');
  const std::string source = dir_.Write("tz.dat", longLine + "\n\nabc\r\n");
  OpenChannel(PlotOutputFile, dir_.Path("plot.dat"));
  // The long line is cut to 80, the empty line becomes 80 blanks, and the CR of "abc\r\n" is
  // dropped before "abc" is padded with 77 blanks. The source channel is left closed.
  CopyLines80(TzCurvePlotData, source, PlotOutputFile);
  EXPECT_FALSE(IsChannelOpen(TzCurvePlotData));
  // A missing source is created empty and adds nothing.
  CopyLines80(TipCurvePlotData, dir_.Path("missing.dat"), PlotOutputFile);
  EXPECT_TRUE(dir_.Exists("missing.dat"));
  CloseChannel(PlotOutputFile);
  EXPECT_EQ(dir_.Read("plot.dat"),
            std::string(80, 'x') + "\n" + std::string(80, ' ') + "\n" + "abc" + std::string(77, ' ') + "\n");
}

TEST_F(ChannelTableTest, ACopyOfAFileStillOpenAfterItsLastWriteAppendsNothing) {
  const std::string data = dir_.Path("dia.dat");
  OpenChannel(DiameterVariationList, data);
  WriteFreeForm(DiameterVariationList, 1);
  OpenChannel(PlotOutputFile, dir_.Path("plot.dat"));
  // The data channel is still open with one line written. The copy leaves that line in dia.dat,
  // appends nothing to the plot file and closes the data channel.
  CopyLines80(DiameterVariationList, data, PlotOutputFile);
  CloseChannel(PlotOutputFile);
  EXPECT_EQ(dir_.Read("plot.dat"), "");
  EXPECT_EQ(dir_.Read("dia.dat"), "            1\n");
  EXPECT_FALSE(IsChannelOpen(DiameterVariationList));
}

TEST_F(ChannelTableTest, ReadsStatementsAndTextsLineByLine) {
  const std::string input = dir_.Write("input.dat",
                                       "TITLE OF THE RUN\r\n"
                                       "1.5  2\r\n"
                                       "3 4\r\n"
                                       "10,,3\n"
                                       "'text item' 9\n"
                                       "short\n");
  OpenChannelForReading(InputDataFile, input);
  std::string title;
  ASSERT_TRUE(ReadText(InputDataFile, 20, title));
  // The CRLF is not part of the text, and the 16 characters are padded with blanks to the 20 asked
  // for.
  EXPECT_EQ(title, "TITLE OF THE RUN    ");
  float a = 0, b = 0, c = 0;
  // The three values span two lines: 1.5 and 2 from one, 3 from the next. The 4 left on that line
  // is not read by the next statement, which starts at "10,,3".
  ReadFreeForm(InputDataFile, a, b, c);
  EXPECT_EQ(a, 1.5f);
  EXPECT_EQ(b, 2.0f);
  EXPECT_EQ(c, 3.0f);
  // The starting values show that the empty field between the commas leaves j at 2, while i and k
  // are read.
  int32_t i = 1, j = 2, k = 7;
  ReadFreeForm(InputDataFile, i, j, k);
  EXPECT_EQ(i, 10);
  EXPECT_EQ(j, 2);
  EXPECT_EQ(k, 3);
  std::string text;
  ReadFreeForm(InputDataFile, text);
  EXPECT_EQ(text, "text item");
  // A FixedText of three takes the first three characters of "short" and drops the rest.
  FixedText<3> cut{};
  ASSERT_TRUE(ReadText(InputDataFile, cut));
  EXPECT_EQ(cut.Full(), "sho");
  // At the end of the file ReadText returns false. A free-form read there is the fatal error,
  // naming the end of file, the channel and the path.
  EXPECT_FALSE(ReadText(InputDataFile, 10, text));
  const std::string eof = FatalMessage([&] { ReadFreeForm(InputDataFile, a); });
  EXPECT_NE(eof.find("end of file"), std::string::npos) << eof;
  EXPECT_NE(eof.find("channel 5"), std::string::npos) << eof;
  EXPECT_NE(eof.find(input), std::string::npos) << eof;
}

TEST_F(ChannelTableTest, AValueOfTheWrongKindIsTheFatalFileError) {
  const std::string input = dir_.Write("input.dat", "12 1.5\n");
  OpenChannelForReading(InputDataFile, input);
  int32_t a = 0, b = 0;
  // The 12 reads as an integer; 1.5 cannot, and the message quotes it with the channel and the
  // file.
  const std::string message = FatalMessage([&] { ReadFreeForm(InputDataFile, a, b); });
  EXPECT_NE(message.find("1.5"), std::string::npos) << message;
  EXPECT_NE(message.find("channel 5"), std::string::npos) << message;
  EXPECT_NE(message.find("input.dat"), std::string::npos) << message;
}

TEST_F(ChannelTableTest, FilesThatAreOnlyReadAreNeverCreated) {
  // A missing file opened for reading is the fatal error, and no empty file is left behind.
  const std::string message = FatalMessage([&] { OpenChannelForReading(NamesFile, dir_.Path("names.dat")); });
  EXPECT_NE(message.find("names.dat"), std::string::npos) << message;
  EXPECT_NE(message.find("channel 2"), std::string::npos) << message;
  EXPECT_FALSE(dir_.Exists("names.dat"));

  OpenChannelForReading(InputDataFile, dir_.Write("in.dat", "1\n"));
  // Writing on a channel opened for reading is the fatal error, and the file keeps its content.
  EXPECT_FALSE(FatalMessage([] { WriteRawLine(InputDataFile, "x"); }).empty());
  EXPECT_EQ(dir_.Read("in.dat"), "1\n");
}

TEST_F(ChannelTableTest, RefusesOneFileOnTwoChannelsAtOnce) {
  const std::string plot = dir_.Path("plot.dat");
  OpenChannel(PlotOutputFile, plot);
  // The doubled slash spells the same path, so the second open is refused with both channels
  // named. The refused channel stays closed and the first stays open.
  const std::string message = FatalMessage([&] { OpenChannel(TzCurvePlotData, dir_.Dir().string() + "//plot.dat"); });
  EXPECT_NE(message.find("channel 2"), std::string::npos) << message;
  EXPECT_NE(message.find("channel 19"), std::string::npos) << message;
  EXPECT_FALSE(IsChannelOpen(TzCurvePlotData));
  EXPECT_TRUE(IsChannelOpen(PlotOutputFile));

  // The case scratch file: written on 16, closed, then read on 15.
  const std::string scratch = dir_.Path("case.tmp");
  // The write channel must be closed before the read channel opens the same file, or the
  // two-channel rule above would refuse it.
  OpenChannel(ScratchWarningWrite, scratch);
  WriteRawLine(ScratchWarningWrite, "warning");
  CloseChannel(ScratchWarningWrite);
  OpenChannel(ScratchWarningRead, scratch);
  std::string line;
  ASSERT_TRUE(ReadText(ScratchWarningRead, 7, line));
  EXPECT_EQ(line, "warning");
}

TEST_F(ChannelTableTest, TheConsoleWritesAndReadsThroughItsStreams) {
  static const RecordFormat kBanner("(/,TR7,'ENTER THE NAME FOR THE INPUT FILE')");
  // The leading slash writes an empty line first, and TR7 indents the text by seven blanks.
  WriteRecord(Console, kBanner);
  WriteFreeForm(Console, 3);
  EXPECT_EQ(consoleOut_.str(), "\n       ENTER THE NAME FOR THE INPUT FILE\n            3\n");
  consoleIn_.str("answer.dat\r\n");
  std::string answer;
  // The CR is dropped and "answer.dat" is padded to 12. The second read finds the input exhausted,
  // yet the console channel stays open.
  ASSERT_TRUE(ReadText(Console, 12, answer));
  EXPECT_EQ(answer, "answer.dat  ");
  EXPECT_FALSE(ReadText(Console, 12, answer));
  EXPECT_TRUE(IsChannelOpen(Console));
}

// Lines up to the limit are read, counted without their line end (LF or
// CRLF); a longer one, or a file without line ends such as /dev/zero, is the
// fatal file error naming the line, the channel and the file (and does not
// read on without end).
TEST_F(ChannelTableTest, ALineBeyondTheLimitIsTheFatalFileError) {
  // A line exactly at the limit, read once with each line end. The expected message quotes
  // 1048576, the value kMaxLineBytes takes here.
  const std::string longest(static_cast<std::size_t>(kMaxLineBytes), 'a');
  std::string line;
  for (const std::string end : {"\n", "\r\n"}) {
    SCOPED_TRACE(end.size());
    const std::string input = dir_.Write("long.dat", "title" + end + longest + end + longest + "b" + end);
    OpenChannelForReading(InputDataFile, input);
    ASSERT_TRUE(ReadText(InputDataFile, 5, line));
    // The limit counts characters without the line end, so the CR of the CRLF case does not push
    // this line over.
    ASSERT_TRUE(ReadWholeLine(InputDataFile, line));
    EXPECT_EQ(line, longest);
    const std::string message = FatalMessage([&] { ReadWholeLine(InputDataFile, line); });
    EXPECT_NE(message.find("line 3 is longer than the limit of 1048576 characters"), std::string::npos) << message;
    EXPECT_NE(message.find("channel 5"), std::string::npos) << message;
    EXPECT_NE(message.find(input), std::string::npos) << message;
    CloseChannel(InputDataFile);
  }

  // /dev/zero never yields a line end, so the first line is reported as over the limit instead of
  // being read without end.
  OpenChannelForReading(InputDataFile, "/dev/zero");
  const std::string zero = FatalMessage([&] { ReadText(InputDataFile, 72, line); });
  EXPECT_NE(zero.find("line 1 is longer"), std::string::npos) << zero;
  EXPECT_NE(zero.find("/dev/zero"), std::string::npos) << zero;
}

// A full device reports the system's reason; a device takes lines without
// being cut first.
TEST_F(ChannelTableTest, WritesToDevicesReportTheSystemsError) {
  OpenChannel(OutputReport, "/dev/full");
  // The write and the close share one action, so the test holds whether the failure shows at the
  // write or when the data reaches the device at close.
  const std::string full = FatalMessage([] {
    WriteRawLine(OutputReport, "line");
    CloseChannel(OutputReport);
  });
  EXPECT_NE(full.find(std::strerror(ENOSPC)), std::string::npos) << full;
  EXPECT_NE(full.find("channel 6"), std::string::npos) << full;

  OpenChannel(RuntimeFile, "/dev/null");
  EXPECT_EQ(FatalMessage([] {
              WriteRawLine(RuntimeFile, "kept nowhere");
              CloseChannel(RuntimeFile);
            }),
            "");
}

// Every case writes the scratch file on channel 16, closes it and reads it
// back on channel 15. The reader sees what the case wrote, and the file holds
// what the last closed case left, shorter content included.
TEST_F(ChannelTableTest, TheCaseScratchFileHoldsTheLastCaseAndReadsBackEachCase) {
  const std::string scratch = dir_.Write("case.cas", "left by an earlier run\n");
  // Each line read back is padded to eight and followed by "|", so an empty line shows as eight
  // blanks.
  auto readBack = [&] {
    std::string all, line;
    OpenChannel(ScratchWarningRead, scratch);
    while (ReadText(ScratchWarningRead, 8, line)) all += line + "|";
    CloseChannel(ScratchWarningRead);
    return all;
  };
  // Opened and closed without a write: the old content stays.
  OpenChannel(ScratchWarningWrite, scratch);
  CloseChannel(ScratchWarningWrite);
  EXPECT_EQ(dir_.Read("case.cas"), "left by an earlier run\n");

  // Each case writes fewer lines than the one before. The file content must match that case alone,
  // so any tail of the longer earlier content would fail.
  const struct {
    std::vector<std::string> lines;
    std::string readBack;
    std::string file;
  } cases[] = {
      {{"", "first", "second"}, "        |first   |second  |", "\nfirst\nsecond\n"},
      {{""}, "        |", "\n"},
      {{"", "third"}, "        |third   |", "\nthird\n"},
  };
  for (const auto& c : cases) {
    OpenChannel(ScratchWarningWrite, scratch);
    for (const std::string& line : c.lines) WriteRawLine(ScratchWarningWrite, line);
    CloseChannel(ScratchWarningWrite);
    EXPECT_EQ(readBack(), c.readBack);
    EXPECT_EQ(dir_.Read("case.cas"), c.file);
  }
  // Another channel reads the file as the last case left it.
  OpenChannel(PlotOutputFile, dir_.Path("plot.dat"));
  // An empty line copies as 80 blanks and "third" as five characters plus 75 blanks, so only the
  // last case's two lines remain.
  CopyLines80(TzCurvePlotData, scratch, PlotOutputFile);
  CloseChannel(PlotOutputFile);
  EXPECT_EQ(dir_.Read("plot.dat"), std::string(80, ' ') + "\nthird" + std::string(75, ' ') + "\n");
}

// The console on standard error is buffered: the lines arrive in order when
// a case opens its scratch file, when the console is flushed and at the end
// of the run.
TEST_F(ChannelTableTest, TheConsoleReachesStandardErrorAtEachCaseAndAtTheEnd) {
  // The fixture's streams are unbound so the console goes to std::cerr. Flushing cerr first keeps
  // earlier output out of the captured file.
  SetConsoleStreams(nullptr, nullptr);
  const std::string captured = dir_.Path("stderr.txt");
  std::cerr.flush();
  // The original descriptor 2 is kept in saved, so standard error can be restored once all three
  // snapshots are read.
  const int saved = ::dup(2);
  const int fd = ::open(captured.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(fd, 0);
  ::dup2(fd, 2);
  ::close(fd);
  // I3 right-aligns the case number in three columns, giving " CASE  1".
  static const RecordFormat kLine("(' CASE',I3)");
  WriteRecord(Console, kLine, 1);
  // Opening the scratch write channel flushes the buffered console, so the first line is on disk
  // before the read that follows.
  OpenChannel(ScratchWarningWrite, dir_.Path("case.cas"));
  const std::string atCase = dir_.Read("stderr.txt");
  WriteRecord(Console, kLine, 2);
  FlushChannel(Console);
  const std::string afterFlush = dir_.Read("stderr.txt");
  WriteRecord(Console, kLine, 3);
  // The reset at the end of a run flushes the third line.
  ResetChannels();
  const std::string atEnd = dir_.Read("stderr.txt");
  ::dup2(saved, 2);
  ::close(saved);
  // The checks run after standard error is restored, so a failure message reaches the real
  // terminal and not the captured file.
  EXPECT_EQ(atCase, " CASE  1\n");
  EXPECT_EQ(afterFlush, " CASE  1\n CASE  2\n");
  EXPECT_EQ(atEnd, " CASE  1\n CASE  2\n CASE  3\n");
}

TEST_F(ChannelTableTest, MakeFileEmptyStartsAFileAfresh) {
  dir_.Write("old.dat", "left by an earlier run\n");
  // An existing file is cut to empty, and a missing one is created.
  MakeFileEmpty(TzCurvePlotData, dir_.Path("old.dat"));
  MakeFileEmpty(TipCurvePlotData, dir_.Path("new.dat"));
  EXPECT_EQ(dir_.Read("old.dat"), "");
  EXPECT_TRUE(dir_.Exists("new.dat"));
}

}  // namespace
}  // namespace tarvik
