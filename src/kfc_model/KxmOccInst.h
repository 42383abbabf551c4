// The link in an occurrence tree between a parent occurrence and the one child
// occurrence it places, carrying the placement's properties.
#pragma once

#include <cstdint>

#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmOccTreeScope.h"
#include "kfc_model/KxmRUH1To1.h"
#include "kfc_model/KxmRUH1ToN.h"
#include "kfc_model/KxmRUHNTo1.h"
#include "kfc_model/KxmSmartPtr.h"

namespace kfc {

class KxmOccInst;
class KxmOccTree;
class KxmOccurrence;

/// The instances derived from an instance (whose base it is); the base holds them.
struct KxmOccInstDerivedRelation {
  using Owner = KxmOccInst;
  using Member = KxmOccInst;
  static constexpr KxmRUHPolicy kPolicy = KxmRUHPolicy::kOwnerHoldsMember;
  using Observer = KxmRUHNTo1DefaultObserver;
};

/// Registered as "KxmOccInst" under KxmElement, creatable by name. A derived
/// instance shows its base's properties unless it stores its own or cancels
/// them (a stored value of the cancel kind). Writing a property configures it.
class KxmOccInst : public KxmElement {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  using OwnerScopeRUH = KxmRUHNTo1<KxmOccTreeScopeOccInstRelation>;
  using ParentRUH = KxmRUHNTo1<KxmOccurrenceChildOccInstRelation>;
  using ChildRUH = KxmRUH1To1<KxmOccInstChildOccurrenceRelation, KxmRUH1To1End::kFirst>;
  using BaseRUH = KxmRUHNTo1<KxmOccInstDerivedRelation>;
  using DerivedRUH = KxmRUH1ToN<KxmOccInstDerivedRelation>;

  KxmOccInst();

  // ---- hooks of the object and element ------------------------------------

  /// The element's contents, then the configured flag as one byte.
  void SerializeContents(KxmArchive& ar) override;
  /// The element's relations, then owner scope, parent, child, base, derived.
  void SerializeRelations(KxmArchive& ar) override;
  /// Numbers an instance read without a number from its scope; refuses a
  /// base chain that runs in a circle.
  void OnPostSerialize(KxmArchive& ar) override;
  KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
  /// Deletes the child occurrence and every derived instance, then leaves
  /// base, parent and scope.
  void OnDeleteElement() override;

  // ---- hooks of the property container ------------------------------------

  /// Own value (a cancelled one yields nothing), else the base chain's.
  const KxmPropertyValue* OnGetProperty(int32_t iMeaningCode) const override;
  /// Removes the own value; cancels one that the base chain still shows.
  bool OnRemoveProperty(int32_t iMeaningCode) override;
  /// Cancellations are always copiable. Throws "pzSourceContainer != NULL".
  bool IsCopiablePropertyFrom(const KxmPropertyKey& zKey,
                              const KxmPropertyContainer* pzSourceContainer) const override;
  /// Configure, then the element's event.
  void OnPropertyModified(int32_t iMeaningCode) override;
  /// Own keys and the original's visible keys, less cancelled ones. Throws
  /// "pzCollectedKeys != NULL".
  void OnCollectAllPropertyKey(KeySet* pzCollectedKeys) const override;
  bool OnIsEmptyPropertyContainer() const override;

  // ---- the instance -----------------------------------------------------------

  void Configure();
  /// Unconfigures the child occurrence, drops the own values and clears the flag.
  void Unconfigure();
  bool IsConfigured() const { return m_bConfigured; }
  bool IsOriginal() const;
  KxmSmartPtr<KxmOccInst> GetOriginalOccInst();
  KxmSmartPtr<KxmOccTree> GetOwnerOccTree() const;
  KxmSmartPtr<KxmOccurrence> GetParentOccurrence() const;
  KxmSmartPtr<KxmOccurrence> GetChildOccurrence() const;
  KxmSmartPtr<KxmOccInst> GetBaseInstance() const;
  /// Throws "!pNewBaseInst.IsNull()"; refuses a base that would close a
  /// circle ("!pNewBaseInst->IsInBaseChain(this)").
  void SetBaseInstanceForZukInternalUse(const KxmSmartPtr<KxmOccInst>& pNewBaseInst);
  /// Copies the stored values of the source; configures when any was copied.
  int32_t CopyOccInstPropertiesFrom(const KxmPropertyContainer* pzSource);
  void CancelProperty(int32_t iMeaningCode);
  void CancelProperty(const KxmPropertyKey& zKey);
  bool IsCancelledProperty(const KxmPropertyKey& zKey) const;
  /// Configures the parent, then deletes this instance.
  void Prune();

  OwnerScopeRUH& GetOwnerScopeRUH() { return m_zOwnerScopeRUH; }
  ParentRUH& GetParentRUH() { return m_zParentRUH; }
  ChildRUH& GetChildRUH() { return m_zChildRUH; }
  BaseRUH& GetBaseRUH() { return m_zBaseRUH; }
  const BaseRUH& GetBaseRUH() const { return m_zBaseRUH; }
  DerivedRUH& GetDerivedRUH() { return m_zDerivedRUH; }

 protected:
  ~KxmOccInst() override;

 private:
  bool IsInBaseChain(const KxmSmartPtr<KxmOccInst>& pzInst) const;

  OwnerScopeRUH m_zOwnerScopeRUH{this};
  ParentRUH m_zParentRUH{this};
  ChildRUH m_zChildRUH{this};
  BaseRUH m_zBaseRUH{this};
  DerivedRUH m_zDerivedRUH{this};
  bool m_bConfigured = false;
};

}  // namespace kfc
