// A polyline set of a component representation: vertices, optional vertex
// indices and the start of every polyline, 1-based with placeholders at 0.
#pragma once

#include <cstdint>
#include <vector>

#include "kfc_model/KxmCompRepChildElement.h"
#include "kfc_model/KxmPolygonSet.h"
#include "kfc_model/KxmSmartPtr.h"

namespace kfc {

class KxmCompRep;

enum KxmPolylineSetType : int32_t {
  /// Each polyline is a run of the coordinates.
  KXM_POLYLINE_SET_TYPE_POINT_ARRAY = 0,
  /// The coordinates are a vertex pool; each polyline is a run of vertex indices.
  KXM_POLYLINE_SET_TYPE_INDEX_ARRAY = 1,
};

/// Registered as "KxmMultiPolyline" under KxmCompRepChildElement, creatable by
/// name; a new set has the point-array layout and is cleared.
///
/// Entry 0 of each vector is a placeholder, so vertex indices run from 1 to
/// coordinates - 1 and polyline numbers from 1 to starts - 1. Polyline i covers
/// [start(i), start(i + 1)) of the coordinates (point-array layout) or of the
/// vertex indices (index-array layout); the last one runs to the end, so only
/// the last polyline grows.
///
/// Every change is announced first (NotifyChanged, then model event 7). A
/// failed add leaves the vectors as they were. The GetAll... getters write at
/// most nAllocated entries (a capacity above 0 needs an array) and return the
/// full count.
class KxmMultiPolyline : public KxmCompRepChildElement {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  KxmMultiPolyline();

  /// The element, the type (compact count), the coordinates (compact count,
  /// x, y, z doubles), then the vertex indices and the polyline starts (each a
  /// 64-bit compact count and 64-bit compact values). Loading installs what it
  /// read only once it is whole and consistent: a known type (the condition of
  /// InitializePolylineSet) and "the polyline starts lie in order within their
  /// array"; otherwise the set stays as it was.
  void SerializeContents(KxmArchive& ar) override;
  /// Every coordinate (the placeholder too) by KfxTransformCoord, then the
  /// element's properties. A failure leaves the coordinates as they were.
  void OnTransform(double dZeroTol, const double adTransform[16]) override;

  KxmPolylineSetType GetPolylineSetType() const { return m_ePolylineSetType; }
  /// Sets the type, then Clear. Throws "eType == KXM_POLYLINE_SET_TYPE_POINT_ARRAY
  /// || eType == KXM_POLYLINE_SET_TYPE_INDEX_ARRAY".
  void InitializePolylineSet(KxmPolylineSetType eType);
  /// Back to the placeholders: one coordinate (kept, or (0, 0, 0)), one start
  /// 0, one vertex index 0 in the index-array layout and none in the other.
  void Clear();
  /// Room for nVertex vertices (nVertex + 1 coordinates; in the index-array
  /// layout also nVertex indices).
  void ReserveVertex(uint64_t nVertex);

  /// A new, empty last polyline; its number. "Invalid container type" for an
  /// unknown layout.
  int64_t AddPolyline();
  /// Index-array layout only: a pool vertex; its index.
  int64_t AddVertex(const _fw_vec& zCoord);
  /// Point-array layout only: a vertex of the last polyline; its index.
  int64_t AddVertexForLastPolyline(const _fw_vec& zCoord);
  /// Index-array layout only: appends the index (not checked here) to the last polyline.
  void AddVertexForLastPolyline(int64_t iVertex);

  uint64_t GetAllPolylineIndex(uint64_t nAllocatedIndex, int64_t* aiPolyline) const;
  uint64_t GetAllVertexIndex(uint64_t nAllocatedIndex, int64_t* aiVertex) const;
  /// Throws "iPolyline > 0"; a number past the last polyline fails as an index
  /// past the end ("invalid vector<T> subscript").
  uint64_t GetAllVertexIndexInPolyline(int64_t iPolyline, uint64_t nAllocatedIndex, int64_t* aiVertex) const;
  /// As GetAllVertexIndexInPolyline, with the coordinates; a stored index
  /// outside the coordinates fails as an index past the end.
  uint64_t GetAllCoordInPolyline(int64_t iPolyline, uint64_t nAllocatedCoord, _fw_vec* azCoord) const;
  /// Bits of the largest of the three vector sizes.
  uint32_t GetRequiredIndexSizeForZukInternalUse() const;

 protected:
  ~KxmMultiPolyline() override;

 private:
  void AnnounceChange();
  /// [start(i), end(i)) of polyline i.
  std::pair<int64_t, int64_t> GetPolylineRange(int64_t iPolyline) const;
  /// The size of the vector the starts point into.
  int64_t GetRunVectorSize() const;
  uint64_t GetAllVertexIndexInPolylineForIndexArrayPolyline(int64_t iTVtxBegin, int64_t iTVtxEnd,
                                                            uint64_t nAllocatedIndex, int64_t* aiVertex) const;

  KxmPolylineSetType m_ePolylineSetType = KXM_POLYLINE_SET_TYPE_POINT_ARRAY;
  std::vector<_fw_vec> m_vecCoord;
  std::vector<int64_t> m_vecVertexIndex;
  std::vector<int64_t> m_vecPolylineStart;
  uint8_t m_nReservedFlag = 0;
  int32_t m_iReservedValue = 0;
};

/// The creation of KfxHandleCompRep, then InitializePolylineSet with the type.
KxmSmartPtr<KxmMultiPolyline> KfxCreateMultiPolyline(const KxmSmartPtr<KxmCompRep>& pzOwner, KxmPolylineSetType eType);

}  // namespace kfc
