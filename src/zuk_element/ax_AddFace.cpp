// Creation of faces, loops, shells and face uses in the current body.
#include "zuk_element/ax_AddFace.h"

#include <cstdio>

#include "geometry_core/er_ErrorStack.h"
#include "kfc_model/KxmBrepFace.h"
#include "kfc_model/KxmBrepLoop.h"
#include "kfc_model/KxmBrepShell.h"
#include "kfc_model/KxmBrepTFace.h"
#include "kfc_model/KxmBrepVolume.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_BrepHandle.h"
#include "zuk_access/ax_DoForAll.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_access/ax_IndexTable.h"
#include "zuk_access/ax_SetFaceData.h"
#include "zuk_access/ax_SetLoopData.h"
#include "zuk_access/ax_SetShellData.h"
#include "zuk_access/ax_SetTFaceData.h"
#include "zuk_access/ax_SetVolumeData.h"
#include "zuk_element/ax_SearchElementById.h"
#include "zuk_env/ax_AllocateElement.h"
#include "zuk_env/ax_SwitchValue.h"
#include "zuk_list/ax_ConvertYrf2ColorIdToMaterialColor.h"
#include "zuk_list/ax_ListEditCalls.h"
#include "zuk_list/ax_LockElement.h"
#include "zuk_support/ax_ShowMessageString.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_AddFace_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_AddFace";
constexpr int kTSurFaceRing = 2;
constexpr int kFaceLoopList = 4;
constexpr int kFaceTFaceRing = 5;
constexpr int kShellTFaceList = 6;
constexpr int kVolumeShellList = 7;
constexpr int kBodyLoopList = 11;
constexpr int kBodyFaceList = 12;
constexpr int kBodyShellList = 13;
constexpr int kBodyVolumeList = 14;
constexpr int kBodyKind = 10;
constexpr int kShellKind = 8;
constexpr int kVolumeKind = 9;
constexpr int32_t kUndeterminedLoop = -1;
// The success notes are for developers only.
constexpr int32_t kNoteDebugLevel = 5;

int st_AllBodies() { return ax_GetSwitchValue(zuk::CHECK_ALL_INDEX, nullptr) != 0 ? 1 : 0; }

int32_t st_StoredId(int32_t iId) { return iId < 1 ? 0 : iId; }

void st_Note(const char* acFormat, int32_t iId) {
  if (ax_GetDebugLevel() <= kNoteDebugLevel) return;
  char acText[64];
  std::snprintf(acText, sizeof acText, acFormat, static_cast<long>(iId));
  ax_ShowMessageString(1, 6, acText);
}

template <class T>
kfc::KxmSmartPtr<T> st_Mirror(const kfc::KxmObjectHeader* pzHandle, int iLine) {
  return kfc::KxmSmartPtr<T>(&ax_BrepHandle_h::st_BrepElementOf<T>(pzHandle, kSrc, iLine));
}

int st_InitializeFaceData(kfc::KxmBrepFace& zFace) {
  try {
    zFace.SetTrimStatus(0);
    zFace.SetCreateStatus(1);
    zFace.SetReservedValue(0, 0);
    zFace.SetReservedValue(1, 0);
    zFace.SetMeshData(nullptr);
    return 0;
  }
  KXU_CATCH_STATUS("st_InitializeFaceData", kSrc)
}

/// Display attributes 0 to 3 (layer, display, pick, font) and the colour.
/// 0, or 14 after the first failure was pushed.
int st_SetDisplayAttributes(_AX_FACE* pzFace, int32_t iLayer, int32_t iDisplay, int32_t iPick, int32_t iFont,
                            const kfc::KxmMaterialColorDefinition* pzColor) {
  constexpr const char* kName = "st_SetDisplayAttributes";
  const int32_t aiValue[] = {iLayer, iDisplay, iPick, iFont};
  for (int32_t iIndex = 0; iIndex < 4; ++iIndex) {
    if (ax_SetFaceDispAttr(pzFace, iIndex, aiValue[iIndex]) != 0) {
      erPush(kName, 14, "ax_SetFaceDispAttr");
      ax_ReportError(kName, 14, "ax_SetFaceDispAttr", kSrc, __LINE__);
      return 14;
    }
  }
  if (pzColor != nullptr && ax_SetFaceMaterialColor(pzFace, pzColor) != 0) {
    ax_ReportError(kName, 14, "ax_SetFaceMaterialColor", kSrc, __LINE__);
    return 14;
  }
  return 0;
}

