// The top-level elements of a component representation (B-rep and polygon
// volumes, multi-polylines, multi-points): they hang in the scope's child list.
#pragma once

#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmRUHNTo1.h"
#include "kfc_model/KxmRUHObserverForBackNet.h"
#include "kfc_model/KxmSmartPtr.h"

namespace kfc {

class KxmCompRep;
class KxmCompRepBackNet;
class KxmCompRepChildElement;
class KxmCompRepScope;

/// The child elements of a representation scope: the scope holds one counted
/// reference on each child; attaching one registers it and everything below
/// it in the scope's back net.
struct KxmCompRepChildElementRelation {
  using Owner = KxmCompRepScope;
  using Member = KxmCompRepChildElement;
  static constexpr KxmRUHPolicy kPolicy = KxmRUHPolicy::kOwnerHoldsMember;
  using Observer = KxmRUHObserverForBackNet;
};

/// Registered as "KxmCompRepChildElement" under KxmElement, without a factory.
class KxmCompRepChildElement : public KxmElement {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  using OwnerScopeRUH = KxmRUHNTo1<KxmCompRepChildElementRelation>;

  KxmCompRepChildElement();

  /// The element's base relations, then its node in the scope's child list.
  void SerializeRelations(KxmArchive& ar) override;
  /// The scope of the owner-scope node, null when none.
  KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
  /// Leaves the scope (with notification), then the element's own steps.
  void OnDeleteElement() override;

  /// Transforms the properties of this element and of every element below it,
  /// each once. Throws "dZeroTol > 0" and "adTransform != NULL".
  void Transform(double dZeroTol, const double adTransform[16]);
  /// The hook of Transform.
  virtual void OnTransform(double dZeroTol, const double adTransform[16]);
  /// Throws "!pzNewOwner.IsNull()", then calls OnCreateCloneInto.
  KxmSmartPtr<KxmCompRepChildElement> CreateCloneInto(const KxmSmartPtr<KxmCompRepScope>& pzNewOwner,
                                                      int32_t iPolicy);
  /// Every concrete class clones itself; here "not implemented".
  virtual KxmSmartPtr<KxmCompRepChildElement> OnCreateCloneInto(const KxmSmartPtr<KxmCompRepScope>& pzNewOwner,
                                                                int32_t iPolicy);
  /// True only for KxmBrepVolume.
  virtual bool IsBrepVolume() const { return false; }

  /// The representation of the element's scope; null without scope.
  KxmSmartPtr<KxmCompRep> GetOwnerCompRep() const;
  /// The scope that lists the element as a child; null when none.
  KxmSmartPtr<KxmCompRepScope> GetOwnerCompRepScope() const;
  /// Leaves the scope with notification; nothing without scope. The scope's
  /// reference goes, which may delete the element.
  void RemoveFromOwnerCompRepScope();

  OwnerScopeRUH& GetOwnerScopeRUH() { return m_zOwnerScopeRUH; }
  const OwnerScopeRUH& GetOwnerScopeRUH() const { return m_zOwnerScopeRUH; }

 protected:
  /// Detaches the owner-scope node (with notification), then the element part.
  ~KxmCompRepChildElement() override;

 private:
  void DetachFromScope();

  OwnerScopeRUH m_zOwnerScopeRUH{this};
};

}  // namespace kfc
