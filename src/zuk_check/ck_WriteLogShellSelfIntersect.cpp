// The check-log lines of the ShellSelfIntersect category.
#include "zuk_check/ck_WriteLogShellSelfIntersect.h"

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetShellData.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoShellSelfIntersect.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogShellSelfIntersect_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogShellSelfIntersect";
constexpr const char* kName = "ck_WriteLogShellSelfIntersect";
}  // namespace ck_WriteLogShellSelfIntersect_cpp

int ck_WriteLogShellSelfIntersect(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogShellSelfIntersect_cpp;
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_SHELL* pzShell = nullptr;
    _AX_FACE* apFace[2] = {nullptr, nullptr};
    double dDistance = 0.0;
    double adUv[2][2] = {{0.0, 0.0}, {0.0, 0.0}};
    if (const int iStatus =
            ck_GetErrorInfoShellSelfIntersect(pzAttr, &pzShell, &apFace[0], &apFace[1], &dDistance, adUv[0], adUv[1]);
        iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoShellSelfIntersect", kSrc, __LINE__);
      return 11;
    }
    long lShellId = 0;
    if (const int iStatus = ck_GetLogElementId(kName, kSrc, pzShell, 12, &lShellId); iStatus != 0) return iStatus;
    _AX_VOLUME* pzVolume = nullptr;
    if (const int iStatus = ax_GetShellVolume(pzShell, &pzVolume); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetShellVolume", kSrc, __LINE__);
      return 13;
    }
    long lVolumeId = 0;
    if (const int iStatus = ck_GetLogElementId(kName, kSrc, pzVolume, 14, &lVolumeId); iStatus != 0) return iStatus;
    long alFaceId[2] = {0, 0};
    for (int i = 0; i < 2; ++i)
      if (const int iStatus = ck_GetLogElementId(kName, kSrc, apFace[i], 15 + i, &alFaceId[i]); iStatus != 0)
        return iStatus;
    ck_WriteLogLine(pzFile, 7501, 0, "    Shell ID[%ld] in Volume ID[%ld]\n", lShellId, lVolumeId);
    ck_WriteLogLine(pzFile, 7502, 1, "    Face ID[%ld](U %lf, V %lf) - Face ID[%ld](U %lf, V %lf): Distance[%lf]\n",
                    alFaceId[0], adUv[0][0], adUv[0][1], alFaceId[1], adUv[1][0], adUv[1][1], dDistance);
    return 0;
  }
  KXU_CATCH_STATUS(ck_WriteLogShellSelfIntersect_cpp::kName, ck_WriteLogShellSelfIntersect_cpp::kSrc)
}
