// Getters of a curve element, the 3D geometry of an edge: its NURBS record
// (lent or copied), end points, type, open/closed, degenerate and length data.
#include "zuk_access/ax_GetCurveData.h"

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nw_CurveEval.h"
#include "kfc_model/KxmBrepCurve.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ac_CnvCurveTypNHtoAX.h"
#include "zuk_access/ax_BrepHandle.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_GetCurveData_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_GetCurveData";
constexpr const char* kNullPointer = "NULL pointer";

int Fail(const char* acName, int iCode, const char* acMessage, int iLine) {
  ax_ReportError(acName, iCode, acMessage, kSrc, iLine);
  return iCode;
}

// Null for a null handle; a handle of another kind throws (99 at the boundary).
kfc::KxmBrepCurve* CurveOf(_AX_CURVE* pzCurve) {
  if (pzCurve == nullptr) return nullptr;
  return &ax_BrepHandle_h::st_BrepElementOf<kfc::KxmBrepCurve>(pzCurve, kSrc, __LINE__);
}

// Reads one int of a curve element after the plain checks.
template <class Read>
int ReadField(const char* acName, _AX_CURVE* pzCurve, int32_t* piValue, Read zRead) {
  try {
    kfc::KxmBrepCurve* const pCurve = CurveOf(pzCurve);
    if (pCurve == nullptr) return Fail(acName, 1, kNullPointer, __LINE__);
    if (piValue == nullptr) return Fail(acName, 2, kNullPointer, __LINE__);
    *piValue = zRead(*pCurve);
    return 0;
  }
  KXU_CATCH_STATUS(acName, kSrc)
}

// The point at the start or end parameter; 1 when the record cannot be had.
int EndPoint(const double adTol[2], _AX_CURVE* pzCurve, double adPoint[3], bool bEnd, const char* acName) {
  NW_CURVE* pzGeometry = nullptr;
  if (ax_GetCurveGeometryPtr(pzCurve, &pzGeometry) != 0 || pzGeometry == nullptr)
    return Fail(acName, 1, "ax_GetCurveGeometryPtr Error", __LINE__);
  double dParam = 0.0;
  const int iParam = bEnd ? ac_GetNbcEndParam(pzGeometry, &dParam) : ac_GetNbcStartParam(pzGeometry, &dParam);
  if (iParam != 0 || nwGtPtVc(adTol, 0, dParam, pzGeometry, adPoint, nullptr, nullptr) != 0)
    return Fail(acName, 2, "nwGtPtVc Error", __LINE__);
  return 0;
}
}  // namespace ax_GetCurveData_cpp

