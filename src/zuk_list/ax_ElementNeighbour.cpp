// The element calls that walk one owner's list.
#include "zuk_list/ax_ElementNeighbour.h"

#include "zuk_list/ax_GetAllElement.h"
#include "zuk_list/ax_GetListInterface.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_free.h"

namespace ax_ElementNeighbour_cpp {
constexpr const char* kSrc = "src/zuk_list/ax_ElementNeighbour";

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

int ax_DoForAllWithData(void* pOwner, int iListType, zuk::KliElementFunc pfFunc, int /*iErrorMode*/,
                        void* pUserData) {
  using namespace ax_ElementNeighbour_cpp;
  constexpr const char* kName = "ax_DoForAllWithData";
  if (pfFunc == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  int nElement = 0;
  void** apElement = nullptr;
  if (const int iStatus = ax_GetAllElement(pOwner, iListType, &nElement, &apElement); iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_GetAllElement", kSrc, __LINE__);
    return iStatus;
  }
  int iResult = 0;
  for (int i = 0; i < nElement && iResult == 0; ++i) iResult = pfFunc(apElement[i], pUserData);
  ax_free(&apElement);
  return iResult;
}
