// The status log: an append-mode text file named by HOX_STATUS_FILE in which
// the kernel names each body it starts to process.
#include "zuk_env/ax_StatusLog.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

#include "geometry_core/er_ErrorStack.h"
#include "kfc_utility/KxuString.h"
#include "zuk_access/ax_DoForAll.h"
#include "zuk_access/ax_GetBodyName.h"
#include "zuk_env/ax_GetPartProperty.h"
#include "zuk_list/ax_getidx.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_StatusLog_cpp {
constexpr const char* kSrc = "src/zuk_env/ax_StatusLog";

struct StatusLog {
  std::mutex zLock;              // the file, and the last body shown
  std::FILE* pzFile = nullptr;
  void* pLastBody = nullptr;
  std::atomic<int> bFlag{0};
};

StatusLog& st_Log() {
  static StatusLog s_zLog;
  return s_zLog;
}

// A body name or part number is one field of one line.
std::string st_OneLine(const char* acText) {
  std::string strText = kfc::KxuString(acText, kfc::KxuString::GetDefaultEncoding()).GetAcpString();
  std::replace_if(strText.begin(), strText.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return strText;
}

int st_OnCurrentBodyChanged(void* pBody) {
  StatusLog& zLog = st_Log();
  bool bShow = false;
  {
    const std::lock_guard<std::mutex> zGuard(zLog.zLock);
    bShow = pBody != nullptr && pBody != zLog.pLastBody;
    zLog.pLastBody = pBody;
  }
  if (bShow) ax_ShowCurrentBodyInStatusLog(pBody);
  return 0;
}
}  // namespace ax_StatusLog_cpp

int ax_OpenStatusLog() {
  using namespace ax_StatusLog_cpp;
  const char* const acPath = std::getenv("HOX_STATUS_FILE");
  if (acPath == nullptr || acPath[0] == '\0') return 1;
  StatusLog& zLog = st_Log();
  {
    const std::lock_guard<std::mutex> zGuard(zLog.zLock);
    if (zLog.pzFile == nullptr) {
      zLog.pzFile = std::fopen(acPath, "a");
      if (zLog.pzFile == nullptr) return 2;
      zLog.pLastBody = nullptr;
    }
  }
  zLog.bFlag.store(1, std::memory_order_relaxed);
  ax_SetCurrentBodyHook(st_OnCurrentBodyChanged);
  return 0;
}

void ax_CloseStatusLog() {
  using namespace ax_StatusLog_cpp;
  ax_SetCurrentBodyHook(nullptr);
  StatusLog& zLog = st_Log();
  const std::lock_guard<std::mutex> zGuard(zLog.zLock);
  if (zLog.pzFile != nullptr) std::fclose(zLog.pzFile);
  zLog.pzFile = nullptr;
  zLog.pLastBody = nullptr;
  zLog.bFlag.store(0, std::memory_order_relaxed);
}

int ax_GetStatusLogFlag() { return ax_StatusLog_cpp::st_Log().bFlag.load(std::memory_order_relaxed); }

void ax_SetStatusLogFlag(int bFlag) {
  ax_StatusLog_cpp::st_Log().bFlag.store(bFlag != 0 ? 1 : 0, std::memory_order_relaxed);
}

void ax_ShowCurrentBodyInStatusLog(void* pBody) {
  using namespace ax_StatusLog_cpp;
  constexpr const char* kName = "ax_ShowCurrentBodyInStatusLog";
  try {
    StatusLog& zLog = st_Log();
    if (ax_GetStatusLogFlag() == 0) return;
    {
      const std::lock_guard<std::mutex> zGuard(zLog.zLock);
      if (zLog.pzFile == nullptr) return;
    }
    char acName[kAxBodyNameSize] = {};
    if (ax_GetBodyName(static_cast<_AX_BODY*>(pBody), acName) != 0) {
      erClear();
      acName[0] = '\0';
    }
    // The getter may fill its whole buffer, so the buffer is the getter's size.
    char acNumber[kAxPartPropertySize] = {};
    if (const int iNumber = ax_GetPartNumberProperty(pBody, acNumber); iNumber != 0) {
      if (iNumber != -1) erClear();
      acNumber[0] = '\0';
    }
    int iId = 0;
    if (ax_getidx(pBody, &iId) != 0) erClear();
    const std::string strName = st_OneLine(acName);
    const std::string strNumber = st_OneLine(acNumber);
    const std::lock_guard<std::mutex> zGuard(zLog.zLock);
    if (zLog.pzFile == nullptr) return;
    if (!strNumber.empty())
      std::fprintf(zLog.pzFile, "Processing Body [%s (%s)] Index=(%ld)\n", strName.c_str(), strNumber.c_str(),
                   static_cast<long>(iId));
    else
      std::fprintf(zLog.pzFile, "Processing Body [%s] Index=(%ld)\n", strName.c_str(), static_cast<long>(iId));
    std::fflush(zLog.pzFile);
  } catch (...) {
    ax_ReportError(kName, 99, "unknown exception", kSrc, __LINE__);
  }
}

void ax_ShowCurrentVolumeInStatusLog(const char* acVolumeName) {
  using namespace ax_StatusLog_cpp;
  constexpr const char* kName = "ax_ShowCurrentVolumeInStatusLog";
  StatusLog& zLog = st_Log();
  try {
    if (ax_GetStatusLogFlag() != 0 && acVolumeName != nullptr) {
      const std::string strName =
          kfc::KxuString(acVolumeName, kfc::KxuString::GetDefaultEncoding()).GetAcpString();
      const std::lock_guard<std::mutex> zGuard(zLog.zLock);
      if (zLog.pzFile != nullptr) std::fprintf(zLog.pzFile, "  Processing Volume [%s]\n", strName.c_str());
    }
  } catch (...) {
    ax_ReportError(kName, 99, "unknown exception", kSrc, __LINE__);
  }
  const std::lock_guard<std::mutex> zGuard(zLog.zLock);
  if (zLog.pzFile != nullptr) std::fflush(zLog.pzFile);
}
