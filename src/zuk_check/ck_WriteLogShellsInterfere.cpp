// The check-log lines of the ShellsInterfere categories.
#include "zuk_check/ck_WriteLogShellsInterfere.h"

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetAttributeData.h"
#include "zuk_access/ax_GetShellData.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_check/ck_GetErrorInfoShellsInterfere.h"
#include "zuk_check/ck_SetErrorShellsInterfere.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogShellsInterfere_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogShellsInterfere";
constexpr const char* kName = "ck_WriteLogShellsInterfere";
}  // namespace ck_WriteLogShellsInterfere_cpp

int ck_WriteLogShellsInterfere(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogShellsInterfere_cpp;
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    int iType = 0;
    if (const int iStatus = ax_GetAttrType(pzAttr, &iType); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetAttrType", kSrc, __LINE__);
      return 2;
    }
    if (iType != kCkShellsInterfereInVolume && iType != kCkShellsInBodyInterfere) {
      ax_ReportError(kName, 3, "Illegal attribute type!", kSrc, __LINE__);
      return 3;
    }
    _AX_SHELL* apShell[2] = {nullptr, nullptr};
    _AX_FACE* apFace[2] = {nullptr, nullptr};
    double adValue[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
    if (const int iStatus = ck_GetErrorInfoShellsInterfere(pzAttr, &apShell[0], &apShell[1], apFace, adValue);
        iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoShellsInterfere", kSrc, __LINE__);
      return 4;
    }
    const bool bInBody = iType == kCkShellsInBodyInterfere;
    long alShell[2] = {0, 0}, alVolume[2] = {0, 0}, alFace[2] = {0, 0}, alBody[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
      _AX_VOLUME* pzVolume = nullptr;
      if (const int iStatus = ax_GetShellVolume(apShell[i], &pzVolume); iStatus != 0) {
        ax_ReportError(kName, iStatus, "ax_GetShellVolume", kSrc, __LINE__);
        return 11;
      }
      if (const int iStatus = ck_GetLogElementId(kName, kSrc, apShell[i], 12, &alShell[i]); iStatus != 0)
        return iStatus;
      if (const int iStatus = ck_GetLogElementId(kName, kSrc, pzVolume, 13, &alVolume[i]); iStatus != 0) return iStatus;
      if (const int iStatus = ck_GetLogElementId(kName, kSrc, apFace[i], 14, &alFace[i]); iStatus != 0) return iStatus;
      if (!bInBody) continue;
      _AX_BODY* pzBody = nullptr;
      if (const int iStatus = ck_GetErrorElementBody(kName, kSrc, pzVolume, 21, &pzBody); iStatus != 0) return iStatus;
      if (const int iStatus = ck_GetLogElementId(kName, kSrc, pzBody, 22, &alBody[i]); iStatus != 0) return iStatus;
    }
    if (bInBody && alBody[0] != alBody[1]) {
      ax_ReportError(kName, 31, "BodyId is different", kSrc, __LINE__);
      return 31;
    }
    if (bInBody) {
      ck_WriteLogLine(pzFile, 8401, 0,
                      "    Shell ID[%ld] in Volume ID[%ld] - Shell ID[%ld] in Volume ID[%ld] in Body ID[%ld]\n",
                      alShell[0], alVolume[0], alShell[1], alVolume[1], alBody[0]);
    } else {
      ck_WriteLogLine(pzFile, 7801, 0, "    Shell ID[%ld] in Volume ID[%ld] - Shell ID[%ld] in Volume ID[%ld]\n",
                      alShell[0], alVolume[0], alShell[1], alVolume[1]);
    }
    ck_WriteLogLine(pzFile, bInBody ? 8402 : 7802, 1,
                    "    Face ID[%ld](U %lf, V %lf) - Face ID[%ld](U %lf, V %lf): Distance[%lf]\n", alFace[0],
                    adValue[1], adValue[2], alFace[1], adValue[3], adValue[4], adValue[0]);
    return 0;
  }
  KXU_CATCH_STATUS(ck_WriteLogShellsInterfere_cpp::kName, ck_WriteLogShellsInterfere_cpp::kSrc)
}

int ck_WriteLogShellsInterfereInVolume(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  return ck_WriteLogShellsInterfere(pzAttr, pzFile);
}

int ck_WriteLogShellsInBodyInterfere(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  return ck_WriteLogShellsInterfere(pzAttr, pzFile);
}
