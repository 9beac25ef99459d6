/*
 * Tests TDynamicLibrary against real shared-library fixtures and against a scripted loader. It
 * covers when libraries are loaded and unloaded and how loader error codes become exceptions or a
 * dialog message. It also checks how ClassifyLoadError maps loader message text to those codes.
 * Initialisation failures and missing dependencies raise. Other load failures and missing symbols
 * show a message and leave the library closed or return null.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include "Dialogs.h"
#include "DynLib.h"

namespace korvane {
namespace {

// The fixture paths come from macros defined by the build and are converted from UTF-8 once.
const std::u16string kFixture = FromUtf8(KORVANE_FIXTURE_LIB);
const std::u16string kNeedsDep = FromUtf8(KORVANE_FIXTURE_NEEDS_DEP);

std::vector<std::u16string> Messages(const RecordingDialogService& r) {
  std::vector<std::u16string> out;
  for (const auto& d : r.Shown) out.push_back(d.message);
  return out;
}

TEST(TDynamicLibrary, LoadsTheFixtureAndFindsItsExports) {
  ScopedDialogRecorder dialogs;
  // Passing true loads the file during construction. With false, as in a later test, nothing is
  // loaded until Open.
  TDynamicLibrary lib(kFixture, true);
  ASSERT_TRUE(lib.IsOpen());
  auto answer = reinterpret_cast<int (*)()>(lib.FindProcedure(u"korvane_fixture_answer"));
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer(), 42);

  EXPECT_EQ(lib.FindProcedure(u"no_such_export"), nullptr);
  EXPECT_EQ(Messages(dialogs.Recorder), std::vector<std::u16string>{u"Error Getting Function, error code = 127"});

  lib.SetFileName(u"/elsewhere/lib.so");  // closes, does not reopen
  EXPECT_FALSE(lib.IsOpen());
  EXPECT_EQ(lib.FileName(), u"/elsewhere/lib.so");
}

TEST(TDynamicLibrary, LoadingFailuresOfRealFiles) {
  namespace fs = std::filesystem;
  // The process id in the name keeps concurrent test runs from sharing the file.
  const fs::path notLibrary = fs::temp_directory_path() / ("korvane-not-a-lib-" + std::to_string(::getpid()) + ".so");
  std::ofstream(notLibrary) << "this is text, not a library\n";

  struct Case {
    const char* what;
    std::u16string file;
    std::u16string message;
  };
  const Case cases[] = {
      {"missing file", u"/nonexistent/dir/libmissing.so", u"Error Loading Library, error code = 126"},
      {"missing bare name", u"libkorvane-none-such.so", u"Error Loading Library, error code = 126"},
      {"not a library", FromUtf8(notLibrary.string()), u"Error Loading Library, error code = 193"},
      {"empty name", u"", u"Error Loading Library, error code = 126"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScopedDialogRecorder dialogs;
    TDynamicLibrary lib;
    // OpenFile reports these failures through a message dialog and does not throw.
    EXPECT_NO_THROW(lib.OpenFile(c.file));
    EXPECT_FALSE(lib.IsOpen());
    EXPECT_EQ(Messages(dialogs.Recorder), std::vector<std::u16string>{c.message});
  }
  fs::remove(notLibrary);

  ScopedDialogRecorder dialogs;
  TDynamicLibrary lib(kNeedsDep, false);
  // A missing dependency is raised as EFileNotFoundError instead of being shown, so no dialog is
  // recorded.
  try {
    lib.Open();
    FAIL() << "missing dependency not raised";
  } catch (const EFileNotFoundError& e) {
    EXPECT_EQ(e.Message(), u"Library could not be located");
  }
  EXPECT_FALSE(lib.IsOpen());
  EXPECT_TRUE(dialogs.Recorder.Shown.empty());
}

TEST(TDynamicLibrary, FindProcedureBeforeOpenRaises) {
  TDynamicLibrary lib;
  try {
    lib.FindProcedure(u"anything");
    FAIL() << "no exception";
  } catch (const EDLLNotOpenError& e) {
    EXPECT_EQ(e.Message(), u"Library is not open");
  }
}

// Loader that answers from a table and counts what it is asked.
class FakeLoader : public ILibraryLoader {
 public:
  std::map<std::u16string, std::uint32_t> failures;  // file -> error code
  int loads = 0;
  int unloads = 0;

  // Handles are 0x1000 plus the load count, which is at least 1, so a successful load never
  // returns 0, the value that marks failure.
  TLibraryHandle Load(const std::u16string& fileName, std::uint32_t& error) override {
    ++loads;
    if (auto it = failures.find(fileName); it != failures.end()) {
      error = it->second;
      return 0;
    }
    return 0x1000 + static_cast<TLibraryHandle>(loads);
  }
  // Every lookup fails with kErrorProcNotFound.
  void* FindSymbol(TLibraryHandle, const std::u16string&, std::uint32_t& error) override {
    error = kErrorProcNotFound;
    return nullptr;
  }
  void Unload(TLibraryHandle) override { ++unloads; }
};

TEST(TDynamicLibrary, ErrorCodesBecomeExceptionsOrMessages) {
  FakeLoader loader;
  loader.failures = {{u"init", kErrorDllInitFailed}, {u"dep", kErrorDllNotFound}, {u"other", 5}};
  ScopedDialogRecorder dialogs;
  // Both the constructor and CreateFile turn the init-failure code into EInitError, and the
  // missing-dependency code becomes EFileNotFoundError.
  EXPECT_THROW(TDynamicLibrary(u"init", true, loader), EInitError);
  try {
    TDynamicLibrary::CreateFile(u"init", true, loader);
    FAIL() << "initialisation failure not raised";
  } catch (const EInitError& e) {
    EXPECT_EQ(e.Message(), u"Library failed to properly initialize");
  }
  EXPECT_THROW(TDynamicLibrary(u"dep", true, loader), EFileNotFoundError);
  EXPECT_TRUE(dialogs.Recorder.Shown.empty());

  TDynamicLibrary other(u"other", true, loader);
  EXPECT_FALSE(other.IsOpen());
  EXPECT_EQ(Messages(dialogs.Recorder), std::vector<std::u16string>{u"Error Loading Library, error code = 5"});
  // A failed load produced no handle, so nothing is unloaded.
  EXPECT_EQ(loader.unloads, 0);
}

TEST(TDynamicLibrary, OpensOnceAndClosesOnRenameAndDestruction) {
  FakeLoader loader;
  {
    TDynamicLibrary lib(u"good", false, loader);
    EXPECT_EQ(loader.loads, 0);
    lib.Open();
    // A second Open on an already open library does not load again.
    lib.Open();
    EXPECT_EQ(loader.loads, 1);
    lib.SetFileName(u"good2");
    EXPECT_EQ(loader.unloads, 1);
    EXPECT_FALSE(lib.IsOpen());
    lib.Close();  // closing a closed library does nothing
    EXPECT_EQ(loader.unloads, 1);
    lib.OpenFile(u"good3");
    EXPECT_TRUE(lib.IsOpen());
  }
  // The destructor unloads good3, which gives two loads and two unloads in total.
  EXPECT_EQ(loader.loads, 2);
  EXPECT_EQ(loader.unloads, 2);
}

TEST(LibraryLoader, ClassifiesLoaderMessages) {
  struct Case {
    const char* file;
    const char* message;
    std::uint32_t code;
  };
  // A not-found message that names the requested file, by path or bare name, means the module
  // itself is missing. One that names another file means a dependency is missing. Undefined
  // symbols, bad ELF headers or classes, and unrecognised text each map to their own code.
  const Case cases[] = {
      {"/a/libx.so", "/a/libx.so: cannot open shared object file: No such file or directory", kErrorModNotFound},
      {"libx.so", "libx.so: cannot open shared object file: No such file or directory", kErrorModNotFound},
      {"/a/libx.so", "libdep.so: cannot open shared object file: No such file or directory", kErrorDllNotFound},
      {"/a/libx.so", "/a/libx.so: undefined symbol: foo", kErrorProcNotFound},
      {"/a/libx.so", "/a/libx.so: invalid ELF header", kErrorBadExeFormat},
      {"/a/libx.so", "/a/libx.so: wrong ELF class: ELFCLASS32", kErrorBadExeFormat},
      {"/a/libx.so", "something else entirely", kErrorGenFailure},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(ClassifyLoadError(c.file, c.message), c.code);
  }
}

}  // namespace
}  // namespace korvane
