// Test helper: NURBS curves built from their control polygons.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "geometry_core/nw_Curve.h"

namespace test {

/// A non-rational clamped curve of the order through the polygon's control
/// points, with uniform inner knots over [0, 1]; null with a test failure.
inline NwCurvePtr ClampedCurve(int32_t lOrder, const std::vector<std::array<double, 3>>& vecPnts) {
  const auto n = static_cast<int32_t>(vecPnts.size());
  std::vector<double> vecKnots(static_cast<size_t>(lOrder), 0.0);
  for (int32_t i = 1; i < n - lOrder + 1; ++i) vecKnots.push_back(static_cast<double>(i) / (n - lOrder + 1));
  vecKnots.insert(vecKnots.end(), static_cast<size_t>(lOrder), 1.0);
  std::vector<double> vecCpnt;
  for (const auto& p : vecPnts) vecCpnt.insert(vecCpnt.end(), {p[0], p[1], p[2], 1.0});
  NW_CURVE* pzRaw = nullptr;
  EXPECT_EQ(nwStNURB2(lOrder, n, vecCpnt.data(), vecKnots.data(), 3, 0, &pzRaw), 0);
  return NwCurvePtr(pzRaw);
}

}  // namespace test
