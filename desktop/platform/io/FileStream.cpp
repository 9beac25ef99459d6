#include "FileStream.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>

namespace korvane {

namespace {

std::u16string SystemReason(int error) { return FromUtf8(std::strerror(error)); }

std::u16string OpenErrorText(const std::u16string& fileName, int error) {
  return u"Cannot open file \"" + fileName + u"\". " + SystemReason(error);
}

std::u16string CreateErrorText(const std::u16string& fileName, int error) {
  return u"Cannot create file \"" + fileName + u"\". " + SystemReason(error);
}

// Closes a descriptor when it goes out of scope.
class Fd {
 public:
  explicit Fd(int fd) : fFd(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() { Close(); }
  int Get() const { return fFd; }
  int Close() {
    int rc = 0;
    if (fFd >= 0) rc = ::close(fFd);
    fFd = -1;
    return rc;
  }

 private:
  int fFd;
};

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size, int& error) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = errno;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

std::vector<std::uint8_t> ReadStreamFile(const std::u16string& fileName, std::size_t maxSize) {
  const std::string path = ToUtf8(fileName);
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.Get() < 0) throw EFOpenError(OpenErrorText(fileName, errno));
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0) throw EFOpenError(OpenErrorText(fileName, errno));
  if (!S_ISREG(info.st_mode)) throw EFOpenError(OpenErrorText(fileName, EISDIR));
  // Shut out writers: a process holding the file exclusively makes us fail
  // at once rather than read a file that is being rewritten.
  if (::flock(fd.Get(), LOCK_SH | LOCK_NB) != 0) throw EFOpenError(OpenErrorText(fileName, errno));

  std::vector<std::uint8_t> bytes;
  std::uint8_t buffer[1024];
  for (;;) {
    const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw EReadError(u"Stream read error: " + SystemReason(errno));
    }
    if (n == 0) break;
    if (static_cast<std::size_t>(n) > maxSize - bytes.size()) {
      throw EReadError(u"Stream read error: file too large");
    }
    bytes.insert(bytes.end(), buffer, buffer + n);
  }
  return bytes;
}

void WriteStreamFile(const std::u16string& fileName, const std::vector<std::uint8_t>& bytes) {
  const std::string path = ToUtf8(fileName);

  // When the target exists, hold it exclusively while it is replaced, so a
  // reader or writer working on it makes us fail instead of racing.
  Fd target(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (target.Get() >= 0 && ::flock(target.Get(), LOCK_EX | LOCK_NB) != 0) {
    throw EFCreateError(CreateErrorText(fileName, errno));
  }

  // A temporary file next to the target, so the rename stays on one file
  // system and is atomic.
  static std::atomic<unsigned> counter{0};
  std::string temp;
  int tempFd = -1;
  for (int attempt = 0; attempt < 100 && tempFd < 0; ++attempt) {
    temp = path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
    tempFd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (tempFd < 0 && errno != EEXIST) break;
  }
  if (tempFd < 0) throw EFCreateError(CreateErrorText(fileName, errno));
  Fd out(tempFd);

  int error = 0;
  bool ok = true;
  // The replacement keeps the permissions of the file it replaces.
  struct stat info {};
  if (target.Get() >= 0 && ::fstat(target.Get(), &info) == 0 && ::fchmod(out.Get(), info.st_mode & 07777) != 0) {
    error = errno;
    ok = false;
  }
  ok = ok && WriteAll(out.Get(), bytes.data(), bytes.size(), error);
  if (ok && ::fsync(out.Get()) != 0) {
    error = errno;
    ok = false;
  }
  if (ok && out.Close() != 0) {
    error = errno;
    ok = false;
  }
  if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
    error = errno;
    ok = false;
  }
  if (!ok) {
    out.Close();
    ::unlink(temp.c_str());
    throw EWriteError(u"Stream write error: \"" + fileName + u"\". " + SystemReason(error));
  }
}

}  // namespace korvane
