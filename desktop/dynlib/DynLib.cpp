/*
 * Wraps one ILibraryLoader handle. hLibModule is nonzero exactly while a library is open. Open and
 * FindProcedure turn the loader's error codes into exceptions or message boxes. Close, SetFileName
 * and the destructor release the handle through the loader.
 */
#include "DynLib.h"

#include "Dialogs.h"
#include "NumText.h"

namespace korvane {

TDynamicLibrary::TDynamicLibrary(ILibraryLoader& loader) : fLoader(loader) {}

TDynamicLibrary::TDynamicLibrary(const std::u16string& AFileName, bool CreateOpened, ILibraryLoader& loader)
    : fLoader(loader) {
  SetFileName(AFileName);
  // Nothing is held before Open succeeds, so an exception here leaves
  // nothing to free.
  if (CreateOpened) Open();
}

std::unique_ptr<TDynamicLibrary> TDynamicLibrary::CreateFile(const std::u16string& AFileName, bool CreateOpened,
                                                             ILibraryLoader& loader) {
  return std::make_unique<TDynamicLibrary>(AFileName, CreateOpened, loader);
}

TDynamicLibrary::~TDynamicLibrary() { Close(); }

void TDynamicLibrary::Open() {
  if (IsOpen()) return;
  std::uint32_t error = 0;
  hLibModule = fLoader.Load(fFileName, error);
  if (hLibModule != 0) return;
  // Any failure except these two only shows the code; the object stays closed, with IsOpen false.
  switch (error) {
    case kErrorDllInitFailed:
      throw EInitError(u"Library failed to properly initialize");
    case kErrorDllNotFound:
      throw EFileNotFoundError(u"Library could not be located");
    default:
      ShowMessage(u"Error Loading Library, error code = " + IntToStr(error));
  }
}

void TDynamicLibrary::OpenFile(const std::u16string& AFileName) {
  SetFileName(AFileName);
  Open();
}

void TDynamicLibrary::Close() {
  if (!IsOpen()) return;
  const TLibraryHandle handle = hLibModule;
  // The handle is cleared before Unload, so if Unload raises, the object is already closed and the
  // destructor will not unload it again.
  hLibModule = 0;
  fLoader.Unload(handle);
}

void* TDynamicLibrary::FindProcedure(const std::u16string& ProcName) {
  if (!IsOpen()) throw EDLLNotOpenError(u"Library is not open");
  std::uint32_t error = 0;
  void* address = fLoader.FindSymbol(hLibModule, ProcName, error);
  if (address == nullptr) {
    ShowMessage(u"Error Getting Function, error code = " + IntToStr(error));
  }
  return address;
}

void TDynamicLibrary::SetFileName(const std::u16string& value) {
  // Closing first means an open handle always belongs to the name in fFileName.
  Close();
  fFileName = value;
}

}  // namespace korvane
