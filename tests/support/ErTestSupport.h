// Test helpers around the error stack: scoped environment variables, a saved
// and restored error record, line capture from the output callback and file reading.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nh_ThreadPrivate.h"

namespace test {

/// Sets (or unsets, with nullopt) an environment variable and restores it.
class ScopedEnvVar {
 public:
  ScopedEnvVar(const char* name, std::optional<std::string> value) : m_strName(name) {
    if (const char* old = std::getenv(name); old != nullptr) m_oldValue = old;
    if (value.has_value())
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
  ~ScopedEnvVar() {
    if (m_oldValue.has_value())
      setenv(m_strName.c_str(), m_oldValue->c_str(), 1);
    else
      unsetenv(m_strName.c_str());
  }
  ScopedEnvVar(const ScopedEnvVar&) = delete;
  ScopedEnvVar& operator=(const ScopedEnvVar&) = delete;

 private:
  std::string m_strName;
  std::optional<std::string> m_oldValue;
};

/// Saves the calling thread's error record, starts the test from an empty one
/// (no dump path, no callback, not immediate) and puts the saved one back.
class ScopedErrorRecord {
 public:
  ScopedErrorRecord() : m_pzRecord(erGetRecord()), m_zSaved(*m_pzRecord) {
    *m_pzRecord = ErRecord{};
  }
  ~ScopedErrorRecord() { *m_pzRecord = m_zSaved; }
  ScopedErrorRecord(const ScopedErrorRecord&) = delete;
  ScopedErrorRecord& operator=(const ScopedErrorRecord&) = delete;
  ErRecord& Get() { return *m_pzRecord; }

 private:
  ErRecord* m_pzRecord;
  ErRecord m_zSaved;
};

/// Output callback that appends each line to the std::vector<std::string> it is given.
inline void CaptureLine(void* pUserData, const char* text) {
  static_cast<std::vector<std::string>*>(pUserData)->push_back(text);
}

/// A file name in the test temporary folder, unique to this process.
inline std::string TempPath(const std::string& stem) {
  const char* dir = std::getenv("TMPDIR");
  std::string path = dir != nullptr && dir[0] != '\0' ? dir : "/tmp";
  return path + "/" + stem + "_" + std::to_string(getpid()) + ".txt";
}

/// The lines of a text file (without line feeds); empty when it does not exist.
inline std::vector<std::string> ReadLines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace test
