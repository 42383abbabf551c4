#include "geometry_core/nv_Volume.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "geometry_core/bf_Matrix.h"
#include "geometry_core/bf_ScaleMatrix.h"
#include "support/ErTestSupport.h"
#include "support/RecordTestSupport.h"

namespace nv_Volume_test {

using test::ErEntryCopy;
using test::VolumePtr;

struct nv_VolumeTest : ::testing::Test {
  test::ScopedErrorRecord record;
};

/// Points (i, j, k, w) numbered in the stored order, with weight 1 + point index.
std::vector<double> Points(int nu, int nv, int nw) {
  std::vector<double> p;
  for (int k = 0; k < nw; ++k) {
    for (int j = 0; j < nv; ++j) {
      for (int i = 0; i < nu; ++i) p.insert(p.end(), {1.0 * i, 1.0 * j, 1.0 * k, 1.0 + p.size() / 4});
    }
  }
  return p;
}

std::vector<double> Clamped(int order, int n) {
  std::vector<double> k(static_cast<std::size_t>(order + n), 0.0);
  for (int i = n; i < order + n; ++i) k[static_cast<std::size_t>(i)] = 1.0;
  for (int i = order; i < n; ++i) k[static_cast<std::size_t>(i)] = double(i - order + 1) / (n - order + 1);
  return k;
}

VolumePtr Build(int nu, int nv, int nw) {
  const std::vector<double> p = Points(nu, nv, nw);
  const std::vector<double> ku = Clamped(2, nu), kv = Clamped(2, nv), kw = Clamped(2, nw);
  NV_VOLUME* v = nullptr;
  EXPECT_EQ(nvStNURB(2, 2, 2, nu, nv, nw, p.data(), ku.data(), kv.data(), kw.data(), &v), 0);
  return VolumePtr(v);
}

TEST_F(nv_VolumeTest, BuiltVolumeGivesItsArraysBack) {
  const VolumePtr v = Build(2, 2, 2);
  std::vector<double> p(32), ku(4), kv(4), kw(4);
  EXPECT_EQ(nvGetDbl(v.get(), p.data(), ku.data(), kv.data(), kw.data()), 0);
  EXPECT_EQ(p, Points(2, 2, 2));
  EXPECT_EQ(ku, Clamped(2, 2));
  EXPECT_EQ(kw, Clamped(2, 2));
  int32_t n[6] = {};
  EXPECT_EQ(nvGetInt(v.get(), &n[0], &n[1], &n[2], &n[3], &n[4], &n[5]), 0);
  EXPECT_EQ(std::vector<int32_t>(n, n + 6), (std::vector<int32_t>{2, 2, 2, 2, 2, 2}));
  EXPECT_EQ(nvGetInt(v.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(nvGetDbl(v.get(), nullptr, nullptr, nullptr, nullptr), 0);
}

TEST_F(nv_VolumeTest, BuildRefusesBadInput) {
  const std::vector<double> p = Points(2, 2, 2);
  std::vector<double> badW = p;
  badW[31] = -2.0;
  const std::vector<double> k = Clamped(2, 2);
  const std::vector<double> down = {0, 1, 0, 1};
  struct Case {
    const char* what;
    int32_t ord[3], n[3];
    const double *cpnt, *kw;
    int code;
    const char* message;
  };
  const Case cases[] = {
      {"w order 26", {2, 2, 26}, {2, 2, 30}, p.data(), k.data(), 6, "invalid w-dir order"},
      {"one w point", {2, 2, 2}, {2, 2, 1}, p.data(), k.data(), 7, "number of w CPNT"},
      {"v order 1", {2, 1, 2}, {2, 2, 2}, p.data(), k.data(), 4, "invalid v-dir order"},
      {"null points", {2, 2, 2}, {2, 2, 2}, nullptr, k.data(), 8, "illegal inputs ( cpnt == NULL )"},
      {"null w knots", {2, 2, 2}, {2, 2, 2}, p.data(), nullptr, 11, "illegal inputs ( kntw == NULL )"},
      {"negative weight", {2, 2, 2}, {2, 2, 2}, badW.data(), k.data(), 8,
       "illegal inputs ( weight <= 0 or not finite )"},
      {"decreasing w knots", {2, 2, 2}, {2, 2, 2}, p.data(), down.data(), 11,
       "illegal inputs ( kntw decreasing or not finite )"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NV_VOLUME* v = nullptr;
    EXPECT_EQ(nvStNURB(c.ord[0], c.ord[1], c.ord[2], c.n[0], c.n[1], c.n[2], c.cpnt, k.data(),
                       k.data(), c.kw, &v),
              c.code);
    EXPECT_EQ(v, nullptr);
    EXPECT_EQ(test::DrainEntries(), (std::vector<ErEntryCopy>{{"nvStNURB", c.code, c.message}}));
  }
  const VolumePtr held = Build(2, 2, 2);
  NV_VOLUME* taken = held.get();
  EXPECT_EQ(nvStNURB(2, 2, 2, 2, 2, 2, p.data(), k.data(), k.data(), k.data(), &taken), 1);
  EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"nvStNURB", 1, "illegal inputs ( *volpp == NULL )"}));
}

TEST_F(nv_VolumeTest, AllocationRefusesBadCountsAndOverflow) {
  NV_VOLUME* v = nullptr;
  EXPECT_EQ(nvAlcNbv(2, 2, 2, 2, 2, 2, nullptr), 1);
  EXPECT_EQ(nvAlcNbv(2, 2, 3, 2, 2, 2, &v), 4);
  EXPECT_EQ(nvAlcNbv(2, 2, 2, INT32_MAX - 2, INT32_MAX - 2, INT32_MAX - 2, &v), 10) << "size";
  EXPECT_EQ(nvAlcNbv(2, 2, 2, 2, 2, INT32_MAX, &v), 10) << "knot count beyond int32";
  EXPECT_EQ(v, nullptr);
  EXPECT_EQ(test::DrainEntries(),
            (std::vector<ErEntryCopy>{{"nvAlcNbv", 1, "illegal inputs ( volpp == NULL )"},
                                      {"nvAlcNbv", 4, "illegal inputs ( word or wcpnt )"},
                                      {"nvAlcNbv", 10, "can't alloc volume data area"},
                                      {"nvAlcNbv", 10, "can't alloc volume data area"}}));
  nvFreNbv(&v);
  nvFreNbv(nullptr);
}

TEST_F(nv_VolumeTest, CopyIsIndependent) {
  const VolumePtr src = Build(2, 3, 4);
  NV_VOLUME* raw = nullptr;
  ASSERT_EQ(nvCpyNbv(src.get(), &raw), 0);
  const VolumePtr copy(raw);
  EXPECT_EQ(std::vector<double>(copy->cpnt, copy->cpnt + 96), Points(2, 3, 4));
  EXPECT_EQ(std::vector<double>(copy->uknot, copy->uknot + 4), Clamped(2, 2));
  EXPECT_EQ(std::vector<double>(copy->vknot, copy->vknot + 5), Clamped(2, 3));
  EXPECT_EQ(std::vector<double>(copy->wknot, copy->wknot + 6), Clamped(2, 4));
  src->cpnt[0] = 42.0;
  EXPECT_EQ(copy->cpnt[0], 0.0);
}

TEST_F(nv_VolumeTest, FailedCopyHandsOutNothing) {
  const VolumePtr src = Build(2, 3, 2);
  NV_VOLUME* out = reinterpret_cast<NV_VOLUME*>(0x1);
  src->vcpnt = 1;
  EXPECT_EQ(nvCpyNbv(src.get(), &out), 4);
  EXPECT_EQ(out, nullptr);
  src->vcpnt = 3;
  double* const wknot = src->wknot;
  src->wknot = nullptr;
  EXPECT_EQ(nvCpyNbv(src.get(), &out), 14);
  EXPECT_EQ(out, nullptr);
  src->wknot = wknot;
  EXPECT_EQ(nvCpyNbv(nullptr, &out), 1);
  EXPECT_EQ(nvCpyNbv(src.get(), nullptr), 2);
  EXPECT_EQ(test::DrainEntries(),
            (std::vector<ErEntryCopy>{{"nvCpyNbv", 4, "illegal inputs ( vord or vcpnt )"},
                                      {"nvCpyNbv", 14, "illegal inputs ( wknot )"},
                                      {"nvCpyNbv", 1, "illegal inputs ( orgvolp )"},
                                      {"nvCpyNbv", 2, "illegal inputs ( cpyvolpp )"}}));
}

TEST_F(nv_VolumeTest, MatrixActsOnHomogeneousPoints) {
  const VolumePtr v = Build(2, 2, 3);
  const std::vector<double> before(v->cpnt, v->cpnt + 48);
  double identity[16];
  bfMtxUnt(4, identity);
  EXPECT_EQ(nvMtxNbv(nullptr, identity, v.get()), 0);
  EXPECT_EQ(std::vector<double>(v->cpnt, v->cpnt + 48), before);

  const double factors[3] = {2.0, 2.0, 2.0};
  double scale[16];
  ASSERT_EQ(bfAfnScl(factors, scale), 0);
  EXPECT_EQ(nvMtxNbv(nullptr, scale, v.get()), 0);
  for (int i = 0; i < 12; ++i) {
    for (int c = 0; c < 3; ++c) EXPECT_EQ(v->cpnt[i * 4 + c], 2.0 * before[i * 4 + c]);
    EXPECT_EQ(v->cpnt[i * 4 + 3], before[i * 4 + 3]);
  }
  EXPECT_EQ(nvMtxNbv(nullptr, scale, nullptr), 1);
  EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"nvMtxNbv", 1, "volp == NULL"}));
}

TEST(bf_ScaleMatrix, DiagonalOfFactors) {
  const double factors[3] = {2.0, 3.0, 0.5};
  double m[16];
  ASSERT_EQ(bfAfnScl(factors, m), 0);
  const std::vector<double> expected = {2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0.5, 0, 0, 0, 0, 1};
  EXPECT_EQ(std::vector<double>(m, m + 16), expected);
  EXPECT_EQ(bfAfnScl(nullptr, m), 1);
  EXPECT_EQ(bfAfnScl(factors, nullptr), 1);
}

}  // namespace nv_Volume_test
