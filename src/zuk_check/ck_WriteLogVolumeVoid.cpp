// The check-log line of the VolumeVoid category.
#include "zuk_check/ck_WriteLogVolumeVoid.h"

#include <cstring>

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_access/ax_ElementNeighbour.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoVolumeVoid.h"
#include "zuk_element/ax_GetIdentification.h"
#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogVolumeVoid_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogVolumeVoid";
constexpr const char* kName = "ck_WriteLogVolumeVoid";
constexpr const char* kLine = ",,%ld\n";
constexpr int kVolumeShellList = 7;
constexpr int kShellTFaceList = 6;
constexpr int kFaceTFaceList = 5;

/// The face of the first face use of the volume's second shell; null when
/// the volume has no second shell or it no face.
void* st_FaceOfVoid(_AX_VOLUME* pzVolume) {
  void* pShell = nullptr;
  if (ax_GetFirstElement(pzVolume, kVolumeShellList, &pShell) != 0 || pShell == nullptr) return nullptr;
  void* pSecond = nullptr;
  if (ax_GetNextElement(pShell, kVolumeShellList, &pSecond) != 0 || pSecond == nullptr || pSecond == pShell)
    return nullptr;
  void* pTFace = nullptr;
  if (ax_GetFirstElement(pSecond, kShellTFaceList, &pTFace) != 0 || pTFace == nullptr) return nullptr;
  void* pFace = nullptr;
  if (ax_GetParentElement(pTFace, kFaceTFaceList, &pFace) != 0) return nullptr;
  return pFace;
}
}  // namespace ck_WriteLogVolumeVoid_cpp

int ck_WriteLogVolumeVoid(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogVolumeVoid_cpp;
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_VOLUME* pzVolume = nullptr;
    if (const int iStatus = ck_GetErrorInfoVolumeVoid(pzAttr, &pzVolume); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoVolumeVoid", kSrc, __LINE__);
      return 11;
    }
    long iId = 0;
    if (const int iStatus = ck_GetLogElementId(kName, kSrc, pzVolume, 12, &iId); iStatus != 0) return iStatus;
    int iMode = 0;
    if (const int iStatus = ck_GetWriteIdentificationMode(kName, kSrc, 13, &iMode); iStatus != 0) return iStatus;
    char acVolume[kCkIdentificationSize];
    if (iMode == 0) {
      ck_WriteLogLine(pzFile, 6001, 1, kLine, iId);
      return 0;
    }
    if (iMode == 1) {
      ck_GetIdentificationText(pzVolume, acVolume);
      kfx_fprintf(pzFile, ",,%ld,%s\n", iId, acVolume);
      return 0;
    }
    std::memset(acVolume, 0, sizeof(acVolume));
    if (ax_GetAttributeIdentification(pzVolume, acVolume, nullptr) != 0) acVolume[0] = '\0';
    void* const pFace = st_FaceOfVoid(pzVolume);
    if (pFace == nullptr) {
      ax_ReportCalleeError(kName, 0, "cannot get a face in inner shell", kSrc, __LINE__);
      kfx_fprintf(pzFile, ",,<*%s>,<->,<->,\n", acVolume);
      return 0;
    }
    char acFace[kCkIdentificationSize];
    ck_GetIdentificationText(pFace, acFace);
    kfx_fprintf(pzFile, ",,<*%s>,<*%s>,<->,\n", acVolume, acFace);
    return 0;
  }
  KXU_CATCH_STATUS(ck_WriteLogVolumeVoid_cpp::kName, ck_WriteLogVolumeVoid_cpp::kSrc)
}
