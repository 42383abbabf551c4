// A polygon volume: the mesh counterpart of a B-rep volume in a component
// representation, owning at most one polygon set and a list of polygon faces.
#pragma once

#include <cstdint>
#include <memory>

#include "kfc_model/KxmCompRepChildElement.h"
#include "kfc_model/KxmPolygonFace.h"
#include "kfc_model/KxmPolygonSet.h"
#include "kfc_model/KxmRUH1ToN.h"
#include "kfc_model/KxmSmartPtr.h"

namespace kfc {

class KxmDefaultPolygonSet;
class KxmMeshNPolygonSet;

/// Registered as "KxmPolygonVolume" under KxmCompRepChildElement, creatable by
/// name. The polygon-set type always follows the set held: installing a set
/// sets it, deleting the set makes it NULL_TYPE. Only default polygon sets are
/// built here; a mesh-N type read from an archive is kept without a set (its
/// stream carries none), and a triangle-set volume cannot be read.
class KxmPolygonVolume : public KxmCompRepChildElement {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  using FaceRing = KxmRUH1ToN<KxmPolygonVolumeFaceRelation>;

  enum PolygonSetType : int32_t {
    NULL_TYPE = -1,
    DEFAULT_TYPE = 0,
    MESHN_TYPE = 1,
    TRIANGLE_TYPE = 2,
  };

  /// No polygon set, NULL_TYPE, no faces.
  KxmPolygonVolume();

  /// The element's contents, the type, the polygon-set stream of a default
  /// set, then the no-face-group-check flag; archives whose class schema is
  /// below 50 use the older form, in which every set is a default set.
  /// Loading throws "m_pzPolygonSet.Get() == NULL" over an existing set.
  void SerializeContents(KxmArchive& ar) override;
  /// The child element's relations, then the face list.
  void SerializeRelations(KxmArchive& ar) override;
  /// Deletes every face as an element, the set, then the child element's steps.
  void OnDeleteElement() override;
  /// The properties, then the set (its own transform), then each face's properties.
  void OnTransform(double dZeroTol, const double adTransform[16]) override;
  /// OnTransform under this class's name.
  void Transform(double dZeroTol, const double adTransform[16]);

  // ---- The polygon set ----

  /// DeletePolygonSet, then a new default set with the two modes becomes the set.
  KxmDefaultPolygonSet* InitializePolygonSetByDefaultPolygonSet(KxmNormalVectorMode eNormalVectorMode,
                                                                KxmUvParameterMode eUvParameterMode);
  /// DeletePolygonSet, then a new mesh-N set with the mode becomes the set.
  KxmMeshNPolygonSet* InitializePolygonSetByMeshNPolygonSet(KxmNormalVectorMode eNormalVectorMode);
  /// Takes the set over; the faces stay.
  void ReplacePolygonSetByDefaultPolygonSet(std::unique_ptr<KxmDefaultPolygonSet> pzSet);
  /// DeletePolygonSet (the faces go), then takes the set over.
  void ReplacePolygonSetByMeshNPolygonSet(std::unique_ptr<KxmMeshNPolygonSet> pzSet);
  /// Deletes the set, then unlinks every face.
  void DeletePolygonSet();
  /// Deletes the set with change announcements; the faces stay.
  void DeletePolygonSetImpl();
  /// The same without announcements (destruction, loading).
  void DeletePolygonSetImplForSerialize();
  /// Announces the change, sets the type from the set (NULL_TYPE for null) and stores it.
  void AttachPolygonSet(std::unique_ptr<KxmDefaultPolygonSet> pzSet);
  void AttachPolygonSet(std::unique_ptr<KxmMeshNPolygonSet> pzSet);
  /// The set, not announced; null when none.
  KxmPolygonSet* GetPolygonSet() const { return m_pzPolygonSet.get(); }
  /// Announces the change (the caller may modify the set); null unless the set
  /// is a default set.
  KxmDefaultPolygonSet* GetDefaultPolygonSet();
  /// Announces the change likewise; null unless the set is a mesh-N set.
  KxmMeshNPolygonSet* GetMeshNPolygonSet();
  PolygonSetType GetPolygonSetType() const { return m_ePolygonSetType; }

  // ---- Faces ----

  /// A new face for the group, appended to the face list. Unless the group
  /// check is off the set must exist ("pzSet != NULL") and know the group.
  KxmSmartPtr<KxmPolygonFace> CreateFace(int64_t iGroupIndex);
  FaceRing& GetFaceRing() { return m_zFaceRing; }
  uint64_t GetFaceCount() const { return m_zFaceRing.GetSize(); }
  bool IsNoFaceGroupCheck() const { return m_bNoFaceGroupCheck != 0; }
  /// Announces the change first.
  void SetNoFaceGroupCheck(bool bNoCheck);

 protected:
  /// Unlinks the faces and deletes the set without announcements.
  ~KxmPolygonVolume() override;

 private:
  void SerializeContentsKfcLibVersion1(KxmArchive& ar);
  void SerializeNoFaceGroupCheck(KxmArchive& ar);
  // Reads a default set's stream aside and installs it whole.
  void LoadDefaultPolygonSet(KxmArchive& ar);

  FaceRing m_zFaceRing{this};
  PolygonSetType m_ePolygonSetType = NULL_TYPE;
  std::unique_ptr<KxmPolygonSet> m_pzPolygonSet;
  int32_t m_bNoFaceGroupCheck = 0;
};

}  // namespace kfc
