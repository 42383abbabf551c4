#include "zuk_access/ax_MeshNRecord.h"

#include "kfc_utility/KxuException.h"

namespace ax_MeshNRecord_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_MeshNRecord";
}  // namespace ax_MeshNRecord_cpp

kfc::KxmMeshNPolygonSet& ax_GetMeshNSetOf(kfc::KxmPolygonVolume* pzMesh) {
  using namespace ax_MeshNRecord_cpp;
  kfc::KxmMeshNPolygonSet* const pzMeshNPolygonSet = pzMesh->GetMeshNPolygonSet();
  if (pzMeshNPolygonSet == nullptr) throw kfc::KxuRuntimeError("pzMeshNPolygonSet != 0", kSrc, __LINE__);
  return *pzMeshNPolygonSet;
}
