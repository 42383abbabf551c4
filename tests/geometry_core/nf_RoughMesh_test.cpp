#include "geometry_core/nf_RoughMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "GeoFixtures.h"
#include "geometry_core/ac_SurfaceCache.h"
#include "geometry_core/nf_SurfEval.h"
#include "support/ErTestSupport.h"
#include "support/ScratchDir.h"

namespace nf_RoughMesh_test {

/// The flat parallelogram with corners (0, 0), (a, 0), (a + 1, 1), (1, 1) scaled by s.
test::SurfacePtr Parallelogram(double a, double s) {
  return test::MakeSurface(
      2, 2, 2, 2,
      [=](int i, int j) { return std::vector<double>{s * (a * i + j), s * j, 0.0, 1.0}; },
      {0, 0, 1, 1}, {0, 0, 1, 1});
}

struct MeshHolder {
  RoughMesh* mesh = nullptr;
  ~MeshHolder() { nfFreeMesh(&mesh); }
};

TEST(MakeRoughTrianglePatches, AFlatCellStopsAtOnce) {
  test::ScopedTolerance tolerance;
  struct Case {
    const char* what;
    double scale;
    double margin;
  };
  const double diagonal = std::hypot(3.0, 1.0);  // corner (0, 0) to (3, 1)
  for (const Case& k : {Case{"unit size", 1.0, 0.25 * diagonal}, Case{"diagonal over 40", 20.0, 10.0}}) {
    SCOPED_TRACE(k.what);
    test::SurfacePtr s = Parallelogram(2.0, k.scale);
    MeshHolder h;
    ASSERT_EQ(MakeRoughTrianglePatches(s.get(), &h.mesh), 0);
    const BFpmh::TriMesh* m = h.mesh->Mesh();
    EXPECT_EQ(m->NumVertices(), 4u);
    EXPECT_EQ(m->NumFaces(), 2u);
    EXPECT_NEAR(h.mesh->Margin(), k.margin, 1e-12);
  }
  test::ScopedErrorRecord record;
  EXPECT_EQ(MakeRoughTrianglePatches(nullptr, nullptr), 100);
  EXPECT_EQ(test::PopEntry(), (test::ErEntryCopy{"MakeRoughTrianglePatches", 100, "ppzRoughMesh is null"}));
}

TEST(MakeRoughTrianglePatches, AFoldedGridGetsMidpointRows) {
  test::ScopedTolerance tolerance;
  // u runs out to x = 2 and back to 0.5: the legs at the middle node meet at 0 degrees.
  const double xs[3] = {0, 2, 0.5};
  test::SurfacePtr s = test::MakeSurface(
      2, 2, 3, 2, [&](int i, int j) { return std::vector<double>{xs[i], 1.0 * j, 0.0, 1.0}; },
      {0, 0, 0.5, 1, 1}, {0, 0, 1, 1});
  MeshHolder h;
  ASSERT_EQ(MakeRoughTrianglePatches(s.get(), &h.mesh), 0);
  const BFpmh::TriMesh* m = h.mesh->Mesh();
  ASSERT_GE(m->NumVertices(), 10u);
  const double rows[5] = {0, 0.25, 0.5, 0.75, 1};
  for (std::size_t k = 0; k < 10; ++k) EXPECT_EQ(m->Uv(k)[0], rows[k / 2]) << k;
  // Rows x = 0, 1, 2, 1.25, 0.5: the two cells at the fold (x = 2) are
  // quartered whatever their flatness, the other two stay whole.
  EXPECT_EQ(m->NumFaces(), 2u * 8u + 2u * 2u);
}

TEST(MakeRoughTrianglePatches, RotationalTypesAreMeshedCoarser) {
  test::ScopedTolerance tolerance;
  std::size_t faces[2] = {0, 0};
  for (const int32_t type : {4, -1}) {
    // Radius 10, so that the patches are not too small to cut.
    test::SurfacePtr s = test::MakeSphereQuarter();
    for (int k = 0; k < 15; ++k) {
      for (int c = 0; c < 3; ++c) s->cpnt[k * 4 + c] *= 10.0;
    }
    s->type = type;
    MeshHolder h;
    ASSERT_EQ(MakeRoughTrianglePatches(s.get(), &h.mesh), 0);
    faces[type == 4 ? 0 : 1] = h.mesh->Mesh()->NumFaces();
  }
  EXPECT_LT(faces[0], faces[1]);
}

TEST(GetRoughNearestPntOnSurf, NearAsTheBruteForceOnTheSurface) {
  test::ScopedTolerance tolerance;
  test::SurfacePtr s = test::MakeSphereQuarter();
  MeshHolder h;
  ASSERT_EQ(MakeRoughTrianglePatches(s.get(), &h.mesh), 0);
  const double queries[][3] = {{0.9, 0.3, 0.2}, {2, 2, 2}, {0.1, 0.1, -1.5}, {0.3, 0.6, 0.1}, {-1, 0.5, 0}};
  for (const auto& q : queries) {
    SCOPED_TRACE(testing::Message() << q[0] << ", " << q[1] << ", " << q[2]);
    double p[3], d = -1, u = -1, v = -1;
    ASSERT_EQ(GetRoughNearestPntOnSurf(h.mesh, s.get(), q, p, &d, &u, &v), 0);
    double brute = std::numeric_limits<double>::infinity();
    for (int i = 0; i <= 200; ++i) {
      for (int j = 0; j <= 200; ++j) {
        double r[3];
        nfGtPtVc(test::kTol, 0, i / 200.0, j / 200.0, s.get(), r, nullptr, nullptr);
        brute = std::min(brute, std::hypot(q[0] - r[0], q[1] - r[1], q[2] - r[2]));
      }
    }
    double at[3];
    ASSERT_EQ(nfGtPtVc(test::kTol, 0, u, v, s.get(), at, nullptr, nullptr), 0);
    EXPECT_NEAR(std::hypot(at[0] - p[0], at[1] - p[1], at[2] - p[2]), 0.0, 1e-12);
    EXPECT_NEAR(d, std::hypot(q[0] - p[0], q[1] - p[1], q[2] - p[2]), 1e-12);
    EXPECT_GE(d, brute - 1e-3);  // the samples lie up to a grid step off the true foot
    EXPECT_LE(d, brute + 0.05);  // a rough start point, not the foot
  }
  test::ScopedErrorRecord record;
  double d = 0;
  const RoughMesh empty;
  EXPECT_EQ(GetRoughNearestPntOnSurf(&empty, s.get(), queries[0], nullptr, &d, nullptr, nullptr), 1);
  EXPECT_EQ(d, std::numeric_limits<double>::infinity());
  EXPECT_EQ(test::PopEntry(), (test::ErEntryCopy{"GetRoughNearestPnt", 1, "Mesh is null ptr"}));
}

TEST(nfSetRoughMesh, TheCacheAndItsSwitch) {
  test::ScopedTolerance tolerance;
  struct Case {
    const char* what;
    std::optional<std::string> value;
    bool built;
  };
  const Case cases[] = {
      {"unset", std::nullopt, true},
      {"0", "0", true},
      {"not a number", "abc", true},
      {"1: off", "1", false},
      {"blanks and sign: off", "  +3x", false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    test::ScopedEnvVar env("HOX_MESH_CACHE_OFF", k.value);
    test::SurfacePtr s = Parallelogram(1.0, 1.0);
    EXPECT_EQ(nfSetRoughMesh(s.get()), 0);
    EXPECT_EQ(s->mesh != nullptr, k.built);
  }
  test::ScopedEnvVar env("HOX_MESH_CACHE_OFF", std::nullopt);
  test::SurfacePtr s = Parallelogram(1.0, 1.0);
  ASSERT_EQ(ac_PrepareNbfRoughMesh(s.get()), 0);
  RoughMesh* const first = s->mesh;
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(nfSetRoughMesh(s.get()), 0);
  EXPECT_EQ(ac_PrepareNbfRoughMesh(s.get()), 0);
  EXPECT_EQ(s->mesh, first);

  test::ScopedErrorRecord record;
  EXPECT_EQ(nfSetRoughMesh(nullptr), 1);
  EXPECT_EQ(ac_PrepareNbfRoughMesh(nullptr), 11);
  EXPECT_EQ(test::PopEntry(), (test::ErEntryCopy{"ac_PrepareNbfRoughMesh", 1, "ac_CheckNbfMesh"}));
}

TEST(ShowMesh, OneLinePerTriangleEdge) {
  test::ScopedTolerance tolerance;
  test::SurfacePtr s = Parallelogram(2.0, 1.0);
  MeshHolder h;
  ASSERT_EQ(MakeRoughTrianglePatches(s.get(), &h.mesh), 0);
  const test::ScratchDir dir;
  const std::string path = dir.Path() + "/mesh.txt";
  ASSERT_EQ(ShowMesh(h.mesh, path.c_str()), 0);
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], "0 0 0 2 0 0 #");  // (q0, q1) of the first triangle
  EXPECT_EQ(lines[2], "3 1 0 0 0 0 #");
  test::ScopedErrorRecord record;
  EXPECT_EQ(ShowMesh(nullptr, path.c_str()), 1);
}

}  // namespace nf_RoughMesh_test

