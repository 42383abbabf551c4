// The kernel's one error-report call: every function outside the geometry core
// reports failures here; they reach the calling thread's error stack only while
// the debug level is above 0, so a report on a quiet run costs one test.
#pragma once

#include <atomic>

namespace ax_ErrorUtil_h {
// Not 0 while reports are recorded; set by erSetLogMode and the debug-level setter.
extern std::atomic<int> bErLogOn;
}  // namespace ax_ErrorUtil_h

/// Pushes (name, code, "message,[path],[line]") whatever the switch; erLog is the
/// gated form. A failure while the text is built loses the entry, never throws.
void erLogPush(const char* name, int code, const char* message, const char* path, int line);

inline void erLog(const char* name, int code, const char* message, const char* path, int line) {
  if (ax_ErrorUtil_h::bErLogOn.load(std::memory_order_relaxed) != 0)
    erLogPush(name, code, message, path, line);
}

/// erLog, then prints the whole stack to the dump file; always clears the stack.
int erLogAndFlush(const char* name, int code, const char* message, const char* path, int line);

/// The report of a failing step: erLog, inline so that a quiet run pays only the test.
inline void ax_ReportError(const char* name, int code, const char* message, const char* path,
                           int line) {
  erLog(name, code, message, path, line);
}

/// erLogAndFlush with the failed callee's name as the message; returns 0.
int ax_ReportCalleeError(const char* name, int code, const char* callee, const char* path, int line);
void ax_ReportCalleeErrorNoSrc(const char* name, int code, const char* message);
void ax_ReportErrorNoSrc(const char* name, int code, const char* message);

/// Sets the logging switch and points the thread's dump file at "./erutil.stat" (or none).
int erSetLogMode(int on);
/// Installs a do-nothing output callback (switch set) or none.
void* erSetDefaultOutput(int on);
