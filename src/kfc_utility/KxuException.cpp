// The exception family: serial numbers, construction-time logging and the
// throw functions.
#include "kfc_utility/KxuException.h"

#include <atomic>
#include <cstring>

namespace KxuException_cpp {
constexpr const char* kSrc = "src/kfc_utility/KxuException";
constexpr const char* kClassMessage = "KxuException";

// The numbers only tie log lines together, so relaxed ordering is enough.
std::atomic<int32_t> g_iSerialCounter{0};

int32_t st_NextSerialNumber() {
  return g_iSerialCounter.fetch_add(1, std::memory_order_relaxed) + 1;
}

// erLog must never see a null text.
const char* st_NonNull(const char* text) { return text != nullptr ? text : ""; }
}  // namespace KxuException_cpp

namespace kfc {

KxuException::KxuException() : m_iSerialNumber(KxuException_cpp::st_NextSerialNumber()) {}

KxuException::KxuException(const KxuException& other) : m_iSerialNumber(other.m_iSerialNumber) {}

KxuException::~KxuException() = default;

const char* KxuException::OnGetMessage() const { return KxuException_cpp::kClassMessage; }

const char* KxuException::GetMessage(const KxuException& e) {
  const char* const message = e.OnGetMessage();
  return message != nullptr ? message : KxuException_cpp::kClassMessage;
}

int32_t KxuException::GetLastSerialNumber() {
  return KxuException_cpp::g_iSerialCounter.load(std::memory_order_relaxed);
}

KxuRuntimeError::KxuRuntimeError(const char* text, const char* sourcePath, int32_t line) {
  using namespace KxuException_cpp;
  erLog("KxuRuntimeError", GetSerialNumber(), st_NonNull(text), st_NonNull(sourcePath), line);
}

KxuRuntimeError::~KxuRuntimeError() = default;

KxuRuntimeErrorWithMsg::KxuRuntimeErrorWithMsg(const char* name, const char* sourcePath,
                                               int32_t line)
    : KxuRuntimeError(name, sourcePath, line), m_acMessage{} {
  std::strncpy(m_acMessage, KxuException_cpp::st_NonNull(name), kMessageSize);
  m_acMessage[kMessageSize - 1] = '\0';
}

KxuRuntimeErrorWithMsg::~KxuRuntimeErrorWithMsg() = default;

const char* KxuRuntimeErrorWithMsg::OnGetMessage() const { return m_acMessage; }

KxuFileException::KxuFileException(int32_t cause, const char* fileName)
    : m_iCause(cause), m_strFileName(KxuException_cpp::st_NonNull(fileName)) {}

KxuFileException::~KxuFileException() = default;

const char* KxuFileException::GetCauseText(int32_t cause) {
  static constexpr const char* kTexts[] = {
      "none",          "generic",     "fileNotFound",  "badPath",
      "tooManyOpenFiles", "accessDenied", "invalidFile", "removeCurrentDir",
      "directoryFull", "badSeek",     "hardIO",        "sharingViolation",
      "lockViolation", "diskFull",    "endOfFile",
  };
  constexpr int32_t kCount = static_cast<int32_t>(sizeof(kTexts) / sizeof(kTexts[0]));
  if (cause < 0 || cause >= kCount) return "unknown";
  return kTexts[cause];
}

KxuMemoryException::~KxuMemoryException() = default;

KxuNotSupportedException::~KxuNotSupportedException() = default;

KxuMathException::KxuMathException(int32_t code) : m_iCode(code) {}

KxuMathException::~KxuMathException() = default;

void KfxThrowFileException(int32_t cause, const char* fileName) {
  using namespace KxuException_cpp;
  constexpr const char* kName = "KfxThrowFileException";
  erLog(kName, cause, KxuFileException::GetCauseText(cause), kSrc, __LINE__);
  if (fileName != nullptr) erLog(kName, cause, fileName, kSrc, __LINE__);
  throw KxuFileException(cause, fileName);
}

void KfxThrowMemoryException() { throw KxuMemoryException(); }

void KfxThrowNotSupportedException() { throw KxuNotSupportedException(); }

void KfxThrowMathException(int32_t code) { throw KxuMathException(code); }

}  // namespace kfc
