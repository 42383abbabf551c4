// Test helper: surfaces over [0, 1]^2 and 2D lines round a rectangle on the
// UV curves of a BrepWorld square, for the UV-box and rough-UV tests.
#pragma once

#include <vector>

#include "geometry_core/nf_Surface.h"
#include "kfc_model/KxmBrepUVGeom.h"
#include "support/BrepWorld.h"

namespace test {

/// Order-2 (bilinear) patch over [0, 1]^2 through the four corners given in
/// the order (0,0), (0,1), (1,0), (1,1); the caller owns it.
inline NF_SURFACE* Bilinear(const BrepWorld::Xyz& p00, const BrepWorld::Xyz& p01, const BrepWorld::Xyz& p10,
                            const BrepWorld::Xyz& p11) {
  std::vector<double> vecNet;
  for (const auto& p : {p00, p01, p10, p11}) vecNet.insert(vecNet.end(), {p[0], p[1], p[2], 1.0});
  const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
  NF_SURFACE* pzSurf = nullptr;
  EXPECT_EQ(nfStNURB(2, 2, 2, 2, vecNet.data(), adKnot, adKnot, &pzSurf), 0);
  return pzSurf;
}

/// Order-3 patch over [0, 1]^2 whose u rows (x, z) = (0, 0), (5, 0), (10, 5)
/// bend it upward along u, while v runs straight over 10.
inline NF_SURFACE* Trough() {
  std::vector<double> vecNet;
  const double adRow[3][2] = {{0, 0}, {5, 0}, {10, 5}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 2; ++j) vecNet.insert(vecNet.end(), {adRow[i][0], 10.0 * j, adRow[i][1], 1.0});
  const double adKu[6] = {0, 0, 0, 1, 1, 1};
  const double adKv[4] = {0, 0, 1, 1};
  NF_SURFACE* pzSurf = nullptr;
  EXPECT_EQ(nfStNURB(3, 2, 3, 2, vecNet.data(), adKu, adKv, &pzSurf), 0);
  return pzSurf;
}

/// Sets 2D lines round the rectangle [u0, u1] x [v0, v1] on the four UV curves,
/// with the geometry status given (1 precise, 2 rough).
inline void RectangleUvs(BrepWorld& w, const BrepWorld::Square& sq, double u0, double v0, double u1, double v1,
                         int32_t iStatus = 1) {
  const BrepWorld::Xyz aUv[4] = {{u0, v0, 0}, {u1, v0, 0}, {u1, v1, 0}, {u0, v1, 0}};
  for (int k = 0; k < 4; ++k) {
    const auto pzUvg = w.Make<kfc::KxmBrepUVGeom>();
    pzUvg->ModifyCurve(0).Attach(BrepWorld::Line(aUv[k], aUv[(k + 1) % 4]));
    sq.aUvcs[k]->SetUVGeom(pzUvg);
    sq.aUvcs[k]->SetGeometryStatus(iStatus);
  }
}

}  // namespace test
