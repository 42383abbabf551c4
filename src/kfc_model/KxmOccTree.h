// One assembly structure of a component: an element owner whose scope holds
// the root occurrence and every occurrence and occurrence instance below it.
#pragma once

#include "kfc_model/KxmComponentScope.h"
#include "kfc_model/KxmElementOwner.h"
#include "kfc_model/KxmOccTreeScope.h"
#include "kfc_model/KxmRUH1To1.h"
#include "kfc_model/KxmRUHNTo1.h"
#include "kfc_model/KxmSmartPtr.h"

namespace kfc {

class KxmCompRep;
class KxmComponent;
class KxmElementMap;
class KxmOccInst;
class KxmOccurrence;

/// Registered as "KxmOccTree" under KxmElementOwner, creatable by name. Made
/// by its component's scope, which numbers it; its own scope is made on
/// first use and lives as long as the tree.
class KxmOccTree : public KxmElementOwner {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  using OwnerScopeRUH = KxmRUHNTo1<KxmComponentScopeOccTreeRelation>;
  using ScopeRUH = KxmRUH1To1<KxmOccTreeScopeRelation, KxmRUH1To1End::kFirst>;

  KxmOccTree();

  /// The element-owner relations, the owner-scope node, then the scope link.
  void SerializeRelations(KxmArchive& ar) override;
  /// After a load, a tree without a number gets the next one of its component scope.
  void OnPostSerialize(KxmArchive& ar) override;
  /// The component scope that holds the tree, or null.
  KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
  /// Deletes the scope's contents, leaves the component scope and lets the
  /// component choose another current tree.
  void OnDeleteElement() override;

  /// The tree's scope, created and linked on first use; never null.
  KxmSmartPtr<KxmOccTreeScope> GetOccTreeScope() const;
  KxmSmartPtr<KxmElementOwnerScope> OnGetChildScope() override;
  /// The root occurrence, created without representation when missing.
  KxmSmartPtr<KxmOccurrence> GetRootOccurrence();
  /// The same without a boundary of its own.
  KxmSmartPtr<KxmOccurrence> GetRootOccurrenceNoThrow();
  /// A new root using pzRep (may be null).
  KxmSmartPtr<KxmOccurrence> CreateRootOccurrence(const KxmSmartPtr<KxmCompRep>& pzRep);
  /// Forwarders to the scope.
  KxmSmartPtr<KxmOccurrence> CreateOccurrence(const KxmSmartPtr<KxmOccurrence>& pzBase);
  KxmSmartPtr<KxmOccInst> CreateOccInst(const KxmSmartPtr<KxmOccInst>& pzBase);
  /// The component that owns the tree, or null.
  KxmSmartPtr<KxmComponent> GetOwnerComponent() const;

  /// A copy of this tree in pzNewOwner whose root uses pzCompRep (a
  /// representation of pzNewOwner); bCopyChildren copies the structure below
  /// the root. pmapCopy (may be null) receives source-to-copy pairs. Throws
  /// "!pzNewOwner.IsNull()", "!pzCompRep.IsNull()",
  /// "pzCompRep->GetOwnerComponent() == pzNewOwner".
  KxmSmartPtr<KxmOccTree> CreateCloneIntoComponent(const KxmSmartPtr<KxmComponent>& pzNewOwner,
                                                   const KxmSmartPtr<KxmCompRep>& pzCompRep,
                                                   KxmElementMap* pmapCopy, bool bCopyChildren);
  /// Moves the children and contents of *ppzTreeToBeDeleted into this tree and
  /// deletes it; its root's representation is merged into this root's (or
  /// taken when this root has none), and within one component its attribute
  /// uses are copied. *ppzTreeToBeDeleted becomes null unless it was this tree.
  /// Throws "ppzTreeToBeDeleted != NULL".
  void MergeOccTreeWith(KxmSmartPtr<KxmOccTree>* ppzTreeToBeDeleted);
  /// Moves an instance of another tree, with everything stored below it, into
  /// this tree's scope, numbering each moved element from this scope.
  void ImmigrateOccInst(const KxmSmartPtr<KxmOccInst>& pzOccInst);
  /// Transforms the tree's properties and its scope's contents.
  void TransformOccTree(double dZeroTol, const double adTransform[16]);

  OwnerScopeRUH& GetOwnerScopeRUH() { return m_zOwnerScopeRUH; }
  ScopeRUH& GetScopeRUH() { return m_zScopeRUH; }

 protected:
  ~KxmOccTree() override;

 private:
  OwnerScopeRUH m_zOwnerScopeRUH{this};
  // Mutable: the scope is made on the first query, which may come through a const owner.
  mutable ScopeRUH m_zScopeRUH{this};
};

}  // namespace kfc
