// Loading of dynamic libraries behind a small, replaceable interface.
//
// The system loader works over dlopen/dlsym/dlclose with RTLD_NOW |
// RTLD_LOCAL and reports failures with the numeric error codes the library
// component shows its users (126 for a missing file, 1157 for a missing
// needed library and so on). Codes that Linux cannot produce on demand (a
// failing initialisation routine) are exercised with a fake loader in the
// tests.
//
// The loader loads exactly the file its caller names and adds no search of
// its own: a name with a "/" is that file (a relative one against the working
// directory); a bare name is handed to the system's dynamic linker unchanged,
// which looks in its usual library directories and never in the working
// directory. Callers that must not depend on those pass an absolute path.
#pragma once

#include <cstdint>
#include <string>

namespace korvane {

using TLibraryHandle = std::uintptr_t;  // 0: no library

// Error codes reported by library loaders.
inline constexpr std::uint32_t kErrorGenFailure = 31;       // any other failure
inline constexpr std::uint32_t kErrorModNotFound = 126;     // the named file does not exist
inline constexpr std::uint32_t kErrorProcNotFound = 127;    // an export (or import) is missing
inline constexpr std::uint32_t kErrorBadExeFormat = 193;    // not a loadable library
inline constexpr std::uint32_t kErrorDllInitFailed = 1114;  // initialisation routine failed
inline constexpr std::uint32_t kErrorDllNotFound = 1157;    // a needed library is missing

class ILibraryLoader {
 public:
  virtual ~ILibraryLoader() = default;
  // Returns the library's handle, or 0 with `error` set.
  virtual TLibraryHandle Load(const std::u16string& fileName, std::uint32_t& error) = 0;
  // Returns the export's address, or nullptr with `error` set.
  virtual void* FindSymbol(TLibraryHandle handle, const std::u16string& name, std::uint32_t& error) = 0;
  virtual void Unload(TLibraryHandle handle) = 0;
};

// The process's dlopen-based loader.
ILibraryLoader& SystemLibraryLoader();

// Maps a dlopen failure message for fileName to an error code.
std::uint32_t ClassifyLoadError(const std::string& fileName, const std::string& message);

}  // namespace korvane
