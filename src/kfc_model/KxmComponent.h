// A part or assembly definition of the model, or the model itself: an element
// owner whose scope holds its representations and occurrence trees.
#pragma once

#include <cstdint>

#include "kfc_model/KxmElementOwner.h"
#include "kfc_model/KxmRUH1To1.h"
#include "kfc_model/KxmRUHNTo1.h"
#include "kfc_model/KxmSmartPtr.h"
#include "kfc_model/KxmSymbolDefinable.h"

namespace kfc {

class KxmCompRep;
class KxmComponent;
class KxmComponentScope;
class KxmModel;
class KxmOccTree;

/// Component types the data model itself tells apart; the kernel passes others through.
constexpr int32_t KXM_COMPONENT_TYPE_UNKNOWN = 0;
constexpr int32_t KXM_COMPONENT_TYPE_MODEL = 4;

/// The model's component lists (permanent and, per root key, temporary): the
/// list holds one reference on each component.
struct KxmModelComponentRelation {
  using Owner = KxmModel;
  using Member = KxmComponent;
  static constexpr KxmRUHPolicy kPolicy = KxmRUHPolicy::kOwnerHoldsMember;
  using Observer = KxmRUHNTo1DefaultObserver;
};

/// The component and its scope: the component holds the scope. File archives
/// carry the link from the component's end alone.
struct KxmComponentScopeRelation {
  using First = KxmComponent;
  using Second = KxmComponentScope;
  static constexpr bool kReferenced = true;
  static constexpr bool kFileLinkFromHoldingEnd = true;
  using Observer = KxmRUH1To1DefaultObserver;
};

/// Registered as "KxmComponent" under KxmElementOwner, creatable by name.
/// Created and numbered by the model; the component id and the element id are
/// kept equal by whoever sets them. A negative id marks a deleted or not yet
/// numbered component.
class KxmComponent : public KxmElementOwner, public KxmSymbolDefinable {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  using ModelRUH = KxmRUHNTo1<KxmModelComponentRelation>;
  using ScopeRUH = KxmRUH1To1<KxmComponentScopeRelation, KxmRUH1To1End::kFirst>;

  KxmComponent();

  // ---- hooks of the object and element ------------------------------------

  /// The element's contents, the component's symbol, then type and id as
  /// 32-bit integers; loading sets the element id to the id read.
  void SerializeContents(KxmArchive& ar) override;
  /// The element-owner relations, the model list node, then the scope link.
  void SerializeRelations(KxmArchive& ar) override;
  /// The component id is negative.
  bool IsDeletedObject() const override;
  /// Always null: a component lies in no scope.
  KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
  /// Empties the scope, leaves the model list and marks the component deleted (id -1).
  void OnDeleteElement() override;
  /// A component lies in no element-owner scope, so no alias of it can be made:
  /// elements of other owners relate to it directly.
  bool IsKernelElementWrapper() const override { return true; }

  // ---- symbol ----------------------------------------------------------------

  int32_t GetSymbolType() const override { return KxmSymbolDefinable::Component; }
  /// The component id in decimal.
  KxuString OnGetSymbolPostfix() const override;

  // ---- the component -------------------------------------------------------

  /// The component's scope, created and bound on first use; never null.
  KxmSmartPtr<KxmComponentScope> GetComponentScope() const;
  /// The scope as the owner's child scope (GetComponentScope).
  KxmSmartPtr<KxmElementOwnerScope> OnGetChildScope() override;
  /// The first representation (first tree) of the scope's list, or null.
  KxmSmartPtr<KxmCompRep> GetFirstCompRep();
  KxmSmartPtr<KxmOccTree> GetFirstOccTree();
  /// The scope's current tree (the first tree when none is chosen), or null.
  KxmSmartPtr<KxmOccTree> GetCurrentOccTree();
  void ResetCurrentOccTree();
  /// The component sits in one of the model's temporary-component lists.
  bool IsTemporaryComponentForKfcInternalUse() const;

  int32_t GetType() const { return m_eType; }
  /// Announces the change first.
  void SetType(int32_t eType);
  int32_t GetComponentID() const { return m_nComponentID; }
  /// Sets the component id and the element id to the same value, announcing
  /// the change first.
  void SetComponentID(int32_t nComponentID);

  /// The kernel's element record of the component: not owned, not stored.
  void* GetKernelElement() const { return m_pKernelElement; }
  void SetKernelElement(void* pKernelElement) { m_pKernelElement = pKernelElement; }

  ModelRUH& GetModelRUH() { return m_zModelRUH; }
  const ModelRUH& GetModelRUH() const { return m_zModelRUH; }
  ScopeRUH& GetComponentScopeRUH() { return m_zComponentScopeRUH; }

 protected:
  ~KxmComponent() override;

 private:
  ModelRUH m_zModelRUH{this};
  // Mutable: the scope is made on the first query, which may come through a const owner.
  mutable ScopeRUH m_zComponentScopeRUH{this};
  int32_t m_eType = KXM_COMPONENT_TYPE_UNKNOWN;
  int32_t m_nComponentID = -1;
  void* m_pKernelElement = nullptr;
};

}  // namespace kfc
