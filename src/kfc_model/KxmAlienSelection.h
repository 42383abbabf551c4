// An element that stands for an object outside the data model (a selection in
// a host program): it keeps the object's text key and can be bound to it.
#pragma once

#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmRUHNTo1.h"
#include "kfc_utility/KxuString.h"

namespace kfc {

class KxmAlienSelectable;
class KxmAlienSelection;
class KxmAlienSelectionManager;

/// The selections of a manager, in creation order; the manager holds each.
struct KxmAlienSelectionManagerRelation {
  using Owner = KxmAlienSelectionManager;
  using Member = KxmAlienSelection;
  static constexpr KxmRUHPolicy kPolicy = KxmRUHPolicy::kOwnerHoldsMember;
  using Observer = KxmRUHNTo1DefaultObserver;
};

/// Registered as "KxmAlienSelection" under KxmElement, creatable by name.
/// Created by a KxmAlienSelectionManager, whose owner it then belongs to.
///
/// Unbound, it carries only its key (after creation, reading, Unbind, and as a
/// clone). Bound, it and its selectable point at each other; the binding is
/// never stored and never copied, the key always is.
class KxmAlienSelection : public KxmElement {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  using ManagerRUH = KxmRUHNTo1<KxmAlienSelectionManagerRelation>;
  using SelectionListRUH = KxmRUH1ToN<KxmAlienSelectionManagerRelation>;

  /// Unbound, in no manager, with an empty key in the default encoding.
  KxmAlienSelection();

  // ---- hooks ---------------------------------------------------------------

  /// A bound selectable's OnSerialize first, then the element contents, then
  /// the key as UTF-8 text (read back as UTF-8).
  void SerializeContents(KxmArchive& ar) override;
  /// Element relations, then the manager link.
  void SerializeRelations(KxmArchive& ar) override;
  /// The manager's scope: a selection belongs to the owner of its manager.
  /// Null without a manager.
  KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
  /// Unbinds, leaves the manager (whose reference goes), then the element's own step.
  void OnDeleteElement() override;

  // ---- the selection -------------------------------------------------------

  /// Binds the selectable and takes its key. Nothing when it is the one bound
  /// here. Throws "pzSelectable != NULL", and "pzSelectable->m_pzSelection == NULL"
  /// when it is bound elsewhere; nothing changes then. A selectable bound here
  /// before is unbound first (and told).
  void Bind(KxmAlienSelectable* pzSelectable);
  /// Nothing when unbound. Otherwise clears both links, then tells the former
  /// selectable (OnUnbind), whose exceptions come through. The key stays.
  void Unbind();
  /// Appends the selection to a manager's list; nothing when it is in that
  /// list already. A selection of another manager moves. Throws "pzRUH != NULL".
  void SetManager(SelectionListRUH* pzRUH);
  /// An unbound selection in pzNewManager with this selection's key; a bound
  /// selectable is told of the clone. Throws "!pzNewManager.IsNull()".
  KxmSmartPtr<KxmAlienSelection> CreateCloneInto(const KxmSmartPtr<KxmAlienSelectionManager>& pzNewManager) const;
  /// The properties, OnPostTransformProperties, then a bound selectable's OnTransform.
  void Transform(double dZeroTol, const double adTransform[16]);

  /// Null when in no manager.
  KxmSmartPtr<KxmAlienSelectionManager> GetManager() const;
  /// Null when unbound.
  KxmAlienSelectable* GetSelectable() const { return m_pzSelectable; }
  const KxuString& GetAlienKey() const { return m_strKey; }
  ManagerRUH& GetManagerRUH() { return m_zManagerRUH; }

 protected:
  /// Unbinds; a failure is logged, never thrown.
  ~KxmAlienSelection() override;

 private:
  // A dying selectable clears the selection's link itself.
  friend class KxmAlienSelectable;

  ManagerRUH m_zManagerRUH{this};
  KxuString m_strKey;
  KxmAlienSelectable* m_pzSelectable = nullptr;
};

}  // namespace kfc
