// The read interface of every polygon mesh of a polygon volume, with its point
// types and the normal-vector, uv-parameter and data-type codes.
#pragma once

#include <cstdint>
#include <vector>

namespace kfc {

/// A point or a vector.
struct _fw_vec {
  double x;
  double y;
  double z;
};

/// A uv parameter.
struct _fw_vec2 {
  double u;
  double v;
};

enum KxmNormalVectorMode : int32_t {
  KXM_NORM_VEC_MODE_UNKNOWN = -1,
  KXM_NORM_VEC_MODE_PER_TVERTEX = 0,
  /// Vertex i has vector i.
  KXM_NORM_VEC_MODE_PER_VERTEX = 1,
  KXM_NORM_VEC_MODE_NO_NORMAL = 2,
};

enum KxmUvParameterMode : int32_t {
  KXM_UV_PARAM_MODE_PER_TVERTEX = 0,
  /// Vertex i has parameter i.
  KXM_UV_PARAM_MODE_PER_VERTEX = 1,
  KXM_UV_PARAM_MODE_NO_PARAM = 2,
};

/// Only moves downwards as polygons are added.
enum KxmPolygonSetDataType : int32_t {
  /// At least one polygon has an inner loop.
  KXM_POLYGON_SET_TYPE_GENERAL = 0,
  /// One loop each; at least one polygon has four or more corners.
  KXM_POLYGON_SET_TYPE_SINGLE_LOOP = 1,
  /// Triangles only (also the empty set).
  KXM_POLYGON_SET_TYPE_TRIANGULATED = 2,
};

/// GetAllExclusivePolygonIndex flags; other bits have no effect.
constexpr uint32_t KXM_EXCLUSIVE_TRI_STRIP = 2;
constexpr uint32_t KXM_EXCLUSIVE_TRI_FAN = 4;

/// The read interface of a polygon set, without data. Indices are 64-bit
/// signed, counts 64-bit unsigned. Loop and T-vertex indices are meaningful
/// only together with their polygon (and loop); callers take them from the
/// listing operations and pass them back unchanged.
///
/// Every listing operation (GetAll..., the strip and fan operations) returns
/// the full number of entries and writes the first min(nAllocatedIndex,
/// number) of them; a capacity of 0 with a null array asks for the number
/// alone, a capacity above 0 with a null array fails.
class KxmPolygonSet {
 public:
  KxmPolygonSet() = default;
  KxmPolygonSet(const KxmPolygonSet&) = default;
  KxmPolygonSet& operator=(const KxmPolygonSet&) = default;
  virtual ~KxmPolygonSet();

