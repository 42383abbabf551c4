// Test helper: turns error logging on for one test and reads back what the
// calling thread's error stack received, oldest entry first.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "geometry_core/er_ErrorStack.h"
#include "support/ErTestSupport.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace kxu_test {

struct LogEntry {
  std::string name;
  int32_t code = 0;
  std::string comment;
};

/// The comment that erLog builds from a message, a path and a line.
inline std::string Comment(const std::string& message, const std::string& path, int32_t line) {
  return message + ",[" + path + "],[" + std::to_string(line) + "]";
}

/// Logging on, no dump file, empty stack; logging off and the thread's error
/// record restored at the end.
class LogCapture {
 public:
  LogCapture() {
    erSetLogMode(1);
    erSetStatFile("");
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  ~LogCapture() { erSetLogMode(0); }

  /// Pops every entry; returns them oldest first.
  static std::vector<LogEntry> Take() {
    std::vector<LogEntry> entries;
    int32_t count = 0;
    erGetNumEntry(&count);
    entries.resize(static_cast<std::size_t>(count));
    for (int32_t i = count - 1; i >= 0; --i) {
      const char* name = nullptr;
      const char* comment = nullptr;
      LogEntry& e = entries[static_cast<std::size_t>(i)];
      erPop(&name, &e.code, &comment);
      e.name = name != nullptr ? name : "";
      e.comment = comment != nullptr ? comment : "";
    }
    return entries;
  }

 private:
  test::ScopedErrorRecord m_record;  // first member: empties the record before logging starts
};

}  // namespace kxu_test
