// The check-error attribute of the BodyMultiVolume category (type 158): a
// body with more than one volume; the attribute is the body's own and related
// to no element.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Category id and attribute type of BodyMultiVolume.
constexpr int kCkBodyMultiVolume = 158;

/// Records the body; *ppzAttr (may be null) receives the attribute.
/// Status: 0; 1 "ax_CreateAttribute".
int ck_SetErrorBodyMultiVolume(_AX_BODY* pzBody, _AX_ATTRIBUTE** ppzAttr);
