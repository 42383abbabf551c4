// The data copy of a trimmed surface with its surface into the current body, the
// step that the element and face copies share through one copy context.
#pragma once

#include <cstdint>

#include "zuk_list/ax_ElementHandle.h"

struct AX_MAPPING_ARRAY;

/// What one level of a copy hands to the copies below it.
struct AxCopyContext {
  const double* adTransform = nullptr;  // 4 x 4, row by row; null: no transformation
  void* pParent = nullptr;              // the new element the copies are attached to
  void* pResult = nullptr;              // the element the last copy made or found
  AX_MAPPING_ARRAY* pzMapping = nullptr;
  int32_t iFlag = 0;                    // meshes or vertex statuses, by level
};

/// Copies the trimmed surface and its surface (transformed when the context
/// has a matrix) into the current body. With a mapping array, a copy stored
/// for the source's id is the result and nothing is made; a new copy is stored
/// there. pzContext->pResult receives the copy; *pbMadeNew is 1 only when it
/// was made now. bCopyMesh asks for the mesh as well.
/// Status: 0; 1 "NULL pointer" or "ax_getidx"; 2 "ax_CopyTSurGeometry"; 3
/// "ax_GetTol"; 4 "nfMtxNbf"; 6 "ax_CopyTSurAndSurfaceSkeleton"; 99.
/// Nothing made before a failure is removed.
int ax_CopyTSurData(_AX_TSUR* pzTSur, int bCopyMesh, AxCopyContext* pzContext, int* pbMadeNew);
