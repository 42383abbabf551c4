// The kernel's error-report call.
#include "zuk_utility/ax_ErrorUtil.h"

#include <charconv>
#include <string>

#include "geometry_core/er_ErrorStack.h"

namespace ax_ErrorUtil_h {
std::atomic<int> bErLogOn{0};
}  // namespace ax_ErrorUtil_h

namespace ax_ErrorUtil_cpp {
constexpr const char* kSrc = "src/zuk_utility/ax_ErrorUtil";
// The source lines that reports without a source position of their own carry.
constexpr int kErrorNoSrcLine = 46;
constexpr int kCalleeErrorNoSrcLine = 54;
constexpr const char* kDefaultStatFile = "./erutil.stat";

const char* st_NonNull(const char* text) { return text != nullptr ? text : ""; }

bool st_LowByteSet(int iSwitch) { return (iSwitch & 0xFF) != 0; }

void st_NoOutput(void*, const char*) {}
}  // namespace ax_ErrorUtil_cpp

void erLogPush(const char* name, int code, const char* message, const char* path, int line) {
  using namespace ax_ErrorUtil_cpp;
  try {
    // "message,[path],[line]"; the line in plain digits whatever the locale.
    char acLine[16];
    const std::to_chars_result zLine = std::to_chars(acLine, acLine + sizeof acLine, line);
    std::string strComment(st_NonNull(message));
    strComment += ",[";
    strComment += st_NonNull(path);
    strComment += "],[";
    strComment.append(acLine, zLine.ptr);
    strComment += ']';
    erPush(name, code, strComment.c_str());
  } catch (...) {
    // A report must never fail its caller; the entry is lost.
  }
}

int erLogAndFlush(const char* name, int code, const char* message, const char* path, int line) {
  if (ax_ErrorUtil_h::bErLogOn.load(std::memory_order_relaxed) != 0) {
    erLogPush(name, code, message, path, line);
    erPrint();
  }
  return erClear();
}

int ax_ReportCalleeError(const char* name, int code, const char* callee, const char* path,
                         int line) {
  erLogAndFlush(name, code, callee, path, line);
  return 0;
}

void ax_ReportCalleeErrorNoSrc(const char* name, int code, const char* message) {
  using namespace ax_ErrorUtil_cpp;
  erLogAndFlush(name, code, message, kSrc, kCalleeErrorNoSrcLine);
}

void ax_ReportErrorNoSrc(const char* name, int code, const char* message) {
  using namespace ax_ErrorUtil_cpp;
  erLog(name, code, message, kSrc, kErrorNoSrcLine);
}

int erSetLogMode(int on) {
  using namespace ax_ErrorUtil_cpp;
  ax_ErrorUtil_h::bErLogOn.store(on, std::memory_order_relaxed);
  return erSetStatFile(st_LowByteSet(on) ? kDefaultStatFile : "");
}

void* erSetDefaultOutput(int on) {
  using namespace ax_ErrorUtil_cpp;
  return erSetOutputCallBack(nullptr, st_LowByteSet(on) ? st_NoOutput : nullptr);
}
