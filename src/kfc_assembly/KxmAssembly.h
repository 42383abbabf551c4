// The data-model assembly of the assembly form: paired with the occurrence of
// its component and linked to the instances it contains and that place it.
#pragma once

#include <string>

#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmRUH1ToN.h"
#include "kfc_model/KxmRUHNTo1.h"
#include "kfc_model/KxmSmartPtr.h"

namespace kfc {

class KxmAsmInst;
class KxmAssembly;
class KxmOccurrence;

/// The instances an assembly contains; the assembly holds them.
struct KxmAssemblyChildAsmInstRelation {
  using Owner = KxmAssembly;
  using Member = KxmAsmInst;
  static constexpr KxmRUHPolicy kPolicy = KxmRUHPolicy::kOwnerHoldsMember;
  using Observer = KxmRUHNTo1DefaultObserver;
};

/// The instances whose child is an assembly; no references either way.
struct KxmAssemblyParentAsmInstRelation {
  using Owner = KxmAssembly;
  using Member = KxmAsmInst;
  static constexpr KxmRUHPolicy kPolicy = KxmRUHPolicy::kNoReference;
  using Observer = KxmRUHNTo1DefaultObserver;
};

/// Registered as "KxmAssembly" under KxmElement, creatable by name; start-up
/// adds the class to the session's class table. Its name is the "$Name" of the
/// original component of its paired occurrence.
class KxmAssembly : public KxmElement {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  using ChildAsmInstRUH = KxmRUH1ToN<KxmAssemblyChildAsmInstRelation>;
  using ParentAsmInstRUH = KxmRUH1ToN<KxmAssemblyParentAsmInstRelation>;

  KxmAssembly();

  /// Detaches the child instances, then the parent instances.
  void OnFinalize() override;
  void SerializeRelations(KxmArchive& ar) override;
  void OnPostSerialize(KxmArchive& ar) override;
  bool IsDeletedObject() const override { return false; }
  uint8_t GetElementTypeCode() const override { return 16; }
  /// The scope of the paired occurrence; null when unpaired.
  KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
  /// Drops the generic relations and the parent instances; the child instances
  /// stay linked until the assembly is finalized.
  void OnDeleteElement() override;

  /// Throws "nOccurrence < 2".
  KxmSmartPtr<KxmOccurrence> GetPairOccurrence() const;
  /// Null unpairs; the plug-in is told afterwards in either case.
  void SetPairOccurrence(const KxmSmartPtr<KxmOccurrence>& pzOccurrence);

  /// Throws "!pzComponent.IsNull()" when unpaired.
  bool GetAssemblyName(std::string* pstrName) const;
  /// An empty text removes the name.
  void SetAssemblyName(const std::string& strName);

  /// Throws "!pzChildAsmInst.IsNull()". Creates the occurrence instance when
  /// the plug-in asks for it; a failure there leaves the instance linked.
  void AddChildAsmInst(const KxmSmartPtr<KxmAsmInst>& pzChildAsmInst);
  /// Throws "!pzParentAsmInst.IsNull()".
  void AddParentAsmInst(const KxmSmartPtr<KxmAsmInst>& pzParentAsmInst);
  bool IsSetChildAsmInst(const KxmSmartPtr<KxmAsmInst>& pzChildAsmInst) const;
  bool IsSetParentAsmInst(const KxmSmartPtr<KxmAsmInst>& pzParentAsmInst) const;
  void RemoveChildAsmInst(const KxmSmartPtr<KxmAsmInst>& pzChildAsmInst);
  void RemoveParentAsmInst(const KxmSmartPtr<KxmAsmInst>& pzParentAsmInst);
  void RemoveAllChildAsmInst();
  void RemoveAllParentAsmInst();
  ChildAsmInstRUH& GetChildAsmInstRUH() { return m_zChildAsmInstRUH; }
  ParentAsmInstRUH& GetParentAsmInstRUH() { return m_zParentAsmInstRUH; }
  const ChildAsmInstRUH& GetChildAsmInstRUH() const { return m_zChildAsmInstRUH; }
  const ParentAsmInstRUH& GetParentAsmInstRUH() const { return m_zParentAsmInstRUH; }

  /// Makes the occurrence-form instance of a complete instance (parent and one
  /// child set) and moves the instance's properties onto it; nothing for an
  /// incomplete one. Throws "pzOccInst.IsNull()", "pzBody.IsNull()",
  /// "!pzParentOcc.IsNull()", "!pzChildOcc.IsNull()".
  static void CreateOccurrenceInstanceForZukInternalUse(const KxmSmartPtr<KxmAsmInst>& pzAsmInst);
  /// The inverse: the instance takes back the properties and the occurrence
  /// instance (with its child occurrence) is deleted. Nothing when unpaired.
  static void DeleteOccurrenceInstanceForZukInternalUse(const KxmSmartPtr<KxmAsmInst>& pzAsmInst);

  /// The kernel's assembly record that this assembly mirrors (not owned).
  void* GetYrf2Record() const { return m_pYrf2Record; }
  void SetYrf2Record(void* pRecord) { m_pYrf2Record = pRecord; }

 protected:
  ~KxmAssembly() override;

 private:
  ChildAsmInstRUH m_zChildAsmInstRUH{this};
  ParentAsmInstRUH m_zParentAsmInstRUH{this};
  void* m_pYrf2Record = nullptr;
};

/// The assembly paired with this very occurrence (not its tree); null for a
/// null argument. Throws "nAssembly < 2".
KxmSmartPtr<KxmAssembly> KfxGetKxmAssemblyRelatedToOccurrence(const KxmSmartPtr<KxmOccurrence>& pzOccurrence);

}  // namespace kfc

// The relation handlers' bodies need the complete member class.
#include "kfc_assembly/KxmAsmInst.h"
