// The exception family that carries every failure inside the data-model library
// and the kernel, with the boundary handlers that log and rethrow or return status.
#pragma once

#include <cstdint>
#include <exception>
#include <string>

#include "zuk_utility/ax_ErrorUtil.h"

namespace kfc {

/// Root of the family. Every newly made exception takes the next number of one
/// process-wide counter; copies keep it, so all log lines of one failure share it.
/// Deliberately not derived from std::exception: a standard handler must not catch it.
class KxuException {
 public:
  KxuException();
  KxuException(const KxuException& other);
  KxuException& operator=(const KxuException& other) = default;
  virtual ~KxuException();

  int32_t GetSerialNumber() const { return m_iSerialNumber; }

  /// The exception's message, "KxuException" when it has none. Boundaries use
  /// this, never OnGetMessage directly.
  static const char* GetMessage(const KxuException& e);

  /// Number of the most recent exception; 0 before the first.
  static int32_t GetLastSerialNumber();

 protected:
  /// Read-only zero-terminated text or null.
  virtual const char* OnGetMessage() const;

 private:
  int32_t m_iSerialNumber;
};

/// A failed precondition or call. The constructor logs the condition text under
/// "KxuRuntimeError" with the new serial number; the text itself is not kept.
class KxuRuntimeError : public KxuException {
 public:
  /// text: the failed condition as written in the source, or a short message.
  KxuRuntimeError(const char* text, const char* sourcePath, int32_t line);
  KxuRuntimeError(const KxuRuntimeError& other) = default;
  ~KxuRuntimeError() override;
};

/// A runtime error that keeps its text (normally the name of a failed callee),
/// cut to 255 characters.
class KxuRuntimeErrorWithMsg : public KxuRuntimeError {
 public:
  static constexpr int kMessageSize = 256;

  KxuRuntimeErrorWithMsg(const char* name, const char* sourcePath, int32_t line);
  KxuRuntimeErrorWithMsg(const KxuRuntimeErrorWithMsg& other) = default;
  ~KxuRuntimeErrorWithMsg() override;

 protected:
  const char* OnGetMessage() const override;

 private:
  char m_acMessage[kMessageSize];
};

/// A failed file operation: the cause (0 none ... 14 endOfFile) and the file's name.
class KxuFileException : public KxuException {
 public:
  enum Cause : int32_t {
    none = 0,
    generic = 1,
    fileNotFound = 2,
    badPath = 3,
    tooManyOpenFiles = 4,
    accessDenied = 5,
    invalidFile = 6,
    removeCurrentDir = 7,
    directoryFull = 8,
    badSeek = 9,
    hardIO = 10,
    sharingViolation = 11,
    lockViolation = 12,
    diskFull = 13,
    endOfFile = 14,
  };

  /// A null name is kept as an empty text. Logs nothing.
  KxuFileException(int32_t cause, const char* fileName);
  KxuFileException(const KxuFileException& other) = default;
  ~KxuFileException() override;

  int32_t GetCause() const { return m_iCause; }
  const std::string& GetFileName() const { return m_strFileName; }

  /// The cause's name ("endOfFile"), "unknown" outside the table.
  static const char* GetCauseText(int32_t cause);

 private:
  int32_t m_iCause;
  std::string m_strFileName;
};

/// A memory file that cannot grow.
class KxuMemoryException : public KxuException {
 public:
  KxuMemoryException() = default;
  KxuMemoryException(const KxuMemoryException& other) = default;
  ~KxuMemoryException() override;
};

/// An operation the object does not support.
class KxuNotSupportedException : public KxuException {
 public:
  KxuNotSupportedException() = default;
  KxuNotSupportedException(const KxuNotSupportedException& other) = default;
  ~KxuNotSupportedException() override;
};

/// A numeric failure with its code.
class KxuMathException : public KxuException {
 public:
  explicit KxuMathException(int32_t code);
  KxuMathException(const KxuMathException& other) = default;
  ~KxuMathException() override;

  int32_t GetCode() const { return m_iCode; }

