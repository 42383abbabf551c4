// The scope of a component: its representations and occurrence trees, the tree
// chosen as current and the counters that number them.
#pragma once

#include <cstdint>
#include <map>

#include "kfc_model/KxmComponent.h"
#include "kfc_model/KxmElementOwnerScope.h"
#include "kfc_model/KxmRUH1To1.h"
#include "kfc_model/KxmRUH1ToN.h"
#include "kfc_model/KxmRUHNTo1.h"
#include "kfc_model/KxmSmartPtr.h"

namespace kfc {

class KxmCompRep;
class KxmComponentScope;
class KxmOccTree;
struct KxmCloningPolicy;

/// The representations of a component; the scope holds each one.
struct KxmComponentScopeCompRepRelation {
  using Owner = KxmComponentScope;
  using Member = KxmCompRep;
  static constexpr KxmRUHPolicy kPolicy = KxmRUHPolicy::kOwnerHoldsMember;
  using Observer = KxmRUHNTo1DefaultObserver;
};

/// The occurrence trees of a component; the scope holds each one.
struct KxmComponentScopeOccTreeRelation {
  using Owner = KxmComponentScope;
  using Member = KxmOccTree;
  static constexpr KxmRUHPolicy kPolicy = KxmRUHPolicy::kOwnerHoldsMember;
  using Observer = KxmRUHNTo1DefaultObserver;
};

/// Old alias id to new alias id, filled when a representation is cloned.
/// Alias ids are 64-bit everywhere; nothing here narrows them.
using KxmReferredIdMap = std::map<int64_t, int64_t>;

/// Key of the alias map: (original representation, new representation, old alias id).
struct KxmAliasMapKey {
  KxmSmartPtr<KxmCompRep> m_pzOrgRep;
  KxmSmartPtr<KxmCompRep> m_pzNewRep;
  int64_t m_iOldId = 0;

  bool operator<(const KxmAliasMapKey& other) const {
    if (m_pzOrgRep.GetHeader() != other.m_pzOrgRep.GetHeader()) return m_pzOrgRep < other.m_pzOrgRep;
    if (m_pzNewRep.GetHeader() != other.m_pzNewRep.GetHeader()) return m_pzNewRep < other.m_pzNewRep;
    return m_iOldId < other.m_iOldId;
  }
};

/// Which alias id replaced which, per pair of original and cloned representation.
using KxmAliasMap = std::map<KxmAliasMapKey, int64_t>;

/// Registered as "KxmComponentScope" under KxmElementOwnerScope, creatable by
/// name. Made by KxmComponent::GetComponentScope (or read from an archive) and
/// bound to its component until it is deleted.
class KxmComponentScope : public KxmElementOwnerScope {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  using OwnerRUH = KxmRUH1To1<KxmComponentScopeRelation, KxmRUH1To1End::kSecond>;
  using OccTreeRUH = KxmRUH1ToN<KxmComponentScopeOccTreeRelation>;
  using CompRepRUH = KxmRUH1ToN<KxmComponentScopeCompRepRelation>;

  KxmComponentScope();

  /// The element-owner-scope contents, then the two counters as compact counts.
  void SerializeContents(KxmArchive& ar) override;
  /// The element-owner-scope relations, the owner link (raw archives only),
  /// the representations, then the trees.
  void SerializeRelations(KxmArchive& ar) override;
  /// The component that owns the scope, or null.
  KxmSmartPtr<KxmElementOwner> OnGetOwnerElement() const override;
  /// Deletes every representation and tree, leaves the component, then the
  /// element-owner scope's own deletion.
  void OnDeleteElement() override;

  /// The owning component, or null.
  KxmSmartPtr<KxmComponent> GetOwnerComponent() const;

  /// Appends the representation and gives it the next representation number.
  /// Throws "!pzRep.IsNull()".
  void AddRepresentation(const KxmSmartPtr<KxmCompRep>& pzRep);
  /// A new tree numbered from the tree counter; with a representation, its
  /// root occurrence uses it.
  KxmSmartPtr<KxmOccTree> CreateOccTree(const KxmSmartPtr<KxmCompRep>& pzUsedRep);
  /// Takes a tree of another component over, moving or cloning the
  /// representation it uses; pmapAlias (may be null) receives the alias ids of
  /// a clone. Throws "!pzOccTree.IsNull()".
  void ImmigrateOccTree(const KxmSmartPtr<KxmOccTree>& pzOccTree, const KxmCloningPolicy* pzCloningPolicy,
                        KxmAliasMap* pmapAlias);
  /// Records every pair of pzReferredIdMap for (original, new) in pmapAlias
  /// (may be null: arguments are checked, nothing changes); existing keys keep
  /// their value. Throws "! pzOrgRep.IsNull()", "! pzNewRep.IsNull()",
  /// "pzReferredIdMap != NULL".
  static void BuildAliasMap(const KxmSmartPtr<KxmCompRep>& pzOrgRep, const KxmSmartPtr<KxmCompRep>& pzNewRep,
                            const KxmReferredIdMap* pzReferredIdMap, KxmAliasMap* pmapAlias);
  /// The new id recorded for the three, -1 when none. Throws
  /// "! pzOldUsedRep.IsNull()", "! pzNewUsedRep.IsNull()".
  static int64_t LookupNewAliasId(const KxmAliasMap& mapAlias, const KxmSmartPtr<KxmCompRep>& pzOldUsedRep,
                                  const KxmSmartPtr<KxmCompRep>& pzNewUsedRep, int64_t iOldAliasId);

  /// Refers to the tree without counting it; the model component's scope also
  /// makes it the model's current tree.
  void SetCurrentOccTree(const KxmSmartPtr<KxmOccTree>& pzOccTree);
  /// The current tree; when none is set or it has been deleted, the first tree
  /// becomes current. Null without trees.
  KxmSmartPtr<KxmOccTree> GetCurrentOccTree();
  void ResetCurrentOccTree();

  int32_t GetLastCompRepId() const { return m_nLastCompRepId; }
  int32_t GetLastOccTreeId() const { return m_nLastOccTreeId; }
  /// The next tree number (announces the change): trees taken over or read
  /// without a number get theirs from here.
  int32_t IncrementLastOccTreeId();
  /// The next representation number (announces the change): representations
  /// read without a number get theirs from here.
  int32_t IncrementLastCompRepId();

  OwnerRUH& GetOwnerRUH() { return m_zOwnerRUH; }
  OccTreeRUH& GetOccTreeRUH() { return m_zOccTreeRUH; }
  CompRepRUH& GetCompRepRUH() { return m_zCompRepRUH; }

 protected:
  ~KxmComponentScope() override;

 private:
  OwnerRUH m_zOwnerRUH{this};
  // Initialised in the constructor: the handlers need their member classes complete.
  OccTreeRUH m_zOccTreeRUH;
  CompRepRUH m_zCompRepRUH;
  // Not counted, and never dereferenced unless it is still one of this
  // scope's trees: a tree deleted meanwhile simply is no longer found.
  const KxmOccTree* m_pzCurrentOccTree = nullptr;
  int32_t m_nLastCompRepId = 0;
  int32_t m_nLastOccTreeId = 0;
};

}  // namespace kfc
