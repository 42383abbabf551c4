// The attributes an element hands on when it is copied, split, merged or
// replaced, and the companions of the element references that point at it.
#pragma once

#include <cstdint>

/// ax_CopyRelationsOfAttribute2 (source, target, 1, 1): for an element copied
/// or rebuilt inside one body.
int ax_CopyNonAssemblyAttribute(void* pFromElm, void* pToElm);

/// ax_CopyRelationsOfAttribute2 (source, target, 0, 1): for an element split,
/// merged or replaced, whose successor takes over every relation.
int ax_CopyRelationsOfAttribute(void* pFromElm, void* pToElm);

/// Step 1 relates the target to the source's attributes. With bNonAssemblyOnly
/// set only to those that may follow an element: not when the two elements lie
/// in different bodies, and neither group attributes (type 3), attributes of
/// another body nor dependent attributes with delete-with-element set; with it
/// clear to all of them. Step 2 (bWithReference) gives every element reference
/// that points at the source a companion, from the same referring side, that
/// points at the target, carrying the annotation relations (attribute types 26
/// and 30001) of the old one; only for two elements of the same known body.
/// Status: 0; 99 raised error ("Null Pointer", a failed step).
int ax_CopyRelationsOfAttribute2(void* pFromElm, void* pToElm, int32_t bNonAssemblyOnly, int32_t bWithReference);
