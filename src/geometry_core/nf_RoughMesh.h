// The rough triangle mesh of a surface that the surface record may cache for
// point searches: its record, its build, the cache slot, the nearest-point query.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "geometry_core/bf_TriMesh.h"
#include "geometry_core/nf_Surface.h"

/// A coarse mesh of a surface in model space, every vertex with its (u, v),
/// and the search margin: the largest flatness tolerance of its cells, by which
/// the candidates of a nearest-point query are widened. Copies share the mesh.
class RoughMesh {
 public:
  RoughMesh() = default;
  RoughMesh(std::shared_ptr<const BFpmh::TriMesh> mesh, double margin)
      : m_pzMesh(std::move(mesh)), m_dMargin(margin) {}
  RoughMesh(const RoughMesh&) = default;
  RoughMesh& operator=(const RoughMesh&) = default;
  /// Virtual so that the record's owner may release a derived mesh.
  virtual ~RoughMesh() = default;

  const BFpmh::TriMesh* Mesh() const { return m_pzMesh.get(); }
  double Margin() const { return m_dMargin; }
  void SetMargin(double margin) { m_dMargin = margin; }
  /// Drops this record's share of the mesh.
  void Release() { m_pzMesh.reset(); }

 private:
  std::shared_ptr<const BFpmh::TriMesh> m_pzMesh;
  double m_dMargin = 0.0;
};

// Failures push (own name, code, message); an exception inside is pushed as
// (own name, 0, its message or "Unknown exception") and gives 99.

/// Builds the mesh of the surface into *ppzRoughMesh (a mesh stored there
/// before is released): the Greville grid of the control net over the
/// surface's parameter range, with midpoint lines inserted where the grid
/// folds back (legs meeting at less than 90 degrees), each cell cut until its
/// pieces are flat within a quarter of its diagonal (at most 10), to depth 8.
/// Angles over 30 degrees (cylinder, cone, sphere, torus) or 15 (other types)
/// count as bent. Uses the calling thread's tolerances. Nothing is stored on
/// failure. Status: 0; 100 ppzRoughMesh null; the code of nfGetInt,
/// nfGetGreville, nfGetVectorsOnSrf or nfGtPtVc (pushed by the step that met
/// it); 99 an exception.
int MakeRoughTrianglePatches(const NF_SURFACE* surface, RoughMesh** ppzRoughMesh);

/// Makes sure the surface's slot holds its mesh (a slot already set is kept as
/// it is). With HOX_MESH_CACHE_OFF above 0 (read on every call) nothing is built
/// and 0 returned. Status: 0; 1 null surface; the builder's code ("nfCalcRoughMesh"); 99.
int nfSetRoughMesh(NF_SURFACE* surface);

/// Destroys *ppMesh, if any, and clears it. Null is fine; returns 0.
int nfFreeMesh(RoughMesh** ppMesh);

/// The surface point nearest to q as far as the mesh tells: every triangle
/// within the nearest triangle's distance plus twice the margin maps its point
/// nearest to q back to (u, v), and the nearest surface point wins (the first
/// on a tie). *dist starts at +infinity; the other outputs are written by a
/// winner only. A candidate whose evaluation fails is skipped (its failure
/// stays on the stack). Reported as "GetRoughNearestPnt". Status: 0; -1 (no
/// entry) no tree or no triangle; 1 no mesh (or a null surface or q); 99.
int GetRoughNearestPntOnSurf(const RoughMesh* mesh, const NF_SURFACE* surface, const double q[3],
                             double pnt[3], double* dist, double* u, double* v);

/// Writes the triangle edges, one line "xa ya za xb yb zb #" per edge (a, b),
/// (b, c), (c, a) of every face, six significant digits, replacing the file.
/// Status: 0; 1 no mesh (or a null path); 2 the file cannot be written.
int ShowMesh(const RoughMesh* mesh, const char* path);

/// The surface point nearest to q without a mesh: the refined Greville grid,
/// each cell cut by the mesh rules while every evaluated point and every leaf
/// triangle is measured (strictly nearer points win). Status: 0; 20 dist null;
/// the code of nfGetInt, nfGetGreville, nfGetVectorsOnSrf, nfGtPtVc or a cell
/// search (pushed with the callee's name); 99 an exception.
int nfcStatPt_sub(const NF_SURFACE* surface, const double q[3], double pnt[3], double* u, double* v,
                  double* dist);
