#include "geometry_core/nf_Surface.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <vector>

#include "geometry_core/bf_Memory.h"
#include "geometry_core/nf_Analytic.h"
#include "geometry_core/nf_RoughMesh.h"
#include "support/ErTestSupport.h"
#include "support/RecordTestSupport.h"

namespace nf_Surface_test {

using test::ErEntryCopy;
using test::SurfacePtr;

struct nf_SurfaceTest : ::testing::Test {
  test::ScopedErrorRecord record;
};

/// A mesh that counts its destructions, standing in for the surface algorithms' mesh.
struct CountingMesh : RoughMesh {
  explicit CountingMesh(int* deaths) : m_pDeaths(deaths) {}
  ~CountingMesh() override { ++*m_pDeaths; }
  int* m_pDeaths;
};

// Array points P(i, j) = (10 i + j, i, j, 1), v fastest.
std::vector<double> ArrayPoints(int32_t nu, int32_t nv) {
  std::vector<double> p;
  for (int32_t i = 0; i < nu; ++i) {
    for (int32_t j = 0; j < nv; ++j) p.insert(p.end(), {10.0 * i + j, 1.0 * i, 1.0 * j, 1.0});
  }
  return p;
}

TEST_F(nf_SurfaceTest, ArraysAreTransposedToUFastestAndBack) {
  const std::vector<double> pts = ArrayPoints(3, 2);
  const std::vector<double> ku = {0, 0, 0, 1, 1, 1};
  const std::vector<double> kv = {0, 0, 1, 1};
  NF_SURFACE* raw = nullptr;
  ASSERT_EQ(nfStNURB(3, 2, 3, 2, pts.data(), ku.data(), kv.data(), &raw), 0);
  const SurfacePtr s(raw);
  // Stored: P(0,0), P(1,0), P(2,0), P(0,1), P(1,1), P(2,1).
  std::vector<double> stored_x;
  for (int k = 0; k < 6; ++k) stored_x.push_back(s->cpnt[k * 4]);
  EXPECT_EQ(stored_x, (std::vector<double>{0, 10, 20, 1, 11, 21}));
  EXPECT_EQ(s->type, -1);
  EXPECT_EQ(s->uratflg, -1);
  EXPECT_EQ(s->rotparam, -1);
  EXPECT_EQ(s->nrmdir, -1);
  EXPECT_EQ(s->mesh, nullptr);

  std::vector<double> back(24, -1.0), kuBack(6, -1.0), kvBack(4, -1.0);
  EXPECT_EQ(nfGetDbl(s.get(), back.data(), kuBack.data(), kvBack.data()), 0);
  EXPECT_EQ(back, pts);
  EXPECT_EQ(kuBack, ku);
  EXPECT_EQ(kvBack, kv);
  int32_t v[6] = {};
  EXPECT_EQ(nfGetInt(s.get(), &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]), 0);
  EXPECT_EQ(std::vector<int32_t>(v, v + 6), (std::vector<int32_t>{3, 2, 3, 2, 6, 4}));
}

