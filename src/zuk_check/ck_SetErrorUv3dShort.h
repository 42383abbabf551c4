// The check-error attribute of the Uv3dShort category (type 188): the short
// parameter-curve images of one edge, gathered in one attribute per edge.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Category id and attribute type of Uv3dShort.
constexpr int kCkUv3dShort = 188;

/// Records the parameter curve with the length of its image. When another use
/// of the same edge already carries the edge's attribute, the new attribute
/// relates that attribute's curves (with their lengths) and then this one,
/// and the former attribute is deleted once the new one is complete.
/// *ppzAttr (may be null) receives the attribute. Status: 0; 99 after a
/// reported failure ("pzUvc != 0", "nError < 2", a failed callee), with the
/// former attribute kept and nothing new left in the body.
int ck_SetErrorUv3dShort(_AX_UVCRV* pzUvc, double dLength, _AX_ATTRIBUTE** ppzAttr);
