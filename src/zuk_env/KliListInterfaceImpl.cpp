// The shared do-for-all loops and the reference-keeping swap.
#include "zuk_env/KliListInterfaceImpl.h"

#include <cstdint>
#include <vector>

#include "kfc_model/KxmBrepTVertex.h"
#include "kfc_model/KxmObject.h"
#include "kfc_model/KxmObjectHeader.h"
#include "kfc_model/KxmSmartPtr.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_DoForAll.h"
#include "zuk_access/ax_ElementNeighbour.h"
#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_list/ax_GetListInterface.h"
#include "zuk_list/ax_ReportProgress.h"
#include "zuk_list/ax_getidx.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_free.h"

namespace KliListInterfaceImpl_cpp {
constexpr const char* kSrc = "src/zuk_env/KliListInterfaceImpl";
constexpr int kVertexUseList = 0;
constexpr int kModelBodyList = 31;
// The use rings and a body's element lists: their members are data-model
// object headers; the other types on this base link other records.
constexpr int kLastBrepList = 14;
constexpr int kNotFound = 2;
// A vertex use whose connection could not be read matches nothing.
constexpr int32_t kNoConnection = -1;

/// A member block from ax_GetAllElement, freed on every exit.
struct Snapshot {
  int nElement = 0;
  void** apElement = nullptr;
  Snapshot() = default;
  Snapshot(const Snapshot&) = delete;
  Snapshot& operator=(const Snapshot&) = delete;
  ~Snapshot() { ax_free(&apElement); }
};

/// Saves the current body around a walk over the model's body list, in which
/// every step makes its body current.
class CurrentBodyKeeper {
 public:
  explicit CurrentBodyKeeper(int iListType) : m_bActive(iListType == kModelBodyList) {
    if (!m_bActive || ax_GetCurrentBody(&m_pBody) != 0) m_pBody = nullptr;
    if (m_pBody == nullptr || ax_getidx(m_pBody, &m_iId) != 0) m_iId = -1;
  }
  CurrentBodyKeeper(const CurrentBodyKeeper&) = delete;
  CurrentBodyKeeper& operator=(const CurrentBodyKeeper&) = delete;
  void Restore() const {
    if (m_pBody != nullptr) ax_SetCurrentBody(m_pBody);
  }
  /// A step may have deleted the saved body: it comes back only when the
  /// model's list still holds a body of its id and that body is the same.
  void RestoreIfFound(void* pOwner, AxFncCheckIndex pfCheck) const {
    if (m_pBody == nullptr || m_iId <= 0 || pfCheck == nullptr) return;
    void* pFound = nullptr;
    if (pfCheck(pOwner, m_iId, &pFound) == 0 && pFound == m_pBody) ax_SetCurrentBody(m_pBody);
  }

