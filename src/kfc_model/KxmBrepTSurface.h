// A B-rep trimmed surface of a component representation: here the part the scope and
// its back net need (its node in the back net's trimmed surface list and the lookups).
#pragma once

#include <cstdint>

#include "kfc_model/KxmCompRepBackNet.h"
#include "kfc_model/KxmCompRepChildElement.h"
#include "kfc_model/KxmRUHNTo1.h"
#include "kfc_model/KxmSmartPtr.h"

namespace kfc {

class KxmCompRep;
class KxmCompRepScope;

/// Registered as "KxmBrepTSurface" under KxmCompRepChildElement, creatable by name.
class KxmBrepTSurface : public KxmCompRepChildElement {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  using BackNetRUH = KxmRUHNTo1<KxmBackNetRelation<KxmBrepTSurface>>;

  KxmBrepTSurface();
  /// The base relations, then the back-net node (in-memory archives, or
  /// schema 50 and above).
  void SerializeRelations(KxmArchive& ar) override;
  uint8_t GetElementTypeCode() const override { return 4; }
  /// Leaves the back net, then the child element's own steps.
  void OnDeleteElement() override;

  /// The scope through the back net, else the scope that lists it as a child; null when none.
  KxmSmartPtr<KxmCompRepScope> FindBelongingCompRepScope() const;
  /// The owner representation of that scope; null when none.
  KxmSmartPtr<KxmCompRep> FindBelongingCompRep() const;
  /// The back net that the back-net node names; null while unlinked.
  KxmCompRepBackNet* GetCompRepBackNet() const;
  BackNetRUH& GetBackNetRUH() { return m_zBackNetRUH; }

 protected:
  ~KxmBrepTSurface() override;

 private:
  BackNetRUH m_zBackNetRUH{this};
};

}  // namespace kfc