int st_Report(const char* acName, int iCode, const char* acCallee, int iLine) {
  ax_ReportCalleeError(acName, iCode, acCallee, kSrc, iLine);
  return iCode;
}

/// Tolerances in model units, then the name. 0, or 1 after the failing step
/// was reported.
int st_SetVolumeInfo(_AX_VOLUME* pzVolume, double dCoincTol, double dMinCurveLen, const char* acName) {
  constexpr const char* kName = "st_SetVolumeInfo";
  double dUnit = 1.0;
  if (ax_GetModelUnit(ax_GetModel(), &dUnit) != 0) return st_Report(kName, 1, "ax_GetModelUnit", __LINE__);
  // Non-positive values pass unchanged: a negative one means "none".
  if (ax_SetVolPointCoinc(pzVolume, dCoincTol > 0.0 ? dCoincTol * dUnit : dCoincTol) != 0)
    return st_Report(kName, 1, "ax_SetVolPointCoinc", __LINE__);
  if (ax_SetVolCrvMinLen(pzVolume, dMinCurveLen > 0.0 ? dMinCurveLen * dUnit : dMinCurveLen) != 0)
    return st_Report(kName, 1, "ax_SetVolCrvMinLen", __LINE__);
  if (ax_SetVolName(pzVolume, acName) != 0) return st_Report(kName, 1, "ax_SetVolName", __LINE__);
  return 0;
}

/// Layer, display and pick (all three tried, their codes summed), then the
/// colour when given.
int st_SetVolumeDispAttr(_AX_VOLUME* pzVolume, int32_t iLayer, int32_t iDisplay, int32_t iPick,
                         const kfc::KxmMaterialColorDefinition* pzColor) {
  constexpr const char* kName = "st_SetVolumeDispAttr";
  const int iSum = ax_SetVolDispAttr(pzVolume, 0, iLayer) + ax_SetVolDispAttr(pzVolume, 1, iDisplay) +
                   ax_SetVolDispAttr(pzVolume, 2, iPick);
  if (iSum != 0) {
    erPush(kName, iSum, "ax_SetVolDispAttr");
    return iSum;
  }
  if (pzColor != nullptr && ax_SetVolMaterialColor(pzVolume, pzColor) != 0)
    return st_Report(kName, 1, "ax_SetVolMaterialColor", __LINE__);
  return 0;
}
}  // namespace ax_AddFace_cpp

