// The read interface of every polygon mesh of a polygon volume, with its point
// types and the normal-vector, uv-parameter and data-type codes.
#pragma once

#include <cstdint>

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

/// Abstract, without data. Here the part the property values use: the modes and
/// the transform; the listing operations come with the polygon classes.
class KxmPolygonSet {
 public:
  KxmPolygonSet() = default;
  KxmPolygonSet(const KxmPolygonSet&) = default;
  KxmPolygonSet& operator=(const KxmPolygonSet&) = default;
  virtual ~KxmPolygonSet();

  virtual KxmPolygonSetDataType GetDataType() const = 0;
  virtual KxmNormalVectorMode GetNormalVectorMode() const = 0;
  virtual KxmUvParameterMode GetUvParameterMode() const = 0;
  /// Applies the row-major 4 × 4 matrix: a point p becomes the first three
  /// components of M · (p, 1), a vector v those of M · (v, 0). dTolerance is
  /// used only by implementations that need it.
  virtual void Transform(double dTolerance, const double adXform[16]) = 0;
};

}  // namespace kfc
