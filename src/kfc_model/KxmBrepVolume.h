// A B-rep volume of a component representation: here the part the scope and
// its back net need (its node in the back net's volume list and the lookups).
#pragma once

#include <cstdint>

#include "kfc_model/KxmCompRepBackNet.h"
#include "kfc_model/KxmCompRepChildElement.h"
#include "kfc_model/KxmRUHNTo1.h"
#include "kfc_model/KxmSmartPtr.h"

namespace kfc {

class KxmCompRep;
class KxmCompRepScope;

/// Registered as "KxmBrepVolume" under KxmCompRepChildElement, creatable by name.
class KxmBrepVolume : public KxmCompRepChildElement {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  using BackNetRUH = KxmRUHNTo1<KxmBackNetRelation<KxmBrepVolume>>;

  KxmBrepVolume();

  /// The element's contents, then the unloaded-volume number (32-bit).
  void SerializeContents(KxmArchive& ar) override;
  /// The base relations, then the back-net node (in-memory archives, or
  /// schema 50 and above).
  void SerializeRelations(KxmArchive& ar) override;
  uint8_t GetElementTypeCode() const override { return 9; }
  /// Leaves the back net, then the child element's own steps.
  void OnDeleteElement() override;
  bool IsBrepVolume() const override { return true; }

  /// The scope through the back net, else the scope that lists it as a child; null when none.
  KxmSmartPtr<KxmCompRepScope> FindBelongingCompRepScope() const;
  /// The owner representation of that scope; null when none.
  KxmSmartPtr<KxmCompRep> FindBelongingCompRep() const;
  /// The back net that the back-net node names; null while unlinked.
  KxmCompRepBackNet* GetCompRepBackNet() const;
  BackNetRUH& GetBackNetRUH() { return m_zBackNetRUH; }

  /// The number of the volume while its B-rep data is not loaded; -1 otherwise.
  int32_t GetUnloadedVolumeNumber() const { return m_iUnloadedVolumeNumber; }
  /// Announces the change first.
  void SetUnloadedVolumeNumber(int32_t iNumber);

 protected:
  ~KxmBrepVolume() override;

 private:
  BackNetRUH m_zBackNetRUH{this};
  int32_t m_iUnloadedVolumeNumber = -1;
};

}  // namespace kfc
