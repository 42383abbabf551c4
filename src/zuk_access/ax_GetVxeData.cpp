// Getters of a vertex use.
#include "zuk_access/ax_GetVxeData.h"

#include "kfc_model/KxmBrepEdge.h"
#include "kfc_model/KxmBrepTVertex.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_BrepHandle.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_GetVxeData_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_GetVxeData";
constexpr const char* kNullPointer = "NULL pointer";

using ax_BrepHandle_h::st_BrepElementOf;
using ax_BrepHandle_h::st_HandleOf;

// The plain frame's argument codes: 0, or 1 / 2 after the report.
int st_CheckArguments(const char* acName, const void* pzVxe, const void* pOut, int iLine) {
  const int iStatus = pzVxe == nullptr ? 1 : pOut == nullptr ? 2 : 0;
  if (iStatus != 0) ax_ReportError(acName, iStatus, kNullPointer, kSrc, iLine);
  return iStatus;
}
}  // namespace ax_GetVxeData_cpp

int ax_GetVxeConnection(_AX_VTXEDG* pzVxe, int* piConnection) {
  using namespace ax_GetVxeData_cpp;
  constexpr const char* kName = "ax_GetVxeConnection";
  try {
    if (const int iStatus = st_CheckArguments(kName, pzVxe, piConnection, __LINE__); iStatus != 0) return iStatus;
    *piConnection = st_BrepElementOf<kfc::KxmBrepTVertex>(pzVxe, kSrc, __LINE__).GetEndMember();
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_GetVxeDummy(_AX_VTXEDG* pzVxe, int iIndex, int* piValue) {
  using namespace ax_GetVxeData_cpp;
  constexpr const char* kName = "ax_GetVxeDummy";
  try {
    if (const int iStatus = st_CheckArguments(kName, pzVxe, piValue, __LINE__); iStatus != 0) return iStatus;
    if (iIndex != 0 && iIndex != 1) {
      ax_ReportError(kName, 3, "Index is out of range", kSrc, __LINE__);
      return 3;
    }
    *piValue = st_BrepElementOf<kfc::KxmBrepTVertex>(pzVxe, kSrc, __LINE__).GetReservedValue(iIndex);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_GetVxeEdge(_AX_VTXEDG* pzVxe, _AX_EDGE** ppzEdge) {
  using namespace ax_GetVxeData_cpp;
  constexpr const char* kName = "ax_GetVxeEdge";
  try {
    if (const int iStatus = st_CheckArguments(kName, pzVxe, ppzEdge, __LINE__); iStatus != 0) return iStatus;
    *ppzEdge = st_HandleOf(st_BrepElementOf<kfc::KxmBrepTVertex>(pzVxe, kSrc, __LINE__).GetEdge());
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
