// User messages, the status file and the debug level.
#include "zuk_support/ax_ShowMessageString.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "kfc_utility/KxuAutoRestoreLocale.h"
#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "kfc_utility/KxuString.h"
#include "kfc_utility/KxuStringConverter.h"
#include "zuk_support/st_StatusStream.h"
#include "zuk_utility/ax_CopyMbcsString.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/st_DebugLevelValue.h"

namespace ax_ShowMessageString_cpp {
constexpr const char* kSrc = "src/zuk_support/ax_ShowMessageString";

// File names in the ANSI code page: at most 259 bytes and the terminator.
constexpr size_t kPathSize = 260;
constexpr const char* kDefaultStatusFile = "./axnut.stat";
constexpr const char* kStandardOutputName = "WINDOW";
constexpr const char* kOpenFailure = "Fail to open status file\n";
constexpr int kKindError = 3;

std::atomic<AxShowMessageCallback> g_pfnCallback{nullptr};
std::atomic<int> g_bAlsoToFile{0};
// Set in single-threaded phases (start-up, host set-up), like the counter.
char g_acConfiguredName[kPathSize] = "";
char g_acStatusPath[kPathSize] = "";
long g_lFileCounter = 0;

// A positive HOX_ALWAYS_DEBUG_LEVEL overrides every level that is set.
int32_t st_ForcedLevel(int32_t iLevel) {
  const char* const acForced = std::getenv("HOX_ALWAYS_DEBUG_LEVEL");
  if (acForced == nullptr) return iLevel;
  const int32_t iForced = KxuStdAtoi(acForced);
  return iForced > 0 ? iForced : iLevel;
}

// The debug directory, or null when it is unset or empty.
const char* st_DebugStatDirectory() {
  const char* const acDir = std::getenv("HOX_ALWAYS_DEBUG_STAT_DIR");
  return acDir != nullptr && acDir[0] != '\0' ? acDir : nullptr;
}

void st_ShowOpenFailure() { ax_ShowMessageString(kKindError, 1, kOpenFailure); }

// Sets the current status path; a path that does not fit is refused and the
// current path left empty.
bool st_SetStatusPath(const char* acPath) {
  const size_t nLength = std::strlen(acPath);
  if (nLength >= kPathSize) {
    g_acStatusPath[0] = '\0';
    return false;
  }
  std::memcpy(g_acStatusPath, acPath, nLength + 1);
  return true;
}

// A numbered file in the debug directory; the counter moves at every opening.
void st_OpenNumberedStatusFile(const char* acDir) {
  const long lNumber = g_lFileCounter++;
  // Our paths use '/': one separator between the directory and the name.
  if (kfx_snprintf(g_acStatusPath, kPathSize, "%s/axnut_%04ld.stat", acDir, lNumber) < 0) {
    g_acStatusPath[0] = '\0';
    st_ShowOpenFailure();
    return;
  }
  if (st_OpenStatusStream(g_acStatusPath, "w") == nullptr) st_ShowOpenFailure();
}

const char* st_ChosenStatusName() {
  const char* const acEnv = std::getenv("AXSTATUS");
  if (acEnv != nullptr && acEnv[0] != '\0') return acEnv;
  if (g_acConfiguredName[0] != '\0') return g_acConfiguredName;
  return kDefaultStatusFile;
}

// An empty numbered status file does not outlive the run.
void st_RemoveEmptyStatusFile() {
  const char* const acPath = ax_GetStatusFileName();
  if (acPath[0] == '\0') return;
  std::error_code zError;
  const std::uintmax_t nSize = std::filesystem::file_size(acPath, zError);
  if (!zError && nSize == 0) std::remove(acPath);
}
}  // namespace ax_ShowMessageString_cpp

void ax_ShowMessageString(int iKind, int iLevel, const char* acText) {
  using namespace ax_ShowMessageString_cpp;
  if (std::getenv("HOX_ALWAYS_DEBUG_STAT_DIR") != nullptr)
    g_bAlsoToFile.store(1, std::memory_order_relaxed);
  if (const AxShowMessageCallback pfnCallback = g_pfnCallback.load(std::memory_order_acquire);
      pfnCallback != nullptr) {
    {
      // The host's code runs with the user's numerics.
      kfc::KxuTempRollbackLocale zUserLocale;
      pfnCallback(iKind, iLevel, acText);
    }
    if (g_pfnCallback.load(std::memory_order_acquire) != nullptr &&
        g_bAlsoToFile.load(std::memory_order_relaxed) == 0)
      return;
  }
  try {
    const kfc::KxuString zText(acText, kfc::KxuString::GetDefaultEncoding());
    const std::string strAcp = zText.GetAcpString();
    kfc::KxuAutoRestoreLocale zCLocale;
    grPrintLog(iLevel, iKind, strAcp.c_str());
  } catch (...) {
    ax_ReportError("ax_ShowMessageString", 99, "unknown exception", kSrc, 94);
  }
}

