// Test helper: the shared scratch directory of one test, with the writing of
// small input files (configuration, CSV, histories) into it.
#pragma once

#include <fstream>
#include <string>

#include "support/ScratchDir.h"

namespace kxu_test {

class PrivateTestDir {
 public:
  bool IsValid() const { return !m_zDir.Path().empty(); }
  /// The path of name inside the directory.
  std::string Path(const std::string& name) const { return m_zDir / name; }
  /// Writes bytes to the file name (binary, replacing it) and returns its path.
  std::string Write(const std::string& name, const std::string& bytes) const {
    const std::string path = Path(name);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    return path;
  }

 private:
  test::ScratchDir m_zDir;
};

}  // namespace kxu_test
