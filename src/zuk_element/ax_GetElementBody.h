// The body an element belongs to, alone or for a set of elements, and the
// shell lookups that sit with them: the open/closed flag and the previous shell.
#pragma once

#include <cstdint>

#include "zuk_list/ax_ElementHandle.h"

/// The body record of the element, read from the data-model relations (no list
/// walk): a vertex use or parameter curve through its edge (ax_GetVxeEdge,
/// ax_GetUvcEdge), a face use through its shell, a body is its own body. *ppzBody is cleared first.
/// Result: 0 with the body; -1 the element is no B-rep element (no report); -2
/// "model attribute", an attribute held by the model; 99 after a caught
/// exception: a null argument ("pzElm != 0 && ppzBody != 0"), an unreadable
/// element, a B-rep element outside any body.
int ax_GetElementBody(void* pElm, _AX_BODY** ppzBody);

/// The body that all nElement elements share; null for no elements.
/// Result: 0; 1 "NULL pointer" for a null output (or a null array with elements);
/// -1 an element has no body (the search ends there); -2 two elements lie in
/// different bodies; 2 ax_GetElementBody failed. *ppzBody is null unless 0.
int ax_GetElementCommonBody(int nElement, void* const* apElement, _AX_BODY** ppzBody);

/// 1 closed, 0 open, -1 not yet known. The data-model shell keeps the opposite
/// coding (0 closed, 1 open).
/// Status: 0; 1 null shell, 2 null output ("NULL pointer"); 99 after a caught
/// exception (a handle that is no shell).
int ax_GetShellOpenClose(const _AX_SHELL* pzShell, int* piOpenClose);

/// The previous shell of the body (ax_GetPrevElement in list 13).
int ax_GetShellPrevInBody(_AX_SHELL* pzShell, _AX_SHELL** ppzPrev);
