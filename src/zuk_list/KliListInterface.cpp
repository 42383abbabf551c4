#include "zuk_list/KliListInterface.h"

#include <cstddef>

#include "kfc_utility/KxuException.h"
#include "zuk_list/ax_getidx.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_calloc.h"
#include "zuk_utility/ax_free.h"

namespace KliListInterface_cpp {
constexpr const char* kSrc = "src/zuk_list/KliListInterface";

/// Frees a member block on every exit until it is handed over.
struct BlockHolder {
  void** apBlock = nullptr;
  ~BlockHolder() { ax_free(&apBlock); }
};

/// Inserts pzElement after pzAfter, or as the owner's first member when pzAfter
/// is null (the place to fill was the front of the ring).
void st_InsertAfter(const zuk::KliListInterface& zList, void* pzAfter, void* pzElement, void* pzOwner) {
  try {
    if (pzAfter == nullptr)
      zList.PushFront(pzElement, pzOwner);
    else
      zList.InsertAfter(pzElement, pzAfter);
  }
  KXU_CATCH_RETHROW("st_InsertAfter", kSrc)
}

int32_t st_ReadId(void* pzElement) {
  int iId = 0;
  if (ax_getidx(pzElement, &iId) != 0) throw kfc::KxuRuntimeErrorWithMsg("ax_getidx", kSrc, __LINE__);
  return iId;
}

}  // namespace KliListInterface_cpp

namespace zuk {

KliListInterface::~KliListInterface() = default;

void KliListInterface::Swap(void* pzLink0, void* pzLink1) const {
  using namespace KliListInterface_cpp;
  try {
    if (!(pzLink0 != 0)) throw kfc::KxuRuntimeError("pzLink0 != 0", kSrc, __LINE__);
    if (!(pzLink1 != 0)) throw kfc::KxuRuntimeError("pzLink1 != 0", kSrc, __LINE__);
    if (pzLink0 == pzLink1) return;
    void* const pzParent = GetParentElement(pzLink0);
    if (!(pzParent == GetParentElement(pzLink1)))
      throw kfc::KxuRuntimeError("pzParent == GetParentElement(pzLink1)", kSrc, __LINE__);
    void* const pzFirst = GetFirstElement(pzParent);
    void* const pzPrev0 = GetPrevElement(pzLink0);
    // The tests against the first member keep the wrap-around pair (last, first)
    // of the ring out of the two neighbour cases.
    if (pzPrev0 == pzLink1 && pzLink0 != pzFirst) {
      RemoveFromList(pzLink1);
      st_InsertAfter(*this, pzLink0, pzLink1, pzParent);
      return;
    }
    void* const pzPrev1 = GetPrevElement(pzLink1);
    if (pzPrev1 == pzLink0 && pzLink1 != pzFirst) {
      RemoveFromList(pzLink0);
      st_InsertAfter(*this, pzLink1, pzLink0, pzParent);
      return;
    }
    RemoveFromList(pzLink0);
    RemoveFromList(pzLink1);
    st_InsertAfter(*this, pzLink1 == pzFirst ? nullptr : pzPrev1, pzLink0, pzParent);
    st_InsertAfter(*this, pzLink0 == pzFirst ? nullptr : pzPrev0, pzLink1, pzParent);
  }
  KXU_CATCH_RETHROW("KliListInterface::Swap", kSrc)
}

void KliListInterface::GetAllElement(void* pOwner, int* pnElement, void*** papElement) const {
  using namespace KliListInterface_cpp;
  try {
    if (!(pnElement != 0)) throw kfc::KxuRuntimeError("pnElement != 0", kSrc, __LINE__);
    const int nElement = GetElementNumber(pOwner);
    if (!(nElement >= 0)) throw kfc::KxuRuntimeError("nElement >= 0", kSrc, __LINE__);
    if (papElement == nullptr) {
      *pnElement = nElement;
      return;
    }
    BlockHolder zBlock;
    if (ax_calloc(static_cast<std::size_t>(nElement), sizeof(void*), &zBlock.apBlock) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_calloc", kSrc, __LINE__);
    void* pzElement = nElement > 0 ? GetFirstElement(pOwner) : nullptr;
    for (int i = 0; i < nElement; ++i) {
      // A count larger than the ring would walk off a broken list.
      if (!(pzElement != 0)) throw kfc::KxuRuntimeError("pzElement != 0", kSrc, __LINE__);
      zBlock.apBlock[i] = pzElement;
      pzElement = GetNextElement(pzElement);
    }
    *pnElement = nElement;
    *papElement = zBlock.apBlock;
    zBlock.apBlock = nullptr;
  }
  KXU_CATCH_RETHROW("KliListInterface::GetAllElement", kSrc)
}

int KliListInterface::FindElementById(void* pSta, void* pEnd, KliElementFunc pfFunc, int bStop,
                                      void* pUserData) const {
  using namespace KliListInterface_cpp;
  constexpr const char* kName = "KliListInterface::FindElementById";
  try {
    if (!(pSta != 0)) throw kfc::KxuRuntimeError("pSta != 0", kSrc, __LINE__);
    if (!(pEnd != 0)) throw kfc::KxuRuntimeError("pEnd != 0", kSrc, __LINE__);
    if (!(pfFunc != 0)) throw kfc::KxuRuntimeError("pfFunc != 0", kSrc, __LINE__);
    void* const pStartParent = GetParentElement(pSta);
    void* const pEndParent = GetParentElement(pEnd);
    if (!(pStartParent == pEndParent)) throw kfc::KxuRuntimeError("pStartParent == pEndParent", kSrc, __LINE__);
    void* pzElement = pSta;
    for (;;) {
      const int iResult = pfFunc(pzElement, pUserData);
      if (iResult != 0) {
        if (iResult > 0) ax_ReportError(kName, iResult, "pfFunc", kSrc, __LINE__);
        if (bStop != 0) return iResult;
        ax_ReportCalleeError(kName, iResult, "pfFunc", kSrc, __LINE__);
      }
      if (pzElement == pEnd) break;
      pzElement = GetNextElement(pzElement);
      // Back at the start: pEnd was not met going around the ring.
      if (pzElement == pSta || pzElement == nullptr) break;
    }
    return 0;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

bool KliListInterface::FindElementById(void* pOwner, int32_t iId, void** ppElm) const {
  using namespace KliListInterface_cpp;
  try {
    void* const pzParent = pOwner;
    if (!(pzParent != 0)) throw kfc::KxuRuntimeError("pzParent != 0", kSrc, __LINE__);
    if (!(ppElm != 0)) throw kfc::KxuRuntimeError("ppElm != 0", kSrc, __LINE__);
    void* const pzFirst = GetFirstElement(pzParent);
    void* pzElement = pzFirst;
    while (pzElement != nullptr) {
      if (st_ReadId(pzElement) == iId) {
        *ppElm = pzElement;
        return true;
      }
      pzElement = GetNextElement(pzElement);
      if (pzElement == pzFirst) break;
    }
    return false;
  }
  KXU_CATCH_RETHROW("KliListInterface::FindElementById", kSrc)
}

}  // namespace zuk
