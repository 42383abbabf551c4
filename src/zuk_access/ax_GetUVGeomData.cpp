// Getters of a UV geometry element, the curves of a UV curve: its
// parameter-space curve (lent or copied) and its optional 3D curve.
#include "zuk_access/ax_GetUVGeomData.h"

#include <cstdint>

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/er_ErrorStack.h"
#include "kfc_model/KxmBrepUVGeom.h"
#include "kfc_utility/KxuException.h"
#include "kfc_model/KxmBrepTEdge.h"
#include "zuk_access/ax_BrepHandle.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_GetUVGeomData_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_GetUVGeomData";
constexpr const char* kNullPointer = "NULL pointer";
constexpr int32_t kUvCurve = 0;
constexpr int32_t k3DCurve = 1;

// The held curve of the index, announced as a possible change: it is lent.
NW_CURVE* HeldCurve(_AX_UVGEOM* pzUvg, int32_t iIndex) {
  kfc::KxmBrepUVGeom& zUvg = ax_BrepHandle_h::st_BrepElementOf<kfc::KxmBrepUVGeom>(pzUvg, kSrc, __LINE__);
  return iIndex == kUvCurve ? zUvg.GetGeometry() : zUvg.Get3DGeometry();
}

// 0, or the code of the first failing read, pushed under acName.
int Validate(const char* acName, const NW_CURVE* pzCurve) {
  int32_t iValue = 0;
  const int iDimension = ac_GetNbcDimension(pzCurve, &iValue);
  if (iDimension != 0) return erPushCode(acName, iDimension, "ac_GetNbcDimension");
  const int iRational = ac_GetNbcRational(pzCurve, &iValue);
  if (iRational != 0) return erPushCode(acName, iRational, "ac_GetNbcRational");
  return 0;
}
kfc::KxmBrepUVGeom& st_RequireUvg(_AX_UVGEOM* pzUvg, const void* pOutput, int iLine) {
  if (pzUvg == nullptr || pOutput == nullptr) throw kfc::KxuRuntimeErrorWithMsg(kNullPointer, kSrc, iLine);
  return ax_BrepHandle_h::st_BrepElementOf<kfc::KxmBrepUVGeom>(pzUvg, kSrc, iLine);
}

// The reported refusal: 1 null UV geometry, 2 null output; 0 when both are there.
int st_Refusal(const char* acName, const void* pzUvg, const void* pOutput, int iLine) {
  if (pzUvg != nullptr && pOutput != nullptr) return 0;
  const int iCode = pzUvg == nullptr ? 1 : 2;
  ax_ReportError(acName, iCode, kNullPointer, kSrc, iLine);
  return iCode;
}
}  // namespace ax_GetUVGeomData_cpp

int ax_GetUvgGeometryPtr(_AX_UVGEOM* pzUvg, NW_CURVE** ppzGeometry) {
  using namespace ax_GetUVGeomData_cpp;
  constexpr const char* kName = "ax_GetUvgGeometryPtr";
  try {
    if (pzUvg == nullptr) return erPushCode(kName, 1, kNullPointer);
    if (ppzGeometry == nullptr) return erPushCode(kName, 2, kNullPointer);
    NW_CURVE* const pzHeld = HeldCurve(pzUvg, kUvCurve);
    const int iStatus = Validate(kName, pzHeld);
    if (iStatus != 0) return iStatus;
    *ppzGeometry = pzHeld;
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_CopyUvgGeometry(_AX_UVGEOM* pzUvg, NW_CURVE** ppzGeometry) {
  using namespace ax_GetUVGeomData_cpp;
  constexpr const char* kName = "ax_CopyUvgGeometry";
  try {
    if (pzUvg == nullptr) return erPushCode(kName, 1, kNullPointer);
    if (ppzGeometry == nullptr) return erPushCode(kName, 2, kNullPointer);
    const kfc::KxmBrepUVGeom& zUvg = ax_BrepHandle_h::st_BrepElementOf<kfc::KxmBrepUVGeom>(pzUvg, kSrc, __LINE__);
    NW_CURVE* pzRaw = nullptr;
    const int iCopy = nwCpyNbs(zUvg.GetCurve(kUvCurve).Get(), &pzRaw);
    NwCurvePtr pzCopy(pzRaw);
    if (iCopy != 0) return erPushCode(kName, iCopy, "nwCpyNbs");
    const int iStatus = Validate(kName, pzCopy.get());
    if (iStatus != 0) return iStatus;
    *ppzGeometry = pzCopy.release();
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_GetUvg3DGeometryPtr(_AX_UVGEOM* pzUvg, NW_CURVE** ppzGeometry) {
  using namespace ax_GetUVGeomData_cpp;
  constexpr const char* kName = "ax_GetUvg3DGeometryPtr";
  try {
    if (pzUvg == nullptr) return erPushCode(kName, 1, kNullPointer);
    if (ppzGeometry == nullptr) return erPushCode(kName, 2, kNullPointer);
    *ppzGeometry = HeldCurve(pzUvg, k3DCurve);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_CopyUvg3DGeometry(_AX_UVGEOM* pzUvg, NW_CURVE** ppzGeometry) {
  using namespace ax_GetUVGeomData_cpp;
  try {
    *ppzGeometry = st_RequireUvg(pzUvg, ppzGeometry, __LINE__).GetCurve(k3DCurve).MakeCopy();
    return 0;
  }
  KXU_CATCH_STATUS("ax_CopyUvg3DGeometry", kSrc)
}

int ax_GetUvg3DLength(_AX_UVGEOM* pzUvg, double* pdLength) {
  using namespace ax_GetUVGeomData_cpp;
  constexpr const char* kName = "ax_GetUvg3DLength";
  try {
    if (const int iCode = st_Refusal(kName, pzUvg, pdLength, __LINE__); iCode != 0) return iCode;
    *pdLength = ax_BrepHandle_h::st_BrepElementOf<kfc::KxmBrepUVGeom>(pzUvg, kSrc, __LINE__).Get3DLength();
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_GetUvg3DLengthType(_AX_UVGEOM* pzUvg, int32_t* peLenType) {
  using namespace ax_GetUVGeomData_cpp;
  constexpr const char* kName = "ax_GetUvg3DLengthType";
  try {
    if (const int iCode = st_Refusal(kName, pzUvg, peLenType, __LINE__); iCode != 0) return iCode;
    *peLenType = ax_BrepHandle_h::st_BrepElementOf<kfc::KxmBrepUVGeom>(pzUvg, kSrc, __LINE__).Get3DLengthType();
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_GetUvgUVCrv(_AX_UVGEOM* pzUvg, _AX_UVCRV** ppzUvc) {
  using namespace ax_GetUVGeomData_cpp;
  try {
    const kfc::KxmSmartPtr<kfc::KxmBrepTEdge> pzTEdge = st_RequireUvg(pzUvg, ppzUvc, __LINE__).GetTEdge();
    *ppzUvc = ax_BrepHandle_h::st_HandleOf(pzTEdge);
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetUvgUVCrv", kSrc)
}
