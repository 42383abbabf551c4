#include "geometry_core/nf_RoughMesh.h"

int nfFreeMesh(RoughMesh** ppMesh) {
  if (ppMesh == nullptr || *ppMesh == nullptr) return 0;
  RoughMesh* mesh = *ppMesh;
  *ppMesh = nullptr;
  delete mesh;
  return 0;
}
