// The scope of an occurrence tree: it owns and numbers every occurrence and
// occurrence instance of the tree and holds the link to the root occurrence.
#pragma once

#include <cstdint>

#include "kfc_model/KxmElementOwnerScope.h"
#include "kfc_model/KxmRUH1To1.h"
#include "kfc_model/KxmRUH1ToN.h"
#include "kfc_model/KxmRUHNTo1.h"
#include "kfc_model/KxmSmartPtr.h"

namespace kfc {

class KxmAssyElement;
class KxmCompRep;
class KxmElementAlias;
class KxmOccInst;
class KxmOccTree;
class KxmOccTreeScope;
class KxmOccurrence;

/// The tree and its scope: the tree holds the scope. File archives carry the
/// link from the tree's end alone.
struct KxmOccTreeScopeRelation {
  using First = KxmOccTree;
  using Second = KxmOccTreeScope;
  static constexpr bool kReferenced = true;
  static constexpr bool kFileLinkFromHoldingEnd = true;
  using Observer = KxmRUH1To1DefaultObserver;
};

/// The scope's root occurrence, held by the scope.
struct KxmOccTreeRootOccurrenceRelation {
  using First = KxmOccTreeScope;
  using Second = KxmOccurrence;
  static constexpr bool kReferenced = true;
  using Observer = KxmRUH1To1DefaultObserver;
};

/// An occurrence instance and the one child occurrence it places, held by the instance.
struct KxmOccInstChildOccurrenceRelation {
  using First = KxmOccInst;
  using Second = KxmOccurrence;
  static constexpr bool kReferenced = true;
  using Observer = KxmRUH1To1DefaultObserver;
};

/// Every occurrence of a tree, held by the tree's scope.
struct KxmOccTreeScopeOccurrenceRelation {
  using Owner = KxmOccTreeScope;
  using Member = KxmOccurrence;
  static constexpr KxmRUHPolicy kPolicy = KxmRUHPolicy::kOwnerHoldsMember;
  using Observer = KxmRUHNTo1DefaultObserver;
};

/// Every occurrence instance of a tree, held by the tree's scope.
struct KxmOccTreeScopeOccInstRelation {
  using Owner = KxmOccTreeScope;
  using Member = KxmOccInst;
  static constexpr KxmRUHPolicy kPolicy = KxmRUHPolicy::kOwnerHoldsMember;
  using Observer = KxmRUHNTo1DefaultObserver;
};

/// The child occurrence instances of an occurrence, held by the occurrence.
struct KxmOccurrenceChildOccInstRelation {
  using Owner = KxmOccurrence;
  using Member = KxmOccInst;
  static constexpr KxmRUHPolicy kPolicy = KxmRUHPolicy::kOwnerHoldsMember;
  using Observer = KxmRUHNTo1DefaultObserver;
};

/// Registered as "KxmOccTreeScope" under KxmElementOwnerScope, creatable by
/// name. Ids of occurrences and of occurrence instances run 1, 2, 3, ... per
/// kind in creation order and are never given out twice.
class KxmOccTreeScope : public KxmElementOwnerScope {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  using OccTreeRUH = KxmRUH1To1<KxmOccTreeScopeRelation, KxmRUH1To1End::kSecond>;
  using RootRUH = KxmRUH1To1<KxmOccTreeRootOccurrenceRelation, KxmRUH1To1End::kFirst>;
  using OccurrenceRUH = KxmRUH1ToN<KxmOccTreeScopeOccurrenceRelation>;
  using OccInstRUH = KxmRUH1ToN<KxmOccTreeScopeOccInstRelation>;

  KxmOccTreeScope();

  /// The element-owner-scope contents, then the last occurrence id and the
  /// last occurrence-instance id as compact 32-bit counts.
  void SerializeContents(KxmArchive& ar) override;
  /// The element-owner-scope relations, the tree link (raw archives only),
  /// the root link, the occurrences and the occurrence instances.
  void SerializeRelations(KxmArchive& ar) override;
  /// The tree of the tree link, or null.
  KxmSmartPtr<KxmElementOwner> OnGetOwnerElement() const override;
  /// Deletes the places in other trees that derive from this tree's root,
  /// then every occurrence and instance, leaves the tree, then the
  /// element-owner scope's own deletion.
  void OnDeleteElement() override;
  /// True: the scope's extra elements are written with the base relations.
  bool HasSerializableExtraElements() const override;

  /// The tree of the tree link, or null.
  KxmSmartPtr<KxmOccTree> GetOccTree() const;

  /// A new occurrence with the next occurrence id, optionally derived from
  /// pzBase; it has no parent yet.
  KxmSmartPtr<KxmOccurrence> CreateOccurrence(const KxmSmartPtr<KxmOccurrence>& pzBase);
  /// A new occurrence instance with the next instance id, optionally derived
  /// from pzBase.
  KxmSmartPtr<KxmOccInst> CreateOccInst(const KxmSmartPtr<KxmOccInst>& pzBase);
  /// A new configured root occurrence, using pzRep when given.
  KxmSmartPtr<KxmOccurrence> CreateRootOccurrence(const KxmSmartPtr<KxmCompRep>& pzRep);
  /// The root, created without representation when there is none.
  KxmSmartPtr<KxmOccurrence> GetRootOccurrence();
  /// Makes a parentless occurrence the root and configures it; null empties
  /// the root link. Throws "pzRoot->GetParentOccInst().IsNull()".
  void SetRootOccurrence(const KxmSmartPtr<KxmOccurrence>& pzRoot);
  /// A new assembly-element reference in this scope, seen through pzOcc.
  KxmSmartPtr<KxmAssyElement> CreateAssyElement(const KxmSmartPtr<KxmOccurrence>& pzOcc,
                                                const KxmSmartPtr<KxmElementAlias>& pzAlias);

  int32_t GetLastOccurrenceId() const { return m_nLastOccurrenceId; }
  int32_t GetLastOccInstId() const { return m_nLastOccInstId; }
  /// The next id of each kind; the scope is told of the change first.
  int32_t IncrementLastOccurrenceId();
  int32_t IncrementLastOccInstId();

  OccTreeRUH& GetOccTreeRUH() { return m_zOccTreeRUH; }
  RootRUH& GetRootOccurrenceRUH() { return m_zRootOccurrenceRUH; }
  OccurrenceRUH& GetOccurrenceRUH() { return m_zOccurrenceRUH; }
  OccInstRUH& GetOccInstRUH() { return m_zOccInstRUH; }

 protected:
  /// Empties the instance list, the occurrence list, the root link and the
  /// tree link, in that order.
  ~KxmOccTreeScope() override;

 private:
  // Initialised in the constructor: the handlers need their member classes complete.
  OccTreeRUH m_zOccTreeRUH;
  RootRUH m_zRootOccurrenceRUH;
  OccurrenceRUH m_zOccurrenceRUH;
  OccInstRUH m_zOccInstRUH;
  int32_t m_nLastOccurrenceId = 0;
  int32_t m_nLastOccInstId = 0;
};

}  // namespace kfc
