// The element id of a handle, the number after its type byte, and the order of
// elements by that id for sorting arrays of handles.
#pragma once

/// Stores the id of the element whose handle is pElement.
/// Status: 0 ok; 1 pElement or piId null ("NULL pointer").
int ax_getidx(const void* pElement, int* piId);

/// Comparator over two addresses of element handles: 1 when the first id is
/// larger, -1 when smaller, 0 when equal; a null handle counts as id 0.
int st_CompareElementId(const void* ppElement1, const void* ppElement2);
