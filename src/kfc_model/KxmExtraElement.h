// The base of elements that belong to an element-owner scope without being part
// of its geometry or structure, such as the alien-selection manager.
#pragma once

#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmElementOwnerScope.h"
#include "kfc_model/KxmRUHNTo1.h"

namespace kfc {

class KxmElementMap;
class KxmObjectFamily;

/// Registered as "KxmExtraElement" under KxmElement, without a factory.
class KxmExtraElement : public KxmElement {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  using ScopeRUH = KxmRUHNTo1<KxmScopeExtraElementRelation>;

  KxmExtraElement();

  /// Element relations, then the scope link.
  void SerializeRelations(KxmArchive& ar) override;
  KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
  /// The element's own step, then leaves the scope (whose reference goes).
  void OnDeleteElement() override;

  /// Transforms the properties, then OnPostTransformProperties.
  virtual void OnTransform(double dZeroTol, const double adTransform[16]);
  /// A copy of the element made in pzFamily, in no scope; each original and its
  /// copy go into pzCloneMap when one is given.
  virtual KxmSmartPtr<KxmExtraElement> OnCreateCloneInto(KxmObjectFamily* pzFamily, KxmElementMap* pzCloneMap) = 0;

  ScopeRUH& GetScopeRUH() { return m_zScopeRUH; }

 protected:
  ~KxmExtraElement() override;

 private:
  ScopeRUH m_zScopeRUH{this};
};

}  // namespace kfc
