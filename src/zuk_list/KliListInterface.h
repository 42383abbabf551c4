// The abstract element list: one object per list type serves every list of that
// type, each list named by its owner element; members form a ring.
#pragma once

#include <cstdint>

namespace zuk {

/// The function a walk calls on each member: (element, user data) -> status.
using KliElementFunc = int (*)(void* pElement, void* pUserData);

/// Lists are rings: the member after the last is the first. Every operation is a
/// pure function of its arguments and the records, so one object may serve all
/// threads. Operations throw on failed preconditions and return no status; the
/// public list calls turn exceptions into 99.
class KliListInterface {
 public:
  KliListInterface() = default;
  KliListInterface(const KliListInterface&) = delete;
  KliListInterface& operator=(const KliListInterface&) = delete;
  virtual ~KliListInterface();

  /// The list type (0..41) this object serves.
  virtual int GetListType() const = 0;
  /// The owner of pElement in a list of this type, or null when it is in none.
  virtual void* GetParentElement(void* pElement) const = 0;
  virtual void* GetNextElement(void* pElement) const = 0;
  virtual void* GetPrevElement(void* pElement) const = 0;
  /// The first member, or null for an empty list.
  virtual void* GetFirstElement(void* pOwner) const = 0;
  virtual int GetElementNumber(void* pOwner) const = 0;
  virtual void PushFront(void* pElement, void* pOwner) const = 0;
  virtual void PushBack(void* pElement, void* pOwner) const = 0;
  /// Inserts pElement into pReference's list, before or after it.
  virtual void InsertBefore(void* pElement, void* pReference) const = 0;
  virtual void InsertAfter(void* pElement, void* pReference) const = 0;
  /// Makes pElement the first member without changing the circular order.
  virtual void SetFirstElement(void* pElement) const = 0;
  /// Unlinks pElement; true when its list became empty by it.
  virtual bool RemoveFromList(void* pElement) const = 0;

  /// Exchanges the places of two members of one list; the same element twice
  /// does nothing.
  virtual void Swap(void* pzLink0, void* pzLink1) const;
  /// Stores the member count; with a non-null papElement also a block of the
  /// members in list order from ax_calloc (null for an empty list), which the
  /// caller frees with ax_free.
  virtual void GetAllElement(void* pOwner, int* pnElement, void*** papElement) const;

  /// The do-for-all loops: live walk, snapshot walk, and snapshot walk that
  /// re-finds each member by id first.
  virtual int DoForAllWithDataPB(void* pOwner, int iLoadMode, KliElementFunc pfFunc, int iErrorMode,
                                 void* pUserData, int iProgressStart, int iProgressEnd) const = 0;
  virtual int DoForAllWithDataByTablePB(void* pOwner, int iLoadMode, KliElementFunc pfFunc, int iErrorMode,
                                        void* pUserData, int iProgressStart, int iProgressEnd) const = 0;
  virtual int DoForAllWithDataByTableCheckPB(void* pOwner, int iLoadMode, KliElementFunc pfFunc,
                                             int iErrorMode, void* pUserData, int iProgressStart,
                                             int iProgressEnd) const = 0;

  /// Range form: calls pfFunc on each member from pSta to pEnd going forward
  /// (around the ring when pEnd lies before pSta). A non-zero result ends the
  /// walk with it when bStop is set; otherwise it is logged and the walk goes on.
  /// Returns 0 when not stopped.
  virtual int FindElementById(void* pSta, void* pEnd, KliElementFunc pfFunc, int bStop, void* pUserData) const;
  /// Search form: the first member of pOwner's list whose id is iId. False, and
  /// *ppElm untouched, when there is none.
  virtual bool FindElementById(void* pOwner, int32_t iId, void** ppElm) const;
};

}  // namespace zuk
