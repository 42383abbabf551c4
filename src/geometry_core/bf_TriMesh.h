// A small triangle mesh with a bounding-box tree over its triangles: the
// triangle nearest to a point and every triangle within a radius of a point.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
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

/// The kinds of mesh elements a property belongs to.
enum class ElementKind : int32_t { kVertex = 0, kFace = 1, kHalfEdge = 2 };

/// A named array of per-element data.
class BaseProperty {
 public:
  explicit BaseProperty(std::string name) : m_strName(std::move(name)) {}
  virtual ~BaseProperty() = default;
  BaseProperty(const BaseProperty&) = delete;
  BaseProperty& operator=(const BaseProperty&) = delete;
  virtual void Resize(std::size_t n) = 0;
  virtual std::size_t Size() const = 0;
  const std::string& Name() const { return m_strName; }

 private:
  std::string m_strName;
};

/// N values of type T per element, in one flat array.
template <class T, int N>
class PropertyT final : public BaseProperty {
 public:
  using BaseProperty::BaseProperty;
  void Resize(std::size_t n) override { m_values.assign(n * N, T{}); }
  std::size_t Size() const override { return m_values.size() / N; }
  T* operator[](std::size_t i) { return &m_values[i * N]; }
  const T* operator[](std::size_t i) const { return &m_values[i * N]; }

 private:
  std::vector<T> m_values;
};

/// The base of every mesh: its properties, in the order they were added.
class Kernel {
 public:
  Kernel() = default;
  virtual ~Kernel() = default;
  Kernel(const Kernel&) = delete;
  Kernel& operator=(const Kernel&) = delete;
  virtual std::size_t NumVertices() const { return 0; }
  virtual std::size_t NumFaces() const { return 0; }
  virtual std::size_t NumHalfEdges() const { return 0; }

  /// Appends a property of kind's size; its index in the list.
  template <class T, int N>
  int32_t AddProperty(ElementKind kind, std::string name) {
    auto property = std::make_unique<PropertyT<T, N>>(std::move(name));
    property->Resize(CountOf(kind));
    m_properties.push_back(std::move(property));
    return static_cast<int32_t>(m_properties.size() - 1);
  }
  std::size_t NumProperties() const { return m_properties.size(); }
  const BaseProperty& Property(int32_t index) const { return *m_properties[static_cast<std::size_t>(index)]; }

 protected:
  template <class T, int N>
  PropertyT<T, N>& Typed(int32_t index) {
    return static_cast<PropertyT<T, N>&>(*m_properties[static_cast<std::size_t>(index)]);
  }
  template <class T, int N>
  const PropertyT<T, N>& Typed(int32_t index) const {
    return static_cast<const PropertyT<T, N>&>(*m_properties[static_cast<std::size_t>(index)]);
  }

 private:
  std::size_t CountOf(ElementKind kind) const {
    return kind == ElementKind::kVertex ? NumVertices()
           : kind == ElementKind::kFace ? NumFaces()
                                        : NumHalfEdges();
  }
  std::vector<std::unique_ptr<BaseProperty>> m_properties;
};

/// The traits of the rough-mesh cache's mesh.
struct StatPtTraits {};

/// Triangles with model-space positions and surface parameters (u, v) per
/// vertex, opposite half-edges, one outgoing half-edge per vertex, and the
/// tree. Half-edge 3·f + k runs from the face's k-th vertex to the next one.
/// Built once, then only read, so that queries may run on several threads.
template <class Traits>
class TriMeshT : public Kernel {
 public:
  TriMeshT(std::size_t numVertices, std::size_t numFaces);
  ~TriMeshT() override;

  /// positions: 3 doubles per vertex; uvs: 2 per vertex; triangles: 3 vertex
  /// indices each, every one below the vertex count (checked: std::invalid_argument).
  static std::shared_ptr<const TriMeshT> BuildFromArrays(std::vector<double> positions,
                                                         std::vector<double> uvs,
                                                         std::vector<int32_t> triangles);

  std::size_t NumVertices() const override { return static_cast<std::size_t>(m_nVertices); }
  std::size_t NumFaces() const override { return static_cast<std::size_t>(m_nFaces); }
  std::size_t NumHalfEdges() const override { return 3 * static_cast<std::size_t>(m_nFaces); }
  const double* Position(std::size_t vertex) const { return Typed<double, 3>(m_iPosition)[vertex]; }
  const double* Uv(std::size_t vertex) const { return Typed<double, 2>(m_iUv)[vertex]; }
  const int32_t* Triangle(std::size_t face) const { return Typed<int32_t, 3>(m_iTriangle)[face]; }
  /// The opposite half-edge, -1 on a border.
  int32_t Opposite(std::size_t halfEdge) const { return *Typed<int32_t, 1>(m_iOpp)[halfEdge]; }
  /// The lowest-numbered half-edge leaving the vertex, -1 when no triangle uses it.
  int32_t VertexHalfEdge(std::size_t vertex) const { return *Typed<int32_t, 1>(m_iVertexHe)[vertex]; }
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
  void BuildConnectivity();
  void BuildTree();
  double SqrDistToTriangle(std::size_t face, const double q[3], double closest[3],
                           double weights[3]) const;
  void CollectWithin(const TriangleTreeNode* node, const double q[3], const double box[6],
                     double r2, std::vector<TriangleHit>* hits) const;

  int64_t m_nVertices;
  int64_t m_nFaces;
  int32_t m_iPosition;
  int32_t m_iTriangle;
  int32_t m_iOpp;
  int32_t m_iVertexHe;
  int32_t m_iUv;
  std::unique_ptr<TriangleTreeNode> m_pzRoot;
};

using TriMesh = TriMeshT<StatPtTraits>;

/// The point of triangle abc nearest to p, its barycentric weights (wa, wb,
/// wc), and the squared distance (returned).
double ClosestPointOnTriangle(const double p[3], const double a[3], const double b[3],
                              const double c[3], double closest[3], double weights[3]);

}  // namespace BFpmh
