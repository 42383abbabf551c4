// A B-rep trimmed surface: the ring of the faces lying on it (each keeps it),
// its surface, the kernel's own T-edge list, its back-net node and values.
#pragma once

#include <cstdint>

#include "kfc_model/KxmBrepRelations.h"
#include "kfc_model/KxmCompRepBackNet.h"
#include "kfc_model/KxmCompRepChildElement.h"
#include "kfc_model/KxmRUH1To1.h"
#include "kfc_model/KxmRUH1ToN.h"
#include "kfc_model/KxmRUHNTo1.h"
#include "kfc_model/KxmSmartPtr.h"

namespace kfc {

class KxmCompRep;
class KxmCompRepScope;

/// Registered as "KxmBrepTSurface" under KxmCompRepChildElement, creatable by name.
class KxmBrepTSurface : public KxmCompRepChildElement {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  using FaceRing = KxmRUH1ToN<KxmBrepTSurfaceFaceRelation>;
  using SurfaceRUH = KxmRUH1To1<KxmBrepTSurfaceSurfaceRelation, KxmRUH1To1End::kFirst>;
  using TEdgeRing = KxmRUH1ToN<KxmBrepTSurfaceTEdgeRelation>;
  using BackNetRUH = KxmRUHNTo1<KxmBackNetRelation<KxmBrepTSurface>>;

  KxmBrepTSurface();

  /// The element's contents; in memento archives the two modify numbers.
  void SerializeContents(KxmArchive& ar) override;
  /// The base relations, faces, surface link, back-net node (memento archives,
  /// or schema 50 and above), and in memento archives the internal T-edges.
  void SerializeRelations(KxmArchive& ar) override;
  /// Under the back-net condition, the plug-in's attach hook of the kind.
  void OnPostSerialize(KxmArchive& ar) override;
  /// The base step, then the plug-in's detach hook of the kind.
  void OnPreDeleteThisWithoutThrowEvent() override;
  /// FindBelongingCompRepScope as an element-owner scope.
  KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
  uint8_t GetElementTypeCode() const override { return 4; }
  /// Deletes the surface, empties the internal T-edges, lets the faces go
  /// (they stay), leaves the back net, then the child element's steps.
  void OnDeleteElement() override;

  // The face ring. Throws "!pzFace.IsNull()", "IsSetFace(pzFace)"; the insert
  // also "!IsIsolatedTSurface()".
  void InsertFace(const KxmSmartPtr<KxmBrepFace>& pzPos, const KxmSmartPtr<KxmBrepFace>& pzFace);
  void AddFace(const KxmSmartPtr<KxmBrepFace>& pzFace);
  void RemoveFace(const KxmSmartPtr<KxmBrepFace>& pzFace);
  void RemoveAllFace();
  bool IsSetFace(const KxmSmartPtr<KxmBrepFace>& pzFace) const;
  void SetFirstFaceAsRing(const KxmSmartPtr<KxmBrepFace>& pzFace);
  FaceRing& GetFaceRing() { return m_zFaceRing; }

  /// Throws "!pzSurface.IsNull()"; a surface of another trimmed surface moves here.
  void SetSurface(const KxmSmartPtr<KxmBrepSurface>& pzSurface);
  /// Unlinks and releases the surface, if any.
  void RemoveSurface();
  KxmSmartPtr<KxmBrepSurface> GetSurface() const;
  bool IsSetSurface() const { return m_zSurfaceRUH.IsSet(); }

  // The kernel's own T-edges on the surface: no references, no back-net walk.
  /// Appends the T-edge unless it is there; its iterator. Throws "!pzTEdge.IsNull()".
  TEdgeRing::Iterator AddTEdgeForZukInternalUse(const KxmSmartPtr<KxmBrepTEdge>& pzTEdge);
  /// Throws "IsSetTEdgeForZukInternalUse(pzTEdge)".
  void RemoveTEdgeForZukInternalUse(const KxmSmartPtr<KxmBrepTEdge>& pzTEdge);
  void RemoveAllTEdgeForZukInternalUse();
  /// Throws "!pzTEdge.IsNull()".
  bool IsSetTEdgeForZukInternalUse(const KxmSmartPtr<KxmBrepTEdge>& pzTEdge) const;
  TEdgeRing& GetTEdgeRingForZukInternalUse() { return m_zTEdgeRing; }

  /// The trimmed surface is directly a child element of a scope.
  bool IsIsolatedTSurface() const { return GetOwnerScopeRUH().IsPairSet(); }
  /// The scope the element belongs to (back net first); null when none.
  KxmSmartPtr<KxmCompRepScope> FindBelongingCompRepScope() const;
  /// The owner representation of that scope; null when none.
  KxmSmartPtr<KxmCompRep> FindBelongingCompRep() const;
  /// The back net that the back-net node names; null while unlinked.
  KxmCompRepBackNet* GetCompRepBackNet() const;
  BackNetRUH& GetBackNetRUH() { return m_zBackNetRUH; }

  /// Stored in memento archives only; the setters announce the change.
  int32_t GetModifyNumber() const { return m_iModifyNumber; }
  void SetModifyNumber(int32_t iValue);
  int32_t GetAllModifyNumber() const { return m_iAllModifyNumber; }
  void SetAllModifyNumber(int32_t iValue);
  int32_t GetApproximationFlag() const { return m_iApproximationFlag; }
  void SetApproximationFlag(int32_t iValue) { m_iApproximationFlag = iValue; }
  /// Reserved values 0 and 1 (never archived); others throw "iIndex == 0 || iIndex == 1".
  int32_t GetReservedValue(int32_t iIndex) const;
  void SetReservedValue(int32_t iIndex, int32_t iValue);
  /// The kernel's mesh; set hands over its ownership (the object plug-in frees it).
  void* GetMeshData() const { return m_pMeshData; }
  void SetMeshData(void* pMeshData) { m_pMeshData = pMeshData; }

 protected:
  /// Frees the mesh data through the plug-in; a failure is logged.
  ~KxmBrepTSurface() override;

 private:
  FaceRing m_zFaceRing{this};
  SurfaceRUH m_zSurfaceRUH{this};
  BackNetRUH m_zBackNetRUH{this};
  int32_t m_iModifyNumber = 0;
  int32_t m_iAllModifyNumber = 0;
  TEdgeRing m_zTEdgeRing{this};
  int32_t m_iApproximationFlag = 0;
  int32_t m_aiReserved[2] = {0, 0};
  void* m_pMeshData = nullptr;
};

}  // namespace kfc
