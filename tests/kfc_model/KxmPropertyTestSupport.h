// Test helper: small geometry records and polygon sets for property values, and
// the matrices the transform tests apply.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "geometry_core/GeoFixtures.h"
#include "geometry_core/nv_Volume.h"
#include "kfc_model/KxmDefaultPolygonSet.h"

namespace kxm_test {

using Matrix = std::array<double, 16>;

inline Matrix Translation(double dX, double dY, double dZ) {
  return {1, 0, 0, dX, 0, 1, 0, dY, 0, 0, 1, dZ, 0, 0, 0, 1};
}

/// A quarter turn about z: x goes to y.
inline Matrix QuarterTurnZ() { return {0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}; }

/// The straight line from (1, 2, 3) to (4, 5, 6); dim 2 drops z.
inline test::CurvePtr MakeLine(int32_t iDimension = 3) {
  return test::MakeCurve(2, {1, 2, 3, 1, 4, 5, 6, 1}, {0, 0, 1, 1}, iDimension, 0);
}

/// The bilinear patch over the unit square at z = 0.
inline test::SurfacePtr MakePatch() {
  return test::MakeSurface(
      2, 2, 2, 2, [](int i, int j) { return std::vector<double>{double(i), double(j), 0.0, 1.0}; }, {0, 0, 1, 1},
      {0, 0, 1, 1});
}

/// The trilinear unit cube.
inline test::VolumePtr MakeCube() {
  std::vector<double> vecPoints;
  for (int k = 0; k < 2; ++k)
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < 2; ++i) vecPoints.insert(vecPoints.end(), {double(i), double(j), double(k), 1.0});
  const double adKnots[4] = {0, 0, 1, 1};
  NV_VOLUME* pzVolume = nullptr;
  nvStNURB(2, 2, 2, 2, 2, 2, vecPoints.data(), adKnots, adKnots, adKnots, &pzVolume);
  return test::VolumePtr(pzVolume);
}

/// A polygon set with the vertex (1, 2, 3) and the vector (1, 0, 0).
inline std::unique_ptr<kfc::KxmDefaultPolygonSet> MakePolygonSet() {
  auto pzSet = std::make_unique<kfc::KxmDefaultPolygonSet>(kfc::KXM_NORM_VEC_MODE_NO_NORMAL,
                                                           kfc::KXM_UV_PARAM_MODE_NO_PARAM);
  pzSet->AddVertex({1, 2, 3});
  pzSet->AddVector({1, 0, 0});
  return pzSet;
}

/// Control point i of a curve as Cartesian x, y, z.
inline std::array<double, 3> CurvePoint(const NW_CURVE* pzCurve, int32_t i) {
  int32_t n = 0;
  nwGetInt(pzCurve, nullptr, &n, nullptr);
  std::vector<double> vecPoints(static_cast<std::size_t>(n) * 4);
  nwGetDbl(pzCurve, vecPoints.data(), nullptr);
  const double* p = &vecPoints[static_cast<std::size_t>(i) * 4];
  return {p[0] / p[3], p[1] / p[3], p[2] / p[3]};
}

}  // namespace kxm_test
