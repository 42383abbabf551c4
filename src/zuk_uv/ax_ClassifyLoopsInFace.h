// Which loops of a face are outer and which inner, decided from the signed
// areas of the loops in the parameter plane; sets the types and turns loops.
#pragma once

#include <cstdint>

#include "zuk_list/ax_ElementHandle.h"

/// Lists the face's loops as outer, inner and other (vertex loops and loops of
/// no area), each output optional (arrays freed by the caller with ax_free).
/// Loops that all carry a type keep it (type 0 outer, any other inner). A single
/// untyped loop becomes outer. Otherwise the loop of largest area becomes outer
/// (turned counter-clockwise) and the others inner (turned clockwise) when it is
/// the only loop of its sense or bForce is set; else, after turning every loop
/// when bReverseAll is set and that loop runs clockwise, each counter-clockwise
/// loop becomes outer and each clockwise loop inner. Status: 0; 1 "NULL_Input";
/// 2 ax_GetAllElement; 3, 4, 30 ax_calloc; 5 st_CheckLoopDecidedAll; 6, 10, 35,
/// 65 ax_GetLoopType; 11, 50, 55, 70, 75 ax_SetLoopType; 21 ax_stfcpu;
/// 22 ax_cluvfc; 40 ax_cllpar; 60, 62 ax_ReverseLoop; 99 a caught exception.
/// Types already set stay set when a later step fails.
int ax_ClassifyLoopsInFace2(_AX_FACE* pzFace, int32_t bReverseAll, int32_t bForce, int32_t* pnOuter, int32_t* pnInner,
                            int32_t* pnOther, _AX_LOOP*** papOuter, _AX_LOOP*** papInner, _AX_LOOP*** papOther);
