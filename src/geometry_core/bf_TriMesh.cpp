#include "geometry_core/bf_TriMesh.h"

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "geometry_core/bf_Distance.h"
#include "geometry_core/bf_Vec3.h"

namespace bf_TriMesh_cpp {

constexpr double kInf = std::numeric_limits<double>::infinity();

using bf_Vec3_h::Dot;

void EmptyBox(double box[6]) {
  for (int c = 0; c < 3; ++c) {
    box[c] = kInf;
    box[c + 3] = -kInf;
  }
}

void Extend(double box[6], const double p[3]) {
  for (int c = 0; c < 3; ++c) {
    box[c] = std::min(box[c], p[c]);
    box[c + 3] = std::max(box[c + 3], p[c]);
  }
}

bool Contains(const double box[6], const double q[3]) {
  for (int c = 0; c < 3; ++c) {
    if (q[c] < box[c] || q[c] > box[c + 3]) return false;
  }
  return true;
}

/// Squared distance from q to the box: 0 inside, +inf for an empty box.
double SqrDistToBox(const double box[6], const double q[3]) {
  double d = 0.0;
  for (int c = 0; c < 3; ++c) {
    if (box[c] > box[c + 3]) return kInf;
    const double e = q[c] < box[c] ? box[c] - q[c] : q[c] > box[c + 3] ? q[c] - box[c + 3] : 0.0;
    d += e * e;
  }
  return d;
}

bool Overlap(const double a[6], const double b[6]) {
  for (int c = 0; c < 3; ++c) {
    if (a[c] > b[c + 3] || b[c] > a[c + 3]) return false;
  }
  return true;
}

/// Builds node over the triangles of list, splitting at the median rank along
/// the longest extent of its box.
void Build(BFpmh::TriangleTreeNode* node, std::vector<int32_t> list, const BFpmh::TriMesh& mesh,
           const std::array<std::vector<int32_t>, 3>& rank) {
  EmptyBox(node->box);
  if (list.empty()) return;
  for (const int32_t f : list) {
    const int32_t* t = mesh.Triangle(static_cast<std::size_t>(f));
    for (int k = 0; k < 3; ++k) Extend(node->box, mesh.Position(static_cast<std::size_t>(t[k])));
  }
  if (list.size() == 1) {
    node->triangle = list[0];
    return;
  }
  const double ex = node->box[3] - node->box[0];
  const double ey = node->box[4] - node->box[1];
  const double ez = node->box[5] - node->box[2];
  const int axis = ez > ex && ez > ey ? 2 : ey > ex ? 1 : 0;
  std::vector<int32_t> ranks(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) ranks[i] = rank[axis][static_cast<std::size_t>(list[i])];
  const auto median = ranks.begin() + static_cast<std::ptrdiff_t>((ranks.size() - 1) / 2);
  std::nth_element(ranks.begin(), median, ranks.end());
  const int32_t g = *median;
  std::vector<int32_t> first, second;
  for (const int32_t f : list) {
    (rank[axis][static_cast<std::size_t>(f)] <= g ? first : second).push_back(f);
  }
  list = {};
  if (!first.empty()) {
    node->first = std::make_unique<BFpmh::TriangleTreeNode>();
    Build(node->first.get(), std::move(first), mesh, rank);
  }
  if (!second.empty()) {
    node->second = std::make_unique<BFpmh::TriangleTreeNode>();
    Build(node->second.get(), std::move(second), mesh, rank);
  }
}

}  // namespace bf_TriMesh_cpp

