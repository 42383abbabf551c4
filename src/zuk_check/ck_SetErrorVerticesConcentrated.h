// The check-error attribute of the VerticesConcentrated category (type 126):
// one attribute relates every vertex of a cluster of close vertices.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Category id and attribute type of VerticesConcentrated.
constexpr int kCkVerticesConcentrated = 126;

/// Merges the clusters of the two close vertices into one new attribute,
/// related to the first vertex's cluster (or the vertex alone), then the
/// second's, each in its former order; the former attributes are deleted
/// once the new one is complete. Two vertices that already share their
/// attribute are merged already: that attribute stays and is handed out.
/// *ppzAttr (may be null) receives the attribute.
/// Status: 0; 1 "ax_GetElementCommonBody"; 2 "No Common Body"; 11
/// "ck_GetElementError"; 12 "Attribute is duplicated"; 13
/// "ax_GetAttrRelatedElementType"; 14 "ax_delatr"; 3 "ax_CreateAttribute"; 4
/// "ax_AttachAttribute". On every failure before 14 the former clusters stay
/// as they were and nothing new is left in the body.
int ck_SetErrorVertocesConcentrated(_AX_VERTEX* pzFirst, _AX_VERTEX* pzSecond, _AX_ATTRIBUTE** ppzAttr);
