/*
 * Implements the loader interface over dlopen, dlsym and dlclose, and turns dynamic-linker
 * messages into the numeric error codes. Load converts the UTF-16 name to UTF-8, opens it with
 * RTLD_NOW | RTLD_LOCAL and, on failure, passes the dlerror text to ClassifyLoadError. FindSymbol
 * and Unload hand the stored integer handle back to dlsym and dlclose. SystemLibraryLoader shares
 * one function-local instance with every caller.
 */
#include "LibraryLoader.h"

#include <dlfcn.h>

#include "Exceptions.h"

namespace korvane {

namespace {

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

class DlLibraryLoader final : public ILibraryLoader {
 public:
  TLibraryHandle Load(const std::u16string& fileName, std::uint32_t& error) override {
    const std::string path = ToUtf8(fileName);
    if (path.empty()) {
      // dlopen("") would hand back the main program, which is not a library
      // anyone named.
      error = kErrorModNotFound;
      return 0;
    }
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      const char* message = ::dlerror();
      error = ClassifyLoadError(path, message ? message : "");
      return 0;
    }
    // dlopen returned non-null here, so the handle is never 0, which callers read as no library.
    return reinterpret_cast<TLibraryHandle>(handle);
  }

  void* FindSymbol(TLibraryHandle handle, const std::u16string& name, std::uint32_t& error) override {
    ::dlerror();  // clear any earlier failure
    void* address = ::dlsym(reinterpret_cast<void*>(handle), ToUtf8(name).c_str());
    // Every null address is reported as kErrorProcNotFound; the dlerror text is not consulted.
    if (address == nullptr) {
      error = kErrorProcNotFound;
      return nullptr;
    }
    return address;
  }

  void Unload(TLibraryHandle handle) override { ::dlclose(reinterpret_cast<void*>(handle)); }
};

}  // namespace

std::uint32_t ClassifyLoadError(const std::string& fileName, const std::string& message) {
  // dlerror texts read "<file>: <reason>" for the named file itself and
  // "<file>: <dependency>: <reason>" when a library it needs fails.
  std::string reason = message;
  const std::string prefix = fileName + ": ";
  // For "/a/libx.so: cannot open shared object file: ..." the stripped reason starts with
  // kCannotOpen and gives 126. For "/a/libx.so: liby.so: cannot open shared object file: ..." it
  // starts with "liby.so:", so only Contains matches and the result is 1157.
  if (reason.compare(0, prefix.size(), prefix) == 0) reason.erase(0, prefix.size());
  const char* const kCannotOpen = "cannot open shared object file";
  if (reason.compare(0, std::char_traits<char>::length(kCannotOpen), kCannotOpen) == 0) {
    return kErrorModNotFound;
  }
  if (Contains(reason, kCannotOpen)) return kErrorDllNotFound;
  if (Contains(reason, "undefined symbol")) return kErrorProcNotFound;
  if (Contains(reason, "invalid ELF header") || Contains(reason, "file too short") ||
      Contains(reason, "wrong ELF class") || Contains(reason, "ELF file")) {
    return kErrorBadExeFormat;
  }
  // Any message that matches none of the patterns, an empty one included, falls through to 31.
  return kErrorGenFailure;
}

ILibraryLoader& SystemLibraryLoader() {
  // The instance is created on the first call, and every later call returns the same one.
  static DlLibraryLoader loader;
  return loader;
}

}  // namespace korvane
