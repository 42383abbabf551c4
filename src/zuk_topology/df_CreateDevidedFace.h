// Building the two faces of a face division from their loop lists, and
// sharing the untouched inner loops of the old face between them.
#pragma once

#include <cstdint>

#include "geometry_core/nw_Curve.h"
#include "zuk_list/ax_ElementHandle.h"
#include "zuk_topology/df_CreateLoopDataTable.h"

/// A new face on pzTSur with the old face's skeleton, used by each non-null
/// shell of apzShell with the direction in aiDirection, create status 2, and
/// one new loop per slot of pFaceData (fresh loop ids) holding copies of the
/// listed uvcs (2D curve, edge, direction and boundary flags).
/// Status: 0; 1 on any failure, after which nothing of the new face is left
/// and *ppzNewFace is unchanged.
int df_CreateDevidedFace2(const DF_FACE_DATA* pFaceData, _AX_FACE* pzOldFace, int32_t iNumShell,
                          _AX_SHELL* const* apzShell, const int32_t* aiDirection, _AX_TSUR* pzTSur,
                          _AX_FACE** ppzNewFace);
/// With the one shell pzShell, or none when it is null.
int df_CreateDevidedFace(const DF_FACE_DATA* pFaceData, _AX_FACE* pzOldFace, _AX_SHELL* pzShell, int32_t iDirection,
                         _AX_TSUR* pzTSur, _AX_FACE** ppzNewFace);

/// Appends the first iCount uvcs of apzUvc. Status: 0; 1 ("df_AddUVcpLoopData").
int st_AddUvcsToLoopData(int32_t iCount, _AX_UVCRV* const* apzUvc, DF_LOOP_DATA* pLoopData);

/// Gives each inner loop of apLoopTable (slots 1.. with nint >= 0) to the face
/// data of apFaceData[0] or [1] whose outer loop holds it: the second when only
/// its outer loop has points of the loop inside, or when both or neither have
/// and the loop has no fewer points outside the first (ties go to the second).
/// Status: 0; 1 "NULL pointer"; 2, 3 an outer loop missing; 10, 11, 20
/// polylines; 21, 22 containment; 31 adding; 99 exception.
int st_AppendInnerLoopDataToFaceData(DF_FACE_DATA* const apFaceData[2], int32_t iNumLoop,
                                     DF_LOOP_DATA* const* apLoopTable);

/// *pbAttached := 1 when the edge curve of a uvc of an inner loop of pFaceData
/// lies on the 3D iso-curve within max(model tolerances 6 and 0) (the
/// iso-curve's evaluation caches are written). Status: 0; 1 null argument;
/// 21 a failed test.
int st_IsInnerLoopAttachedToOuterLoop(NW_CURVE* pzIsoCurve, const DF_FACE_DATA* pFaceData, int32_t* pbAttached);
