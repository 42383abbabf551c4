#include "zuk_env/ax_PrepareTempDirectory.h"

#include <cstdlib>
#include <cstring>
#include <mutex>

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "kfc_utility/KxuStringConverter.h"
#include "platform/pf_Directory.h"
#include "platform/pf_TempDir.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_access/ax_SetTempDirectory.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_PrepareTempDirectory_cpp {
constexpr const char* kSrc = "src/zuk_env/ax_PrepareTempDirectory";

/// The variables that may name the temporary directory, in the order they are tried.
constexpr const char* kEnvNames[] = {"DF_ZUK_TEMP_DIR", "TEMP", "TMP", "TMPDIR"};

/// The folder part of the model's file to write, or "" when it has no folder.
std::string FolderOfFileToWrite() {
  char acFileName[kAxFileNameSize] = {};
  if (ax_GetModelFileNameToWrite(ax_GetModel(), acFileName) != 0)
    throw kfc::KxuRuntimeErrorWithMsg("ax_GetModelFileNameToWrite", kSrc, __LINE__);
  const char* pcSeparator = kfx_strrchr(acFileName, '\\');
  if (pcSeparator == nullptr) pcSeparator = kfx_strrchr(acFileName, '/');
  if (pcSeparator == nullptr) return std::string();
  return std::string(static_cast<const char*>(acFileName), pcSeparator);
}

/// HOMEDRIVE directly followed by HOMEPATH; "" when HOMEDRIVE is unset or the
/// pair would not fit a file-name field.
std::string HomeDirectory() {
  const char* const acDrive = std::getenv("HOMEDRIVE");
  if (acDrive == nullptr) return std::string();
  std::string strHome = acDrive;
  if (const char* const acPath = std::getenv("HOMEPATH"); acPath != nullptr) strHome += acPath;
  if (strHome.size() >= static_cast<size_t>(kAxFileNameSize)) return std::string();
  return strHome;
}

struct PrivateDirectory {
  std::mutex zMutex;
  std::string strPath;
};
PrivateDirectory& Private() {
  static PrivateDirectory s_zPrivate;
  return s_zPrivate;
}

}  // namespace ax_PrepareTempDirectory_cpp

bool st_SetTempDirectoryWithAcpString(const char* acDirectory) {
  using namespace ax_PrepareTempDirectory_cpp;
  try {
    if (acDirectory == nullptr || !pfIsWritableDirectory(acDirectory)) return false;
    const kfc::KxuA2K acText(acDirectory);
    // Taken even when it cannot be stored; the setter has reported why.
    ax_SetTempDirectory(acText);
    return true;
  }
  KXU_CATCH_RETURN("st_SetTempDirectoryWithAcpString", kSrc, false)
}

int ax_PrepareTempDirectory(const char* acDirectory) {
  using namespace ax_PrepareTempDirectory_cpp;
  try {
    if (acDirectory != nullptr) {
      const kfc::KxuK2A acAcp(acDirectory);
      if (st_SetTempDirectoryWithAcpString(acAcp)) return 0;
    }
    for (const char* const acEnvName : kEnvNames) {
      if (st_SetTempDirectoryWithAcpString(std::getenv(acEnvName))) return 0;
    }
    if (const std::string strFolder = FolderOfFileToWrite(); !strFolder.empty()) {
      ax_SetTempDirectory(strFolder.c_str());
      return 0;
    }
    if (const std::string strHome = HomeDirectory();
        !strHome.empty() && st_SetTempDirectoryWithAcpString(strHome.c_str()))
      return 0;
    ax_SetTempDirectory("");
    return 0;
  }
  KXU_CATCH_STATUS("ax_PrepareTempDirectory", kSrc)
}

int ax_GetPrivateTempDirectory(std::string* pstrPath) {
  using namespace ax_PrepareTempDirectory_cpp;
  constexpr const char* kName = "ax_GetPrivateTempDirectory";
  if (pstrPath == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  PrivateDirectory& zPrivate = Private();
  const std::lock_guard<std::mutex> zLock(zPrivate.zMutex);
  if (zPrivate.strPath.empty()) {
    // An empty stored directory would put "/" + name at the root; the
    // system's temporary folder stands in for it.
    const _AX_MODEL* const pzModel = ax_GetModel();
    std::string strBase;
    if (pzModel != nullptr) strBase.assign(pzModel->acTempDirectory, strnlen(pzModel->acTempDirectory, kAxFileNameSize - 1));
    if (strBase.empty()) pfGetTempPath(&strBase);
    if (strBase.back() != '/') strBase += '/';
    if (pfMakePrivateDirectory((strBase + "zuk_").c_str(), &zPrivate.strPath) != 0) {
      ax_ReportError(kName, 2, "pfMakePrivateDirectory", kSrc, __LINE__);
      return 2;
    }
  }
  *pstrPath = zPrivate.strPath;
  return 0;
}

int ax_RemovePrivateTempDirectory() {
  using namespace ax_PrepareTempDirectory_cpp;
  PrivateDirectory& zPrivate = Private();
  const std::lock_guard<std::mutex> zLock(zPrivate.zMutex);
  if (!zPrivate.strPath.empty()) pfRemoveTree(zPrivate.strPath.c_str());
  zPrivate.strPath.clear();
  return 0;
}