namespace nf_RoughMesh_test {

TEST(nfcStatPt_sub, AgreesWithTheMeshSearch) {
  test::ScopedTolerance tol;
  test::ScopedErrorRecord errors;
  // A wavy bicubic sheet over [0, 6]² that folds strongly in u.
  test::SurfacePtr s = test::MakeSurface(
      4, 4, 7, 7,
      [](int i, int j) {
        return std::vector<double>{1.0 * i, 1.0 * j, 2.0 * std::sin(1.3 * i) + 0.3 * j, 1.0};
      },
      test::ClampedKnots(4, 7), test::ClampedKnots(4, 7));
  RoughMesh* mesh = nullptr;
  ASSERT_EQ(MakeRoughTrianglePatches(s.get(), &mesh), 0);
  const double queries[][3] = {{1.2, 2.5, 3.0}, {4.0, 0.5, -2.0}, {-1.0, 7.0, 0.0}, {3.3, 3.3, 0.4}};
  for (const auto& q : queries) {
    SCOPED_TRACE(q[0]);
    double a[3], au = -1, av = -1, ad = -1;
    ASSERT_EQ(nfcStatPt_sub(s.get(), q, a, &au, &av, &ad), 0);
    double b[3], bu = -1, bv = -1, bd = -1;
    ASSERT_EQ(GetRoughNearestPntOnSurf(mesh, s.get(), q, b, &bd, &bu, &bv), 0);
    double at[3];
    ASSERT_EQ(nfSfVect(s.get(), au, av, 0, at, nullptr, nullptr), 0);
    EXPECT_NEAR(std::hypot(at[0] - a[0], at[1] - a[1], at[2] - a[2]), 0.0, 1e-12);
    EXPECT_NEAR(ad, std::hypot(q[0] - a[0], q[1] - a[1], q[2] - a[2]), 1e-12);
    // Both coarse answers lie close to each other's distance.
    EXPECT_NEAR(ad, bd, 0.05 * std::max(1.0, bd));
  }
  nfFreeMesh(&mesh);
  EXPECT_EQ(nfcStatPt_sub(s.get(), queries[0], nullptr, nullptr, nullptr, nullptr), 20);
}

}  // namespace nf_RoughMesh_test
