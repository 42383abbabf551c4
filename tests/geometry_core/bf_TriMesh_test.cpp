#include "geometry_core/bf_TriMesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace bf_TriMesh_test {

TEST(ClosestPointOnTriangle, EveryRegionOfTheTriangle) {
  const double a[3] = {0, 0, 0};
  const double b[3] = {2, 0, 0};
  const double c[3] = {0, 2, 0};
  struct Case {
    const char* what;
    double p[3];
    double point[3];
    double weights[3];
  };
  const Case cases[] = {
      {"behind a", {-1, -1, 1}, {0, 0, 0}, {1, 0, 0}},
      {"beyond b", {3, -0.5, 0}, {2, 0, 0}, {0, 1, 0}},
      {"beyond c", {-0.2, 3, 0}, {0, 2, 0}, {0, 0, 1}},
      {"off edge ab", {0.5, -1, 2}, {0.5, 0, 0}, {0.75, 0.25, 0}},
      {"off edge ac", {-1, 1.5, 0}, {0, 1.5, 0}, {0.25, 0, 0.75}},
      {"off edge bc", {2, 2, -1}, {1, 1, 0}, {0, 0.5, 0.5}},
      {"above the inside", {0.5, 0.5, 3}, {0.5, 0.5, 0}, {0.5, 0.25, 0.25}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    double point[3], w[3];
    const double d = BFpmh::ClosestPointOnTriangle(k.p, a, b, c, point, w);
    double expect = 0.0;
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(point[i], k.point[i], 1e-15);
      EXPECT_NEAR(w[i], k.weights[i], 1e-15);
      expect += (k.p[i] - k.point[i]) * (k.p[i] - k.point[i]);
    }
    EXPECT_NEAR(d, expect, 1e-14);
  }
}

/// A random soup of n small triangles in the unit cube.
std::shared_ptr<const BFpmh::TriMesh> Soup(int n, std::mt19937* gen) {
  std::uniform_real_distribution<double> at(0.0, 1.0);
  std::uniform_real_distribution<double> off(-0.1, 0.1);
  std::vector<double> xyz, uv;
  std::vector<int32_t> tri;
  for (int f = 0; f < n; ++f) {
    const double c[3] = {at(*gen), at(*gen), at(*gen)};
    for (int k = 0; k < 3; ++k) {
      xyz.insert(xyz.end(), {c[0] + off(*gen), c[1] + off(*gen), c[2] + off(*gen)});
      uv.insert(uv.end(), {0.0, 0.0});
      tri.push_back(3 * f + k);
    }
  }
  return BFpmh::TriMesh::BuildFromArrays(std::move(xyz), std::move(uv), std::move(tri));
}

double BruteNearest(const BFpmh::TriMesh& m, const double q[3]) {
  double best = std::numeric_limits<double>::infinity();
  for (std::size_t f = 0; f < m.NumFaces(); ++f) {
    const int32_t* t = m.Triangle(f);
    double p[3], w[3];
    best = std::min(best, BFpmh::ClosestPointOnTriangle(q, m.Position(t[0]), m.Position(t[1]),
                                                         m.Position(t[2]), p, w));
  }
  return best;
}

TEST(TriMesh, TreeQueriesAgreeWithBruteForce) {
  std::mt19937 gen(7);
  std::uniform_real_distribution<double> at(-0.3, 1.3);
  for (const int n : {1, 2, 37, 200}) {
    SCOPED_TRACE(n);
    const auto mesh = Soup(n, &gen);
    for (int i = 0; i < 50; ++i) {
      const double q[3] = {at(gen), at(gen), at(gen)};
      int32_t tri = -1;
      double point[3], w[3];
      const double d = mesh->NearestTriangle(mesh->Tree(), q, 0.0, std::numeric_limits<double>::infinity(),
                                             &tri, point, w);
      EXPECT_EQ(d, BruteNearest(*mesh, q));
      ASSERT_GE(tri, 0);

      const double r = std::sqrt(d) + 0.2;
      std::vector<BFpmh::TriangleHit> hits;
      mesh->TrianglesWithin(q, r, &hits);
      std::vector<int32_t> got, expect;
      for (const auto& h : hits) got.push_back(h.triangle);
      for (std::size_t f = 0; f < mesh->NumFaces(); ++f) {
        const int32_t* t = mesh->Triangle(f);
        double p[3], ww[3];
        if (BFpmh::ClosestPointOnTriangle(q, mesh->Position(t[0]), mesh->Position(t[1]),
                                          mesh->Position(t[2]), p, ww) < r * r) {
          expect.push_back(static_cast<int32_t>(f));
        }
      }
      std::sort(got.begin(), got.end());
      EXPECT_EQ(got, expect);
    }
  }
}

