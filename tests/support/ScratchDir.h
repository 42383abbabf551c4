// Test helper: a fresh private directory for one test, removed with everything
// in it (links removed, never followed) when the test ends.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "platform/pf_Directory.h"
#include "platform/pf_TempDir.h"

namespace test {

class ScratchDir {
 public:
  ScratchDir() {
    std::string strTemp;
    pfGetTempPath(&strTemp);
    if (pfMakePrivateDirectory((strTemp + "zuk_test_").c_str(), &m_strPath) != 0) {
      ADD_FAILURE() << "cannot make a scratch directory below " << strTemp;
    }
  }
  ~ScratchDir() {
    if (!m_strPath.empty()) pfRemoveTree(m_strPath.c_str());
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::string& Path() const { return m_strPath; }
  /// The path of name inside the directory.
  std::string operator/(const std::string& strName) const { return m_strPath + "/" + strName; }

 private:
  std::string m_strPath;
};

}  // namespace test
