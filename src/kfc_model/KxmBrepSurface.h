// The surface of a B-rep trimmed surface: a NURBS surface record held by the
// trimmed surface through a one-to-one link.
#pragma once

#include <cstdint>

#include "kfc_model/KxmBrepRelations.h"
#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmNfSurfaceValue.h"
#include "kfc_model/KxmSmartPtr.h"

namespace kfc {

class KxmCompRep;
class KxmCompRepScope;

/// Registered as "KxmBrepSurface" under KxmElement, creatable by name.
class KxmBrepSurface : public KxmElement {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  using TSurfaceRUH = KxmRUH1To1<KxmBrepTSurfaceSurfaceRelation, KxmRUH1To1End::kSecond>;

  KxmBrepSurface();

  /// The element's contents, the surface record and, in memento archives, the
  /// two modify numbers (compact counts).
  void SerializeContents(KxmArchive& ar) override;
  /// The base relations, then the link to its tsurface.
  void SerializeRelations(KxmArchive& ar) override;
  KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
  /// Leaves its tsurface, whose reference may be the last.
  void OnDeleteElement() override;

  /// The scope of its tsurface; null while unlinked.
  KxmSmartPtr<KxmCompRepScope> FindBelongingCompRepScope() const;
  KxmSmartPtr<KxmCompRep> FindBelongingCompRep() const;

  KxmSmartPtr<KxmBrepTSurface> GetTSurface() const;
  TSurfaceRUH& GetTSurfaceRUH() { return m_zTSurfaceRUH; }

  const KxmNfSurfaceValue& GetSurface() const { return m_zSurface; }
  /// Announces the change, then hands out the holder.
  KxmNfSurfaceValue& ModifySurface();
  /// The surface record, lent for modification. Without a geometry-modify
  /// callback on this thread the change is announced (changed and modified)
  /// first; with one, the core reports each change itself.
  virtual NF_SURFACE* GetGeometry();

  /// The kernel's counters; the setters announce the change so that undo
  /// records them.
  int32_t GetModifyNumber() const { return m_iModifyNumber; }
  void SetModifyNumber(int32_t iValue);
  int32_t GetAllModifyNumber() const { return m_iAllModifyNumber; }
  void SetAllModifyNumber(int32_t iValue);
  /// Reserved values 0 and 1 (never archived); others throw "iIndex == 0 || iIndex == 1".
  int32_t GetReservedValue(int32_t iIndex) const;
  void SetReservedValue(int32_t iIndex, int32_t iValue);

 protected:
  ~KxmBrepSurface() override;

 private:
  TSurfaceRUH m_zTSurfaceRUH{this};
  KxmNfSurfaceValue m_zSurface;
  int32_t m_iModifyNumber = 0;
  int32_t m_iAllModifyNumber = 0;
  int32_t m_aiReserved[2] = {0, 0};
};

}  // namespace kfc
