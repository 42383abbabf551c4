// The extra element that owns the alien selections of one element owner: it
// creates them and takes them along when it is cloned, deleted or transformed.
#pragma once

#include "kfc_model/KxmAlienSelection.h"
#include "kfc_model/KxmExtraElement.h"
#include "kfc_model/KxmRUH1ToN.h"

namespace kfc {

class KxmAlienSelectable;

/// Registered as "KxmAlienSelectionManager" under KxmExtraElement, creatable by
/// name. Holds its selections, in creation order.
class KxmAlienSelectionManager : public KxmExtraElement {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  using SelectionRUH = KxmRUH1ToN<KxmAlienSelectionManagerRelation>;

  /// No selections.
  KxmAlienSelectionManager();

  // ---- hooks ---------------------------------------------------------------

  /// The extra element's relations, then the selection list.
  void SerializeRelations(KxmArchive& ar) override;
  /// Deletes every selection (each unbinds and leaves), then the extra
  /// element's own step.
  void OnDeleteElement() override;
  /// The manager's own properties, then each selection in list order.
  void OnTransform(double dZeroTol, const double adTransform[16]) override;
  /// A new manager in pzFamily with an unbound clone of every selection, in
  /// order. pzCloneMap (may be null) receives the manager pair and then each
  /// selection pair.
  KxmSmartPtr<KxmExtraElement> OnCreateCloneInto(KxmObjectFamily* pzFamily, KxmElementMap* pzCloneMap) override;

  // ---- the manager -----------------------------------------------------------

  /// A new selection in the manager's family, appended to the list and bound to
  /// pzSelectable when one is given. When binding fails the selection stays in
  /// the list, unbound.
  KxmSmartPtr<KxmAlienSelection> CreateAlienSelection(KxmAlienSelectable* pzSelectable);

  SelectionRUH& GetSelectionRUH() { return m_zSelectionRUH; }
  uint64_t GetAlienSelectionCount() const { return m_zSelectionRUH.GetSize(); }

 protected:
  /// The list lets every selection go.
  ~KxmAlienSelectionManager() override;

 private:
  SelectionRUH m_zSelectionRUH{this};
};

}  // namespace kfc
