// TDynamicLibrary: one dynamic library loaded by file name at run time.
//
// Opens and closes the library and looks up its exports by name. A failing
// initialisation routine and a missing needed library raise EInitError and
// EFileNotFoundError; every other loading failure and every missing export
// is shown in a message box and reported only through IsOpen or an empty
// result.
//
// The library loaded is exactly the file named in FileName: the component
// adds no search of its own (see LibraryLoader.h for how names are taken).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Exceptions.h"
#include "LibraryLoader.h"

namespace korvane {

class EDLLError : public Exception {
  using Exception::Exception;
};
class EInitError : public EDLLError {
  using EDLLError::EDLLError;
};
class EFileNotFoundError : public EDLLError {
  using EDLLError::EDLLError;
};
class EDLLNotOpenError : public EDLLError {
  using EDLLError::EDLLError;
};

class TDynamicLibrary {
 public:
  // Create: no file name, no library loaded. The loader (not owned) must
  // outlive the object; tests pass a fake.
  explicit TDynamicLibrary(ILibraryLoader& loader = SystemLibraryLoader());
  // CreateFile: FileName := AFileName, then Open when CreateOpened. When
  // Open raises, the object is not built and the error passes on.
  TDynamicLibrary(const std::u16string& AFileName, bool CreateOpened, ILibraryLoader& loader = SystemLibraryLoader());
  static std::unique_ptr<TDynamicLibrary> CreateFile(const std::u16string& AFileName, bool CreateOpened,
                                                     ILibraryLoader& loader = SystemLibraryLoader());
  ~TDynamicLibrary();

  TDynamicLibrary(const TDynamicLibrary&) = delete;
  TDynamicLibrary& operator=(const TDynamicLibrary&) = delete;

  void Open();
  void OpenFile(const std::u16string& AFileName);
  void Close();
  // The export's address, or nullptr (after a message box) when the library
  // has none of that name. Raises EDLLNotOpenError when not open.
  void* FindProcedure(const std::u16string& ProcName);

  const std::u16string& FileName() const { return fFileName; }
  // Closes the library when open, then stores the name; it is not reopened.
  void SetFileName(const std::u16string& value);
  bool IsOpen() const { return hLibModule != 0; }

 private:
  ILibraryLoader& fLoader;
  std::u16string fFileName;
  TLibraryHandle hLibModule = 0;
};

}  // namespace korvane
