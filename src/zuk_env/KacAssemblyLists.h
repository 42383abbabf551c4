// The list objects of the model's bodies (31) and assemblies (35), whose links
// live in the records, and of the instance lists 36 to 38, whose links live in
// the data-model assembly form.
#pragma once

#include "zuk_env/KliListInterfaceImpl.h"
#include "zuk_env/KliZukListOldImpl.h"

namespace zuk {

/// List types 31 (model -> bodies) and 35 (model -> assemblies): rings through
/// each record's model link, the model keeping the first member and the count.
class KacModelContentList : public KliZukListOldImpl {
 public:
  explicit KacModelContentList(int iListType) : KliZukListOldImpl(iListType) {}
};

/// List types 36 (assembly -> contained instances), 37 (assembly -> instances
/// placing it) and 38 (body -> instances placing it). Members are instance
/// handles; the order cannot be chosen: every insertion appends. A swap holds
/// both instances while they are out of their relation.
class KacAsmInstList : public KliListInterfaceImplBase {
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
