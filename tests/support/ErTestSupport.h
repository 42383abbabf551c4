// Test helpers around the error stack: scoped environment variables, a saved
// and restored error record, line capture from the output callback and file reading.
#pragma once

#include <unistd.h>

#include <cstdint>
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

/// Pops the whole error stack; true when an entry has the name and its comment
/// begins with the message (the source place follows it).
inline bool PopFor(const std::string& strName, const std::string& strMessage) {
  bool bFound = false;
  int32_t nEntry = 0;
  erGetNumEntry(&nEntry);
  for (; nEntry > 0; --nEntry) {
    const char* name = nullptr;
    const char* comment = nullptr;
    erPop(&name, nullptr, &comment);
    if (name != nullptr && comment != nullptr && strName == name && std::string(comment).rfind(strMessage, 0) == 0)
      bFound = true;
  }
  return bFound;
}

/// The error stack from the oldest entry, as "name|code|comment"; clears it.
/// Without bKeepPlace the source place that reports append (from ",[") is cut
/// off the comment.
inline std::vector<std::string> PopEntryLines(bool bKeepPlace) {
  std::vector<std::string> vecLines;
  const char* acName = nullptr;
  const char* acComment = nullptr;
  int32_t iCode = 0;
  while (erPop(&acName, &iCode, &acComment) == 0 && acName != nullptr) {
    std::string strComment = acComment != nullptr ? acComment : "";
    if (!bKeepPlace) strComment = strComment.substr(0, strComment.find(",["));
    vecLines.insert(vecLines.begin(), std::string(acName) + "|" + std::to_string(iCode) + "|" + strComment);
    acName = nullptr;
  }
  return vecLines;
}
/// "name|code|comment" lines with the source place; clears the stack.
inline std::vector<std::string> PopAllEntries() { return PopEntryLines(true); }
/// "name|code|message" lines without the source place; clears the stack.
inline std::vector<std::string> PopAllMessages() { return PopEntryLines(false); }

/// Whether one of the lines is exactly the given one.
inline bool HasLine(const std::vector<std::string>& vecLines, const std::string& strLine) {
  for (const std::string& s : vecLines)
    if (s == strLine) return true;
  return false;
}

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
