// Setters of a UV geometry element: its 3D curve, length data and dummy slots.
#include "zuk_access/ax_SetUVGeomData.h"

#include "geometry_core/er_ErrorStack.h"
#include "kfc_model/KxmBrepUVGeom.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_BrepHandle.h"

namespace ax_SetUVGeomData_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_SetUVGeomData";
constexpr int32_t k3DCurve = 1;
// A length through pass points is never stored by these setters.
constexpr int32_t AX_LEN_PASS_PT = 1;
constexpr int32_t kNoLengthType = 0;
constexpr double kNoLength = -1.0;

kfc::KxmBrepUVGeom& st_RequireUvg(_AX_UVGEOM* pzUvg, int iLine) {
  if (pzUvg == nullptr) throw kfc::KxuRuntimeErrorWithMsg("NULL pointer", kSrc, iLine);
  return ax_BrepHandle_h::st_BrepElementOf<kfc::KxmBrepUVGeom>(pzUvg, kSrc, iLine);
}
}  // namespace ax_SetUVGeomData_cpp

int ax_SetUvg3DLength(_AX_UVGEOM* pzUvg, double dLength) {
  using namespace ax_SetUVGeomData_cpp;
  try {
    st_RequireUvg(pzUvg, __LINE__).Set3DLength(dLength);
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetUvg3DLength", kSrc)
}

int ax_SetUvg3DLengthType(_AX_UVGEOM* pzUvg, int32_t eLenType) {
  using namespace ax_SetUVGeomData_cpp;
  try {
    kfc::KxmBrepUVGeom& zUvg = st_RequireUvg(pzUvg, __LINE__);
    if (!(eLenType != AX_LEN_PASS_PT)) throw kfc::KxuRuntimeError("eLenType != AX_LEN_PASS_PT", kSrc, __LINE__);
    zUvg.Set3DLengthType(eLenType);
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetUvg3DLengthType", kSrc)
}

int ax_SetUvgDummy(_AX_UVGEOM* pzUvg, int32_t iIndex, int32_t iValue) {
  using namespace ax_SetUVGeomData_cpp;
  try {
    kfc::KxmBrepUVGeom& zUvg = st_RequireUvg(pzUvg, __LINE__);
    if (static_cast<uint32_t>(iIndex) > 1u) throw kfc::KxuRuntimeErrorWithMsg("Index is out of range", kSrc, __LINE__);
    zUvg.SetReservedValue(iIndex, iValue);
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetUvgDummy", kSrc)
}

int ax_UpdateUvg3DGeometry(_AX_UVGEOM* pzUvg, const NW_CURVE* pzCurve) {
  using namespace ax_SetUVGeomData_cpp;
  constexpr const char* kName = "ax_UpdateUvg3DGeometry";
  if (pzUvg == nullptr) return erPushCode(kName, 1, "NULL pointer");
  try {
    kfc::KxmBrepUVGeom& zUvg = ax_BrepHandle_h::st_BrepElementOf<kfc::KxmBrepUVGeom>(pzUvg, kSrc, __LINE__);
    // ModifyCurve sends the pre-change notice before each store.
    zUvg.ModifyCurve(k3DCurve).Attach(nullptr);
    if (pzCurve != nullptr) {
      kfc::KxmNwCurveValue& zValue = zUvg.ModifyCurve(k3DCurve);
      zValue = pzCurve;
      zValue.SetOwner(&zUvg);
    }
  }
  KXU_CATCH_STATUS(kName, kSrc)
  if (const int iStatus = ax_SetUvg3DLengthType(pzUvg, kNoLengthType); iStatus != 0)
    return erPushCode(kName, iStatus, "ax_SetUvg3DLengthType");
  if (const int iStatus = ax_SetUvg3DLength(pzUvg, kNoLength); iStatus != 0)
    return erPushCode(kName, iStatus, "ax_SetUvg3DLength");
  return 0;
}
