// Closed for division: curves whose ends overlap, rings that only nearly
// close, and a surface closed in u only through its v-start boundary.
#include "gr_geometry/gr_CheckNbfOpnClsForDiv.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/er_ErrorStack.h"
#include "gr_geometry/gr_CheckNbcOpnClsForDiv.h"

namespace gr_CheckNbfOpnClsForDiv_test {

constexpr double kTol[3] = {1e-6, 1e-12, 1e-4};
// Model length: the closing distance on these unit-sized polygons.
constexpr double kClose = 0.01;

using Xy = std::array<double, 2>;

/// A polyline of order 2 with uniform knots.
NwCurvePtr Polyline(const std::vector<Xy>& vecPnts) {
  const auto n = static_cast<int32_t>(vecPnts.size());
  std::vector<double> vecCpnt, vecKnots = {0.0};
  for (int32_t i = 0; i < n; ++i) vecKnots.push_back(static_cast<double>(i) / (n - 1));
  vecKnots.push_back(1.0);
  for (const Xy& p : vecPnts) vecCpnt.insert(vecCpnt.end(), {p[0], p[1], 0.0, 1.0});
  NW_CURVE* pz = nullptr;
  EXPECT_EQ(nwStNURB2(2, n, vecCpnt.data(), vecKnots.data(), 3, 0, &pz), 0);
  return NwCurvePtr(pz);
}

// A square run round once and on past its start.
const std::vector<Xy> kOverlapping = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {0.3, 0}};

TEST(gr_CheckNbcOpnClsForDiv, Cases) {
  struct Case {
    const char* what;
    std::vector<Xy> vecPnts;
    int32_t lFlag;
  };
  const Case cases[] = {
      {"closed square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, 1},
      {"ends overlap", kOverlapping, 1},
      {"ring whose ends only approach", {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0.2}}, 0},
      {"one span", {{0, 0}, {1, 0}}, 0},
      {"forward along its chord", {{0, 0}, {1, 0.2}, {2, 0}, {3, 0.2}}, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const NwCurvePtr pz = Polyline(k.vecPnts);
    int32_t lFlag = -1;
    ASSERT_EQ(gr_CheckNbcOpnClsForDiv(nullptr, kTol, kClose, pz.get(), &lFlag), 0);
    EXPECT_EQ(lFlag, k.lFlag);
  }
  // Avoiding small elements, a tiny overlapping loop stays open.
  std::vector<Xy> vecTiny;
  for (const Xy& p : kOverlapping) vecTiny.push_back({p[0] * 1e-3, p[1] * 1e-3});
  const NwCurvePtr pzTiny = Polyline(vecTiny);
  KgrSettingContext zCtx = gr_DefaultSettingContext();
  zCtx.lAvoidCreatingSmallElement = 1;
  int32_t lFlag = -1;
  ASSERT_EQ(gr_CheckNbcOpnClsForDiv(nullptr, kTol, kClose * 1e-2, pzTiny.get(), &lFlag), 0);
  EXPECT_EQ(lFlag, 1);
  ASSERT_EQ(gr_CheckNbcOpnClsForDiv(&zCtx, kTol, kClose, pzTiny.get(), &lFlag), 0);
  EXPECT_EQ(lFlag, 0);
}

/// The polyline swept from z 0 to z 1: u along the polyline, v up.
NfSurfacePtr Sweep(const std::vector<Xy>& vecPnts) {
  std::vector<double> vecNet, vecKu = {0.0};
  const auto n = static_cast<int32_t>(vecPnts.size());
  for (int32_t i = 0; i < n; ++i) vecKu.push_back(static_cast<double>(i) / (n - 1));
  vecKu.push_back(1.0);
  for (const Xy& p : vecPnts)
    for (int j = 0; j < 2; ++j) vecNet.insert(vecNet.end(), {p[0], p[1], double(j), 1.0});
  const double adKv[4] = {0, 0, 1, 1};
  NF_SURFACE* pz = nullptr;
  EXPECT_EQ(nfStNURB(2, 2, n, 2, vecNet.data(), vecKu.data(), adKv, &pz), 0);
  return NfSurfacePtr(pz);
}

TEST(gr_CheckNbfOpnClsForDiv_opt, Cases) {
  struct Case {
    const char* what;
    std::vector<Xy> vecPnts;
    int32_t lType, lClsU, lClsV;
  };
  const Case cases[] = {
      {"closed by its flags", {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, -1, 1, 0},
      {"boundaries along u overlap", kOverlapping, -1, 1, 0},
      {"open wall", {{0, 0}, {1, 0}, {1, 1}}, -1, 0, 0},
      {"plane", {{0, 0}, {1, 0}}, 1, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const NfSurfacePtr pz = Sweep(k.vecPnts);
    ASSERT_EQ(ac_SetNbfType(pz.get(), k.lType), 0);
    int32_t lU = -1, lV = -1;
    ASSERT_EQ(gr_CheckNbfOpnClsForDiv_opt(nullptr, kTol, kClose, 3.0, pz.get(), 1, &lU, &lV), 0);
    EXPECT_EQ(lU, k.lClsU);
    EXPECT_EQ(lV, k.lClsV);
  }
  EXPECT_EQ(gr_CheckNbfOpnClsForDiv_opt(nullptr, kTol, kClose, 3.0, nullptr, 1, nullptr, nullptr), 1);
  erClear();
}

}  // namespace gr_CheckNbfOpnClsForDiv_test