int ax_addfac3(_AX_SHELL* pzShell, _AX_TSUR* pzTSur, int32_t iId, int32_t iDirection, int32_t iLayer,
               int32_t iDisplay, int32_t iPick, int32_t iFont, const kfc::KxmMaterialColorDefinition* pzColor,
               _AX_FACE** ppzFace) {
  using namespace ax_AddFace_cpp;
  constexpr const char* kName = "ax_addfac3";
  try {
    void* pBody = nullptr;
    if (ax_GetCurrentBody(&pBody) != 0 || pBody == nullptr) {
      ax_ReportError(kName, 1, "No Body", kSrc, __LINE__);
      return 1;
    }
    if (pzTSur == nullptr) {
      ax_ReportError(kName, 2, "No TSur", kSrc, __LINE__);
      return 2;
    }
    if (ppzFace == nullptr) {
      ax_ReportError(kName, 3, "NULL pointer", kSrc, __LINE__);
      return 3;
    }
    kfc::KxmSmartPtr<kfc::KxmBrepFace> pzFace;
    if (ax_AllocateFace(&pzFace) != 0 || pzFace.IsNull()) return st_Report(kName, 11, "ax_AllocateFace", __LINE__);
    _AX_FACE* const pzHandle = ax_BrepHandle_h::st_HandleOf(pzFace);
    ax_setidx(pzHandle, st_StoredId(iId));
    if (st_InitializeFaceData(*pzFace) != 0) return st_Report(kName, 12, "st_InitializeFaceData", __LINE__);
    if (ax_PushBack(pzHandle, pBody, kBodyFaceList) != 0) return st_Report(kName, 13, "ax_PushBack", __LINE__);
    if (st_SetDisplayAttributes(pzHandle, iLayer, iDisplay, iPick, iFont, pzColor) != 0)
      return st_Report(kName, 14, "st_SetDisplayAttributes", __LINE__);
    st_Note("Success to add Face as %ld", st_StoredId(iId));
    *ppzFace = pzHandle;
    if (ax_PushBack(pzHandle, pzTSur, kTSurFaceRing) != 0) return st_Report(kName, 21, "ax_PushBack", __LINE__);
    if (pzShell != nullptr) {
      _AX_TFACE* pzTFace = nullptr;
      if (ax_addtfc(pzHandle, pzShell, iDirection, &pzTFace) != 0) return st_Report(kName, 22, "ax_addtfc", __LINE__);
    }
    if (ax_AddElementToIndexTable(pBody, pzHandle) != 0)
      return st_Report(kName, 23, "ax_AddElementToIndexTable", __LINE__);
    if (ax_ResetFaceModification(pzHandle) != 0) return st_Report(kName, 24, "ax_ResetFaceModification", __LINE__);
    if (ax_IncrementFaceModification(pzHandle) != 0)
      return st_Report(kName, 25, "ax_IncrementFaceModification", __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_addfac2(_AX_SHELL* pzShell, _AX_TSUR* pzTSur, int32_t iId, int32_t iDirection, int32_t iLayer,
               int32_t iDisplay, int32_t iPick, int32_t iFont, int32_t iColorId, _AX_FACE** ppzFace) {
  using namespace ax_AddFace_cpp;
  constexpr const char* kName = "ax_addfac2";
  kfc::KxmMaterialColorDefinition zColor{};
  if (ax_ConvertYrf2ColorIdToMaterialColor(iColorId, 0, &zColor) != 0)
    return st_Report(kName, 11, "ax_ConvertYrf2ColorIdToMaterialColor", __LINE__);
  if (ax_addfac3(pzShell, pzTSur, iId, iDirection, iLayer, iDisplay, iPick, iFont, &zColor, ppzFace) != 0)
    return st_Report(kName, 12, "ax_addfac3", __LINE__);
  return 0;
}

int ax_addlop2(_AX_FACE* pzFace, int32_t iId, _AX_LOOP** ppzLoop) {
  using namespace ax_AddFace_cpp;
  constexpr const char* kName = "ax_addlop2";
  try {
    kfc::KxmSmartPtr<kfc::KxmBrepLoop> pzLoop;
    if (const int rc = ax_AllocateLoop(&pzLoop); rc != 0 || pzLoop.IsNull())
      return st_Report(kName, rc == 0 ? 99 : rc, "ax_AllocateLoop", __LINE__);
    _AX_LOOP* const pzHandle = ax_BrepHandle_h::st_HandleOf(pzLoop);
    ax_setidx(pzHandle, st_StoredId(iId));
    if (const int rc = ax_SetLoopType(pzHandle, kUndeterminedLoop); rc != 0)
      return st_Report(kName, rc, "st_InitializeLoopData", __LINE__);
    if (const int rc = ax_SetLoopDummy(pzHandle, 0, 0) + ax_SetLoopDummy(pzHandle, 1, 0); rc != 0)
      return st_Report(kName, rc, "st_InitializeLoopData", __LINE__);
    void* pBody = nullptr;
    if (ax_GetCurrentBody(&pBody) != 0 || pBody == nullptr) return st_Report(kName, 1, "ax_GetCurrentBody", __LINE__);
    if (const int rc = ax_PushBack(pzHandle, pBody, kBodyLoopList); rc != 0)
      return st_Report(kName, rc, "ax_PushBack", __LINE__);
    if (const int rc = ax_AddElementToIndexTable(pBody, pzHandle); rc != 0)
      return st_Report(kName, rc, "ax_AddElementToIndexTable", __LINE__);
    if (ppzLoop != nullptr) *ppzLoop = pzHandle;
    if (pzFace != nullptr) {
      if (const int rc = ax_SetLoopType(pzHandle, kUndeterminedLoop); rc != 0)
        return st_Report(kName, rc, "ax_SetLoopDir", __LINE__);
      if (const int rc = ax_PushBack(pzHandle, pzFace, kFaceLoopList); rc != 0)
        return st_Report(kName, rc, "ax_PushBack", __LINE__);
    } else if (const int rc = ax_LockElement(pzLoop); rc != 0) {
      return st_Report(kName, rc, "ax_LockElement", __LINE__);
    }
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_addshl2(_AX_VOLUME* pzVolume, int32_t iId, int32_t iOpenClose, _AX_SHELL** ppzShell) {
  using namespace ax_AddFace_cpp;
  constexpr const char* kName = "ax_addshl2";
  try {
    void* pBody = nullptr;
    if (ax_GetCurrentBody(&pBody) != 0 || pBody == nullptr) return st_Report(kName, 1, "ax_GetCurrentBody", __LINE__);
    // Id 0 stands for "no id": it never names an existing shell.
    void* pFound = nullptr;
    if (iId >= 1 && ax_SearchElementById(0, kShellKind, iId, &pFound) != 0) pFound = nullptr;
    kfc::KxmSmartPtr<kfc::KxmBrepShell> pzShell;
    _AX_SHELL* pzHandle = static_cast<_AX_SHELL*>(pFound);
    if (pzHandle != nullptr) {
      pzShell = st_Mirror<kfc::KxmBrepShell>(pzHandle, __LINE__);
    } else {
      if (const int rc = ax_AllocateShell(&pzShell); rc != 0 || pzShell.IsNull())
        return st_Report(kName, rc == 0 ? 99 : rc, "ax_AllocateShell", __LINE__);
      pzHandle = ax_BrepHandle_h::st_HandleOf(pzShell);
      ax_setidx(pzHandle, st_StoredId(iId));
      pzShell->SetClosureCode(iOpenClose);
      if (const int rc = ax_SetShellDummy(pzHandle, 0, 0) + ax_SetShellDummy(pzHandle, 1, 0); rc != 0)
        return st_Report(kName, rc, "st_InitShellData", __LINE__);
      if (const int rc = ax_PushBack(pzHandle, pBody, kBodyShellList); rc != 0)
        return st_Report(kName, rc, "ax_PushBack", __LINE__);
    }
    if (ax_AddElementToIndexTable(pBody, pzHandle) != 0)
      return st_Report(kName, 2, "ax_AddElementToIndexTable", __LINE__);
    if (pzVolume != nullptr) {
      if (const int rc = ax_PushBack(pzHandle, pzVolume, kVolumeShellList); rc != 0)
        return st_Report(kName, rc, "ax_PushBack", __LINE__);
    } else if (const int rc = ax_LockElement(pzShell); rc != 0) {
      return st_Report(kName, rc, "ax_LockElement", __LINE__);
    }
    if (ppzShell != nullptr) *ppzShell = pzHandle;
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_addshl(int32_t iVolumeId, int32_t iId, int32_t iOpenClose, _AX_SHELL** ppzShell) {
  using namespace ax_AddFace_cpp;
  void* pVolume = nullptr;
  if (ax_SearchElementById(st_AllBodies(), kVolumeKind, iVolumeId, &pVolume) != 0) pVolume = nullptr;
  return ax_addshl2(static_cast<_AX_VOLUME*>(pVolume), iId, iOpenClose, ppzShell);
}

int ax_ckshid(int32_t iId, _AX_SHELL** ppzShell) {
  using namespace ax_AddFace_cpp;
  void* pShell = nullptr;
  const int iStatus = ax_SearchElementById(st_AllBodies(), kShellKind, iId, ppzShell == nullptr ? nullptr : &pShell);
  if (ppzShell != nullptr) *ppzShell = static_cast<_AX_SHELL*>(pShell);
  return iStatus;
}

int ax_addtfc(_AX_FACE* pzFace, _AX_SHELL* pzShell, int32_t iDirection, _AX_TFACE** ppzTFace) {
  using namespace ax_AddFace_cpp;
  constexpr const char* kName = "ax_addtfc";
  _AX_TFACE* pzHandle = nullptr;
  const auto done = [&](int rc) {
    if (ppzTFace != nullptr) *ppzTFace = pzHandle;
    return rc;
  };
  try {
    kfc::KxmSmartPtr<kfc::KxmBrepTFace> pzTFace;
    if (const int rc = ax_AllocateTFace(&pzTFace); rc != 0 || pzTFace.IsNull()) {
      erPush(kName, rc == 0 ? 99 : rc, "Memory allocation error");
      return done(rc == 0 ? 99 : rc);
    }
    pzHandle = ax_BrepHandle_h::st_HandleOf(pzTFace);
    // Locked first: until the face's ring holds it, the lock keeps it alive.
    if (const int rc = ax_LockElement(pzTFace); rc != 0) {
      erPush(kName, rc, "ax_LockElement");
      return done(rc);
    }
    if (pzShell != nullptr) {
      if (const int rc = ax_PushBack(pzHandle, pzShell, kShellTFaceList); rc != 0) {
        erPush(kName, rc, "ax_PushBack");
        return done(rc);
      }
    }
    if (const int rc = pzFace == nullptr ? 1 : ax_PushBack(pzHandle, pzFace, kFaceTFaceRing); rc != 0) {
      erPush(kName, rc, "ax_PushBack");
      return done(rc);
    }
    if (const int rc = ax_SetTFaceDirection(pzHandle, iDirection); rc != 0) {
      erPush(kName, rc, "ax_SetTFaceDirection");
      return done(rc);
    }
    if (const int rc = ax_SetTFaceDummy(pzHandle, 0, 0) + ax_SetTFaceDummy(pzHandle, 1, 0); rc != 0) {
      erPush(kName, rc, "ax_SetTFaceDummy");
      return done(rc);
    }
    return done(0);
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_addvol3(_AX_BODY* pzBody, int32_t iId, int32_t iLayer, int32_t iDisplay, int32_t iPick,
               const kfc::KxmMaterialColorDefinition* pzColor, double dCoincTol, double dMinCurveLen,
               const char* acName, _AX_VOLUME** ppzVolume) {
  using namespace ax_AddFace_cpp;
  constexpr const char* kName = "ax_addvol3";
  try {
    // Id 0 stands for "no id": it never names an existing volume.
    void* pFound = nullptr;
    if (iId >= 1 && ax_SearchElementById(0, kVolumeKind, iId, &pFound) == 0 && pFound != nullptr) return 0;
    if (pzBody == nullptr) {
      ax_ReportError(kName, 2, "NULL Body", kSrc, __LINE__);
      return 2;
    }
    kfc::KxmSmartPtr<kfc::KxmBrepVolume> pzVolume;
    if (ax_AllocateVolume(&pzVolume) != 0 || pzVolume.IsNull()) return st_Report(kName, 11, "ax_AllocateVolume", __LINE__);
    _AX_VOLUME* const pzHandle = ax_BrepHandle_h::st_HandleOf(pzVolume);
    ax_setidx(pzHandle, st_StoredId(iId));
    if (ax_PushBack(pzHandle, pzBody, kBodyVolumeList) != 0) return st_Report(kName, 21, "ax_PushBack", __LINE__);
    if (st_SetVolumeInfo(pzHandle, dCoincTol, dMinCurveLen, acName) != 0)
      return st_Report(kName, 31, "st_SetVolumeInfo", __LINE__);
    if (st_SetVolumeDispAttr(pzHandle, iLayer, iDisplay, iPick, pzColor) != 0)
      return st_Report(kName, 32, "st_SetVolumeDispAttr", __LINE__);
    if (ax_SetVolDummy(pzHandle, 0, 0) != 0 || ax_SetVolDummy(pzHandle, 1, 0) != 0) {
      erPush("ax_addvol", 33, "ax_SetVolDummy");
      return 33;
    }
    void* pCurrent = nullptr;
    if (ax_GetCurrentBody(&pCurrent) != 0 || pCurrent == nullptr ||
        ax_AddElementToIndexTable(pCurrent, pzHandle) != 0)
      return st_Report(kName, 41, "ax_AddElementToIndexTable", __LINE__);
    st_Note("Success to add Volume as %ld", st_StoredId(iId));
    if (ppzVolume != nullptr) *ppzVolume = pzHandle;
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_addvol2(_AX_BODY* pzBody, int32_t iId, int32_t iLayer, int32_t iDisplay, int32_t iPick, int32_t iColorId,
               double dCoincTol, double dMinCurveLen, const char* acName, _AX_VOLUME** ppzVolume) {
  using namespace ax_AddFace_cpp;
  constexpr const char* kName = "ax_addvol2";
  kfc::KxmMaterialColorDefinition zColor{};
  if (ax_ConvertYrf2ColorIdToMaterialColor(iColorId, 0, &zColor) != 0)
    return st_Report(kName, 11, "ax_ConvertYrf2ColorIdToMaterialColor", __LINE__);
  if (ax_addvol3(pzBody, iId, iLayer, iDisplay, iPick, &zColor, dCoincTol, dMinCurveLen, acName, ppzVolume) != 0)
    return st_Report(kName, 12, "ax_addvol3", __LINE__);
  return 0;
}

int ax_addvol(int32_t iBodyId, int32_t iId, int32_t iLayer, int32_t iDisplay, int32_t iPick, int32_t iColorId,
              double dCoincTol, double dMinCurveLen, const char* acName, _AX_VOLUME** ppzVolume) {
  using namespace ax_AddFace_cpp;
  void* pBody = nullptr;
  if (ax_SearchElementById(0, kBodyKind, iBodyId, &pBody) != 0) pBody = nullptr;
  const int iStatus = ax_addvol2(static_cast<_AX_BODY*>(pBody), iId, iLayer, iDisplay, iPick, iColorId, dCoincTol,
                                 dMinCurveLen, acName, ppzVolume);
  if (iStatus != 0) erPush("ax_addvol", iStatus, "ax_addvol2");
  return iStatus;
}
