// File access for component streams.
//
// ReadStreamFile opens a file for reading with other writers shut out (a
// shared lock that fails at once when a writer holds the file) and returns
// its bytes. WriteStreamFile replaces a file without ever leaving it half
// written: the bytes go to a temporary file in the same directory, which is
// flushed to disk and then renamed over the target.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Exceptions.h"

namespace korvane {

// Files larger than this are refused by ReadStreamFile (EReadError).
inline constexpr std::size_t kMaxStreamFileSize = std::size_t{16} << 20;

// Raises EFOpenError when the file cannot be opened or another process holds
// it for writing, EReadError when it cannot be read or exceeds maxSize.
std::vector<std::uint8_t> ReadStreamFile(const std::u16string& fileName, std::size_t maxSize = kMaxStreamFileSize);

// Raises EFCreateError when the temporary file cannot be created or another
// process holds the target, EWriteError when writing, flushing or renaming
// fails. On failure the previous target file is left as it was and the
// temporary file is removed.
void WriteStreamFile(const std::u16string& fileName, const std::vector<std::uint8_t>& bytes);

}  // namespace korvane
