// The triangle mesh record that faces and trimmed surfaces point to: points with
// optional normals and surface parameters, and triangles over those points.
#pragma once

#include <cstdint>

/// Plain record, zeroed when allocated; it owns its four arrays (blocks from ax_calloc).
struct _AX_MESH {
  double adTolerance[2];  // recorded by the producer, always copied as a pair
  int32_t nPoint;
  double* adPoint;      // nPoint * 3: x, y, z
  double* adNormal;     // nPoint * 3, or null
  double* adUV;         // nPoint * 2: u, v, or null
  int32_t nTriangle;
  int32_t* aiTriangle;  // nTriangle * 3 point indices, 0-based
};
