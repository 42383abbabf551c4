#include "kfc_utility/kfx_uname.h"

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "platform/pf_OsVersion.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace kfx_uname_cpp {

constexpr const char* kSrc = "src/kfc_utility/kfx_uname";

/// Codes of the native query's failure: the query itself is not available (uname
/// failed) or it gave nothing usable (a release without a version number).
constexpr int32_t kNoNativeQuery = 11;
constexpr int32_t kNoNativeVersion = 21;

void st_Store(int32_t* piOut, int32_t iValue) {
  if (piOut != nullptr) *piOut = iValue;
}

}  // namespace kfx_uname_cpp

int32_t kfx_GetWindowsOSVersionInfo(int32_t* piMajor, int32_t* piMinor, int32_t* piBuild,
                                    int32_t* piServicePackMajor, int32_t* piServicePackMinor) {
  using namespace kfx_uname_cpp;
  constexpr const char* kName = "kfx_GetWindowsOSVersionInfo";
  try {
    PfOsVersion zVersion;
    const int32_t iRcF = pfGetOsVersion(&zVersion);
    if (iRcF != 0) {
      // uname is the native query and there is no second source to search, so
      // its failure is the caller's failure.
      const int32_t iCode = iRcF == 2 ? kNoNativeQuery : kNoNativeVersion;
      erLogAndFlush(kName, iCode, "st_GetWindowsOSVersionInfo_RtlGetVersion", kSrc, __LINE__);
      return 99;
    }
    st_Store(piMajor, zVersion.iMajor);
    st_Store(piMinor, zVersion.iMinor);
    st_Store(piBuild, zVersion.iBuild);
    st_Store(piServicePackMajor, 0);
    st_Store(piServicePackMinor, 0);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int32_t kfx_uname(char* acName, int32_t* piMajor, int32_t* piMinor, int32_t* piBuild) {
  using namespace kfx_uname_cpp;
  constexpr const char* kName = "kfx_uname";
  try {
    if (acName == nullptr) {
      erLog(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    // Read into locals so that a failure leaves every output as the caller had it.
    int32_t iMajor = 0, iMinor = 0, iBuild = 0, iServicePackMajor = 0, iServicePackMinor = 0;
    const int32_t iRc = kfx_GetWindowsOSVersionInfo(&iMajor, &iMinor, &iBuild, &iServicePackMajor,
                                                    &iServicePackMinor);
    if (iRc != 0) {
      erLog(kName, iRc, "kfx_GetWindowsOSVersionInfo", kSrc, __LINE__);
      return iRc;
    }
    kfx_sprintf(acName, "WINNT");
    st_Store(piMajor, iMajor);
    st_Store(piMinor, iMinor);
    st_Store(piBuild, iBuild);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
