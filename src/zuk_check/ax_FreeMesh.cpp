#include "zuk_check/ax_FreeMesh.h"

#include "geometry_core/er_ErrorStack.h"
#include "zuk_utility/ax_free.h"

namespace ax_FreeMesh_cpp {

template <class T>
int st_FreeArray(_AX_MESH* pzMesh, T* _AX_MESH::*pArray, const char* acName) {
  if (pzMesh == nullptr) return erPushCode(acName, 1, "NULL pointer");
  ax_free(&(pzMesh->*pArray));
  return 0;
}

}  // namespace ax_FreeMesh_cpp

int ax_FreeMeshNormal(_AX_MESH* pzMesh) {
  return ax_FreeMesh_cpp::st_FreeArray(pzMesh, &_AX_MESH::adNormal, "ax_FreeMeshNormal");
}

int ax_FreeMeshPoint(_AX_MESH* pzMesh) {
  return ax_FreeMesh_cpp::st_FreeArray(pzMesh, &_AX_MESH::adPoint, "ax_FreeMeshPoint");
}

int ax_FreeMeshPolygon(_AX_MESH* pzMesh) {
  return ax_FreeMesh_cpp::st_FreeArray(pzMesh, &_AX_MESH::aiTriangle, "ax_FreeMeshPolygon");
}

int ax_FreeMeshUV(_AX_MESH* pzMesh) {
  return ax_FreeMesh_cpp::st_FreeArray(pzMesh, &_AX_MESH::adUV, "ax_FreeMeshUV");
}
