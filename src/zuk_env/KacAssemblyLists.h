// The list objects of the model's bodies (31) and assemblies (35), whose links
// live in the records, and of the instance lists 36 to 38, whose links live in
// the data-model assembly form.
#pragma once

#include "zuk_list/KliListInterface.h"

namespace zuk {

/// The do-for-all loops of every list object (KliDoForAll*: live walk, snapshot
/// and checking snapshot, with the error modes and the current body).
class KacSnapshotList : public KliListInterface {
 public:
  int DoForAllWithDataPB(void* pOwner, int iLoadMode, KliElementFunc pfFunc, int iErrorMode, void* pUserData,
                         int iProgressStart, int iProgressEnd) const override;
  int DoForAllWithDataByTablePB(void* pOwner, int iLoadMode, KliElementFunc pfFunc, int iErrorMode, void* pUserData,
                                int iProgressStart, int iProgressEnd) const override;
  int DoForAllWithDataByTableCheckPB(void* pOwner, int iLoadMode, KliElementFunc pfFunc, int iErrorMode,
                                     void* pUserData, int iProgressStart, int iProgressEnd) const override;
};

/// List types 31 (model -> bodies) and 35 (model -> assemblies): a circular,
/// doubly linked ring through each record's model link; the model keeps the
/// first and the last member.
class KacModelContentList : public KacSnapshotList {
 public:
  explicit KacModelContentList(int iListType) : m_iListType(iListType) {}
  int GetListType() const override { return m_iListType; }
  void* GetParentElement(void* pElement) const override;
  void* GetNextElement(void* pElement) const override;
  void* GetPrevElement(void* pElement) const override;
  void* GetFirstElement(void* pOwner) const override;
  int GetElementNumber(void* pOwner) const override;
  void PushFront(void* pElement, void* pOwner) const override;
  void PushBack(void* pElement, void* pOwner) const override;
  void InsertBefore(void* pElement, void* pReference) const override;
  void InsertAfter(void* pElement, void* pReference) const override;
  void SetFirstElement(void* pElement) const override;
  bool RemoveFromList(void* pElement) const override;

 private:
  void InsertBetween(void* pOwner, void* pBefore, void* pAfter, void* pElement) const;
  int m_iListType;
};

/// List types 36 (assembly -> contained instances), 37 (assembly -> instances
/// placing it) and 38 (body -> instances placing it). Members are instance
/// handles; the order cannot be chosen: every insertion appends.
class KacAsmInstList : public KacSnapshotList {
 public:
  explicit KacAsmInstList(int iListType) : m_iListType(iListType) {}
  int GetListType() const override { return m_iListType; }
  void* GetParentElement(void* pElement) const override;
  void* GetNextElement(void* pElement) const override;
  void* GetPrevElement(void* pElement) const override;
  void* GetFirstElement(void* pOwner) const override;
  int GetElementNumber(void* pOwner) const override;
  void PushFront(void* pElement, void* pOwner) const override;
  void PushBack(void* pElement, void* pOwner) const override;
  void InsertBefore(void* pElement, void* pReference) const override;
  void InsertAfter(void* pElement, void* pReference) const override;
  void SetFirstElement(void* pElement) const override;
  bool RemoveFromList(void* pElement) const override;

 private:
  void ReportNotSupported(const char* acName) const;
  int m_iListType;
};

}  // namespace zuk
