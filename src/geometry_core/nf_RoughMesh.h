// The rough triangle mesh that a surface record may cache for point searches:
// the record only owns it; the surface algorithms build and query it.
#pragma once

/// Base of the cached mesh, so that the record can release whatever mesh the
/// surface algorithms derive from it.
class RoughMesh {
 public:
  RoughMesh() = default;
  RoughMesh(const RoughMesh&) = delete;
  RoughMesh& operator=(const RoughMesh&) = delete;
  virtual ~RoughMesh() = default;
};

/// Destroys *ppMesh, if any, and clears it. Null is fine; returns 0.
int nfFreeMesh(RoughMesh** ppMesh);
