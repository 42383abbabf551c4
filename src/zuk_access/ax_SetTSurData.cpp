// Setters of a trimmed surface: its mesh.
#include "zuk_access/ax_SetTSurData.h"

#include "kfc_model/KxmBrepTSurface.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_BrepHandle.h"
#include "zuk_access/ax_FreeMeshData.h"
#include "zuk_access/ax_GetTSurData.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_SetTSurData_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_SetTSurData";
}  // namespace ax_SetTSurData_cpp

int ax_SetTSurMesh(_AX_TSUR* pzTSur, _AX_MESH* pzMesh) {
  using namespace ax_SetTSurData_cpp;
  constexpr const char* kName = "ax_SetTSurMesh";
  try {
    if (pzTSur == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    ax_BrepHandle_h::st_BrepElementOf<kfc::KxmBrepTSurface>(pzTSur, kSrc, __LINE__).SetMeshData(pzMesh);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_RemoveTSurMesh(_AX_TSUR* pzTSur) {
  using namespace ax_SetTSurData_cpp;
  constexpr const char* kName = "ax_RemoveTSurMesh";
  _AX_MESH* pzMesh = nullptr;
  if (ax_GetTSurMesh(pzTSur, &pzMesh) != 0) {
    ax_ReportError(kName, 1, "ax_GetTSurMesh", kSrc, __LINE__);
    return 1;
  }
  if (ax_FreeMeshData(&pzMesh) != 0) {
    ax_ReportError(kName, 2, "ax_FreeMeshData", kSrc, __LINE__);
    return 2;
  }
  if (ax_SetTSurMesh(pzTSur, nullptr) != 0) {
    ax_ReportError(kName, 3, "ax_SetTSurMesh", kSrc, __LINE__);
    return 3;
  }
  return 0;
}
