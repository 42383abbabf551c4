// Loop data and face data of face division: the uvcs of each loop in loop
// order, and the loops gathered for each face a division builds.
#include "zuk_topology/df_CreateLoopDataTable.h"

#include <algorithm>
#include <cstdio>

#include "zuk_access/ax_ListNavigation.h"
#include "zuk_access/ax_realloc.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_support/ax_ShowMessageString.h"
#include "zuk_topology/df_CreateUvCurveTableInLoop.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_calloc.h"
#include "zuk_utility/ax_free.h"

namespace df_CreateLoopDataTable_cpp {
constexpr const char* kSrc = "src/zuk_topology/df_CreateLoopDataTable";
constexpr int kFaceLoopList = 4;

/// The doubled capacity, or 0 when doubling would overflow.
int32_t Doubled(int32_t iCapacity) {
  if (iCapacity <= 0) return 1;
  return iCapacity > INT32_MAX / 2 ? 0 : iCapacity * 2;
}

template <class T>
bool GrowSlots(int32_t iOld, int32_t iNew, T** ppSlots) {
  if (iNew <= iOld) return false;
  void* pBlock = *ppSlots;
  if (ax_realloc(static_cast<std::size_t>(iOld), sizeof(T), static_cast<std::size_t>(iNew), &pBlock) != 0)
    return false;
  *ppSlots = static_cast<T*>(pBlock);
  return true;
}

void ShowDebug(const char* acText) {
  ax_ShowMessageString(1, 6, acText);
}
}  // namespace df_CreateLoopDataTable_cpp

int df_AllocateLoopData(int32_t iCapacity, DF_LOOP_DATA** ppData) {
  if (ppData == nullptr || iCapacity < 0) return 1;
  DF_LOOP_DATA* pData = nullptr;
  if (ax_calloc(1, sizeof(DF_LOOP_DATA), &pData) != 0) return 1;
  if (iCapacity > 0 && ax_calloc(static_cast<std::size_t>(iCapacity), sizeof(_AX_UVCRV*), &pData->uv_table) != 0) {
    ax_free(&pData);
    return 1;
  }
  pData->capacity = iCapacity;
  *ppData = pData;
  return 0;
}

void df_FreeLoopData(DF_LOOP_DATA** ppData) {
  if (ppData == nullptr || *ppData == nullptr) return;
  ax_free(&(*ppData)->uv_table);
  ax_free(ppData);
}

int df_AddUVcpLoopData(_AX_UVCRV* pzUvc, DF_LOOP_DATA* pData) {
  using namespace df_CreateLoopDataTable_cpp;
  if (pData == nullptr) return 1;
  if (pData->numuvc > pData->capacity - 1) {
    const int32_t iNew = Doubled(pData->capacity);
    if (!GrowSlots(pData->capacity, iNew, &pData->uv_table)) return 1;
    pData->capacity = iNew;
  }
  pData->uv_table[pData->numuvc++] = pzUvc;
  return 0;
}

int df_AllocateFaceData(int32_t iCapacity, DF_FACE_DATA** ppData) {
  if (ppData == nullptr || iCapacity < 0) return 1;
  DF_FACE_DATA* pData = nullptr;
  if (ax_calloc(1, sizeof(DF_FACE_DATA), &pData) != 0) return 1;
  if (iCapacity > 0 && ax_calloc(static_cast<std::size_t>(iCapacity), sizeof(DF_LOOP_DATA*), &pData->loops) != 0) {
    ax_free(&pData);
    return 1;
  }
  pData->capacity = iCapacity;
  *ppData = pData;
  return 0;
}

void df_FreeFaceData(DF_FACE_DATA** ppData) {
  if (ppData == nullptr || *ppData == nullptr) return;
  DF_FACE_DATA* const pData = *ppData;
  if (pData->loops != nullptr) {
    for (int32_t i = 0; i < pData->capacity; ++i) df_FreeLoopData(&pData->loops[i]);
  }
  ax_free(&pData->loops);
  ax_free(ppData);
}

int df_AddLoopDataToFaceData(DF_LOOP_DATA* pLoopData, DF_FACE_DATA* pFaceData) {
  using namespace df_CreateLoopDataTable_cpp;
  if (pLoopData == nullptr || pFaceData == nullptr) return 1;
  if (pFaceData->count > pFaceData->capacity - 1) {
    const int32_t iNew = Doubled(pFaceData->capacity);
    if (!GrowSlots(pFaceData->capacity, iNew, &pFaceData->loops)) return 1;
    pFaceData->capacity = iNew;
  }
  // The copy is built aside so that a failure leaves the face data as it was.
  DF_LOOP_DATA* pCopy = nullptr;
  if (df_AllocateLoopData(pLoopData->capacity, &pCopy) != 0) return 1;
  for (int32_t i = 0; i < pLoopData->numuvc; ++i) {
    if (df_AddUVcpLoopData(pLoopData->uv_table[i], pCopy) != 0) {
      df_FreeLoopData(&pCopy);
      return 1;
    }
  }
  DF_LOOP_DATA** ppSlot = &pFaceData->loops[pFaceData->count];
  df_FreeLoopData(ppSlot);
  *ppSlot = pCopy;
  ++pFaceData->count;
  return 0;
}

