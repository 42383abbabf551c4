// Whether an element already carries check-error attributes of a category, so
// that the checks and the cluster merges can skip or extend what is recorded.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// *pbHas := 1 when at least one attribute of type number iType (a check
/// category, 100..220) is attached to pElement, else 0. *pnAttr (when given)
/// receives their number and *papAttr (when given) the array of them, which
/// the caller releases with ax_free; without papAttr the array is freed here.
/// Status: 0; 1 "NULL pointer" (pbHas); 2 "Invalid Type" (*pbHas is 0 then);
/// 11 "ax_GetElmRelatedAttribute".
int ck_GetElementError(void* pElement, int iType, int* pbHas, int* pnAttr, _AX_ATTRIBUTE*** papAttr);