  /// Bits needed for the largest index or count the set can produce.
  virtual uint32_t GetRequiredIndexSize() const = 0;
  virtual KxmPolygonSetDataType GetDataType() const = 0;
  virtual KxmNormalVectorMode GetNormalVectorMode() const = 0;
  virtual KxmUvParameterMode GetUvParameterMode() const = 0;
  virtual uint64_t GetAllPolygonIndex(uint64_t nAllocatedIndex, int64_t* aiPolygon) const = 0;
  /// The outer loop first.
  virtual uint64_t GetAllLoopIndexInPolygon(int64_t iPolygon, uint64_t nAllocatedIndex, int64_t* aiLoop) const = 0;
  /// In loop order.
  virtual uint64_t GetAllTVertexIndexInLoop(int64_t iPolygon, int64_t iLoop, uint64_t nAllocatedIndex,
                                            int64_t* aiTVertex) const = 0;
  virtual int64_t GetTVertexVertexIndex(int64_t iPolygon, int64_t iLoop, int64_t iTVertex) const = 0;
  /// Per the normal-vector mode; fails without normals.
  virtual int64_t GetTVertexNormalVectorIndex(int64_t iPolygon, int64_t iLoop, int64_t iTVertex) const = 0;
  /// Per the uv-parameter mode; fails without parameters.
  virtual int64_t GetTVertexUvParameterIndex(int64_t iPolygon, int64_t iLoop, int64_t iTVertex) const = 0;
  /// Only in KXM_NORM_VEC_MODE_PER_VERTEX (the vertex index itself).
  virtual int64_t GetVertexNormalVectorIndex(int64_t iVertex) const = 0;
  virtual uint64_t GetAllVertexIndex(uint64_t nAllocatedIndex, int64_t* aiVertex) const = 0;
  virtual uint64_t GetAllVectorIndex(uint64_t nAllocatedIndex, int64_t* aiVector) const = 0;
  virtual uint64_t GetAllParameterIndex(uint64_t nAllocatedIndex, int64_t* aiParameter) const = 0;
  /// The first polygon of every strip, in the order the strips were added.
  virtual uint64_t GetAllTriStripIndex(uint64_t nAllocatedIndex, int64_t* aiTriStrip) const = 0;
  /// The strip's vertex (and normal) sequence: triangles + 2 entries; 0 when
  /// no strip starts at that polygon.
  virtual uint64_t GetTriStrip(int64_t iTriStrip, uint64_t nAllocatedIndex, int64_t* aiVertex,
                               int64_t* aiNormal) const = 0;
  /// The strip's triangle polygons in order; 0 when no strip starts there.
  virtual uint64_t GetTriStripPolygon(int64_t iTriStrip, uint64_t nAllocatedIndex, int64_t* aiPolygon) const = 0;
  /// Every polygon, less those of strips (KXM_EXCLUSIVE_TRI_STRIP) and fans
  /// (KXM_EXCLUSIVE_TRI_FAN), in GetAllPolygonIndex order.
  virtual uint64_t GetAllExclusivePolygonIndex(uint32_t nFlags, uint64_t nAllocatedIndex, int64_t* aiPolygon) const;
  virtual uint64_t GetAllTriFanIndex(uint64_t nAllocatedIndex, int64_t* aiTriFan) const = 0;
  virtual uint64_t GetTriFan(int64_t iTriFan, uint64_t nAllocatedIndex, int64_t* aiVertex, int64_t* aiNormal) const = 0;
  virtual uint64_t GetTriFanPolygon(int64_t iTriFan, uint64_t nAllocatedIndex, int64_t* aiPolygon) const = 0;
  /// Per-polygon and per-vertex data columns found by name; false when the
  /// column does not exist.
  virtual bool GetPolygonDataKey(const char* acKey, int32_t* piKey, int32_t* pnValueSize) const = 0;
  virtual bool GetPolygonData(int64_t iPolygon, int32_t iKey, void* pData) const = 0;
  virtual bool GetVertexDataKey(const char* acKey, int32_t* piKey, int32_t* pnValueSize) const = 0;
  virtual bool GetVertexData(int64_t iVertex, int32_t iKey, void* pData) const = 0;
  virtual _fw_vec GetVertexCoord(int64_t iVertex) const = 0;
  virtual _fw_vec GetVector(int64_t iVector) const = 0;
  virtual _fw_vec2 GetParameter(int64_t iParameter) const = 0;
  virtual uint64_t GetAllPolygonGroupIndex(uint64_t nAllocatedIndex, int64_t* aiGroup) const = 0;
  /// The group's polygons in stored order.
  virtual uint64_t GetAllPolygonIndexInPolygonGroup(int64_t iGroup, uint64_t nAllocatedIndex,
                                                    int64_t* aiPolygon) const = 0;
  /// Applies the row-major 4 × 4 matrix: a point p becomes the first three
  /// components of M · (p, 1), a vector v those of M · (v, 0). dTolerance is
  /// used only by implementations that need it.
  virtual void Transform(double dTolerance, const double adXform[16]) = 0;

 private:
  // The polygons of every strip (or fan) listed by pfnList and pfnPolygons.
  void CollectRunPolygons(uint64_t (KxmPolygonSet::*pfnList)(uint64_t, int64_t*) const,
                          uint64_t (KxmPolygonSet::*pfnPolygons)(int64_t, uint64_t, int64_t*) const,
                          std::vector<int64_t>& vecExcluded) const;
};

}  // namespace kfc
