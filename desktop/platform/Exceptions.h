// Exception families of the desktop components' run-time layer.
//
// Every error the components raise derives from Exception, which carries a
// 16-bit message text as the components count characters in 16-bit units.
#pragma once

#include <exception>
#include <string>

namespace korvane {

class Exception : public std::exception {
 public:
  explicit Exception(std::u16string message) : fMessage(std::move(message)) {}

  const std::u16string& Message() const noexcept { return fMessage; }

  // UTF-8 form of the message for std::exception users (logs, test output).
  const char* what() const noexcept override;

 private:
  std::u16string fMessage;
  mutable std::string fNarrow;
};

// Floating-point arithmetic families.
class EMathError : public Exception {
  using Exception::Exception;
};
class EInvalidOp : public EMathError {
  using EMathError::EMathError;
};
class EZeroDivide : public EMathError {
  using EMathError::EMathError;
};
class EOverflow : public EMathError {
  using EMathError::EMathError;
};

// Integer arithmetic families.
class EIntErrorBase : public Exception {
  using Exception::Exception;
};
class EDivByZero : public EIntErrorBase {
  using EIntErrorBase::EIntErrorBase;
};
class EIntOverflow : public EIntErrorBase {
  using EIntErrorBase::EIntErrorBase;
};

// Text to number conversion failures.
class EConvertError : public Exception {
  using Exception::Exception;
};

// Index outside an owned object list.
class EListError : public Exception {
  using Exception::Exception;
};

// Stream (file) failures: open, read, write and corrupt content.
class EStreamError : public Exception {
  using Exception::Exception;
};
class EFOpenError : public EStreamError {
  using EStreamError::EStreamError;
};
class EFCreateError : public EStreamError {
  using EStreamError::EStreamError;
};
class EReadError : public EStreamError {
  using EStreamError::EStreamError;
};
class EWriteError : public EStreamError {
  using EStreamError::EStreamError;
};

// UTF-16 <-> UTF-8 helpers used for messages, file names and the window layer.
std::string ToUtf8(const std::u16string& text);
std::u16string FromUtf8(const std::string& text);

}  // namespace korvane
