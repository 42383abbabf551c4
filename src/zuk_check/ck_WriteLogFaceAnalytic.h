// The check-log line of the FaceAnalytic category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// One line of message 8601 with the face id and the name of its surface type
/// ("Plane", "Cylinder", "Cone", "Sphere", "Torus", "Revolution", "Tabcyl",
/// "Infinite Plane", "Helix"); another type is written as "Unknown type
/// (internal error)", reported, and still answers 0.
/// Status: 0; 1 "NULL file pointer"; 11 "ck_GetErrorInfoFaceAnalytic"; 12
/// "ax_GetFaceTSur"; 13 "ax_GetTSurGeometryPtr"; 14 "ac_GetNbfType" or "ax_getidx".
int ck_WriteLogFaceAnalytic(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