AxShowMessageCallback ax_SetShowMessageCallback(AxShowMessageCallback pfnCallback) {
  return ax_ShowMessageString_cpp::g_pfnCallback.exchange(pfnCallback, std::memory_order_acq_rel);
}

void ax_SetMessageToStatusFileFlag(int bFlag) {
  ax_ShowMessageString_cpp::g_bAlsoToFile.store(bFlag, std::memory_order_relaxed);
}

int ax_SetStatusFileName(const char* acName) {
  using namespace ax_ShowMessageString_cpp;
  constexpr const char* kName = "ax_SetStatusFileName";
  try {
    if (acName == nullptr) {
      g_acConfiguredName[0] = '\0';
      return 0;
    }
    const kfc::KxuK2A zAcp(acName);
    const char* const acAcp = zAcp;
    const size_t nLength = acAcp != nullptr ? std::strlen(acAcp) : 0;
    if (nLength >= kPathSize) {
      ax_ReportError(kName, 1, "too long file name", kSrc, 209);
      return 1;
    }
    if (nLength == 0)
      g_acConfiguredName[0] = '\0';
    else
      std::memcpy(g_acConfiguredName, acAcp, nLength + 1);
    return 0;
  }
  KXU_CATCH_STATUS_AT(kName, kSrc, 215)
}

const char* ax_GetStatusFileName() {
  using namespace ax_ShowMessageString_cpp;
  static char acBuffer[kPathSize];
  try {
    const kfc::KxuString zPath(g_acStatusPath, kfc::kKxuEncodingAcp);
    const std::string strAcp = zPath.GetAcpString();
    if (ax_CopyMbcsString(strAcp.c_str(), static_cast<int32_t>(kPathSize), acBuffer) != 0)
      acBuffer[0] = '\0';
  } catch (...) {
    ax_ReportError("ax_GetStatusFileName", 1, "Exception while converting character set", kSrc,
                   189);
    acBuffer[0] = '\0';
  }
  return acBuffer;
}

void ax_OpenStatusFile() {
  using namespace ax_ShowMessageString_cpp;
  if (const char* const acDir = st_DebugStatDirectory(); acDir != nullptr) {
    st_OpenNumberedStatusFile(acDir);
    return;
  }
  if (!st_SetStatusPath(st_ChosenStatusName())) {
    st_ShowOpenFailure();
    st_SetStatusStream(stdout);
    return;
  }
  if (std::strcmp(g_acStatusPath, kStandardOutputName) == 0) {
    st_SetStatusStream(stdout);
    return;
  }
  if (st_GetDebugLevelValue() != 0) {
    if (st_OpenStatusStream(g_acStatusPath, "w") != nullptr) return;
    st_ShowOpenFailure();
  }
  st_SetStatusStream(stdout);
}

void ax_CloseStatusFile() {
  using namespace ax_ShowMessageString_cpp;
  std::FILE* const pzStream = st_GetStatusStream();
  if (pzStream == nullptr) return;
  if (pzStream != stdout) st_CloseStatusStream();
  if (st_DebugStatDirectory() != nullptr) st_RemoveEmptyStatusFile();
  st_SetStatusStream(nullptr);
}

int st_stdbfg(int32_t iLevel, int bSetPath) {
  using namespace ax_ShowMessageString_cpp;
  constexpr const char* kName = "st_stdbfg";
  try {
    st_SetDebugLevelValue(st_ForcedLevel(iLevel));
    const int bLogOn = st_GetDebugLevelValue() > 0 ? 1 : 0;
    if ((bSetPath & 0xFF) != 0)
      erSetLogMode(bLogOn);
    else
      ax_ErrorUtil_h::bErLogOn.store(bLogOn, std::memory_order_relaxed);
    return 0;
  }
  KXU_CATCH_STATUS_AT(kName, kSrc, 242)
}

int ax_InitializeDebugLevel(int32_t iLevel) { return st_stdbfg(iLevel, 1); }

int ax_SetDebugLevel(int32_t iLevel) { return st_stdbfg(iLevel, 0); }

int32_t ax_GetDebugLevel() { return st_GetDebugLevelValue(); }
