// The list object whose links live in the kernel records themselves: the common
// base of the body child lists (15, 16) and the model content lists (31, 35).
#pragma once

#include "zuk_access/KliZukListFuncs.h"
#include "zuk_list/KliListInterface.h"

namespace zuk {

/// A circular, doubly linked ring through each member's link control; the owner
/// keeps the first member and the count. The member after the last is the first.
/// Each edit raises on the first failing accessor and leaves the links as far as
/// the steps before it got. A member must be out of every list before it is
/// inserted ("pzLink->pParent == 0"): linking it twice would break both rings.
class KliZukListOldImpl : public KliListInterface {
 public:
  explicit KliZukListOldImpl(int iListType) : m_iListType(iListType) {}
  int GetListType() const override { return m_iListType; }
  void* GetParentElement(void* pElement) const override;
  void* GetNextElement(void* pElement) const override;
  void* GetPrevElement(void* pElement) const override;
  void* GetFirstElement(void* pOwner) const override;
  int GetElementNumber(void* pOwner) const override;
  void PushFront(void* pElement, void* pOwner) const override;
  void PushBack(void* pElement, void* pOwner) const override;
  /// Before the first member is at the end of the ring; the first stays first.
  void InsertBefore(void* pElement, void* pReference) const override;
  void InsertAfter(void* pElement, void* pReference) const override;
  void SetFirstElement(void* pElement) const override;
  /// A member of no list gives false and changes nothing.
  bool RemoveFromList(void* pElement) const override;

  int DoForAllWithDataPB(void* pOwner, int iLoadMode, KliElementFunc pfFunc, int iErrorMode, void* pUserData,
                         int iProgressStart, int iProgressEnd) const override;
  int DoForAllWithDataByTablePB(void* pOwner, int iLoadMode, KliElementFunc pfFunc, int iErrorMode, void* pUserData,
                                int iProgressStart, int iProgressEnd) const override;
  int DoForAllWithDataByTableCheckPB(void* pOwner, int iLoadMode, KliElementFunc pfFunc, int iErrorMode,
                                     void* pUserData, int iProgressStart, int iProgressEnd) const override;

 private:
  AxLinkControl* GetLinkCtrl(void* pElement) const;
  AxListControl* GetListCtrl(void* pOwner) const;
  void ConnectLinkCtrl(void* pA, AxLinkControl* pzA, void* pB, AxLinkControl* pzB) const;
  void InsertLinkCtrl(void* pOwner, void* pBefore, AxLinkControl* pzBefore, void* pAfter, AxLinkControl* pzAfter,
                      void* pElement, AxLinkControl* pzElement) const;
  void InsertToEnd(void* pElement, void* pOwner, bool bFront) const;
  int m_iListType;
};

}  // namespace zuk
