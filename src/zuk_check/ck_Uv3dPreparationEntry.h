// The UV3D curve of a parameter curve, made when it is missing, is work of the
// parameter-space layer above this folder: that layer registers it here.
#pragma once

#include "geometry_core/nw_Curve.h"
#include "zuk_list/ax_ElementHandle.h"

/// Stores the parameter curve's UV3D curve (lent, the model's) in *ppzUv3d,
/// computing and storing it first when it is missing. 0 or a failure status.
using fpPrepareAndGetUV3DPtr = int (*)(_AX_UVCRV* pzUvc, NW_CURVE** ppzUv3d);

/// Registers (or, with null, clears) the preparation. Process-wide; set at
/// start-up before checks run.
void ck_SetPrepareAndGetUV3DPtrEntry(fpPrepareAndGetUV3DPtr pfPrepare);

/// The registered preparation; null while none is registered.
fpPrepareAndGetUV3DPtr ck_GetPrepareAndGetUV3DPtrEntry();
