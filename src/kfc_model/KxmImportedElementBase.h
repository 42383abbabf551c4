// An element that stands, inside one owner's scope, for an element of another
// owner: bound to its alias, or waiting with the alias path while it is unloaded.
#pragma once

#include <string>

#include "kfc_model/KxmAliasPath.h"
#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmElementAlias.h"
#include "kfc_model/KxmElementOwnerScope.h"
#include "kfc_model/KxmLinkedList.h"
#include "kfc_model/KxmRUHNTo1.h"

namespace kfc {

class KxmElementOwner;
class KxmOccurrence;

/// Registered as "KxmImportedElementBase" under KxmElement, without a factory.
/// Bound: the referred alias is set and the stored path is empty (or kept from
/// a lookup). Waiting: unbound, with a valid stored path, in one owner's
/// waiting list.
class KxmImportedElementBase
    : public KxmElement,
      public KxmLinkedListNode<KxmElementOwner, KxmImportedElementBase, KxmLinkedListNullObserver, 0> {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  using WaitingNode = KxmLinkedListNode<KxmElementOwner, KxmImportedElementBase, KxmLinkedListNullObserver, 0>;
  using ScopeRUH = KxmRUHNTo1<KxmScopeImportedElementRelation>;
  using ReferredAliasRUH = KxmRUHNTo1<KxmAliasReferringRelation>;

  KxmImportedElementBase();

  // ---- hooks ---------------------------------------------------------------

  /// Element contents, then the stored path text; an ordinary file first takes
  /// the path from the bound alias.
  void SerializeContents(KxmArchive& ar) override;
  /// Element relations, the scope link, and in raw archives the alias link.
  void SerializeRelations(KxmArchive& ar) override;
  /// The root of the stored path: a component, or null. Throws "false" for a
  /// root of another class.
  void SerializeSmartPtrs(KxmArchive& ar) override;
  /// Binds to the alias found by the stored path, or waits in an owner.
  void OnPostSerialize(KxmArchive& ar) override;
  KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
  /// Leaves the scope and the alias, then the element's own step.
  void OnDeleteElement() override;

  /// False here: a plain imported element takes no occurrence.
  virtual bool NeedsSpecifyingOcc() const;
  /// Null here.
  virtual KxmSmartPtr<KxmOccurrence> GetSpecifyingOcc() const;
  /// Stores the path, leaves the alias and waits in pzOwner's list.
  virtual void OnSetUnloadedAlias(const KxmSmartPtr<KxmOccurrence>& pzSpecifyingOcc, const KxmAliasPath& zPath,
                                  const KxmSmartPtr<KxmElementOwner>& pzOwner) = 0;

  // ---- the reference ---------------------------------------------------------

  KxmSmartPtr<KxmElementAlias> GetReferredElementAlias_Raw() const;
  /// The stored path (root and text).
  KxmAliasPath GetReferredAliasPath() const;
  /// The bound alias's path, else the stored one.
  KxmAliasPath GetReferredElementAliasPath() const;
  /// The bound alias, or the one the stored path finds (loading an unloaded
  /// representation on the way when the session allows it); not bound here.
  KxmSmartPtr<KxmElementAlias> GetReferredElementAlias() const;
  /// The element the referred alias designates; null without one.
  KxmSmartPtr<KxmElement> GetReferredElement() const;
  /// Binds to pzAlias and clears the stored path. Throws "!pzAlias.IsNull()".
  void SetReferredElementAlias(const KxmSmartPtr<KxmElementAlias>& pzAlias);
  void ReplaceAlias(const KxmSmartPtr<KxmElementAlias>& pzAlias) { SetReferredElementAlias(pzAlias); }
  /// Bound: clears the stored path. Unbound: throws "GetReferredAliasPath().IsValid()"
  /// unless the stored path is valid.
  void UpdateAliasPath();
  void SetAliasPath(const KxmAliasPath& zPath);
  /// Stores the valid path and leaves the alias. Throws "zPath.IsValid()".
  void SetUnloadedElementAliasPath(const KxmAliasPath& zPath);
  /// Leaves the waiting list, if in one.
  void RemovePairOfReferredUnloadedAlias();
  /// Bound, or bound now by the stored path (leaving the waiting list).
  /// Throws "!GetReferredElementAlias_Raw().IsNull()" without a valid path.
  bool FindLoadedAlias();
  /// Leaves the scope; the scope's reference goes with it.
  void DetachFromElementOwner();
  /// In an owner's waiting list.
  bool IsWaiting() const { return GetLinkedList() != nullptr; }

  ScopeRUH& GetScopeRUH() { return m_zScopeRUH; }
  ReferredAliasRUH& GetReferredAliasRUH() { return m_zReferredAliasRUH; }

 protected:
  /// Leaves the alias; the path root is released; leaves the waiting list.
  ~KxmImportedElementBase() override;

  /// Leaves the current alias's referring set, if bound.
  void LeaveReferredAlias();

 private:
  ScopeRUH m_zScopeRUH{this};
  KxmSmartPtr<KxmElement> m_pzPathRoot;
  ReferredAliasRUH m_zReferredAliasRUH{this};
  std::string m_strPath;
};

}  // namespace kfc
