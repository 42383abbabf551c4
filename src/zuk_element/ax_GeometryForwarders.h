// Small shared pieces of the geometry clean-up passes: the copy of a trimmed
// surface, the scope-exit release of a cached surface record and rotation codes.
#pragma once

#include "geometry_core/nf_Surface.h"
#include "zuk_list/ax_ElementHandle.h"

struct AX_MAPPING_ARRAY;

/// ax_CopyTSur2 without the mesh: the trimmed surface and its surface copied
/// into the current body (moved by adTransform when bUseTransform is set). Its
/// status: 0; 1; 13.
int ax_CopyTSur(_AX_TSUR* pzTSur, int bUseTransform, const double* adTransform, AX_MAPPING_ARRAY* pzMapping,
                _AX_TSUR** ppzCopy);

/// Frees *ppzSurface (nfFreNbf) and nulls it; nothing for a null address.
/// Meant as the clean-up that runs when a pass leaves the scope of its cache.
void nfFreeCachedDataOnExit(NF_SURFACE** ppzSurface);

/// The kernel's rotation direction code as the geometry core's: 1 -> 0, 2 -> 1,
/// -1 -> -1. Status: 0; 1 null output; 2 any other code (output untouched).
int ac_CnvRotDirAXtoNH(int iAxDirection, int* piNhDirection);