TEST_F(nf_SurfaceTest, BuildFromArraysRefusesBadInput) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<double> pts = ArrayPoints(2, 2);
  std::vector<double> badW = pts;
  badW[11] = 0.0;
  const std::vector<double> k = {0, 0, 1, 1};
  const std::vector<double> down = {0, 1, 0.5, 1};
  const std::vector<double> nanK = {0, 0, nan, 1};
  struct Case {
    const char* what;
    int32_t uord, vord, ucpnt, vcpnt;
    const double *cpnt, *ku, *kv;
    int code;
    const char* message;
  };
  const Case cases[] = {
      {"u order 1", 1, 2, 2, 2, pts.data(), k.data(), k.data(), 3, "invalid u-dir order"},
      {"fewer u points than order", 3, 2, 2, 2, pts.data(), k.data(), k.data(), 4, "number of CPNT"},
      {"v order 26", 2, 26, 2, 30, pts.data(), k.data(), k.data(), 5, "invalid v-dir order"},
      {"one v point", 2, 2, 2, 1, pts.data(), k.data(), k.data(), 6, "number of CPNT"},
      {"null points", 2, 2, 2, 2, nullptr, k.data(), k.data(), 7, "illegal inputs ( cpnt == NULL )"},
      {"null u knots", 2, 2, 2, 2, pts.data(), nullptr, k.data(), 8, "illegal inputs ( kntu == NULL )"},
      {"null v knots", 2, 2, 2, 2, pts.data(), k.data(), nullptr, 9, "illegal inputs ( kntv == NULL )"},
      {"zero weight", 2, 2, 2, 2, badW.data(), k.data(), k.data(), 7,
       "illegal inputs ( weight <= 0 or not finite )"},
      {"decreasing u knots", 2, 2, 2, 2, pts.data(), down.data(), k.data(), 8,
       "illegal inputs ( kntu decreasing or not finite )"},
      {"NaN v knot", 2, 2, 2, 2, pts.data(), k.data(), nanK.data(), 9,
       "illegal inputs ( kntv decreasing or not finite )"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NF_SURFACE* out = nullptr;
    EXPECT_EQ(nfStNURB(c.uord, c.vord, c.ucpnt, c.vcpnt, c.cpnt, c.ku, c.kv, &out), c.code);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(test::DrainEntries(), (std::vector<ErEntryCopy>{{"nfStNURB", c.code, c.message}}));
  }
}

TEST_F(nf_SurfaceTest, OverflowingSizesAreRefused) {
  NF_SURFACE* s = nullptr;
  EXPECT_EQ(nfAlcNbf(2, 2, INT32_MAX, INT32_MAX, &s), 3);
  EXPECT_EQ(s, nullptr);
  EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"nfAlcNbf", 3, "can't alloc surf data area"}));
  EXPECT_EQ(nfAlcNbf(2, 2, INT32_MAX - 2, INT32_MAX - 2, &s), 3) << "ucpnt × vcpnt × 4 doubles";
  EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"nfAlcNbf", 3, "can't alloc surf data area"}));
  EXPECT_EQ(nfAlcNbf(0, 2, 2, 2, &s), 1);
  EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"nfAlcNbf", 1, "illegal inputs ( uord or ucpnt )"}));
  EXPECT_EQ(nfAlcNbf(2, 3, 2, 2, &s), 2);
  EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"nfAlcNbf", 2, "illegal inputs ( vord or vcpnt )"}));
}

// A surface with every attachment: boundary curves, caches, a plane form and a mesh.
SurfacePtr MakeDressedSurface(int* meshDeaths) {
  SurfacePtr s = test::MakeSurface(3, 2);
  s->u0bndcv = test::MakeCubic(4).release();
  s->v1bndcv = test::MakeCubic(5).release();
  EXPECT_EQ(nfAlcSfP(2, 1, 1, 1, &s->plsurf), 0);
  s->plsurf->patch[1].coef[15] = 7.0;
  EXPECT_EQ(nfAlcMMB(2, 1, &s->mmbox), 0);
  s->mmbox->min[4] = -3.0;
  int32_t attached = 0;
  EXPECT_EQ(nfAtcDBR(s.get(), &attached), 0);
  NF_PLANE* plane = nullptr;
  EXPECT_EQ(bfCalloc(1, sizeof(NF_PLANE), &plane), 0);
  plane->type = NF_TYPE_PLANE;
  plane->uend = 2.0;
  s->sfgeom = plane;
  s->type = NF_TYPE_PLANE;
  s->rotparam = 1;
  s->nrmdir = 0;
  s->mesh = new CountingMesh(meshDeaths);
  return s;
}

