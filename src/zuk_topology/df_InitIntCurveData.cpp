// Intersection-curve data of face division: the crossings of the iso-line
// mapped onto the 3D iso-curve, as curve parameters and 3D points.
#include "zuk_topology/df_InitIntCurveData.h"

#include <cstdio>

#include "zuk_access/ax_realloc.h"
#include "zuk_support/ax_ShowMessageString.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_calloc.h"
#include "zuk_utility/ax_free.h"

namespace df_InitIntCurveData_cpp {
constexpr const char* kSrc = "src/zuk_topology/df_InitIntCurveData";
constexpr int32_t kInitialCapacity = 10;
using Point = double[3];

/// Doubles both arrays once. Status: 0; 11 parameters; 12 points. A failure
/// leaves the capacity as it was (an array already grown only has spare room).
int Grow(DF_INT_CURVE_DATA* pData) {
  const int32_t iOld = pData->capacity;
  const int32_t iNew = iOld > 0 ? (iOld > INT32_MAX / 2 ? INT32_MAX : iOld * 2) : kInitialCapacity;
  if (ax_GetDebugLevel() > 1) {
    char acText[512];
    std::snprintf(acText, sizeof acText, "(%s) realloc intersection curve data (size %d -> %d)\n",
                  "df_AddIntParamAndPointToIntCurveData", iOld, iNew);
    ax_ShowMessageString(1, 2, acText);
  }
  if (iNew <= iOld) return 11;
  void* pBlock = pData->params;
  if (ax_realloc(static_cast<std::size_t>(iOld), sizeof(double), static_cast<std::size_t>(iNew), &pBlock) != 0)
    return 11;
  pData->params = static_cast<double*>(pBlock);
  pBlock = pData->points;
  if (ax_realloc(static_cast<std::size_t>(iOld), sizeof(Point), static_cast<std::size_t>(iNew), &pBlock) != 0)
    return 12;
  pData->points = static_cast<Point*>(pBlock);
  pData->capacity = iNew;
  return 0;
}
}  // namespace df_InitIntCurveData_cpp

int df_InitIntCurveData(DF_INT_CURVE_DATA* pData) {
  using namespace df_InitIntCurveData_cpp;
  constexpr const char* kName = "df_InitIntCurveData";
  if (pData == nullptr) {
    ax_ReportError(kName, 11, "NULL pointer", kSrc, __LINE__);
    return 11;
  }
  *pData = DF_INT_CURVE_DATA{};
  if (ax_calloc(kInitialCapacity, sizeof(double), &pData->params) != 0 ||
      ax_calloc(kInitialCapacity, sizeof(Point), &pData->points) != 0) {
    ax_ReportError(kName, 11, "ax_calloc", kSrc, __LINE__);
    df_FreeIntCurveData(pData);
    return 11;
  }
  pData->capacity = kInitialCapacity;
  return 0;
}

int df_AddIntParamAndPointToIntCurveData(DF_INT_CURVE_DATA* pData, int32_t iIndex, double dParam,
                                         const double* pdPoint) {
  using namespace df_InitIntCurveData_cpp;
  constexpr const char* kName = "df_AddIntParamAndPointToIntCurveData";
  if (pData == nullptr || iIndex < 0) {
    ax_ReportError(kName, 13, pData == nullptr ? "NULL pointer" : "index", kSrc, __LINE__);
    return 13;
  }
  while (iIndex > pData->capacity - 1) {
    const int rc = Grow(pData);
    if (rc != 0) {
      ax_ReportError(kName, rc, "realloc", kSrc, __LINE__);
      return rc;
    }
  }
  pData->params[iIndex] = dParam;
  if (pdPoint != nullptr) {
    for (int i = 0; i < 3; ++i) pData->points[iIndex][i] = pdPoint[i];
  }
  if (iIndex + 1 > pData->count) pData->count = iIndex + 1;
  return 0;
}

int df_GetIntParamAndPointFromIntCurveData(DF_INT_CURVE_DATA zData, int32_t iIndex, double* pdParam,
                                           double* pdPoint) {
  using namespace df_InitIntCurveData_cpp;
  constexpr const char* kName = "df_GetIntParamAndPointFromIntCurveData";
  if (pdParam == nullptr && pdPoint == nullptr) return 0;
  if (iIndex < 0 || zData.count < iIndex + 1) {
    char acText[128];
    std::snprintf(acText, sizeof acText, "index(%d) is over sum of registered data(%d).", iIndex, zData.count);
    ax_ReportError(kName, 11, acText, kSrc, __LINE__);
    return 11;
  }
  if (pdParam != nullptr) *pdParam = zData.params[iIndex];
  if (pdPoint != nullptr) {
    for (int i = 0; i < 3; ++i) pdPoint[i] = zData.points[iIndex][i];
  }
  return 0;
}

void df_FreeIntCurveData(DF_INT_CURVE_DATA* pData) {
  if (pData == nullptr) return;
  pData->count = 0;
  pData->capacity = 0;
  ax_free(&pData->params);
  ax_free(&pData->points);
}
