// Release of a whole triangle mesh record.
#include "zuk_access/ax_FreeMeshData.h"

#include "zuk_utility/ax_free.h"

namespace ax_FreeMeshData_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_FreeMeshData";
}  // namespace ax_FreeMeshData_cpp

int ax_FreeMeshData(_AX_MESH** ppzMesh) {
  if (ppzMesh == nullptr || *ppzMesh == nullptr) return 0;
  _AX_MESH* const pzMesh = *ppzMesh;
  ax_free(&pzMesh->adPoint);
  ax_free(&pzMesh->adNormal);
  ax_free(&pzMesh->adUV);
  ax_free(&pzMesh->aiTriangle);
  ax_free(ppzMesh);
  return 0;
}
