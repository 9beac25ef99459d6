/*
 * Tests the whole-file read and write helpers in a fresh temporary directory for each test.
 * Results are checked with plain std::ifstream reads and directory counts, not through the helpers
 * themselves. A write must replace the target as a whole, keep its permissions, leave no extra
 * directory entry, and keep the previous contents on any failure. A read must fail on a missing
 * file, a directory, a file over a size cap, and a file under another descriptor's exclusive
 * flock.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "FileStream.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

class FileStreamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "korvane-io-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the buffer in place, so fDir takes the pattern only after the
    // call succeeds; a failure stops the test before any path is used.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    fDir = pattern;
  }
  void TearDown() override { fs::remove_all(fDir); }

  fs::path Path(const char* name) const { return fDir / name; }
  static std::u16string Name(const fs::path& p) { return FromUtf8(p.string()); }
  static Bytes Content(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
  }
  // Counts every entry, so a temporary file left behind by a write shows up as a count above 1.
  std::size_t EntriesInDir() const { return static_cast<std::size_t>(std::distance(fs::directory_iterator(fDir), {})); }

  fs::path fDir;
};

TEST_F(FileStreamTest, WriteReplacesTheFileAndLeavesNoTemporaryBehind) {
  const fs::path file = Path("cat.dat");
  WriteStreamFile(Name(file), {1, 2, 3});
  EXPECT_EQ(ReadStreamFile(Name(file)), (Bytes{1, 2, 3}));
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  WriteStreamFile(Name(file), {9});
  EXPECT_EQ(ReadStreamFile(Name(file)), (Bytes{9}));
  // The owner-only mode set before the second write must survive it.
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(EntriesInDir(), 1u);
}

TEST_F(FileStreamTest, MissingOrLockedOrOversizedFilesRaiseOnRead) {
  EXPECT_THROW(ReadStreamFile(Name(Path("missing.dat"))), EFOpenError);
  EXPECT_THROW(ReadStreamFile(Name(fDir)), EFOpenError);

  const fs::path file = Path("cat.dat");
  WriteStreamFile(Name(file), Bytes(100, 7));
  // The second argument is a size cap: the 100-byte file is over 99 and raises, while a cap of
  // exactly 100 is accepted.
  EXPECT_THROW(ReadStreamFile(Name(file), 99), EReadError);
  EXPECT_EQ(ReadStreamFile(Name(file), 100).size(), 100u);

  // The lock is taken through a separate open, so the helper's own open meets it as another
  // holder.
  const int holder = ::open(file.c_str(), O_RDONLY);
  ASSERT_GE(holder, 0);
  ASSERT_EQ(::flock(holder, LOCK_EX), 0);  // another writer holds the file
  EXPECT_THROW(ReadStreamFile(Name(file)), EFOpenError);
  ::close(holder);
  EXPECT_NO_THROW(ReadStreamFile(Name(file)));
}

TEST_F(FileStreamTest, FailedWritesKeepThePreviousFile) {
  const fs::path file = Path("cat.dat");
  const Bytes previous(200, 0x5A);
  WriteStreamFile(Name(file), previous);

  // Target held by someone else.
  {
    const int holder = ::open(file.c_str(), O_RDONLY);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_SH), 0);
    EXPECT_THROW(WriteStreamFile(Name(file), {1}), EFCreateError);
    ::close(holder);
  }
  EXPECT_EQ(Content(file), previous);

  // The disk "fills up" part-way through the write.
  {
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going past RLIMIT_FSIZE raises SIGXFSZ, whose default action ends the process; ignoring it
    // makes the write call fail instead, so the helper can report EWriteError. The limit and the
    // handler are both restored afterwards.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    EXPECT_THROW(WriteStreamFile(Name(file), Bytes(1000, 1)), EWriteError);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
  }
  EXPECT_EQ(Content(file), previous);

  // Directory missing: nothing can be created.
  EXPECT_THROW(WriteStreamFile(Name(Path("no-such-dir/cat.dat")), {1}), EFCreateError);
  EXPECT_EQ(EntriesInDir(), 1u);
}

}  // namespace
}  // namespace korvane
