// The restriction flags that narrow which bodies and elements a check visits:
// only shown ones, only curves or surfaces of a kind, only elements with an origin.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

// Setters store 0..max and return 0; another value is reported as code 1 and
// returns 1, the flag unchanged. Getters return the flag, 0 at program start.

/// CheckOnlyShowBody: 0..1 ("Illegal ").
int ch_SetFlagCheckOnlyShowBody(int iValue);
int ch_GetFlagCheckOnlyShowBody();
/// CheckOnlyShowElement: 0..1 ("Illegal ").
int ch_SetFlagCheckOnlyShowElement(int iValue);
int ch_GetFlagCheckOnlyShowElement();
/// RestrictionForCurve: 0..2 ("Illegal ").
int ch_SetFlagRestrictionForCurve(int iValue);
int ch_GetFlagRestrictionForCurve();
/// RestrictionForSurface: 0..2 ("Illegal ").
int ch_SetFlagRestrictionForSurface(int iValue);
int ch_GetFlagRestrictionForSurface();
/// CheckOnlyElemWithGeomOrigin: 0..1 ("illegal value").
int ch_SetFlagCheckOnlyElemWithGeomOrigin(int iValue);
int ch_GetFlagCheckOnlyElemWithGeomOrigin();

/// Whether the restriction flags let a check of category iCategory (0: none in
/// particular) look at pElement. *pbMust := 1 first, then 0 when a restriction
/// excludes the element; on failure it stays 1 and the caller must not use it.
/// Status: 0; 1 "NULL pointer" (pbMust) or "ax_GetElementType"; 11
/// "st_CheckRestrictionForCurve"; 21 "st_CheckRestrictionForSurface"; 31
/// "st_CheckElementIsShow"; 40 "st_CheckTSurTargetGeomOrigin"; 41
/// "st_CheckEdgeTargetGeomOrigin"; 42 "st_CheckLoopTargetGeomOrigin"; 43
/// "st_CheckUvcTargetGeomOrigin"; 44 "st_CheckVertexTargetGeomOrigin".
int ck_ElementMustBeCheckedByRestriction(void* pElement, int iCategory, int* pbMust);

/// Whether the body-level dispatcher checks the body: *pbMust := 1, and 0
/// when CheckOnlyShowBody is set and the body is hidden (it has instances and
/// none is shown, an instance being shown when its display attribute and the
/// assembly that holds it are). Only reads; safe on worker threads.
/// Status: 0; 1 "NULL pointer"; 21 "st_CheckBodyIsShow" (*pbMust stays 1).
int ck_BodyMustBeChecked(_AX_BODY* pzBody, int* pbMust);
