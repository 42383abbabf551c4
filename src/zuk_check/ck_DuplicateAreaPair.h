// Steps shared by the partly-duplicate categories of two surfaces or two faces:
// the pair with the area measured on each.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Setter of such a pair (codes of ck_SetErrorSurfacesDuplicatePartly, acSame the message of 2).
int ck_SetErrorAreaPair(const char* acName, const char* acSrc, int iCategory, const char* acSame, void* pElement1,
                        void* pElement2, double dArea1, double dArea2, _AX_ATTRIBUTE** ppzAttr);

/// Getter of such a pair (codes of ck_GetErrorInfoSurfacesDuplicatePartly, acCount the message of 12).
int ck_GetErrorAreaPair(const char* acName, const char* acSrc, int iCategory, const char* acCount,
                        _AX_ATTRIBUTE* pzAttr, void** ppElement1, void** ppElement2, double* pdArea1, double* pdArea2);
