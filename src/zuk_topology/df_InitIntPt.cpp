// Intersection-point table of face division: the crossings of a parameter-space
// iso-line with the parameter curves of a face's loops, one entry per crossing.
#include "zuk_topology/df_InitIntPt.h"

#include <cstdio>
#include <utility>

#include "zuk_access/ax_realloc.h"
#include "zuk_support/ax_ShowMessageString.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_calloc.h"
#include "zuk_utility/ax_free.h"

namespace df_InitIntPt_cpp {
constexpr const char* kSrc = "src/zuk_topology/df_InitIntPt";
constexpr int32_t kInitialCapacity = 100;

/// Grows one array of the table; the old block stays valid when this fails.
template <class T>
bool GrowArray(int32_t iOld, int32_t iNew, T** ppArray) {
  void* pBlock = *ppArray;
  if (ax_realloc(static_cast<std::size_t>(iOld), sizeof(T), static_cast<std::size_t>(iNew), &pBlock) != 0)
    return false;
  *ppArray = static_cast<T*>(pBlock);
  return true;
}

/// Doubles all four arrays, or none of them: the arrays grown before a failing
/// one are grown to the new size but the capacity stays, which keeps every
/// entry below the capacity valid in all four.
int Grow(DF_INT_PT* pIntPt) {
  const int32_t iOld = pIntPt->capacity;
  if (iOld > INT32_MAX / 2) return 1;
  const int32_t iNew = iOld > 0 ? iOld * 2 : kInitialCapacity;
  if (ax_GetDebugLevel() > 1) {
    char acText[512];
    std::snprintf(acText, sizeof acText, "(%s) realloc intersection point data (size %d -> %d)\n",
                  "df_AddValueToIntPt", iOld, iNew);
    ax_ShowMessageString(1, 2, acText);
  }
  if (!GrowArray(iOld, iNew, &pIntPt->para1) || !GrowArray(iOld, iNew, &pIntPt->ints_loop) ||
      !GrowArray(iOld, iNew, &pIntPt->ints_pos) || !GrowArray(iOld, iNew, &pIntPt->para2))
    return 1;
  pIntPt->capacity = iNew;
  return 0;
}

void SwapEntries(DF_INT_PT* pIntPt, int32_t j, int32_t l) {
  std::swap(pIntPt->para1[j], pIntPt->para1[l]);
  std::swap(pIntPt->ints_loop[j], pIntPt->ints_loop[l]);
  std::swap(pIntPt->ints_pos[j], pIntPt->ints_pos[l]);
  std::swap(pIntPt->para2[j], pIntPt->para2[l]);
}
}  // namespace df_InitIntPt_cpp

int df_InitIntPt(DF_INT_PT* pIntPt) {
  using namespace df_InitIntPt_cpp;
  constexpr const char* kName = "df_InitIntPt";
  if (pIntPt == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  *pIntPt = DF_INT_PT{};
  int rc = ax_calloc(kInitialCapacity, sizeof(double), &pIntPt->para1);
  if (rc == 0) rc = ax_calloc(kInitialCapacity, sizeof(int32_t), &pIntPt->ints_loop);
  if (rc == 0) rc = ax_calloc(kInitialCapacity, sizeof(int32_t), &pIntPt->ints_pos);
  if (rc == 0) rc = ax_calloc(kInitialCapacity, sizeof(double), &pIntPt->para2);
  if (rc != 0) {
    ax_ReportError(kName, rc, "ax_calloc", kSrc, __LINE__);
    df_FreeIntPt(pIntPt);
    return rc;
  }
  pIntPt->capacity = kInitialCapacity;
  return 0;
}

int df_AddValueToIntPt(DF_INT_PT* pIntPt, double dPara1, int32_t iLoop, int32_t iPos, double dPara2) {
  using namespace df_InitIntPt_cpp;
  constexpr const char* kName = "df_AddValueToIntPt";
  // A freed table keeps its counts; writing through its null arrays would crash.
  if (pIntPt == nullptr || pIntPt->para1 == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  if (pIntPt->numpnt > pIntPt->capacity - 1 && Grow(pIntPt) != 0) {
    ax_ReportError(kName, 1, "ax_realloc", kSrc, __LINE__);
    return 1;
  }
  const int32_t k = pIntPt->numpnt;
  pIntPt->para1[k] = dPara1;
  pIntPt->ints_loop[k] = iLoop;
  pIntPt->ints_pos[k] = iPos;
  pIntPt->para2[k] = dPara2;
  pIntPt->numpnt = k + 1;
  return 0;
}

int df_SortIntPnt(DF_INT_PT* pIntPt) {
  using namespace df_InitIntPt_cpp;
  if (pIntPt == nullptr) return 0;
  // An exchange sort: a smaller later entry is swapped in at once, so entries
  // of equal para1 may change their order. Callers only rely on the order of
  // para1, and the tables hold a handful of crossings.
  for (int32_t j = 0; j < pIntPt->numpnt; ++j) {
    for (int32_t l = j + 1; l < pIntPt->numpnt; ++l) {
      if (pIntPt->para1[l] < pIntPt->para1[j]) SwapEntries(pIntPt, j, l);
    }
  }
  return 0;
}

void df_FreeIntPt(DF_INT_PT* pIntPt) {
  if (pIntPt == nullptr) return;
  ax_free(&pIntPt->para1);
  ax_free(&pIntPt->ints_loop);
  ax_free(&pIntPt->ints_pos);
  ax_free(&pIntPt->para2);
}
