// Whether a check looks at an element: the restriction flags, the modification
// baseline and the error records the element already carries.
#pragma once

#include "zuk_env/ax_CheckedModifyNum.h"
#include "zuk_list/ax_ElementHandle.h"

/// *pbMust := 1 when the restriction flags of iCategory (0: none in
/// particular) admit pElement and its modification number is above the
/// baseline; with bUseCategory != 0 and a category of 100 or more, also only
/// when neither the element nor, for a parameter curve, its edge and face, nor,
/// for a loop, its face carries an error record of the category. *pbMust is 0
/// first and on every failure, which the caller must not read as an answer.
/// The modification number is known for vertices, edges, parameter curves,
/// trimmed surfaces, loops and faces; other kinds fail with 21.
/// Status: 0; 1 "NULL pointer" (pbMust); 11
/// "ck_ElementMustBeCheckedByRestriction"; 21
/// "st_ElementMustBeCheckedByWhetherAlreadyChecked".
int ck_ElementMustBeChecked2(void* pElement, int iCategory, int bUseCategory, int* pbMust);
/// ck_ElementMustBeChecked2 for no particular category.
int ck_ElementMustBeChecked(void* pElement, int* pbMust);

// Geometry records get the modification test alone: *pbMust := 1 when the
// record's modification number is above the baseline, else 0. Only reads;
// safe on worker threads. Status: 0; 1 "NULL pointer"; 2 the failed read
// ("ax_GetPointModifyNum", "ax_GetCurveModifyNum", "ax_GetSurfModifyNum").
int ck_PointMustBeChecked(_AX_POINT* pzPoint, int* pbMust);
int ck_CurveMustBeChecked(_AX_CURVE* pzCurve, int* pbMust);
int ck_SurfaceMustBeChecked(_AX_SURFACE* pzSurface, int* pbMust);
