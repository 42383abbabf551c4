// The element calls that walk one owner's list.
#include "zuk_access/ax_ElementNeighbour.h"

#include "zuk_access/ax_DoForAll.h"
#include "zuk_list/ax_GetListInterface.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_ElementNeighbour_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_ElementNeighbour";

enum class Step { kFirst, kNext, kPrev };

int st_Walk(const char* acName, Step eStep, void* pElement, int iListType, void** ppElement) {
  if (pElement == nullptr || ppElement == nullptr) {
    ax_ReportError(acName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  *ppElement = nullptr;
  const zuk::KliListInterface* pzList = nullptr;
  if (const int iStatus = ax_GetListInterface(iListType, &pzList); iStatus != 0) {
    ax_ReportError(acName, iStatus, "ax_GetListInterface", kSrc, __LINE__);
    return 99;
  }
  try {
    switch (eStep) {
      case Step::kFirst:
        *ppElement = pzList->GetFirstElement(pElement);
        break;
      case Step::kNext:
        *ppElement = pzList->GetNextElement(pElement);
        break;
      case Step::kPrev:
        *ppElement = pzList->GetPrevElement(pElement);
        break;
    }
    return 0;
  } catch (...) {
    // The list has logged the failure.
    *ppElement = nullptr;
    return 99;
  }
}
}  // namespace ax_ElementNeighbour_cpp

int ax_GetFirstElement(void* pOwner, int iListType, void** ppElement) {
  using namespace ax_ElementNeighbour_cpp;
  return st_Walk("ax_GetFirstElement", Step::kFirst, pOwner, iListType, ppElement);
}

int ax_GetNextElement(void* pElement, int iListType, void** ppElement) {
  using namespace ax_ElementNeighbour_cpp;
  return st_Walk("ax_GetNextElement", Step::kNext, pElement, iListType, ppElement);
}

int ax_GetPrevElement(void* pElement, int iListType, void** ppElement) {
  using namespace ax_ElementNeighbour_cpp;
  return st_Walk("ax_GetPrevElement", Step::kPrev, pElement, iListType, ppElement);
}

int ax_DoForAllWithData(void* pOwner, int iListType, zuk::KliElementFunc pfFunc, int iErrorMode,
                        void* pUserData) {
  return st_DoForAllWithDataPB(pOwner, iListType, 0, pfFunc, iErrorMode, pUserData, -1, -1);
}