TEST(TriMesh, RangeIsStrictAndBadIndicesAreRefused) {
  const auto mesh = BFpmh::TriMesh::BuildFromArrays({0, 0, 0, 1, 0, 0, 0, 1, 0}, {0, 0, 1, 0, 0, 1}, {0, 1, 2});
  ASSERT_NE(mesh->Tree(), nullptr);
  EXPECT_EQ(mesh->Tree()->triangle, 0);
  const double q[3] = {0.25, 0.25, 2.0};
  std::vector<BFpmh::TriangleHit> hits;
  EXPECT_FALSE(mesh->TrianglesWithin(q, 2.0, &hits));  // exactly at distance 2: not within
  EXPECT_TRUE(mesh->TrianglesWithin(q, std::nextafter(2.0, 3.0), &hits));
  EXPECT_THROW(BFpmh::TriMesh::BuildFromArrays({0, 0, 0}, {0, 0}, {0, 0, 1}), std::invalid_argument);
}

}  // namespace bf_TriMesh_test

namespace bf_TriMesh_test {

TEST(TriMesh, PropertiesInTheirOrder) {
  BFpmh::TriMesh mesh(4, 2);
  const char* names[] = {"$v:position", "$f:triangle", "$he:opp", "$v:he", "$v:uv"};
  const std::size_t sizes[] = {4, 2, 6, 4, 4};
  ASSERT_EQ(mesh.NumProperties(), 5u);
  for (int32_t k = 0; k < 5; ++k) {
    EXPECT_EQ(mesh.Property(k).Name(), names[k]);
    EXPECT_EQ(mesh.Property(k).Size(), sizes[k]);
  }
  const int32_t added = mesh.AddProperty<unsigned char, 3>(BFpmh::ElementKind::kFace, "$f:colour");
  EXPECT_EQ(added, 5);
  EXPECT_EQ(mesh.Property(5).Size(), 2u);
  const BFpmh::Kernel base;
  EXPECT_EQ(base.NumHalfEdges(), 0u);
}

TEST(TriMesh, OppositeAndVertexHalfEdges) {
  // Vertices 0..3 around the edge (0, 1); vertex 5 is used by no triangle.
  std::vector<double> xyz = {0, 0, 0, 1, 0, 0, 0.5, 1, 0, 0.5, -1, 0, 0.5, 0, 1, 9, 9, 9};
  std::vector<double> uv(12, 0.0);
  struct Case {
    const char* what;
    std::vector<int32_t> triangles;
    std::vector<int32_t> opp;
    std::vector<int32_t> vertexHe;
  };
  const Case cases[] = {
      {"one triangle", {0, 1, 2}, {-1, -1, -1}, {0, 1, 2, -1, -1, -1}},
      // Half-edge 0 runs 0 -> 1, half-edge 3 runs 1 -> 0.
      {"two on one edge", {0, 1, 2, 1, 0, 3}, {3, -1, -1, 0, -1, -1}, {0, 1, 2, 5, -1, -1}},
      // The third half-edge on (0, 1) takes the first as its opposite and
      // the first's link moves to it; the second keeps pointing to the first.
      {"three on one edge",
       {0, 1, 2, 1, 0, 3, 0, 1, 4},
       {6, -1, -1, 0, -1, -1, 0, -1, -1},
       {0, 1, 2, 5, 8, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto mesh = BFpmh::TriMesh::BuildFromArrays(xyz, uv, c.triangles);
    ASSERT_EQ(mesh->NumHalfEdges(), c.opp.size());
    for (std::size_t h = 0; h < c.opp.size(); ++h) EXPECT_EQ(mesh->Opposite(h), c.opp[h]) << h;
    for (std::size_t v = 0; v < 6; ++v) EXPECT_EQ(mesh->VertexHalfEdge(v), c.vertexHe[v]) << v;
  }
}

}  // namespace bf_TriMesh_test