TEST_F(nf_SurfaceTest, DeepCopyTakesEverythingButDeBoorAndMesh) {
  int deaths = 0;
  {
    const SurfacePtr src = MakeDressedSurface(&deaths);
    NF_SURFACE* raw = nullptr;
    ASSERT_EQ(nfCpyNbf(src.get(), &raw), 0);
    const SurfacePtr copy(raw);
    EXPECT_EQ(copy->type, NF_TYPE_PLANE);
    EXPECT_EQ(copy->rotparam, 1);
    EXPECT_EQ(copy->nrmdir, 0);
    EXPECT_EQ(std::vector<double>(copy->cpnt, copy->cpnt + 24),
              std::vector<double>(src->cpnt, src->cpnt + 24));
    EXPECT_EQ(std::vector<double>(copy->vknot, copy->vknot + 4),
              std::vector<double>(src->vknot, src->vknot + 4));
    ASSERT_NE(copy->u0bndcv, nullptr);
    EXPECT_NE(copy->u0bndcv, src->u0bndcv);
    EXPECT_EQ(copy->u1bndcv, nullptr);
    ASSERT_NE(copy->v1bndcv, nullptr);
    EXPECT_EQ(copy->v1bndcv->ncpnt, 5);
    ASSERT_NE(copy->plsurf, nullptr);
    EXPECT_EQ(copy->plsurf->patch[1].coef[15], 7.0);
    ASSERT_NE(copy->mmbox, nullptr);
    EXPECT_EQ(copy->mmbox->min[4], -3.0);
    ASSERT_NE(copy->sfgeom, nullptr);
    EXPECT_NE(copy->sfgeom, src->sfgeom);
    EXPECT_EQ(static_cast<NF_PLANE*>(copy->sfgeom)->uend, 2.0);
    EXPECT_EQ(copy->deBoorCox, nullptr);
    EXPECT_EQ(copy->mesh, nullptr);
    EXPECT_EQ(copy->tracker.notified, 1);
  }
  EXPECT_EQ(deaths, 1) << "the source's mesh goes with the source";
}

TEST_F(nf_SurfaceTest, CopyGoesOnWithoutAPolynomialFormThatCannotBeCopied) {
  int deaths = 0;
  const SurfacePtr src = MakeDressedSurface(&deaths);
  NF_PATCH* const patches = src->plsurf->patch;
  src->plsurf->patch = nullptr;
  erPush("caller", 5, "earlier entry");
  NF_SURFACE* raw = nullptr;
  EXPECT_EQ(nfCpyNbf(src.get(), &raw), 0);
  const SurfacePtr copy(raw);
  src->plsurf->patch = patches;
  EXPECT_EQ(copy->plsurf, nullptr);
  EXPECT_NE(copy->mmbox, nullptr);
  int32_t n = -1;
  erGetNumEntry(&n);
  EXPECT_EQ(n, 0) << "the whole stack is cleared";
}

TEST_F(nf_SurfaceTest, FailedCopyHandsOutNothing) {
  // Each damage leaves the source freeable: its arrays share its one block.
  struct Case {
    const char* what;
    void (*damage)(NF_SURFACE*);
    std::vector<ErEntryCopy> entries;
  };
  const Case cases[] = {
      {"v counts", [](NF_SURFACE* s) { s->vcpnt = 1; },
       {{"nfCpyNbf", 3, "illegal inputs ( vord or vcpnt )"}}},
      {"no v knots", [](NF_SURFACE* s) { s->vknot = nullptr; },
       {{"nfCpyNbf", 7, "illegal inputs ( vknot )"}}},
      {"boundary curve without knots", [](NF_SURFACE* s) { s->v1bndcv->knot = nullptr; },
       {{"nwCpyNbs", 5, "  illegal inputs ( knot )          "}, {"nfCpyNbf", 11, "err in nwCpyNbs()"}}},
      {"form of another kind", [](NF_SURFACE* s) { s->type = NF_TYPE_CONE; },
       {{"nfCpyCon", 2, "illegal inputs ( orgconep )"},
        {"nfCpyGeo", 4, "err in nfCpyCon()"},
        {"nfCpyNbf", 14, "err in nfCpyNbfGeo()"}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    int deaths = 0;
    const SurfacePtr src = MakeDressedSurface(&deaths);
    k.damage(src.get());
    NF_SURFACE* out = reinterpret_cast<NF_SURFACE*>(0x1);
    EXPECT_EQ(nfCpyNbf(src.get(), &out), k.entries.back().code);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(test::DrainEntries(), k.entries);
  }
  EXPECT_EQ(nfCpyNbf(nullptr, nullptr), 1);
  EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"nfCpyNbf", 1, "illegal inputs ( orgsfp )"}));
}

