// The check-log line of the Uv3dMaxNumSeg category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// Whatever the write-identification flag: line 9001 with the parameter
/// curve's edge id, its face id and the number of segments of its UV3D curve
/// now (which may make and store the UV3D curve).
/// Status: 0; 1 "NULL file pointer" (no attribute or file); 11 the getter; 13
/// the edge's "ax_getidx"; 14 "ax_GetUvcFace"; 15 the face's "ax_getidx".
int ck_WriteLogUv3dMaxNumSeg(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