namespace BFpmh {

template <class Traits>
TriMeshT<Traits>::TriMeshT(std::size_t numVertices, std::size_t numFaces)
    : m_nVertices(static_cast<int64_t>(numVertices)), m_nFaces(static_cast<int64_t>(numFaces)) {
  m_iPosition = AddProperty<double, 3>(ElementKind::kVertex, "$v:position");
  m_iTriangle = AddProperty<int32_t, 3>(ElementKind::kFace, "$f:triangle");
  m_iOpp = AddProperty<int32_t, 1>(ElementKind::kHalfEdge, "$he:opp");
  m_iVertexHe = AddProperty<int32_t, 1>(ElementKind::kVertex, "$v:he");
  m_iUv = AddProperty<double, 2>(ElementKind::kVertex, "$v:uv");
}

template <class Traits>
TriMeshT<Traits>::~TriMeshT() {
  m_pzRoot.reset();  // the tree before the properties it was built from
}

template <class Traits>
std::shared_ptr<const TriMeshT<Traits>> TriMeshT<Traits>::BuildFromArrays(
    std::vector<double> positions, std::vector<double> uvs, std::vector<int32_t> triangles) {
  const std::size_t nv = positions.size() / 3;
  if (positions.size() % 3 != 0 || uvs.size() != 2 * nv || triangles.size() % 3 != 0) {
    throw std::invalid_argument("mesh arrays of unequal sizes");
  }
  for (const int32_t v : triangles) {
    if (v < 0 || static_cast<std::size_t>(v) >= nv) throw std::invalid_argument("vertex index out of range");
  }
  // Half-edge numbers are int: a mesh too large for them is refused.
  if (triangles.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) {
    throw std::invalid_argument("too many triangles");
  }
  const std::size_t nf = triangles.size() / 3;
  auto mesh = std::make_shared<TriMeshT>(nv, nf);
  auto& position = mesh->template Typed<double, 3>(mesh->m_iPosition);
  auto& uv = mesh->template Typed<double, 2>(mesh->m_iUv);
  auto& triangle = mesh->template Typed<int32_t, 3>(mesh->m_iTriangle);
  for (std::size_t v = 0; v < nv; ++v) std::copy_n(&positions[3 * v], 3, position[v]);
  for (std::size_t f = 0; f < nf; ++f) std::copy_n(&triangles[3 * f], 3, triangle[f]);
  mesh->BuildConnectivity();
  for (std::size_t v = 0; v < nv; ++v) std::copy_n(&uvs[2 * v], 2, uv[v]);
  mesh->BuildTree();
  return mesh;
}

template <class Traits>
void TriMeshT<Traits>::BuildConnectivity() {
  auto& opp = Typed<int32_t, 1>(m_iOpp);
  auto& vertexHe = Typed<int32_t, 1>(m_iVertexHe);
  const std::size_t nh = NumHalfEdges();
  for (std::size_t h = 0; h < nh; ++h) *opp[h] = -1;
  for (std::size_t v = 0; v < NumVertices(); ++v) *vertexHe[v] = -1;
  // Keyed by the edge's end vertices, lower first; the map keeps the first
  // half-edge met on an edge.
  std::unordered_map<uint64_t, int32_t> firstOnEdge;
  firstOnEdge.reserve(nh);
  for (std::size_t h = 0; h < nh; ++h) {
    const int32_t* t = Triangle(h / 3);
    const uint32_t a = static_cast<uint32_t>(t[h % 3]);
    const uint32_t b = static_cast<uint32_t>(t[(h % 3 + 1) % 3]);
    const uint64_t key = (static_cast<uint64_t>(std::min(a, b)) << 32) | std::max(a, b);
    const auto [it, added] = firstOnEdge.emplace(key, static_cast<int32_t>(h));
    if (!added) {
      *opp[h] = it->second;
      *opp[static_cast<std::size_t>(it->second)] = static_cast<int32_t>(h);
    }
    if (*vertexHe[a] < 0) *vertexHe[a] = static_cast<int32_t>(h);
  }
}

template <class Traits>
void TriMeshT<Traits>::BuildTree() {
  using namespace bf_TriMesh_cpp;
  const std::size_t nf = NumFaces();
  std::vector<double> centroid(nf * 3);
  for (std::size_t f = 0; f < nf; ++f) {
    const int32_t* t = Triangle(f);
    for (int c = 0; c < 3; ++c) {
      centroid[f * 3 + c] = (Position(static_cast<std::size_t>(t[0]))[c] +
                             Position(static_cast<std::size_t>(t[1]))[c] +
                             Position(static_cast<std::size_t>(t[2]))[c]) /
                            3.0;
    }
  }
  std::array<std::vector<int32_t>, 3> rank;
  for (int axis = 0; axis < 3; ++axis) {
    std::vector<int32_t> order(nf);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
      return centroid[static_cast<std::size_t>(a) * 3 + axis] < centroid[static_cast<std::size_t>(b) * 3 + axis];
    });
    rank[axis].resize(nf);
    for (std::size_t r = 0; r < nf; ++r) rank[axis][static_cast<std::size_t>(order[r])] = static_cast<int32_t>(r);
  }
  std::vector<int32_t> all(nf);
  std::iota(all.begin(), all.end(), 0);
  m_pzRoot = std::make_unique<TriangleTreeNode>();
  Build(m_pzRoot.get(), std::move(all), *this, rank);
}

