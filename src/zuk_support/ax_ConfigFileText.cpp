// The configuration file path and the text reads out of it.
#include "zuk_support/ax_ConfigFileText.h"

#include <cstring>
#include <mutex>
#include <string>

#include "kfc_utility/KfxReadConfigFile.h"
#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuString.h"
#include "zuk_utility/ax_CopyMbcsString.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_ConfigFileText_cpp {
constexpr const char* kSrc = "src/zuk_support/ax_ConfigFileText";
constexpr size_t kMaxPathBytes = 1023;
constexpr int kNoConfigFile = 1;
constexpr int kMissingArgument = 3;
constexpr int kValueCut = -4;

// Set at start-up before any reading; the lock only keeps a late change whole.
std::mutex g_zPathMutex;
std::string g_strPath;  // ANSI code page; empty while no file is set

std::string st_GetPath() {
  std::lock_guard<std::mutex> zLock(g_zPathMutex);
  return g_strPath;
}
}  // namespace ax_ConfigFileText_cpp

int ax_SetConfigFile(const char* acPath) {
  using namespace ax_ConfigFileText_cpp;
  constexpr const char* kName = "ax_SetConfigFile";
  try {
    std::string strAnsi;
    if (acPath != nullptr) {
      strAnsi = kfc::KxuString(acPath, kfc::KxuString::GetDefaultEncoding()).GetAcpString();
      // Cut at a character boundary so the stored path stays valid text.
      std::string strCut(kMaxPathBytes + 1, '\0');
      ax_CopyMbcsString(strAnsi.c_str(), static_cast<int32_t>(strCut.size()), strCut.data());
      strAnsi.assign(strCut.c_str());
    }
    std::lock_guard<std::mutex> zLock(g_zPathMutex);
    g_strPath = std::move(strAnsi);
    return 0;
  } catch (...) {
    ax_ReportError(kName, 1, "Exception while converting character set", kSrc, __LINE__);
    return 1;
  }
}

int ax_ReadConfigFileTextBuffer(const char* acSection, const char* acKey, int32_t nBuffer,
                                char* acBuffer) {
  using namespace ax_ConfigFileText_cpp;
  constexpr const char* kName = "ax_ReadConfigFileTextBuffer";
  try {
    if (acBuffer != nullptr && nBuffer > 0) acBuffer[0] = '\0';
    const std::string strPath = st_GetPath();
    if (strPath.empty()) return kNoConfigFile;
    if (acSection == nullptr || acKey == nullptr || acBuffer == nullptr) return kMissingArgument;
    kfc::KxuString zValue("", kfc::kKxuEncodingAcp);
    if (const int32_t iRead = kfc::KfxReadConfigFile(strPath.c_str(), acSection, acKey, &zValue);
        iRead != 0)
      return iRead;
    const std::string strValue = zValue.GetAcpString();
    if (ax_CopyMbcsString(strValue.c_str(), nBuffer, acBuffer) != 0) {
      ax_ReportError(kName, 99, "ax_CopyMbcsString", kSrc, __LINE__);
      return 99;
    }
    if (strValue.size() >= static_cast<size_t>(nBuffer)) return kValueCut;
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_ReadConfigFileTextBuffer1024(const char* acSection, const char* acKey, char* acBuffer) {
  return ax_ReadConfigFileTextBuffer(acSection, acKey, 1024, acBuffer);
}
