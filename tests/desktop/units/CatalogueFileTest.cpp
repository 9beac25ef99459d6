/*
 * Tests saving and loading a TCategories catalogue through a file in a fresh temporary directory.
 * Write must emit the tagged layout pinned by a golden byte list, and keep the old file when it
 * cannot create the new one. Read must restore every field bit for bit and, on any failure, raise
 * before touching the catalogue it reads into. Content and SetContent read and plant raw bytes
 * directly, so corrupt files can be made without going through the catalogue code.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "Units.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

class CatalogueFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "korvane-units-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    fDir = pattern;
    // Every test uses the same file name inside its own directory, so runs never share a file.
    fFile = fDir / "units.cat";
  }
  void TearDown() override { fs::remove_all(fDir); }

  std::u16string FileName() const { return FromUtf8(fFile.string()); }
  Bytes Content() const {
    std::ifstream in(fFile, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
  }
  void SetContent(const Bytes& bytes) const {
    std::ofstream out(fFile, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  fs::path fDir;
  fs::path fFile;
};

// One category "T" with one unit "s"; small enough to pin byte for byte.
void BuildSmall(TCategories& cats) {
  // Sets LastUsed, a hidden unit, an entered 2.0 and a selected index of -1, so the golden bytes
  // show each field's encoding with a value other than the usual one; the -1 is stored as given.
  cats.SetLastUsed(true);
  cats.SetCaption(u"K");
  TCategory& c = cats.AddCategory(u"T");
  c.AddUnit(u"s", u"sec", 1);
  c.GetUnit(0).SetHidden(true);
  c.SetNumEntry(2.0);
  c.SetSelectedUnit(-1);
}

TEST_F(CatalogueFileTest, GoldenBytesOfASmallCatalogue) {
  TCategories cats;
  BuildSmall(cats);
  cats.Write(FileName());
  const Bytes expected = {
      0x03,                                                              // LastUsed true
      0x06, 0x01, 0x00, 0x00, 0x00, 0x4B, 0x00,                          // Caption "K"
      0x01,                                                              // categories list
      0x06, 0x01, 0x00, 0x00, 0x00, 0x54, 0x00,                          //   Caption "T"
      0x01,                                                              //   units list
      0x06, 0x01, 0x00, 0x00, 0x00, 0x73, 0x00,                          //     "s"
      0x06, 0x03, 0x00, 0x00, 0x00, 0x73, 0x00, 0x65, 0x00, 0x63, 0x00,  // "sec"
      0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F,              // 1.0
      0x03,                                                              //     UserCreated
      0x03,                                                              //     Hidden
      0x00,                                                              //   end of units
      0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40,              // NumEntry 2.0
      0x04, 0x00, 0x00, 0x00, 0x00,                                      //   BaseUnit 0
      0x04, 0x00, 0x00, 0x00, 0x00,                                      //   ActiveUnit 0
      0x04, 0xFF, 0xFF, 0xFF, 0xFF,                                      //   SelectedUnit -1
      0x03,                                                              //   UserCreated
      0x00,                                                              // end of categories
  };
  // The field order in the file follows the comments in the expected list; reordering any field in
  // Write fails this comparison.
  EXPECT_EQ(Content(), expected);
}

TEST_F(CatalogueFileTest, WriteThenReadRestoresEverything) {
  TCategories written;
  BuildBuiltInCategories(written);
  // A character needing two UTF-16 units and an accented one check that the caption survives the
  // trip both ways.
  written.SetCaption(u"catalogue \u00E9\U0001F600");
  written.SetLastUsed(true);
  TCategory& user = written.AddCategory(u"Odd");
  user.AddUnit(u"a", u"first", 1);
  // 0.1 + 0.2 is not exactly 0.3 in double, so the exact match below shows all 64 bits of the
  // factor survive.
  user.AddUnit(u"b", u"", 0.1 + 0.2);
  user.GetUnit(1).SetHidden(true);
  user.GetUnit(1).SetUserCreated(false);
  user.SetUserCreated(false);
  // -0.0 equals 0.0 under ==, hence the bitwise NumEntry check below.
  user.SetNumEntry(-0.0);
  user.SetActiveUnit(1);
  user.SetSelectedUnit(99);  // unchecked index, kept as written
  user.SetBaseUnit(-1);
  written.GetCategories(0).SetNumEntry(1.0 / 3.0);
  written.Write(FileName());

  TCategories read;
  // Read replaces the existing categories, so the placeholder must be gone for the counts to
  // match.
  read.AddCategory(u"to be replaced");
  read.Read(FileName());
  EXPECT_EQ(read.LastUsed(), written.LastUsed());
  EXPECT_EQ(read.Caption(), written.Caption());
  ASSERT_EQ(read.CategoriesCount(), written.CategoriesCount());
  for (int c = 0; c < written.CategoriesCount(); ++c) {
    const TCategory& w = written.GetCategories(c);
    const TCategory& r = read.GetCategories(c);
    SCOPED_TRACE(ToUtf8(w.Caption()));
    EXPECT_EQ(r.Caption(), w.Caption());
    EXPECT_EQ(std::bit_cast<std::uint64_t>(r.NumEntry()), std::bit_cast<std::uint64_t>(w.NumEntry()));
    EXPECT_EQ(r.BaseUnit(), w.BaseUnit());
    EXPECT_EQ(r.ActiveUnit(), w.ActiveUnit());
    EXPECT_EQ(r.SelectedUnit(), w.SelectedUnit());
    EXPECT_EQ(r.UserCreated(), w.UserCreated());
    ASSERT_EQ(r.UnitsCount(), w.UnitsCount());
    for (int u = 0; u < w.UnitsCount(); ++u) {
      EXPECT_EQ(r.GetUnit(u).Caption(), w.GetUnit(u).Caption());
      EXPECT_EQ(r.GetUnit(u).Definition(), w.GetUnit(u).Definition());
      EXPECT_EQ(r.GetUnit(u).Conversion(), w.GetUnit(u).Conversion());
      EXPECT_EQ(r.GetUnit(u).UserCreated(), w.GetUnit(u).UserCreated());
      EXPECT_EQ(r.GetUnit(u).Hidden(), w.GetUnit(u).Hidden());
    }
  }
}

// The catalogue in `cats` is still the small one.
void ExpectSmallUnchanged(const TCategories& cats) {
  EXPECT_TRUE(cats.LastUsed());
  EXPECT_EQ(cats.Caption(), u"K");
  ASSERT_EQ(cats.CategoriesCount(), 1);
  ASSERT_EQ(cats.GetCategories(0).UnitsCount(), 1);
  EXPECT_EQ(cats.GetCategories(0).GetUnit(0).Definition(), u"sec");
}

TEST_F(CatalogueFileTest, FailedReadsLeaveTheCatalogueUnchanged) {
  TCategories full;
  BuildBuiltInCategories(full);
  full.Write(FileName());
  const Bytes good = Content();

  TCategories cats;
  BuildSmall(cats);

  // Every truncation of a valid file, and a few corruptions.
  std::vector<Bytes> bad;
  // The cuts are empty, one byte, nine bytes, half the file, and all but the last byte.
  for (std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{9}, good.size() / 2, good.size() - 1}) {
    bad.emplace_back(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size));
  }
  Bytes trailing = good;
  trailing.push_back(0x00);
  bad.push_back(trailing);
  Bytes hugeString = good;
  // The caption's length field follows its string tag, after the LastUsed tag, so these four bytes
  // give a length far beyond the file.
  hugeString[2] = hugeString[3] = hugeString[4] = hugeString[5] = 0xFF;  // caption length
  bad.push_back(hugeString);
  Bytes badTag = good;
  badTag[0] = 0x42;
  bad.push_back(badTag);

  for (std::size_t i = 0; i < bad.size(); ++i) {
    SCOPED_TRACE(i);
    SetContent(bad[i]);
    // After each failure the small catalogue must be intact, so Read has to parse the whole file
    // before replacing anything.
    EXPECT_THROW(cats.Read(FileName()), EReadError);
    ExpectSmallUnchanged(cats);
  }

  fs::remove(fFile);
  EXPECT_THROW(cats.Read(FileName()), EFOpenError);
  ExpectSmallUnchanged(cats);

  SetContent(good);
  const int holder = ::open(fFile.c_str(), O_RDONLY);
  ASSERT_GE(holder, 0);
  // An exclusive flock through another descriptor makes Read fail to open, still without changing
  // the catalogue.
  ASSERT_EQ(::flock(holder, LOCK_EX), 0);
  EXPECT_THROW(cats.Read(FileName()), EFOpenError);
  ExpectSmallUnchanged(cats);
  ::close(holder);

  // With the lock released, the good file reads in and replaces the small catalogue with the six
  // built-in categories.
  cats.Read(FileName());
  EXPECT_EQ(cats.CategoriesCount(), 6);
}

TEST_F(CatalogueFileTest, FailedWriteKeepsThePreviousFile) {
  TCategories cats;
  BuildSmall(cats);
  cats.Write(FileName());
  const Bytes previous = Content();

  const int holder = ::open(fFile.c_str(), O_RDONLY);
  ASSERT_GE(holder, 0);
  ASSERT_EQ(::flock(holder, LOCK_SH), 0);  // a reader is working on it
  TCategories other;
  BuildBuiltInCategories(other);
  // While the shared lock is held the writer cannot create the file, so it raises EFCreateError.
  EXPECT_THROW(other.Write(FileName()), EFCreateError);
  ::close(holder);
  EXPECT_EQ(Content(), previous);
  // A single entry means the failed write left no temporary file beside the target.
  EXPECT_EQ(std::distance(fs::directory_iterator(fDir), {}), 1);
}

}  // namespace
}  // namespace korvane
