// Curve table of face division: the pieces of one dividing iso-curve, slot by
// slot, owned by the table.
#include "zuk_topology/df_InitCurveTable.h"

#include <cstdio>

#include "zuk_access/ax_realloc.h"
#include "zuk_support/ax_ShowMessageString.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_calloc.h"
#include "zuk_utility/ax_free.h"

namespace df_InitCurveTable_cpp {
constexpr const char* kSrc = "src/zuk_topology/df_InitCurveTable";
constexpr int32_t kInitialCapacity = 100;
}  // namespace df_InitCurveTable_cpp

int df_InitCurveTable(DF_CURVE_TABLE* pTable) {
  using namespace df_InitCurveTable_cpp;
  constexpr const char* kName = "df_InitCurveTable";
  if (pTable == nullptr) {
    ax_ReportError(kName, 11, "NULL pointer", kSrc, __LINE__);
    return 11;
  }
  *pTable = DF_CURVE_TABLE{};
  if (ax_calloc(kInitialCapacity, sizeof(NW_CURVE*), &pTable->curves) != 0) {
    ax_ReportError(kName, 11, "ax_calloc", kSrc, __LINE__);
    return 11;
  }
  pTable->capacity = kInitialCapacity;
  return 0;
}

int df_SetCurveToCurveTable(DF_CURVE_TABLE* pTable, int32_t iIndex, NW_CURVE* pzCurve) {
  using namespace df_InitCurveTable_cpp;
  constexpr const char* kName = "df_SetCurveToCurveTable";
  if (pTable == nullptr || iIndex < 0) {
    ax_ReportError(kName, 11, pTable == nullptr ? "NULL pointer" : "index", kSrc, __LINE__);
    return 11;
  }
  while (iIndex > pTable->capacity - 1) {
    const int32_t iOld = pTable->capacity;
    const int32_t iNew = iOld > 0 ? (iOld > INT32_MAX / 2 ? INT32_MAX : iOld * 2) : kInitialCapacity;
    if (ax_GetDebugLevel() > 1) {
      char acText[512];
      std::snprintf(acText, sizeof acText, "(%s) realloc curve table (size %d -> %d)\n", kName, iOld, iNew);
      ax_ShowMessageString(1, 2, acText);
    }
    void* pBlock = pTable->curves;
    if (iNew <= iOld ||
        ax_realloc(static_cast<std::size_t>(iOld), sizeof(NW_CURVE*), static_cast<std::size_t>(iNew), &pBlock) != 0) {
      ax_ReportError(kName, 11, "realloc", kSrc, __LINE__);
      return 11;
    }
    pTable->curves = static_cast<NW_CURVE**>(pBlock);
    pTable->capacity = iNew;
  }
  pTable->curves[iIndex] = pzCurve;
  if (iIndex + 1 > pTable->count) pTable->count = iIndex + 1;
  return 0;
}

void df_FreeCurveTable(DF_CURVE_TABLE* pTable) {
  if (pTable == nullptr) return;
  if (pTable->curves != nullptr) {
    for (int32_t i = 0; i < pTable->capacity; ++i) {
      if (pTable->curves[i] != nullptr) nwFreNbs(&pTable->curves[i]);
    }
  }
  pTable->count = 0;
  pTable->capacity = 0;
  ax_free(&pTable->curves);
}
