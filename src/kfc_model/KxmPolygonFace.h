// A polygon face: an element that names one polygon group of its polygon
// volume's set, so that attributes, colours and names can hang on the group.
#pragma once

#include <cstdint>

#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmRUHNTo1.h"
#include "kfc_model/KxmSmartPtr.h"

namespace kfc {

class KxmPolygonFace;
class KxmPolygonVolume;

/// The faces of a polygon volume, in creation order; the volume holds each face.
struct KxmPolygonVolumeFaceRelation {
  using Owner = KxmPolygonVolume;
  using Member = KxmPolygonFace;
  static constexpr KxmRUHPolicy kPolicy = KxmRUHPolicy::kOwnerHoldsMember;
  using Observer = KxmRUHNTo1DefaultObserver;
};

/// Registered as "KxmPolygonFace" under KxmElement, creatable by name; made by
/// KxmPolygonVolume::CreateFace.
class KxmPolygonFace : public KxmElement {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  using VolumeRUH = KxmRUHNTo1<KxmPolygonVolumeFaceRelation>;

  KxmPolygonFace();

  /// The element's contents, then the group index as a compact 64-bit count.
  void SerializeContents(KxmArchive& ar) override;
  /// The element's relations, then the volume link (written only by memento
  /// archives; file archives get the faces from the volume's list).
  void SerializeRelations(KxmArchive& ar) override;
  bool IsPersistIdSupported() const override { return true; }
  /// The scope of the face's volume; null for a face no volume lists.
  KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
  /// Leaves the volume's list, then the element's own steps.
  void OnDeleteElement() override;

  /// The volume that lists the face; null when none.
  KxmSmartPtr<KxmPolygonVolume> GetPolygonVolume() const;
  int64_t GetGroupIndex() const { return m_iGroupIndex; }
  /// Announces the change first.
  void SetGroupIndex(int64_t iGroupIndex);
  VolumeRUH& GetVolumeRUH() { return m_zVolumeRUH; }

 protected:
  ~KxmPolygonFace() override;

 private:
  VolumeRUH m_zVolumeRUH{this};
  int64_t m_iGroupIndex = 0;
};

}  // namespace kfc