template <class Traits>
double TriMeshT<Traits>::SqrDistToTriangle(std::size_t face, const double q[3], double closest[3],
                                  double weights[3]) const {
  const int32_t* t = Triangle(face);
  return ClosestPointOnTriangle(q, Position(static_cast<std::size_t>(t[0])),
                                Position(static_cast<std::size_t>(t[1])),
                                Position(static_cast<std::size_t>(t[2])), closest, weights);
}

template <class Traits>
double TriMeshT<Traits>::NearestTriangle(const TriangleTreeNode* node, const double q[3], double lb,
                                double best, int32_t* triangle, double closest[3],
                                double weights[3]) const {
  using namespace bf_TriMesh_cpp;
  if (node == nullptr) return best;
  if (lb > best) return lb;
  if (node->triangle >= 0) {
    double p[3], w[3];
    const double d = SqrDistToTriangle(static_cast<std::size_t>(node->triangle), q, p, w);
    if (!(d < best)) return best;
    if (triangle != nullptr) *triangle = node->triangle;
    if (closest != nullptr) std::copy(p, p + 3, closest);
    if (weights != nullptr) std::copy(w, w + 3, weights);
    return d;
  }
  const TriangleTreeNode* child[2] = {node->first.get(), node->second.get()};
  bool visited[2] = {false, false};
  for (int k = 0; k < 2; ++k) {
    if (child[k] == nullptr || !Contains(child[k]->box, q)) continue;
    visited[k] = true;
    const double d = NearestTriangle(child[k], q, lb, best, triangle, closest, weights);
    if (d < best) best = d;
  }
  const double boxDist[2] = {child[0] != nullptr ? SqrDistToBox(child[0]->box, q) : kInf,
                             child[1] != nullptr ? SqrDistToBox(child[1]->box, q) : kInf};
  const int order[2] = {boxDist[1] > boxDist[0] ? 0 : 1, boxDist[1] > boxDist[0] ? 1 : 0};
  for (const int k : order) {
    if (visited[k] || child[k] == nullptr || !(best > boxDist[k])) continue;
    const double d = NearestTriangle(child[k], q, std::max(lb, boxDist[k]), best, triangle, closest, weights);
    if (d < best) best = d;
  }
  return best;
}

template <class Traits>
bool TriMeshT<Traits>::TrianglesWithin(const double q[3], double r, std::vector<TriangleHit>* hits) const {
  if (m_pzRoot == nullptr || hits == nullptr) return false;
  hits->clear();
  const double box[6] = {q[0] - r, q[1] - r, q[2] - r, q[0] + r, q[1] + r, q[2] + r};
  CollectWithin(m_pzRoot.get(), q, box, r * r, hits);
  return !hits->empty();
}

template <class Traits>
void TriMeshT<Traits>::CollectWithin(const TriangleTreeNode* node, const double q[3], const double box[6],
                            double r2, std::vector<TriangleHit>* hits) const {
  if (node == nullptr || !bf_TriMesh_cpp::Overlap(node->box, box)) return;
  if (node->triangle < 0) {
    CollectWithin(node->first.get(), q, box, r2, hits);
    CollectWithin(node->second.get(), q, box, r2, hits);
    return;
  }
  TriangleHit hit{};
  double p[3];
  hit.triangle = node->triangle;
  hit.sqrDist = SqrDistToTriangle(static_cast<std::size_t>(node->triangle), q, p, hit.weights);
  if (hit.sqrDist < r2) hits->push_back(hit);
}

template class TriMeshT<StatPtTraits>;

double ClosestPointOnTriangle(const double p[3], const double a[3], const double b[3],
                              const double c[3], double closest[3], double weights[3]) {
  bfCalcClosestPointOnTriangle(p, a, b, c, closest, weights);
  double d = 0.0;
  for (int k = 0; k < 3; ++k) d += (p[k] - closest[k]) * (p[k] - closest[k]);
  return d;
}

}  // namespace BFpmh