int ax_GetCurveGeometryPtr(_AX_CURVE* pzCurve, NW_CURVE** ppzGeometry) {
  using namespace ax_GetCurveData_cpp;
  constexpr const char* kName = "ax_GetCurveGeometryPtr";
  try {
    kfc::KxmBrepCurve* const pCurve = CurveOf(pzCurve);
    if (pCurve == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
    if (ppzGeometry == nullptr) return Fail(kName, 2, kNullPointer, __LINE__);
    // The caller may change the record it is lent: the element announces it.
    *ppzGeometry = pCurve->GetGeometry();
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_CopyCurveGeometry(_AX_CURVE* pzCurve, NW_CURVE** ppzGeometry) {
  using namespace ax_GetCurveData_cpp;
  constexpr const char* kName = "ax_CopyCurveGeometry";
  if (pzCurve == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
  if (ppzGeometry == nullptr) return Fail(kName, 2, kNullPointer, __LINE__);
  NW_CURVE* pzHeld = nullptr;
  const int iStatus = ax_GetCurveGeometryPtr(pzCurve, &pzHeld);
  if (iStatus != 0) return Fail(kName, iStatus, "ax_GetCurveGeometryPtr", __LINE__);
  NW_CURVE* pzCopy = nullptr;
  const int iCopy = nwCpyNbs(pzHeld, &pzCopy);
  if (iCopy != 0) {
    nwFreNbs(&pzCopy);
    return Fail(kName, iCopy, "nwCpyNbs", __LINE__);
  }
  *ppzGeometry = pzCopy;
  return 0;
}

int ax_GetCurveStartPoint(const double adTol[2], _AX_CURVE* pzCurve, double adPoint[3]) {
  return ax_GetCurveData_cpp::EndPoint(adTol, pzCurve, adPoint, false, "ax_GetCurveStartPoint");
}

int ax_GetCurveEndPoint(const double adTol[2], _AX_CURVE* pzCurve, double adPoint[3]) {
  return ax_GetCurveData_cpp::EndPoint(adTol, pzCurve, adPoint, true, "ax_GetCurveEndPoint");
}

int ax_GetCurveOpnCls(_AX_CURVE* pzCurve, int32_t* piValue) {
  using namespace ax_GetCurveData_cpp;
  constexpr const char* kName = "ax_GetCurveOpnCls";
  if (pzCurve == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
  if (piValue == nullptr) return Fail(kName, 2, kNullPointer, __LINE__);
  NW_CURVE* pzGeometry = nullptr;
  const int iStatus = ax_GetCurveGeometryPtr(pzCurve, &pzGeometry);
  if (iStatus != 0) return Fail(kName, iStatus, "ax_GetCurveGeometryPtr", __LINE__);
  if (pzGeometry == nullptr) return Fail(kName, 3, kNullPointer, __LINE__);
  *piValue = pzGeometry->clsflg;
  return 0;
}

int ax_GetCurveType(_AX_CURVE* pzCurve, int32_t* piValue) {
  using namespace ax_GetCurveData_cpp;
  constexpr const char* kName = "ax_GetCurveType";
  if (pzCurve == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
  if (piValue == nullptr) return Fail(kName, 2, kNullPointer, __LINE__);
  NW_CURVE* pzGeometry = nullptr;
  const int iStatus = ax_GetCurveGeometryPtr(pzCurve, &pzGeometry);
  if (iStatus != 0) return erPushCode(kName, iStatus, "ax_GetCurveGeometryPtr");
  if (pzGeometry == nullptr) return erPushCode(kName, 3, kNullPointer);
  *piValue = pzGeometry->type;
  return 0;
}

int ax_GetCurveDegenFlag(_AX_CURVE* pzCurve, int32_t* piValue) {
  return ax_GetCurveData_cpp::ReadField("ax_GetCurveDegenFlag", pzCurve, piValue, [](const kfc::KxmBrepCurve& zCurve) {
    const int32_t iFlag = zCurve.GetDegenerateFlag();
    return (iFlag == 0 || iFlag == 1) ? iFlag : -1;
  });
}

int ax_GetCurveLength(_AX_CURVE* pzCurve, double* pdValue) {
  using namespace ax_GetCurveData_cpp;
  constexpr const char* kName = "ax_GetCurveLength";
  try {
    kfc::KxmBrepCurve* const pCurve = CurveOf(pzCurve);
    if (pCurve == nullptr) return Fail(kName, 1, kNullPointer, __LINE__);
    if (pdValue == nullptr) return Fail(kName, 2, kNullPointer, __LINE__);
    *pdValue = pCurve->GetLength();
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_GetCurveLengthType(_AX_CURVE* pzCurve, int32_t* piValue) {
  return ax_GetCurveData_cpp::ReadField("ax_GetCurveLengthType", pzCurve, piValue,
                                        [](const kfc::KxmBrepCurve& zCurve) { return zCurve.GetLengthType(); });
}

int ax_GetCurveTypeAx(_AX_CURVE* pzCurve, int32_t* piValue) {
  using namespace ax_GetCurveData_cpp;
  constexpr const char* kName = "ax_GetCurveTypeAx";
  int32_t iCoreType = 0;
  if (piValue == nullptr || ax_GetCurveType(pzCurve, &iCoreType) != 0)
    return Fail(kName, 1, "ax_GetCurveType Error", __LINE__);
  if (ac_CnvCurveTypNHtoAX(iCoreType, piValue) != 0) return Fail(kName, 2, "ac_CnvTypNHtoAX Error", __LINE__);
  return 0;
}
