// Creation of surface elements and of the trimmed surfaces that carry them.
#include "zuk_element/ax_CreateSurface.h"

#include "kfc_model/KxmBrepSurface.h"
#include "kfc_model/KxmBrepTSurface.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_BrepHandle.h"
#include "zuk_access/ax_DoForAll.h"
#include "zuk_access/ax_IndexTable.h"
#include "zuk_element/ax_UpdateSurfGeometry.h"
#include "zuk_env/ax_AllocateElement.h"
#include "zuk_list/ax_ListEditCalls.h"
#include "zuk_list/ax_LockElement.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_CreateSurface_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_CreateSurface";
constexpr int kBodyTSurList = 10;

// Without the element's unlock the lock's reference would keep it forever.
void st_DropLocked(const kfc::KxmSmartPtr<kfc::KxmBrepSurface>& pzSurface) { ax_UnlockElement(pzSurface); }

void st_InitializeOtherFieldOfSurf(kfc::KxmBrepSurface& zSurface) {
  zSurface.SetReservedValue(0, 0);
  zSurface.SetReservedValue(1, 0);
}

void st_InitializeOtherFieldOfTSur(kfc::KxmBrepTSurface& zTSur) {
  zTSur.SetApproximationFlag(0);
  zTSur.SetReservedValue(0, 0);
  zTSur.SetReservedValue(1, 0);
  zTSur.SetMeshData(nullptr);
}
}  // namespace ax_CreateSurface_cpp

int ax_CreateSurface2(int32_t /*iLayer*/, int32_t /*iDisplay*/, int32_t /*iPick*/,
                      const kfc::KxmMaterialColorDefinition* /*pzColor*/, int32_t /*iLineType*/,
                      const NF_SURFACE* pzNbf, _AX_SURFACE** ppzSurface) {
  using namespace ax_CreateSurface_cpp;
  constexpr const char* kName = "ax_CreateSurface2";
  try {
    if (pzNbf == nullptr || ppzSurface == nullptr) {
      ax_ReportError(kName, 11, "NULL pointer", kSrc, __LINE__);
      return 11;
    }
    kfc::KxmSmartPtr<kfc::KxmBrepSurface> pzSurface;
    if (ax_AllocateSurface(&pzSurface) != 0 || pzSurface.IsNull() || ax_LockElement(pzSurface) != 0) {
      ax_ReportError(kName, 11, "ax_AllocateSurface", kSrc, __LINE__);
      return 11;
    }
    _AX_SURFACE* const pzHandle = ax_BrepHandle_h::st_HandleOf(pzSurface);
    if (ax_UpdateSurfGeometry(pzHandle, pzNbf) != 0) {
      st_DropLocked(pzSurface);
      ax_ReportError(kName, 11, "st_UpdateSurfGeometry", kSrc, __LINE__);
      return 11;
    }
    st_InitializeOtherFieldOfSurf(*pzSurface);
    *ppzSurface = pzHandle;
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_cretsr(int32_t iId, _AX_SURFACE* pzSurface, _AX_TSUR** ppzTSur) {
  using namespace ax_CreateSurface_cpp;
  constexpr const char* kName = "ax_cretsr";
  try {
    if (pzSurface == nullptr || pzSurface->GetObject() == nullptr)
      throw kfc::KxuRuntimeError("pzKfcSurface", kSrc, __LINE__);
    const kfc::KxmSmartPtr<kfc::KxmBrepSurface> pzKfcSurface(
        &ax_BrepHandle_h::st_BrepElementOf<kfc::KxmBrepSurface>(pzSurface, kSrc, __LINE__));
    void* pBody = nullptr;
    if (ax_GetCurrentBody(&pBody) != 0 || pBody == nullptr) {
      ax_ReportError(kName, 1, "ax_GetCurrentBody", kSrc, __LINE__);
      return 1;
    }
    kfc::KxmSmartPtr<kfc::KxmBrepTSurface> pzTSur;
    if (const int rc = ax_AllocateTSur(&pzTSur); rc != 0 || pzTSur.IsNull()) {
      ax_ReportError(kName, 2, "ax_AllocateTSur", kSrc, __LINE__);
      return 2;
    }
    _AX_TSUR* const pzHandle = ax_BrepHandle_h::st_HandleOf(pzTSur);
    if (ax_PushBack(pzHandle, pBody, kBodyTSurList) != 0) {
      ax_ReportError(kName, 3, "ax_PushBack", kSrc, __LINE__);
      return 3;
    }
    pzTSur->SetSurface(pzKfcSurface);
    ax_UnlockElement(pzKfcSurface);
    pzHandle->SetElementId(iId);
    st_InitializeOtherFieldOfTSur(*pzTSur);
    if (ax_AddElementToIndexTable(pBody, pzHandle) != 0) {
      ax_ReportError(kName, 4, "ax_AddElementToIndexTable", kSrc, __LINE__);
      return 4;
    }
    if (ppzTSur != nullptr) *ppzTSur = pzHandle;
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