TEST_F(nf_SurfaceTest, CopyOfNurbsDataOnlyLeavesSettingsUnset) {
  int deaths = 0;
  const SurfacePtr src = MakeDressedSurface(&deaths);
  NF_SURFACE* raw = nullptr;
  ASSERT_EQ(nfCpyNURBS(src.get(), &raw), 0);
  const SurfacePtr copy(raw);
  EXPECT_EQ(copy->type, NF_TYPE_PLANE);
  EXPECT_EQ(copy->rotparam, -1);
  EXPECT_EQ(copy->nrmdir, -1);
  EXPECT_EQ(copy->sfgeom, nullptr);
  EXPECT_EQ(copy->u0bndcv, nullptr);
  EXPECT_EQ(copy->plsurf, nullptr);
  EXPECT_EQ(std::vector<double>(copy->cpnt, copy->cpnt + 24),
            std::vector<double>(src->cpnt, src->cpnt + 24));
}

TEST_F(nf_SurfaceTest, FreeDropsEveryAttachmentAndReportsOnce) {
  NF_SURFACE* none = nullptr;
  EXPECT_EQ(nfFreNbf(&none), 0);
  EXPECT_EQ(nfFreNbf(nullptr), 0);
  EXPECT_EQ(nfFreeCachedData(nullptr), 10);
  EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"nfFreeCachedData", 10, "NULL surface pointer"}));

  int deaths = 0;
  SurfacePtr s = MakeDressedSurface(&deaths);
  EXPECT_EQ(nfFreeCachedData(s.get()), 0);
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(s->deBoorCox, nullptr);
  EXPECT_EQ(s->plsurf, nullptr);
  EXPECT_EQ(s->mmbox, nullptr);
  EXPECT_EQ(s->sfgeom, nullptr);
  EXPECT_EQ(s->u0bndcv, nullptr);
  EXPECT_EQ(s->v1bndcv, nullptr);
  EXPECT_EQ(s->mesh, nullptr);

  test::ScopedModifyRecorder recorder;
  NF_SURFACE* raw = MakeDressedSurface(&deaths).release();
  test::Arm(&raw->tracker);
  EXPECT_EQ(nfFreNbf(&raw), 0);
  EXPECT_EQ(raw, nullptr);
  EXPECT_EQ(recorder.Count(), 1u);
  EXPECT_EQ(deaths, 2);
}

TEST_F(nf_SurfaceTest, SetFromArraysIsTrackedAndTransposed) {
  const SurfacePtr s = test::MakeSurface(3, 2);
  const std::vector<double> pts = ArrayPoints(3, 2);
  const std::vector<double> ku = {0, 0, 0.25, 1, 1};
  test::ScopedModifyRecorder recorder;
  test::Arm(&s->tracker);
  EXPECT_EQ(nfSetDbl(s.get(), nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(recorder.Count(), 0u);
  EXPECT_EQ(nfSetDbl(s.get(), pts.data(), ku.data(), nullptr), 0);
  EXPECT_EQ(recorder.Count(), 1u);
  EXPECT_EQ(s->cpnt[4], 10.0);  // stored point 1 is P(1, 0)
  EXPECT_EQ(s->uknot[2], 0.25);
  EXPECT_EQ(nfSetDbl(nullptr, nullptr, nullptr, nullptr), 1);
  EXPECT_EQ(nfGetInt(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 4);
  EXPECT_EQ(test::DrainEntries(),
            (std::vector<ErEntryCopy>{{"nfSetDbl", 1, "illegal inputs ( srfp == NULL )"},
                                      {"nfGetInt", 4, "illegal inputs ( surfp )"}}));
}

}  // namespace nf_Surface_test