 private:
  bool m_bActive;
  void* m_pBody = nullptr;
  int m_iId = -1;
};

bool st_IsProgressOn(int iProgressStart, int iProgressEnd) {
  return iProgressStart >= 0 && iProgressStart < iProgressEnd;
}

int32_t st_GetVxeConnection(void* pVxe) {
  const kfc::KxmObject* const pzObject = static_cast<kfc::KxmObjectHeader*>(pVxe)->GetObject();
  const auto* const pzTVertex = dynamic_cast<const kfc::KxmBrepTVertex*>(pzObject);
  return pzTVertex == nullptr ? kNoConnection : pzTVertex->GetEndMember();
}

/// The vertex use of pVertex on the edge with id iEdgeId at the same end as
/// before; 0 and the use, or 2 when none matches (a failing call counts as none).
int st_CheckVteIdInVtx(void* pVertex, int iEdgeId, int32_t iConnection, void** ppVxe) {
  constexpr const char* kName = "st_CheckVteIdInVtx";
  if (iConnection == kNoConnection) return kNotFound;
  void* pFirst = nullptr;
  if (const int iStatus = ax_GetFirstElement(pVertex, kVertexUseList, &pFirst); iStatus != 0) {
    ax_ReportCalleeError(kName, iStatus, "ax_GetFirstElement", kSrc, __LINE__);
    return kNotFound;
  }
  for (void* pVxe = pFirst; pVxe != nullptr;) {
    int iId = 0;
    if (const int iStatus = ax_storeidx(pVxe, &iId); iStatus != 0) {
      ax_ReportCalleeError(kName, iStatus, "ax_GetVxeEdge", kSrc, __LINE__);
      return kNotFound;
    }
    if (iId == iEdgeId && st_GetVxeConnection(pVxe) == iConnection) {
      *ppVxe = pVxe;
      return 0;
    }
    void* pNext = nullptr;
    if (const int iStatus = ax_GetNextElement(pVxe, kVertexUseList, &pNext); iStatus != 0) {
      ax_ReportCalleeError(kName, iStatus, "ax_GetNextElement", kSrc, __LINE__);
      return kNotFound;
    }
    if (pNext == pFirst) break;
    pVxe = pNext;
  }
  return kNotFound;
}

/// The checking walk of the B-rep use lists 1..7: the members' data-model
/// objects are held for the whole walk, and a member is stepped on only while
/// its object lives and still belongs to the owner.
int st_DoForAllDataModelCheck(int iListType, void* pOwner, zuk::KliElementFunc pfFunc, int iErrorMode,
                              void* pUserData) {
  constexpr const char* kName = "st_DoForAllWithDataByTableCheckPB";
  try {
    Snapshot zSnapshot;
    if (ax_GetAllElement(pOwner, iListType, &zSnapshot.nElement, &zSnapshot.apElement) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_GetAllElement", kSrc, __LINE__);
    std::vector<kfc::KxmSmartPtr<kfc::KxmObject>> vecObjects;
    vecObjects.reserve(static_cast<std::size_t>(zSnapshot.nElement));
    for (int i = 0; i < zSnapshot.nElement; ++i)
      vecObjects.emplace_back(static_cast<kfc::KxmObjectHeader*>(zSnapshot.apElement[i])->GetObject());
    for (int i = 0; i < zSnapshot.nElement; ++i) {
      const kfc::KxmSmartPtr<kfc::KxmObject>& pzObject = vecObjects[static_cast<std::size_t>(i)];
      if (pzObject.IsNull() || pzObject->IsDeletedObject()) continue;
      void* const pzYrf2Elem = pzObject->GetObjectHeader();
      if (!(pzYrf2Elem != 0)) throw kfc::KxuRuntimeError("pzYrf2Elem != 0", kSrc, __LINE__);
      void* pParent = nullptr;
      if (ax_GetParentElement(pzYrf2Elem, iListType, &pParent) != 0)
        throw kfc::KxuRuntimeErrorWithMsg("ax_GetParentElement", kSrc, __LINE__);
      if (pParent != pOwner) continue;
      const int iResult = ax_ProcessOneElementInList(pzYrf2Elem, iListType, 0, pfFunc, iErrorMode, pUserData, 0,
                                                     -1, -1, i, zSnapshot.nElement);
      if (iResult != 0) return iResult;
    }
    return 0;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

}  // namespace KliListInterfaceImpl_cpp

namespace zuk {

int KliDoForAllLive(const KliListInterface& zList, void* pOwner, int iLoadMode, KliElementFunc pfFunc,
                    int iErrorMode, void* pUserData, int iProgressStart, int iProgressEnd, bool bKeepMember) {
  using namespace KliListInterfaceImpl_cpp;
  const int iListType = zList.GetListType();
  void* const pFirst = zList.GetFirstElement(pOwner);
  if (pFirst == nullptr) return 0;
  const bool bProgress = st_IsProgressOn(iProgressStart, iProgressEnd);
  const int nCount = bProgress ? zList.GetElementNumber(pOwner) : 0;
  const CurrentBodyKeeper zKeeper(iListType);
  int iResult = 0;
  int iIndex = 0;
  // Record lists end with null, ring lists come back to the first member.
  for (void* pElement = pFirst; pElement != nullptr && iResult == 0; ++iIndex) {
    const kfc::KxmSmartPtr<kfc::KxmObject> pzKeep(
        bKeepMember ? static_cast<kfc::KxmObjectHeader*>(pElement)->GetObject() : nullptr);
    iResult = ax_ProcessOneElementInList(pElement, iListType, iLoadMode, pfFunc, iErrorMode, pUserData,
                                         bProgress ? 1 : 0, iProgressStart, iProgressEnd, iIndex, nCount);
    if (iResult != 0) break;
    pElement = zList.GetNextElement(pElement);
    if (pElement == pFirst) break;
  }
  if (iResult == 0 && bProgress) ax_ReportProgress(iProgressEnd);
  zKeeper.Restore();
  return iResult;
}

int KliDoForAllByTable(const KliListInterface& zList, void* pOwner, int iLoadMode, KliElementFunc pfFunc,
                       int iErrorMode, void* pUserData, int iProgressStart, int iProgressEnd) {
  using namespace KliListInterfaceImpl_cpp;
  const int iListType = zList.GetListType();
  Snapshot zSnapshot;
  if (const int iStatus = ax_GetAllElement(pOwner, iListType, &zSnapshot.nElement, &zSnapshot.apElement);
      iStatus != 0) {
    ax_ReportCalleeError("ax_DoForAllByTable", iStatus, "ax_GetAllElement", kSrc, __LINE__);
    return iStatus;
  }
  if (zSnapshot.nElement == 0) return 0;
  const bool bProgress = st_IsProgressOn(iProgressStart, iProgressEnd);
  const CurrentBodyKeeper zKeeper(iListType);
  int iResult = 0;
  for (int i = 0; i < zSnapshot.nElement && iResult == 0; ++i)
    iResult = ax_ProcessOneElementInList(zSnapshot.apElement[i], iListType, iLoadMode, pfFunc, iErrorMode,
                                         pUserData, bProgress ? 1 : 0, iProgressStart, iProgressEnd, i,
                                         zSnapshot.nElement);
  if (iResult == 0 && bProgress) ax_ReportProgress(iProgressEnd);
  zKeeper.Restore();
  return iResult;
}

int KliDoForAllByTableCheck(const KliListInterface& zList, void* pOwner, int iLoadMode, KliElementFunc pfFunc,
                            int iErrorMode, void* pUserData, int iProgressStart, int iProgressEnd) {
  using namespace KliListInterfaceImpl_cpp;
  constexpr const char* kName = "DoForAllWithDataByTableCheckPB";
  const int iListType = zList.GetListType();
  Snapshot zSnapshot;
  if (const int iStatus = ax_GetAllElement(pOwner, iListType, &zSnapshot.nElement, &zSnapshot.apElement);
      iStatus != 0) {
    ax_ReportCalleeError(kName, iStatus, "ax_GetAllElement", kSrc, __LINE__);
    return iStatus;
  }
  if (zSnapshot.nElement == 0) return 0;
  const auto nElement = static_cast<std::size_t>(zSnapshot.nElement);
  std::vector<int> vecId(nElement, 0);
  std::vector<int32_t> vecConnection(iListType == kVertexUseList ? nElement : 0, kNoConnection);
  for (std::size_t i = 0; i < nElement; ++i) {
    if (ax_storeidx(zSnapshot.apElement[i], &vecId[i]) != 0) vecId[i] = 0;
    if (iListType == kVertexUseList) vecConnection[i] = st_GetVxeConnection(zSnapshot.apElement[i]);
  }
  AxFncCheckIndex pfCheck = nullptr;
  if (const int iStatus = ax_GetFncCheckIndex(iListType, &pfCheck); iStatus != 0) {
    ax_ReportCalleeError(kName, iStatus, "ax_GetFncCheckIndex", kSrc, __LINE__);
    return iStatus;
  }
  const bool bProgress = st_IsProgressOn(iProgressStart, iProgressEnd);
  const CurrentBodyKeeper zKeeper(iListType);
  int iResult = 0;
  for (std::size_t i = 0; i < nElement && iResult == 0; ++i) {
    // Without a stored id the member cannot be found again, and its old handle
    // may point at an element an earlier step freed.
    if (vecId[i] <= 0) continue;
    void* pElement = nullptr;
    const int iFound = iListType == kVertexUseList
                           ? st_CheckVteIdInVtx(pOwner, vecId[i], vecConnection[i], &pElement)
                           : pfCheck(pOwner, vecId[i], &pElement);
    if (iFound != 0 || pElement == nullptr) continue;
    iResult = ax_ProcessOneElementInList(pElement, iListType, iLoadMode, pfFunc, iErrorMode, pUserData,
                                         bProgress ? 1 : 0, iProgressStart, iProgressEnd, static_cast<int>(i),
                                         zSnapshot.nElement);
  }
  if (iResult == 0 && bProgress) ax_ReportProgress(iProgressEnd);
  zKeeper.RestoreIfFound(pOwner, pfCheck);
  return iResult;
}

int KliListInterfaceImplBase::DoForAllWithDataPB(void* pOwner, int iLoadMode, KliElementFunc pfFunc, int iErrorMode,
                                                 void* pUserData, int iProgressStart, int iProgressEnd) const {
  try {
    const int iListType = GetListType();
    return KliDoForAllLive(*this, pOwner, iLoadMode, pfFunc, iErrorMode, pUserData, iProgressStart, iProgressEnd,
                           iListType >= 0 && iListType <= KliListInterfaceImpl_cpp::kLastBrepList);
  }
  KXU_CATCH_RETHROW("KliListInterfaceImplBase::DoForAllWithDataPB", KliListInterfaceImpl_cpp::kSrc)
}

int KliListInterfaceImplBase::DoForAllWithDataByTablePB(void* pOwner, int iLoadMode, KliElementFunc pfFunc,
                                                        int iErrorMode, void* pUserData, int iProgressStart,
                                                        int iProgressEnd) const {
  try {
    return KliDoForAllByTable(*this, pOwner, iLoadMode, pfFunc, iErrorMode, pUserData, iProgressStart, iProgressEnd);
  }
  KXU_CATCH_RETHROW("KliListInterfaceImplBase::DoForAllWithDataByTablePB", KliListInterfaceImpl_cpp::kSrc)
}

int KliListInterfaceImplBase::DoForAllWithDataByTableCheckPB(void* pOwner, int iLoadMode, KliElementFunc pfFunc,
                                                             int iErrorMode, void* pUserData, int iProgressStart,
                                                             int iProgressEnd) const {
  using namespace KliListInterfaceImpl_cpp;
  try {
    const int iListType = GetListType();
    if (iListType >= 1 && iListType <= 7)
      return st_DoForAllDataModelCheck(iListType, pOwner, pfFunc, iErrorMode, pUserData);
    return KliDoForAllByTableCheck(*this, pOwner, iLoadMode, pfFunc, iErrorMode, pUserData, iProgressStart,
                                   iProgressEnd);
  }
  KXU_CATCH_RETHROW("KliListInterfaceImplBase::DoForAllWithDataByTableCheckPB", kSrc)
}

void KliListInterfaceImplBase::Swap(void* pzLink0, void* pzLink1) const {
  using namespace KliListInterfaceImpl_cpp;
  try {
    auto keep = [](void* pzLink) {
      return pzLink == nullptr ? kfc::KxmSmartPtr<kfc::KxmObject>()
                               : kfc::KxmSmartPtr<kfc::KxmObject>(static_cast<kfc::KxmObjectHeader*>(pzLink)->GetObject());
    };
    const kfc::KxmSmartPtr<kfc::KxmObject> pzKeep0 = keep(pzLink0);
    const kfc::KxmSmartPtr<kfc::KxmObject> pzKeep1 = keep(pzLink1);
    KliListInterface::Swap(pzLink0, pzLink1);
  }
  KXU_CATCH_RETHROW("KliListInterfaceImplBase::SwapImpl", kSrc)
}

}  // namespace zuk
