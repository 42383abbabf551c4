// Benchmark helpers: a private scratch directory removed at the end, and the
// process's peak resident memory as the kernel reports it.
#pragma once

#include <fstream>
#include <string>

#include "platform/pf_Directory.h"
#include "platform/pf_TempDir.h"

namespace kxu_bench {

class ScratchDir {
 public:
  ScratchDir() {
    std::string strTemp;
    pfGetTempPath(&strTemp);
    if (pfMakePrivateDirectory((strTemp + "kxu_bench_").c_str(), &m_strPath) != 0)
      m_strPath.clear();
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  ~ScratchDir() {
    if (!m_strPath.empty()) pfRemoveTree(m_strPath.c_str());
  }
  bool IsValid() const { return !m_strPath.empty(); }
  std::string Path(const std::string& name) const { return m_strPath + "/" + name; }

 private:
  std::string m_strPath;
};

/// VmHWM of /proc/self/status in MiB; 0 where the system does not tell.
inline double PeakRssMiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  }
  return 0.0;
}

/// Starts a new peak-memory measurement where the kernel allows it, so that an
/// earlier benchmark of the same run does not set the peak.
inline void ResetPeakRss() { std::ofstream("/proc/self/clear_refs") << "5"; }

}  // namespace kxu_bench
