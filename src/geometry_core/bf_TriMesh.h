// A small triangle mesh with a bounding-box tree over its triangles: the
// triangle nearest to a point and every triangle within a radius of a point.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace BFpmh {

/// One triangle met by a range search.
struct TriangleHit {
  double sqrDist;      // squared distance from the query
  int32_t triangle;    // its index
  double weights[3];   // barycentric weights of its point nearest to the query
};

/// A node of the triangle tree: a leaf holds one triangle, an inner node both children.
struct TriangleTreeNode {
  std::unique_ptr<TriangleTreeNode> first;
  std::unique_ptr<TriangleTreeNode> second;
  double box[6];          // least x, y, z, greatest x, y, z; empty: +inf, -inf
  int32_t triangle = -1;  // -1 for an inner node
};

/// Vertices with model-space positions and surface parameters (u, v),
/// triangles as vertex triples, and the tree; built once, then only read, so
/// that queries may run on several threads.
class TriMesh {
 public:
  /// positions: 3 doubles per vertex; uvs: 2 per vertex; triangles: 3 vertex
  /// indices each, every one below the vertex count (checked: std::invalid_argument).
  static std::shared_ptr<const TriMesh> BuildFromArrays(std::vector<double> positions,
                                                        std::vector<double> uvs,
                                                        std::vector<int32_t> triangles);

  std::size_t NumVertices() const { return m_adPosition.size() / 3; }
  std::size_t NumFaces() const { return m_aiTriangle.size() / 3; }
  const double* Position(std::size_t vertex) const { return &m_adPosition[vertex * 3]; }
  const double* Uv(std::size_t vertex) const { return &m_adUv[vertex * 2]; }
  const int32_t* Triangle(std::size_t face) const { return &m_aiTriangle[face * 3]; }
  /// The root of the tree, or null.
  const TriangleTreeNode* Tree() const { return m_pzRoot.get(); }

  /// The smallest squared distance from q to a triangle below node that is
  /// below best (lb is a lower bound already known; above best it is returned
  /// as it is). The winner's index, closest point and weights go to the
  /// outputs only when it improves on best. Start with the root, 0 and +inf.
  double NearestTriangle(const TriangleTreeNode* node, const double q[3], double lb, double best,
                         int32_t* triangle, double closest[3], double weights[3]) const;

  /// *hits := every triangle closer to q than r (squared distance strictly
  /// below r²), in tree order; false when there is none (or no tree).
  bool TrianglesWithin(const double q[3], double r, std::vector<TriangleHit>* hits) const;

 private:
  TriMesh() = default;
  void BuildTree();
  double SqrDistToTriangle(std::size_t face, const double q[3], double closest[3],
                           double weights[3]) const;
  void CollectWithin(const TriangleTreeNode* node, const double q[3], const double box[6],
                     double r2, std::vector<TriangleHit>* hits) const;

  std::vector<double> m_adPosition;
  std::vector<double> m_adUv;
  std::vector<int32_t> m_aiTriangle;
  std::unique_ptr<TriangleTreeNode> m_pzRoot;
};

/// The point of triangle abc nearest to p, its barycentric weights (wa, wb,
/// wc), and the squared distance (returned).
double ClosestPointOnTriangle(const double p[3], const double a[3], const double b[3],
                              const double c[3], double closest[3], double weights[3]);

}  // namespace BFpmh
