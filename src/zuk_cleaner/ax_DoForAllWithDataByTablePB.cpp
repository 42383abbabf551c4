// The cleaner's per-body pass frame: list kind to walk form, and the adapters of
// the functions that take no data.
#include "zuk_cleaner/ax_DoForAllWithDataByTablePB.h"

#include "zuk_file/ax_DoForAllWithDataPB.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_DoForAllWithDataByTablePB_cpp {
constexpr const char* kSrc = "src/zuk_cleaner/ax_DoForAllWithDataByTablePB";
constexpr int kModelBodyList = 31;
constexpr int kLoadModeAll = 0;
constexpr int kLoadModeLoadedOnly = 1;

// The kinds whose steps may delete elements ahead of the walk: their snapshot
// must find each element again by id instead of trusting a stale handle.
bool st_IsCheckedByIdKind(int iListType) {
  switch (iListType) {
    case 0:
    case 2:
    case 8:
    case 9:
    case 10:
    case 12:
    case 14:
      return true;
    default:
      return false;
  }
}

bool st_IsNullFunc(const void* pfFunc, const char* acName, int iLine) {
  if (pfFunc != nullptr) return false;
  ax_ReportError(acName, 1, "NULL pointer", kSrc, iLine);
  return true;
}
}  // namespace ax_DoForAllWithDataByTablePB_cpp

int ax_DoForAllWithDataByTablePB(void* pOwner, int iListType, zuk::KliElementFunc pfFunc, int iErrorMode,
                                 void* pUserData, int iProgressStart, int iProgressEnd) {
  using namespace ax_DoForAllWithDataByTablePB_cpp;
  if (st_IsCheckedByIdKind(iListType))
    return ax_DoForAllWithDataByTableCheckPB(pOwner, iListType, pfFunc, iErrorMode, pUserData, iProgressStart,
                                             iProgressEnd);
  return st_DoForAllWithDataByTableNoCheckPB(pOwner, iListType, kLoadModeAll, pfFunc, iErrorMode, pUserData,
                                             iProgressStart, iProgressEnd);
}

int ax_DoForAllWithDataByTableCheckPB(void* pOwner, int iListType, zuk::KliElementFunc pfFunc, int iErrorMode,
                                      void* pUserData, int iProgressStart, int iProgressEnd) {
  using namespace ax_DoForAllWithDataByTablePB_cpp;
  return st_DoForAllWithDataByTableCheckPB(pOwner, iListType, kLoadModeAll, pfFunc, iErrorMode, pUserData,
                                           iProgressStart, iProgressEnd);
}

int ax_DoForAllByTableCheckPB(void* pOwner, int iListType, AxElementFunc pfFunc, int iErrorMode, int iProgressStart,
                              int iProgressEnd) {
  using namespace ax_DoForAllWithDataByTablePB_cpp;
  // The adapter would call through a null function on the first element.
  if (st_IsNullFunc(reinterpret_cast<const void*>(pfFunc), "ax_DoForAllByTableCheckPB", __LINE__)) return 1;
  return st_DoForAllWithDataByTableCheckPB(pOwner, iListType, kLoadModeAll, &st_CallElementFunction, iErrorMode,
                                           reinterpret_cast<void*>(pfFunc), iProgressStart, iProgressEnd);
}

int ax_DoForAllLoadedBodyInModelByTable(void* pModel, AxElementFunc pfFunc, int iErrorMode) {
  using namespace ax_DoForAllWithDataByTablePB_cpp;
  if (st_IsNullFunc(reinterpret_cast<const void*>(pfFunc), "ax_DoForAllLoadedBodyInModelByTable", __LINE__)) return 1;
  return st_DoForAllWithDataByTableNoCheckPB(pModel, kModelBodyList, kLoadModeLoadedOnly, &st_CallElementFunction,
                                             iErrorMode, reinterpret_cast<void*>(pfFunc), -1, -1);
}

int ax_DoForAllPB(void* pOwner, int iListType, AxElementFunc pfFunc, int iErrorMode, int iProgressStart,
                  int iProgressEnd) {
  using namespace ax_DoForAllWithDataByTablePB_cpp;
  if (st_IsNullFunc(reinterpret_cast<const void*>(pfFunc), "ax_DoForAllPB", __LINE__)) return 1;
  return ax_DoForAllWithDataPB(pOwner, iListType, &st_CallElementFunction, iErrorMode, reinterpret_cast<void*>(pfFunc),
                               iProgressStart, iProgressEnd);
}
