// A fresh, empty directory for temporary files below a private per-process parent.
#include "kfc_utility/KxuTemporaryDirectory.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuExactFileName.h"
#include "kfc_utility/KxuFilePath.h"
#include "platform/pf_Directory.h"
#include "platform/pf_TempDir.h"

namespace KxuTemporaryDirectory_cpp {
constexpr const char* kSrc = "src/kfc_utility/KxuTemporaryDirectory";
constexpr int32_t kMaxAttempts = 10;
constexpr std::size_t kMaxPathLength = 256;

// Numbers of the directories made by this process, shared by all objects.
std::atomic<int32_t> g_iDirectoryCounter{0};

// The private parent this process made in each folder, reused while it stays
// ours. Guarded, since objects on different threads may open at once.
std::mutex g_zParentMutex;
std::map<std::string, std::string> g_mapParents;

std::string st_Join(const std::string& strAcpPath, const std::string& strName) {
  return kfc::KxuFilePath(kfc::KxuString(strAcpPath, kfc::kKxuEncodingAcp))
      .AppendName(strName)
      .GetAcpPath();
}

// The folder named by the owner's variable when it is a writable directory, else "".
std::string st_GetRedirectedFolder(const kfc::KxuString& strEnvName) {
  const std::string strName = strEnvName.GetAcpString();
  if (strName.empty()) return std::string();
  const char* const acValue = std::getenv(strName.c_str());
  if (acValue == nullptr || !pfIsWritableDirectory(acValue)) return std::string();
  return acValue;
}

// This process's parent in strFolder, made when there is none that is still ours.
std::string st_GetParent(const std::string& strFolder) {
  const std::lock_guard<std::mutex> zLock(g_zParentMutex);
  const auto it = g_mapParents.find(strFolder);
  if (it != g_mapParents.end() && pfIsPrivateDirectory(it->second.c_str())) return it->second;
  const std::string strPrefix =
      st_Join(strFolder, "Hox_KFC_" + std::to_string(pfGetCurrentProcessId()) + "_");
  std::string strParent;
  if (pfMakePrivateDirectory(strPrefix.c_str(), &strParent) != 0) {
    throw kfc::KxuRuntimeError("failed to prepare parent directory", kSrc, __LINE__);
  }
  g_mapParents[strFolder] = strParent;
  return strParent;
}
}  // namespace KxuTemporaryDirectory_cpp

namespace kfc {

KxuTemporaryDirectory::KxuTemporaryDirectory(const KxuString& strEnvName)
    : m_strEnvName(strEnvName) {}

KxuTemporaryDirectory::~KxuTemporaryDirectory() {
  using namespace KxuTemporaryDirectory_cpp;
  constexpr const char* kName = "KxuTemporaryDirectory::~KxuTemporaryDirectory";
  try {
    Close();
  }
  KXU_CATCH_LOG_FLUSH(kName, kSrc, "ignore unexpected exception")
}

void KxuTemporaryDirectory::Open() {
  using namespace KxuTemporaryDirectory_cpp;
  constexpr const char* kName = "KxuTemporaryDirectory::Open";
  try {
    if (IsOpen()) return;
    std::string strFolder = st_GetRedirectedFolder(m_strEnvName);
    if (strFolder.empty() && pfGetTempPath(&strFolder) != 0) {
      throw KxuRuntimeError("GetTempPath", kSrc, __LINE__);
    }
    const std::string strParent = st_GetParent(strFolder);
    if (!MakeSubDirectory(strParent)) {
      // Leave no empty parent behind; one that holds other directories stays.
      pfRemoveDirectory(strParent.c_str());
      m_strParentDir.clear();
      throw KxuRuntimeError("MakeSubDirectory", kSrc, __LINE__);
    }
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

bool KxuTemporaryDirectory::MakeSubDirectory(const std::string& strParent) {
  using namespace KxuTemporaryDirectory_cpp;
  constexpr const char* kName = "KxuTemporaryDirectory::MakeSubDirectory";
  try {
    m_strParentDir = strParent;
    const int32_t iRc = pfMakeDirectory(strParent.c_str());
    if (iRc != 0 && iRc != 2) {
      erLog(kName, 0, "failed to prepare parent directory", kSrc, __LINE__);
      return false;
    }
    for (int32_t iAttempt = 0; iAttempt < kMaxAttempts; ++iAttempt) {
      const long n = g_iDirectoryCounter.fetch_add(1, std::memory_order_relaxed);
      char acNumber[32];
      std::snprintf(acNumber, sizeof(acNumber), "%ld", n);
      m_strDirectory = st_Join(strParent, acNumber);
      if (m_strDirectory.size() > kMaxPathLength) {
        erLog(kName, 0, "Temporary Directory Path Too Long", kSrc, __LINE__);
        continue;
      }
      if (pfMakeDirectory(m_strDirectory.c_str()) == 0) return true;
      erLog(kName, 0, "Failed to Create Temporary Directory", kSrc, __LINE__);
    }
    return false;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxuTemporaryDirectory::Close() {
  using namespace KxuTemporaryDirectory_cpp;
  constexpr const char* kName = "KxuTemporaryDirectory::Close";
  try {
    if (!IsOpen()) return;
    pfRemoveTree(m_strDirectory.c_str());
    m_strDirectory.clear();
    pfRemoveDirectory(m_strParentDir.c_str());
    m_strParentDir.clear();
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

bool KxuTemporaryDirectory::IsOpen() const {
  return !m_strDirectory.empty() && pfIsWritableDirectory(m_strDirectory.c_str());
}

std::string KxuTemporaryDirectory::GetDirectoryPath() const {
  using namespace KxuTemporaryDirectory_cpp;
  constexpr const char* kName = "KxuTemporaryDirectory::GetDirectoryPath";
  try {
    if (m_strDirectory.empty()) return std::string();
    std::string strPath;
    if (!KfxGetExactDefaultName(m_strDirectory, &strPath)) {
      throw KxuRuntimeError("name not exactly representable in the default encoding", kSrc,
                            __LINE__);
    }
    return strPath;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

}  // namespace kfc
