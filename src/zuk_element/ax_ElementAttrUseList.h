// The list types that follow from an element's kind: the body list that keeps
// elements of the kind and the list of attribute uses every element keeps.
#pragma once

/// The body's list type for elements of kind iKind: vertex 8, edge 9, trimmed
/// surface 10, loop 11, face 12, shell 13, volume 14, attribute 30.
/// Status (reported as "st_GetBodyListType"): 0; 1 "NULL pointer" for a null
/// output; -1 "Invalid Element" for any other kind.
int ax_GetBodyElementListType(int iKind, int* piListType);

/// The list type of the element's attribute uses: vertex 17, edge 18, parameter
/// curve 19, trimmed surface 20, loop 21, face 22, face use 23, shell 24,
/// volume 25, body 26, model 27, primitive 33, history 34, attribute 32,
/// assembly 39, instance 40.
/// Status: 0; 1 "NULL pointer" for a null output; 2 "ax_GetElementType" for an
/// unreadable element; 99 "Not Supported" for other kinds (the vertex use too).
int ax_GetElementAttrUseListType(const void* pElement, int* piListType);

/// All attribute uses of the element, as a caller-owned array from ax_calloc
/// (*papUse, may stay null for none). A failure is reported under acName with
/// the callee's status and returns iListTypeCode (list type unknown) or
/// iReadCode (the list not read); else 0.
int ax_GetElementAllAttrUse(const char* acName, void* pElement, int iListTypeCode, int iReadCode, int* pnUse,
                            void*** papUse);
