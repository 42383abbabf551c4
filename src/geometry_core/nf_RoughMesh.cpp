#include "geometry_core/nf_RoughMesh.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <limits>
#include <locale>
#include <numbers>
#include <stdexcept>
#include <utility>
#include <vector>

#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/bf_Distance.h"
#include "geometry_core/bf_VectorMath.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_Greville.h"
#include "geometry_core/nf_PoleVectors.h"
#include "geometry_core/nf_SurfEval.h"
#include "geometry_core/nf_Tolerance.h"

namespace nf_RoughMesh_cpp {

constexpr double kInf = std::numeric_limits<double>::infinity();
/// Subdivision stops once the depth (log2 of the pieces a cell was cut into) passes this.
constexpr double kMaxDepth = 8.0;
/// A cell's flatness tolerance is this share of its diagonal (model length) ...
constexpr double kDiagonalShare = 0.25;
/// ... and never more than this (model length).
constexpr double kMaxCellTol = 10.0;
/// Patches whose adjacent edge lengths multiply to less than this (model
/// area) on both diagonals are small enough not to cut.
constexpr double kSmallPatchArea = 0.01;
/// Grid legs meeting below this angle (radians) fold the grid back.
constexpr double kFoldAngle = std::numbers::pi / 2;

/// Runs body and turns an exception into the report (name, 0, text) and 99.
template <class Body>
int Guarded(const char* name, Body&& body) {
  try {
    return body();
  } catch (const std::exception& e) {
    erPush(name, 0, e.what());
  } catch (...) {
    erPush(name, 0, "Unknown exception");
  }
  return 99;
}

int Report(const char* name, int code, const char* callee) {
  erPush(name, code, callee);
  return code;
}

double Dist(const double a[3], const double b[3]) {
  return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

void Diff(const double a[3], const double b[3], double out[3]) {
  for (int c = 0; c < 3; ++c) out[c] = a[c] - b[c];
}

void Mid(const double* a, const double* b, int n, double* out) {
  for (int c = 0; c < n; ++c) out[c] = 0.5 * (a[c] + b[c]);
}

/// Nodes (i, j): row i along u, column j along v, each a point and its (u, v).
struct Grid {
  int32_t rows = 0;
  int32_t cols = 0;
  std::vector<double> xyz;
  std::vector<double> uv;
  void Resize(int32_t r, int32_t c) {
    rows = r;
    cols = c;
    xyz.assign(static_cast<std::size_t>(r) * static_cast<std::size_t>(c) * 3, 0.0);
    uv.assign(static_cast<std::size_t>(r) * static_cast<std::size_t>(c) * 2, 0.0);
  }
  std::size_t At(int32_t i, int32_t j) const {
    return static_cast<std::size_t>(i) * static_cast<std::size_t>(cols) + static_cast<std::size_t>(j);
  }
  const double* P(int32_t i, int32_t j) const { return &xyz[At(i, j) * 3]; }
  const double* UV(int32_t i, int32_t j) const { return &uv[At(i, j) * 2]; }
};

/// The vertices and triangles collected so far.
struct MeshLists {
  std::vector<double> xyz;
  std::vector<double> uv;
  std::vector<int32_t> triangles;
  int32_t Add(const double p[3], const double w[2]) {
    const std::size_t n = xyz.size() / 3;
    if (n >= static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) {
      throw std::length_error("rough mesh: too many vertices");
    }
    xyz.insert(xyz.end(), p, p + 3);
    uv.insert(uv.end(), w, w + 2);
    return static_cast<int32_t>(n);
  }
};

/// What every step of one build reads.
struct Build {
  const NF_SURFACE* surface;
  double tol[2];
  double bentAngle;  // radians
};

/// The surface point at uv; 0 or the code pushed under name.
int PointAt(const Build& b, const char* name, const double uv[2], double out[3]) {
  if (const int rc = nfGetVectorsOnSrf(b.tol, b.surface, uv, 0, out, nullptr, nullptr, nullptr);
      rc != 0) {
    return Report(name, rc, "nfGetVectorsOnSrf");
  }
  return 0;
}

int st_CalculateGrevillePnts(const Build& b, int32_t nu, int32_t nv, Grid* grid) {
  constexpr const char* kName = "st_CalculateGrevillePnts";
  return Guarded(kName, [&] {
    const NF_SURFACE& s = *b.surface;
    // The ends are the range ends exactly, whatever the averages give.
    const double u0 = s.uknot[s.uord - 1];
    const double u1 = s.uknot[s.ucpnt];
    const double v0 = s.vknot[s.vord - 1];
    const double v1 = s.vknot[s.vcpnt];
    grid->Resize(nu, nv);
    for (int32_t i = 0; i < nu; ++i) {
      for (int32_t j = 0; j < nv; ++j) {
        const int32_t index[2] = {i, j};
        double g[2] = {0.0, 0.0};
        if (const int rc = nfGetGreville(b.surface, index, g); rc != 0) {
          return Report(kName, rc, "nfGetGreville");
        }
        double* w = &grid->uv[grid->At(i, j) * 2];
        w[0] = i == 0 ? u0 : i == nu - 1 ? u1 : g[0];
        w[1] = j == 0 ? v0 : j == nv - 1 ? v1 : g[1];
        if (const int rc = PointAt(b, kName, w, &grid->xyz[grid->At(i, j) * 3]); rc != 0) return rc;
      }
    }
    return 0;
  });
}

/// The angle at node a between its legs to the nodes before and after.
double LegAngle(double zero, const double before[3], const double at[3], const double after[3]) {
  double l0[3], l1[3];
  Diff(before, at, l0);
  Diff(after, at, l1);
  return bfVecAng(zero, l0, l1);
}

int st_RefineGrevillePnts(const Build& b, double theta, const Grid& in, Grid* out) {
  constexpr const char* kName = "st_RefineGrevillePnts";
  return Guarded(kName, [&] {
    const int32_t R = in.rows;
    const int32_t Q = in.cols;
    std::vector<bool> rowMark(static_cast<std::size_t>(R), false);
    std::vector<bool> colMark(static_cast<std::size_t>(Q), false);
    for (int32_t i = 1; i + 1 < R; ++i) {
      for (int32_t k = 0; k < Q; ++k) {
        if (LegAngle(b.tol[1], in.P(i - 1, k), in.P(i, k), in.P(i + 1, k)) < theta) {
          rowMark[static_cast<std::size_t>(i - 1)] = rowMark[static_cast<std::size_t>(i)] = true;
          break;
        }
      }
    }
    for (int32_t j = 1; j + 1 < Q; ++j) {
      for (int32_t k = 0; k < R; ++k) {
        if (LegAngle(b.tol[1], in.P(k, j - 1), in.P(k, j), in.P(k, j + 1)) < theta) {
          colMark[static_cast<std::size_t>(j - 1)] = colMark[static_cast<std::size_t>(j)] = true;
          break;
        }
      }
    }
    int32_t cols = Q;
    for (int32_t m = 0; m + 1 < Q; ++m) cols += colMark[static_cast<std::size_t>(m)] ? 1 : 0;
    int32_t rows = R;
    for (int32_t k = 0; k + 1 < R; ++k) rows += rowMark[static_cast<std::size_t>(k)] ? 1 : 0;
    out->Resize(rows, cols);

    int32_t r = 0;
    for (int32_t k = 0; k < R; ++k, ++r) {
      int32_t c = 0;
      for (int32_t m = 0; m < Q; ++m) {
        std::copy(in.P(k, m), in.P(k, m) + 3, &out->xyz[out->At(r, c) * 3]);
        std::copy(in.UV(k, m), in.UV(k, m) + 2, &out->uv[out->At(r, c) * 2]);
        ++c;
        if (!colMark[static_cast<std::size_t>(m)] || m + 1 >= Q) continue;
        double* w = &out->uv[out->At(r, c) * 2];
        w[0] = in.UV(k, m)[0];
        w[1] = 0.5 * (in.UV(k, m)[1] + in.UV(k, m + 1)[1]);
        if (const int rc = PointAt(b, kName, w, &out->xyz[out->At(r, c) * 3]); rc != 0) return rc;
        ++c;
      }
      if (!rowMark[static_cast<std::size_t>(k)] || k + 1 >= R) continue;
      ++r;
      const double u = 0.5 * (in.UV(k, 0)[0] + in.UV(k + 1, 0)[0]);
      for (int32_t cc = 0; cc < cols; ++cc) {
        double* w = &out->uv[out->At(r, cc) * 2];
        w[0] = u;
        w[1] = out->UV(r - 1, cc)[1];
        if (const int rc = PointAt(b, kName, w, &out->xyz[out->At(r, cc) * 3]); rc != 0) return rc;
      }
    }
    return 0;
  });
}

int st_IsConnectedNeighborAcutely(const double tol[2], int32_t i, int32_t j, const Grid& g,
                                  int32_t* acute) {
  return Guarded("st_IsConnectedNeighborAcutely", [&] {
    *acute = 0;
    const int32_t corner[4][2] = {{i, j}, {i + 1, j}, {i + 1, j + 1}, {i, j + 1}};
    for (const auto& n : corner) {
      const int32_t a = n[0];
      const int32_t c = n[1];
      if (g.rows > 2 && a >= 1 && a <= g.rows - 2 &&
          LegAngle(tol[1], g.P(a - 1, c), g.P(a, c), g.P(a + 1, c)) < kFoldAngle) {
        *acute = 1;
        return 0;
      }
      if (g.cols > 2 && c >= 1 && c <= g.cols - 2 &&
          LegAngle(tol[1], g.P(a, c - 1), g.P(a, c), g.P(a, c + 1)) < kFoldAngle) {
        *acute = 1;
        return 0;
      }
    }
    return 0;
  });
}

/// A patch: corners C0 .. C3 in order, their (u, v) and vertex indices.
struct Patch {
  double C[4][3];
  double uv[4][2];
  int32_t q[4];
};

/// Grid cell (i, j) as a patch, corners (i, j), (i + 1, j), (i + 1, j + 1),
/// (i, j + 1); q holds the corners' grid indices when indexed, else -1.
Patch CellPatch(const Grid& grid, int32_t i, int32_t j, bool indexed) {
  Patch p;
  const int32_t at[4][2] = {{i, j}, {i + 1, j}, {i + 1, j + 1}, {i, j + 1}};
  for (int k = 0; k < 4; ++k) {
    std::copy(grid.P(at[k][0], at[k][1]), grid.P(at[k][0], at[k][1]) + 3, p.C[k]);
    std::copy(grid.UV(at[k][0], at[k][1]), grid.UV(at[k][0], at[k][1]) + 2, p.uv[k]);
    p.q[k] = indexed ? static_cast<int32_t>(grid.At(at[k][0], at[k][1])) : -1;
  }
  return p;
}

/// The flatness tolerance of a cell from its diagonal.
double CellTol(const Patch& p) { return std::min(kDiagonalShare * Dist(p.C[0], p.C[2]), kMaxCellTol); }

/// The candidate pieces of a cut patch over its nine nodes (corners C0 to C3,
/// edge midpoints M0 to M3, centre S): quarters 0 to 3, halves 4, 5 across
/// M3-M1, 6, 7 across M0-M2.
enum PatchNode { c0, c1, c2, c3, m0, m1, m2, m3, s };
constexpr int kPieces[8][4] = {{c0, m0, s, m3},  {m0, c1, m1, s},  {s, m1, c2, m2},
                               {m3, s, m2, c3},  {c0, c1, m1, m3}, {m3, m1, c2, c3},
                               {c0, m0, m2, c3}, {m0, c1, c2, m2}};

/// The pieces to cut into from the edge flags f (edge k flat and straight)
/// and the largest edge angles a (edges 0, 2) and c (edges 1, 3); acute
/// forces quarters.
std::vector<int> ChoosePieces(bool acute, const bool f[4], double a, double c) {
  if (acute) return {0, 1, 2, 3};
  if (f[0] && f[1] && f[2] && f[3]) return a < c ? std::vector<int>{4, 5} : std::vector<int>{6, 7};
  if (f[0] && f[2]) return {4, 5};
  if (f[1] && f[3]) return {6, 7};
  if (f[0]) return {2, 3, 4};
  if (f[1]) return {0, 3, 7};
  if (f[2]) return {0, 1, 5};
  if (f[3]) return {1, 2, 6};
  return {0, 1, 2, 3};
}

/// The centre S of the patch (its parameter midpoint uvS on the surface); 0 or
/// the code pushed under name.
int PatchCentre(const Build& b, const Patch& p, const char* name, double uvS[2], double S[3]) {
  Mid(p.uv[0], p.uv[2], 2, uvS);
  if (const int rc = nfGtPtVc(b.tol, 0, uvS[0], uvS[1], b.surface, S, nullptr, nullptr); rc != 0) {
    return Report(name, rc, "nfGtPtVc");
  }
  return 0;
}

/// Whether the centre S leaves a diagonal's direction by more than the bend angle.
bool DiagonalBent(const Build& b, const Patch& p, const double S[3]) {
  bool bent = false;
  for (int j = 0; j < 4 && !bent; ++j) {
    double diag[3], toS[3];
    Diff(p.C[(j + 2) % 4], p.C[j], diag);
    Diff(S, p.C[j], toS);
    bent = bfVecAng(b.tol[1], diag, toS) > b.bentAngle;
  }
  return bent;
}

bool SmallPatch(const Patch& p) {
  return Dist(p.C[0], p.C[1]) * Dist(p.C[1], p.C[2]) < kSmallPatchArea &&
         Dist(p.C[3], p.C[0]) * Dist(p.C[2], p.C[3]) < kSmallPatchArea;
}

/// The surface points M (parameters uvM) at the midpoints of the patch's
/// edges; 0 or the code pushed under name.
int EdgeMidpoints(const Build& b, const Patch& p, const char* name, double M[4][3], double uvM[4][2]) {
  for (int k = 0; k < 4; ++k) {
    Mid(p.uv[k], p.uv[(k + 1) % 4], 2, uvM[k]);
    if (const int rc = nfGtPtVc(b.tol, 0, uvM[k][0], uvM[k][1], b.surface, M[k], nullptr, nullptr);
        rc != 0) {
      return Report(name, rc, "nfGtPtVc");
    }
  }
  return 0;
}

/// The edge flags f (edge k flat within t and straight) and the largest edge
/// angles a (edges 0, 2) and c (edges 1, 3) that ChoosePieces reads; bent
/// when some edge angle passes the bend angle.
struct EdgeShape {
  bool f[4];
  double a = 0.0;
  double c = 0.0;
  bool bent = false;
};
EdgeShape ShapeOfEdges(const Build& b, const Patch& p, const double M[4][3], double t) {
  const double zero = b.tol[1];
  EdgeShape e;
  for (int k = 0; k < 4; ++k) {
    const double* c0 = p.C[k];
    const double* c1 = p.C[(k + 1) % 4];
    double mid[3], l0[3], d0[3], l1[3], d1[3];
    Mid(c0, c1, 3, mid);
    Diff(M[k], c0, l0);
    Diff(c1, c0, d0);
    Diff(M[k], c1, l1);
    Diff(c0, c1, d1);
    const double angle = std::max(bfVecAng(zero, l0, d0), bfVecAng(zero, l1, d1));
    e.f[k] = Dist(mid, M[k]) < t && angle <= b.bentAngle;
    if (angle > b.bentAngle) e.bent = true;
    double& worst = k % 2 == 0 ? e.a : e.c;
    worst = std::max(worst, angle);
  }
  return e;
}

int st_DivideRectPatch(const Build& b, const Patch& p, double t, bool acute, double depth,
                       MeshLists* lists) {
  constexpr const char* kName = "st_DivideRectPatch";
  return Guarded(kName, [&]() -> int {
    double uvS[2], S[3];
    if (const int rc = PatchCentre(b, p, kName, uvS, S); rc != 0) return rc;
    double m02[3], m13[3];
    Mid(p.C[0], p.C[2], 3, m02);
    Mid(p.C[1], p.C[3], 3, m13);
    const bool flat1 = Dist(m02, S) < t;
    const bool flat2 = Dist(m13, S) < t;
    const bool bent = DiagonalBent(b, p, S);
    const bool small = SmallPatch(p);
    if (depth > kMaxDepth || (flat1 && flat2 && !acute && !bent) || small) {
      lists->triangles.insert(lists->triangles.end(), {p.q[0], p.q[1], p.q[2], p.q[0], p.q[2], p.q[3]});
      return 0;
    }

    double M[4][3], uvM[4][2];
    if (const int rc = EdgeMidpoints(b, p, kName, M, uvM); rc != 0) return rc;
    const int32_t iS = lists->Add(S, uvS);
    int32_t iM[4];
    for (int k = 0; k < 4; ++k) iM[k] = lists->Add(M[k], uvM[k]);

    const EdgeShape edges = ShapeOfEdges(b, p, M, t);

    // The candidate pieces: quarters 0 to 3, halves 4, 5 across M3-M1, 6, 7 across M0-M2.
    struct Node {
      const double* x;
      const double* w;
      int32_t q;
    };
    const Node n[9] = {{p.C[0], p.uv[0], p.q[0]}, {p.C[1], p.uv[1], p.q[1]}, {p.C[2], p.uv[2], p.q[2]},
                       {p.C[3], p.uv[3], p.q[3]}, {M[0], uvM[0], iM[0]},   {M[1], uvM[1], iM[1]},
                       {M[2], uvM[2], iM[2]},     {M[3], uvM[3], iM[3]},   {S, uvS, iS}};
    const std::vector<int> chosen = ChoosePieces(acute, edges.f, edges.a, edges.c);
    const double next = depth + std::log2(static_cast<double>(chosen.size()));
    for (const int k : chosen) {
      Patch sub;
      for (int corner = 0; corner < 4; ++corner) {
        const Node& node = n[kPieces[k][corner]];
        std::copy(node.x, node.x + 3, sub.C[corner]);
        std::copy(node.w, node.w + 2, sub.uv[corner]);
        sub.q[corner] = node.q;
      }
      if (const int rc = st_DivideRectPatch(b, sub, t, false, next, lists); rc != 0) {
        return Report(kName, rc, "st_DivideRectPatch");
      }
    }
    return 0;
  });
}

/// The angle beyond which a patch counts as bent: analytic rotational
/// surfaces are meshed coarser than free forms.
double BentAngle(const NF_SURFACE* surface) {
  int32_t type = -1;
  ac_GetNbfType(surface, &type);
  return type >= 2 && type <= 5 ? std::numbers::pi / 6 : std::numbers::pi / 12;
}

/// HOX_MESH_CACHE_OFF above 0 turns the cache off: leading digits after
/// optional blanks and a sign, anything else 0.
bool CacheOff() {
  const char* text = std::getenv("HOX_MESH_CACHE_OFF");
  return text != nullptr && std::strtol(text, nullptr, 10) > 0;
}

}  // namespace nf_RoughMesh_cpp

int MakeRoughTrianglePatches(const NF_SURFACE* surface, RoughMesh** ppzRoughMesh) {
  using namespace nf_RoughMesh_cpp;
  constexpr const char* kName = "MakeRoughTrianglePatches";
  if (ppzRoughMesh == nullptr) return Report(kName, 100, "ppzRoughMesh is null");
  return Guarded(kName, [&] {
    int32_t nu = 0;
    int32_t nv = 0;
    if (const int rc = nfGetInt(surface, nullptr, nullptr, &nu, &nv, nullptr, nullptr); rc != 0) {
      return Report(kName, rc, "nfGetInt");
    }
    const Build b{surface, {nhGetCoincidentTol(), nhGetUnderflowTol()}, BentAngle(surface)};
    Grid greville;
    if (const int rc = st_CalculateGrevillePnts(b, nu, nv, &greville); rc != 0) return rc;
    Grid grid;
    if (const int rc = st_RefineGrevillePnts(b, kFoldAngle, greville, &grid); rc != 0) return rc;

    MeshLists lists;
    for (int32_t i = 0; i < grid.rows; ++i) {
      for (int32_t j = 0; j < grid.cols; ++j) lists.Add(grid.P(i, j), grid.UV(i, j));
    }
    double margin = 0.0;
    for (int32_t i = 0; i + 1 < grid.rows; ++i) {
      for (int32_t j = 0; j + 1 < grid.cols; ++j) {
        int32_t acute = 0;
        if (const int rc = st_IsConnectedNeighborAcutely(b.tol, i, j, grid, &acute); rc != 0) {
          return Report(kName, rc, "st_IsConnectedNeighborAcutely");
        }
        const Patch p = CellPatch(grid, i, j, true);
        const double t = CellTol(p);
        margin = std::max(margin, t);
        if (const int rc = st_DivideRectPatch(b, p, t, acute != 0, 0.0, &lists); rc != 0) {
          return Report(kName, rc, "st_DivideRectPatch");
        }
      }
    }
    auto mesh = BFpmh::TriMesh::BuildFromArrays(std::move(lists.xyz), std::move(lists.uv),
                                                std::move(lists.triangles));
    auto made = std::make_unique<RoughMesh>(std::move(mesh), margin);
    nfFreeMesh(ppzRoughMesh);
    *ppzRoughMesh = made.release();
    return 0;
  });
}

int nfSetRoughMesh(NF_SURFACE* surface) {
  using namespace nf_RoughMesh_cpp;
  constexpr const char* kName = "nfSetRoughMesh";
  return Guarded(kName, [&] {
    if (CacheOff()) return 0;
    if (surface == nullptr) return Report(kName, 1, "illegal inputs ( srfp == NULL )");
    if (surface->mesh != nullptr) return 0;
    RoughMesh* built = nullptr;
    if (const int rc = MakeRoughTrianglePatches(surface, &built); rc != 0) {
      nfFreeMesh(&built);
      return Report(kName, rc, "nfCalcRoughMesh");
    }
    surface->mesh = built;
    return 0;
  });
}

int nfFreeMesh(RoughMesh** ppMesh) {
  if (ppMesh == nullptr || *ppMesh == nullptr) return 0;
  std::unique_ptr<RoughMesh> mesh(*ppMesh);
  *ppMesh = nullptr;
  mesh->Release();
  return 0;
}

int GetRoughNearestPntOnSurf(const RoughMesh* mesh, const NF_SURFACE* surface, const double q[3],
                             double pnt[3], double* dist, double* u, double* v) {
  using namespace nf_RoughMesh_cpp;
  constexpr const char* kName = "GetRoughNearestPntOnSurf";
  if (dist != nullptr) *dist = kInf;
  return Guarded(kName, [&] {
    if (mesh == nullptr || mesh->Mesh() == nullptr) return Report("GetRoughNearestPnt", 1, "Mesh is null ptr");
    if (surface == nullptr || q == nullptr) return Report("GetRoughNearestPnt", 1, "NULL pointer");
    const double tol[2] = {nhGetCoincidentTol(), nhGetUnderflowTol()};
    const BFpmh::TriMesh& m = *mesh->Mesh();
    if (m.Tree() == nullptr) return -1;
    int32_t nearest = -1;
    const double best = m.NearestTriangle(m.Tree(), q, 0.0, kInf, &nearest, nullptr, nullptr);
    if (!(best < kInf)) return -1;
    const double r = std::sqrt(best) + 2.0 * mesh->Margin();
    std::vector<BFpmh::TriangleHit> hits;
    m.TrianglesWithin(q, r, &hits);
    double found = kInf;
    for (const BFpmh::TriangleHit& hit : hits) {
      const int32_t* t = m.Triangle(static_cast<std::size_t>(hit.triangle));
      double w[2] = {0.0, 0.0};
      for (int k = 0; k < 3; ++k) {
        const double* uv = m.Uv(static_cast<std::size_t>(t[k]));
        w[0] += hit.weights[k] * uv[0];
        w[1] += hit.weights[k] * uv[1];
      }
      double p[3];
      if (const int rc = nfGtPtVc(tol, 0, w[0], w[1], surface, p, nullptr, nullptr); rc != 0) {
        erPush(kName, rc, "nfGtPtVc");
        continue;
      }
      const double d = Dist(q, p);
      if (!(d < found)) continue;
      found = d;
      if (dist != nullptr) *dist = d;
      if (pnt != nullptr) std::copy(p, p + 3, pnt);
      if (u != nullptr) *u = w[0];
      if (v != nullptr) *v = w[1];
    }
    return 0;
  });
}

int ShowMesh(const RoughMesh* mesh, const char* path) {
  using namespace nf_RoughMesh_cpp;
  constexpr const char* kName = "ShowMesh";
  return Guarded(kName, [&] {
    if (mesh == nullptr || mesh->Mesh() == nullptr) return Report(kName, 1, "Mesh is null ptr");
    if (path == nullptr) return Report(kName, 1, "NULL pointer");
    std::ofstream file(path, std::ios::out | std::ios::trunc);
    if (!file) return Report(kName, 2, "cannot open the file");
    file.imbue(std::locale::classic());
    const BFpmh::TriMesh& m = *mesh->Mesh();
    for (std::size_t f = 0; f < m.NumFaces(); ++f) {
      const int32_t* t = m.Triangle(f);
      for (int k = 0; k < 3; ++k) {
        const double* a = m.Position(static_cast<std::size_t>(t[k]));
        const double* b = m.Position(static_cast<std::size_t>(t[(k + 1) % 3]));
        file << a[0] << ' ' << a[1] << ' ' << a[2] << ' ' << b[0] << ' ' << b[1] << ' ' << b[2]
             << " #\n";
      }
    }
    file.flush();
    return file ? 0 : Report(kName, 2, "cannot open the file");
  });
}

namespace nf_RoughMesh_cpp {

/// The nearest surface point met so far by the direct search.
struct Nearest {
  const double* q;
  double pnt[3] = {0.0, 0.0, 0.0};
  double u = 0.0;
  double v = 0.0;
  double dist = kInf;
  /// Takes the candidate when it is strictly nearer.
  void Offer(const double p[3], const double uv[2]) {
    const double d = Dist(q, p);
    if (!(d < dist)) return;
    dist = d;
    std::copy(p, p + 3, pnt);
    u = uv[0];
    v = uv[1];
  }
};

int st_CalcClosestPointByTriangle(const Build& b, double t, const double* C[3],
                                  const double* uv[3], Nearest* best) {
  constexpr const char* kName = "st_CalcClosestPointByTriangle";
  return Guarded(kName, [&] {
    double closest[3], w[3];
    if (const int rc = bfCalcClosestPointOnTriangle(best->q, C[0], C[1], C[2], closest, w); rc != 0) {
      return Report(kName, rc, "bfCalcClosestPointOnTriangle");
    }
    // A triangle this far cannot hold a surface point nearer than the best.
    if (!(Dist(best->q, closest) < 2.0 * t + best->dist)) return 0;
    const double at[2] = {w[0] * uv[0][0] + w[1] * uv[1][0] + w[2] * uv[2][0],
                          w[0] * uv[0][1] + w[1] * uv[1][1] + w[2] * uv[2][1]};
    double p[3];
    if (const int rc = nfGtPtVc(b.tol, 0, at[0], at[1], b.surface, p, nullptr, nullptr); rc != 0) {
      return Report(kName, rc, "nfGtPtVc");
    }
    best->Offer(p, at);
    return 0;
  });
}

int st_CalcNearestPointOnRectPatch(const Build& b, const Patch& p, double t, bool acute,
                                   bool mayCut, double depth, Nearest* best) {
  constexpr const char* kName = "st_CalcNearestPointOnRectPatch";
  return Guarded(kName, [&]() -> int {
    double uvS[2], S[3];
    if (const int rc = PatchCentre(b, p, kName, uvS, S); rc != 0) return rc;
    best->Offer(S, uvS);
    double m02[3], m13[3];
    Mid(p.C[0], p.C[2], 3, m02);
    Mid(p.C[1], p.C[3], 3, m13);
    const bool flat = Dist(m02, S) < t && Dist(m13, S) < t;
    bool bent = DiagonalBent(b, p, S);
    const bool cut = mayCut && depth <= kMaxDepth && (!flat || acute || bent);
    if (cut && SmallPatch(p)) {
      return st_CalcNearestPointOnRectPatch(b, p, t, acute, false, depth, best);
    }
    if (!cut) {
      const double* tri[2][3] = {{p.C[0], p.C[1], p.C[2]}, {p.C[0], p.C[3], p.C[2]}};
      const double* triUv[2][3] = {{p.uv[0], p.uv[1], p.uv[2]}, {p.uv[0], p.uv[3], p.uv[2]}};
      for (int k = 0; k < 2; ++k) {
        if (const int rc = st_CalcClosestPointByTriangle(b, t, tri[k], triUv[k], best); rc != 0) {
          return Report(kName, rc, "st_CalcClosestPointOnTriangle");
        }
      }
      return 0;
    }
    double M[4][3], uvM[4][2];
    if (const int rc = EdgeMidpoints(b, p, kName, M, uvM); rc != 0) return rc;
    for (int k = 0; k < 4; ++k) best->Offer(M[k], uvM[k]);
    const EdgeShape edges = ShapeOfEdges(b, p, M, t);
    if (edges.bent) bent = true;
    const double* nodeX[9] = {p.C[0], p.C[1], p.C[2], p.C[3], M[0], M[1], M[2], M[3], S};
    const double* nodeW[9] = {p.uv[0], p.uv[1], p.uv[2], p.uv[3], uvM[0], uvM[1], uvM[2], uvM[3], uvS};
    const std::vector<int> chosen = ChoosePieces(false, edges.f, edges.a, edges.c);
    const double next = depth + std::log2(static_cast<double>(chosen.size()));
    for (const int k : chosen) {
      Patch sub;
      for (int corner = 0; corner < 4; ++corner) {
        const int node = kPieces[k][corner];
        std::copy(nodeX[node], nodeX[node] + 3, sub.C[corner]);
        std::copy(nodeW[node], nodeW[node] + 2, sub.uv[corner]);
        sub.q[corner] = -1;
      }
      if (const int rc = st_CalcNearestPointOnRectPatch(b, sub, t, bent, true, next, best); rc != 0) {
        return Report(kName, rc, "st_CalcNearestPointOnRectPatch");
      }
    }
    return 0;
  });
}

}  // namespace nf_RoughMesh_cpp

int nfcStatPt_sub(const NF_SURFACE* surface, const double q[3], double pnt[3], double* u, double* v,
                  double* dist) {
  using namespace nf_RoughMesh_cpp;
  constexpr const char* kName = "nfcStatPt_sub";
  if (dist == nullptr) return Report(kName, 20, "illegal inputs(pdTempDist == NULL)");
  *dist = kInf;
  return Guarded(kName, [&] {
    if (q == nullptr) return Report(kName, 20, "illegal inputs(pdTempDist == NULL)");
    int32_t nu = 0;
    int32_t nv = 0;
    if (const int rc = nfGetInt(surface, nullptr, nullptr, &nu, &nv, nullptr, nullptr); rc != 0) {
      return Report(kName, rc, "nfGetInt");
    }
    const Build b{surface, {nhGetCoincidentTol(), nhGetUnderflowTol()}, BentAngle(surface)};
    Grid greville;
    if (const int rc = st_CalculateGrevillePnts(b, nu, nv, &greville); rc != 0) {
      return Report(kName, rc, "nfGetGreville");
    }
    Grid grid;
    if (const int rc = st_RefineGrevillePnts(b, kFoldAngle, greville, &grid); rc != 0) {
      return Report(kName, rc, "nfGetVectorsOnSrf");
    }
    Nearest best{q};
    for (int32_t i = 0; i < grid.rows; ++i) {
      for (int32_t j = 0; j < grid.cols; ++j) best.Offer(grid.P(i, j), grid.UV(i, j));
    }
    for (int32_t i = 0; i + 1 < grid.rows; ++i) {
      for (int32_t j = 0; j + 1 < grid.cols; ++j) {
        int32_t acute = 0;
        if (const int rc = st_IsConnectedNeighborAcutely(b.tol, i, j, grid, &acute); rc != 0) {
          return Report(kName, rc, "st_IsConnectedNeighborAcutely");
        }
        const Patch p = CellPatch(grid, i, j, false);
        const double t = CellTol(p);
        if (const int rc = st_CalcNearestPointOnRectPatch(b, p, t, acute != 0, true, 0.0, &best);
            rc != 0) {
          return Report(kName, rc, "st_CalcNearestPointOnRectPatch");
        }
      }
    }
    double at[3];
    if (const int rc = nfGtPtVc(b.tol, 0, best.u, best.v, surface, at, nullptr, nullptr); rc != 0) {
      return Report(kName, rc, "nfGtPtVc");
    }
    if (pnt != nullptr) std::copy(at, at + 3, pnt);
    if (u != nullptr) *u = best.u;
    if (v != nullptr) *v = best.v;
    *dist = Dist(q, at);
    return 0;
  });
}
