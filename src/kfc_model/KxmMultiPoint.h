// A point set of a component representation: a child element that owns one
// point storage (an in-memory array, with or without per-point attributes).
#pragma once

#include <cstdint>
#include <memory>

#include "kfc_model/KxmCompRepChildElement.h"
#include "kfc_model/KxmMultiPointImpl.h"
#include "kfc_model/KxmSmartPtr.h"

namespace kfc {

class KxmPointArrayWithAttr;

/// Registered as "KxmMultiPoint" under KxmCompRepChildElement, creatable by
/// name. The storage is never null and its class matches the storage type. A
/// new element keeps an empty attributed array without attributes.
///
/// Every change is announced first (NotifyChanged, then model event 7).
class KxmMultiPoint : public KxmCompRepChildElement {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  enum EnumType : int32_t {
    ARRAY_TYPE = 0,
    /// The out-of-core point cloud; this library cannot hold one yet, and
    /// loading one is refused.
    CLOUD_TYPE = 1,
    ARRAY_ATTR_TYPE = 2,
  };

  KxmMultiPoint();

  /// Below the class's stored schema 50 (file archives only): the element and
  /// the points alone (SerializeContents_KFCver1). Otherwise the element, the
  /// storage type as a compact count, then the storage's record. Stored plain
  /// arrays load as attributed arrays without attributes; an unknown stored
  /// type loads as an empty attributed array. A record that cannot be read
  /// leaves the element's storage as it was.
  void SerializeContents(KxmArchive& ar) override;
  /// The element and a point vector; loading makes an attributed array
  /// without attributes.
  void SerializeContents_KFCver1(KxmArchive& ar);
  /// Transforms the storage (taking over a new one it hands back; a null
  /// answer throws "pTransformed != NULL"), then the element's properties.
  void OnTransform(double dZeroTol, const double adTransform[16]) override;

  /// The child element's checked transform (which comes here through OnTransform).
  void Transform(double dZeroTol, const double adTransform[16]);
  uint32_t GetRequiredIndexSizeForZukInternalUse() const;

  EnumType GetMultiPointType() const { return m_eType; }
  /// Discards every point: a new empty attributed array with these flags.
  KxmPointArrayWithAttr* InitializeMultiPointByPointArray(bool bHasColor, bool bHasIntensity, bool bHasNormal);
  /// min(nAllocatedPoint, count) points into azPoint; the count.
  uint64_t GetAllPoint(uint64_t nAllocatedPoint, _fw_vec* azPoint) const;
  /// The storage when it is an attributed array, else null. The modifying
  /// form announces the change first.
  const KxmPointArrayWithAttr* GetPointArrayWithAttr() const;
  KxmPointArrayWithAttr* GetPointArrayWithAttr();
  void AddPoint(const _fw_vec& zPoint);
  void ReservePoint(uint64_t nPoint);

 protected:
  ~KxmMultiPoint() override;

 private:
  void AnnounceChange();

  EnumType m_eType = ARRAY_ATTR_TYPE;
  std::unique_ptr<KxmMultiPointImpl> m_pzMultiPointImpl;
  uint8_t m_nReservedFlag = 0;
  int32_t m_iReservedValue = 0;
};

}  // namespace kfc