 private:
  int32_t m_iCode;
};

/// Logs the cause's name and, when given, the file name (both with the cause as
/// code), then throws KxuFileException(cause, fileName).
[[noreturn]] void KfxThrowFileException(int32_t cause, const char* fileName);
[[noreturn]] void KfxThrowMemoryException();
[[noreturn]] void KfxThrowNotSupportedException();
[[noreturn]] void KfxThrowMathException(int32_t code);

}  // namespace kfc

// Boundary handlers. Written as macros so that __LINE__ is the caller's line.
// Use after a try block: `try { ... } KXU_CATCH_RETHROW(kName, kSrc)`.
//
// Each handler first logs one line under the boundary's own name:
//   KxuException      -> its serial number and message,
//   std::exception    -> 0 and what(),
//   anything else     -> 0 and "Unknown exception".

// Shared body of the log-only handlers; `after` runs in each handler after logging.
#define KXU_CATCH_LOG_THEN_(name, src, line, after)                                  \
  catch (::kfc::KxuException & kxuCaught_) {                                        \
    erLog((name), kxuCaught_.GetSerialNumber(),                                     \
          ::kfc::KxuException::GetMessage(kxuCaught_), (src), (line));              \
    after                                                                           \
  }                                                                                 \
  catch (const std::exception& kxuCaught_) {                                        \
    erLog((name), 0, kxuCaught_.what(), (src), (line));                             \
    after                                                                           \
  }                                                                                 \
  catch (...) {                                                                     \
    erLog((name), 0, "Unknown exception", (src), (line));                           \
    after                                                                           \
  }

/// Rethrowing form: a KxuException is logged and thrown on unchanged (same
/// object, same serial number); anything else becomes a new KxuRuntimeError,
/// whose constructor does the logging. The _AT form takes a fixed line number.
#define KXU_CATCH_RETHROW_AT(name, src, line)                                        \
  catch (::kfc::KxuException & kxuCaught_) {                                        \
    erLog((name), kxuCaught_.GetSerialNumber(),                                     \
          ::kfc::KxuException::GetMessage(kxuCaught_), (src), (line));              \
    throw;                                                                          \
  }                                                                                 \
  catch (const std::exception& kxuCaught_) {                                        \
    throw ::kfc::KxuRuntimeError(kxuCaught_.what(), (src), (line));                 \
  }                                                                                 \
  catch (...) {                                                                     \
    throw ::kfc::KxuRuntimeError("Unknown exception", (src), (line));               \
  }
#define KXU_CATCH_RETHROW(name, src) KXU_CATCH_RETHROW_AT(name, src, __LINE__)

/// Status form with a given failure value (null, -1, ...): log, then return it.
#define KXU_CATCH_RETURN_AT(name, src, line, value) \
  KXU_CATCH_LOG_THEN_(name, src, line, return (value);)
#define KXU_CATCH_RETURN(name, src, value) KXU_CATCH_RETURN_AT(name, src, __LINE__, value)

/// Status form of functions that return a status code: log, then return 99.
#define KXU_CATCH_STATUS_AT(name, src, line) KXU_CATCH_RETURN_AT(name, src, line, 99)
#define KXU_CATCH_STATUS(name, src) KXU_CATCH_STATUS_AT(name, src, __LINE__)

/// Log only; execution continues after the handlers, where the function returns
/// its own failure value.
#define KXU_CATCH_LOG_AT(name, src, line) KXU_CATCH_LOG_THEN_(name, src, line, (void)0;)
#define KXU_CATCH_LOG(name, src) KXU_CATCH_LOG_AT(name, src, __LINE__)

/// For functions that swallow a failure: log, then print and clear the error
/// stack with erLogAndFlush(name, 0, text); execution continues after the handlers.
#define KXU_CATCH_LOG_FLUSH_AT(name, src, line, text) \
  KXU_CATCH_LOG_THEN_(name, src, line, erLogAndFlush((name), 0, (text), (src), (line));)
#define KXU_CATCH_LOG_FLUSH(name, src, text) KXU_CATCH_LOG_FLUSH_AT(name, src, __LINE__, text)