void df_ReverseUvcArray(int32_t iCount, _AX_UVCRV** apzUvc) {
  if (apzUvc == nullptr || iCount < 2) return;
  std::reverse(apzUvc, apzUvc + iCount);
}

int ax_gnlpfc(_AX_FACE* pzFace, int32_t* piCount) {
  using namespace df_CreateLoopDataTable_cpp;
  if (piCount == nullptr) return 1;
  int nLoop = 0;
  const int rc = ax_GetAllElement(pzFace, kFaceLoopList, &nLoop, nullptr);
  if (rc != 0) return rc;
  *piCount = nLoop;
  return 0;
}

int df_CreateLoopDataTable(_AX_FACE* pzFace, int32_t* piNumLoop, DF_LOOP_DATA*** pppLoopTable) {
  using namespace df_CreateLoopDataTable_cpp;
  constexpr const char* kName = "df_CreateLoopDataTable";
  if (piNumLoop == nullptr || pppLoopTable == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  *piNumLoop = 0;
  *pppLoopTable = nullptr;
  int32_t nLoop = 0;
  int rc = ax_gnlpfc(pzFace, &nLoop);
  if (rc != 0) {
    ax_ReportError(kName, rc, "ax_gnlpfc", kSrc, __LINE__);
    return rc;
  }
  if (nLoop <= 0) {
    ax_ReportError(kName, 1, "No loop in the face", kSrc, __LINE__);
    return 1;
  }
  DF_LOOP_DATA** apTable = nullptr;
  rc = ax_calloc(static_cast<std::size_t>(nLoop), sizeof(DF_LOOP_DATA*), &apTable);
  if (rc != 0) {
    ax_ReportError(kName, rc, "ax_calloc", kSrc, __LINE__);
    return rc;
  }
  *piNumLoop = nLoop;
  *pppLoopTable = apTable;
  for (int32_t j = 0; j < nLoop; ++j) {
    rc = ax_calloc(1, sizeof(DF_LOOP_DATA), &apTable[j]);
    if (rc != 0) {
      ax_ReportError(kName, rc, "ax_calloc", kSrc, __LINE__);
      return rc;
    }
  }
  _AX_LOOP* pzFirst = nullptr;
  rc = ax_GetFaceFirstLoop(pzFace, &pzFirst);
  if (rc != 0) {
    ax_ReportError(kName, rc, "ax_GetFaceFirstLoop", kSrc, __LINE__);
    return rc;
  }
  if (pzFirst == nullptr) {
    ax_ReportError(kName, 2, "First loop is NULL", kSrc, __LINE__);
    return 2;
  }
  _AX_LOOP* pzLoop = pzFirst;
  // The walk stops at the loop count as well, so a damaged ring cannot run past
  // the table.
  for (int32_t j = 0; j < nLoop; ++j) {
    DF_LOOP_DATA* const pData = apTable[j];
    pData->loop = pzLoop;
    rc = df_CreateUvCurveTableInLoop(pzLoop, &pData->capacity, &pData->numuvc, &pData->uv_table);
    if (rc != 0) {
      ax_ReportError(kName, rc, "create_uv_curve_table_in_loop", kSrc, __LINE__);
      return rc;
    }
    if (ax_GetDebugLevel() > 5) {
      char acText[512];
      std::snprintf(acText, sizeof acText, "(Devide_Face_By_Parameter) Loop_Table[%ld]->numuvc=(%ld)\n",
                    static_cast<long>(j), static_cast<long>(pData->numuvc));
      ShowDebug(acText);
      for (int32_t i = 0; i < pData->numuvc; ++i) {
        std::snprintf(acText, sizeof acText, "(Devide_Face_By_Parameter) Loop_Table[lcnt]->uv_table[%ld]=(%p)\n",
                      static_cast<long>(i), static_cast<void*>(pData->uv_table[i]));
        ShowDebug(acText);
      }
    }
    rc = ax_GetLoopNextInFace(pzLoop, &pzLoop);
    if (rc != 0) {
      ax_ReportError(kName, rc, "ax_GetLoopNextInFace", kSrc, __LINE__);
      return rc;
    }
    if (pzLoop == pzFirst || pzLoop == nullptr) break;
  }
  return 0;
}
