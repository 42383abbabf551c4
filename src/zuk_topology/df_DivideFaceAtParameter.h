// Division of one face into two along an iso-parameter line of its surface:
// the primitive cut that the breaking and clean-up passes drive.
#pragma once

#include <cstdint>

#include "zuk_env/ax_ElementHandle.h"

/// Divides pzFace along u = dParameter (iDirection 1) or v = dParameter
/// (iDirection 2) into *ppzFace1 and *ppzFace2. bStrict 1 refuses ambiguous
/// division points and inner loops touching the line; iBreakOption goes to
/// every edge break. *piCount (success only): 1 for a clean cut, 2 when the
/// line met the face more often than this cut used. *pbUvFailure and
/// *pbUnsuitable may be null; they are set to 1 when the face's UV curves
/// cannot be made (2001) and when the line does not cut the face (11, 16, 20).
/// Status: 0; 1 "NULL input" (count or a face output missing); 2002 a failed
/// step, reported with the failed call's name; further codes per step (11 no
/// crossing, 20 one crossing, 21 an edge in two loops, ...). The face outputs
/// are null unless the status is 0. The cut itself (iso-line, loop separation,
/// new faces) is not in the kernel yet: a face that passes the checks ends with
/// 2002 ("df_SetIsoCrv") and stays as it was.
int df_DivideFaceByParameter3(_AX_FACE* pzFace, int32_t iDirection, double dParameter, int32_t bStrict,
                              int32_t iBreakOption, int32_t* piCount, _AX_FACE** ppzFace1, _AX_FACE** ppzFace2,
                              int32_t* pbUvFailure, int32_t* pbUnsuitable);

/// df_DivideFaceByParameter3 with strict 0, break option 0 and no flags.
int df_DivideFaceAtParameter(_AX_FACE* pzFace, int32_t iDirection, double dParameter, int32_t* piCount,
                             _AX_FACE** ppzFace1, _AX_FACE** ppzFace2);
/// df_DivideFaceByParameter3 with break option 0 and no flags.
int df_DivideFaceAtParameter2(_AX_FACE* pzFace, int32_t iDirection, double dParameter, int32_t bStrict,
                              int32_t* piCount, _AX_FACE** ppzFace1, _AX_FACE** ppzFace2);
/// The same as df_DivideFaceAtParameter2.
int df_DivideFaceByParameter2(_AX_FACE* pzFace, int32_t iDirection, double dParameter, int32_t bStrict,
                              int32_t* piCount, _AX_FACE** ppzFace1, _AX_FACE** ppzFace2);
