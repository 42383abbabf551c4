// Whether a body holds anything: elements, attributes, a mesh.
#pragma once

#include "zuk_access/ax_BodyRecord.h"

/// A body whose loaded flag is not 1 is never empty. Otherwise empty when its
/// lists 8 to 16 have no element, it has no attribute (with bAttrTest, in its
/// low byte, none whose type has a meaning of its own) and no mesh.
/// Status: 0; 99 ("pzBody != 0", "pbIsEmpty != 0", or a failed read).
int st_IsEmptyBody(_AX_BODY* pzBody, int bAttrTest, int* pbIsEmpty);
/// st_IsEmptyBody with the attribute test off.
int ax_IsEmptyBody(_AX_BODY* pzBody, int* pbIsEmpty);
/// The element, attribute and mesh test of st_IsEmptyBody without the load flag.
int st_IsEmptyBodyElement(_AX_BODY* pzBody, int bAttrTest, int* pbIsEmpty);
int ax_IsEmptyBodyElement(_AX_BODY* pzBody, int* pbIsEmpty);
/// Level 0: ax_IsEmptyBody. Levels 1 to 4 count the lists from 8, 9, 12 or 14
/// up to 16 and the mesh, not the attributes; the answer is 1 first.
/// Status: 0; 1 null answer ("NULL pointer"); 11 a list cannot be read;
/// 99 another level ("Invald flag").
int ax_IsEmptyBody2(_AX_BODY* pzBody, int iLevel, int* pbIsEmpty);
