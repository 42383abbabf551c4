// The check-error attribute of the FaceDir category (type 151): the faces of an
// edge use it in inconsistent directions.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

constexpr int kCkFaceDir = 151;
/// Category id and attribute type of EdgeDir, which nothing here records.
constexpr int kCkEdgeDir = 170;

/// Records the edge. Status: 0; 1 "ax_GetElementBody"; 2 "ax_CreateAttribute"; 3 "ax_AttachAttribute".
int ck_SetErrorFaceDir(_AX_EDGE* pzEdge, _AX_ATTRIBUTE** ppzAttr);
