// Whether a face's boundary edges run back on themselves within a width
// tolerance. So far: the test of a face that has no usable edge at all.
#pragma once

#include <cstdint>

#include "zuk_list/ax_ElementHandle.h"

/// *pbComplete := 1 when the face, having no edge, still is a whole closed
/// surface: a sphere (type 4) or torus (type 5) closed in some direction
/// (open/closed flag 1 or 2) whose face has creation status 3. Status: 0;
/// 1 "NULL pointer"; 11 "ax_GetFaceTSur"; 12 "ax_GetTSurGeometryPtr";
/// 13 "ac_GetNbfType"; 21, 22 "ac_GetNbfOpnCls"; 23 "ax_GetFaceCreateStatus".
int ax_CheckNoEdgeFace(_AX_FACE* pzFace, int32_t* pbComplete);
