// The kernel's lock on a data-model element: one reference held by the kernel
// and marked by bit 0 of the element's reference word.
#pragma once

#include "kfc_model/KxmObject.h"
#include "kfc_model/KxmSmartPtr.h"

/// Takes the lock's reference unless the element is locked already.
/// Status: 0; 99 after "doesn't have ObjectHeader" for a null element.
int ax_LockElement(const kfc::KxmSmartPtr<kfc::KxmObject>& pzElement);
/// Drops the lock's reference when the element is locked.
int ax_UnlockElement(const kfc::KxmSmartPtr<kfc::KxmObject>& pzElement);
/// ax_UnlockElement on the element alone.
int ax_UnlockAllElement(const kfc::KxmSmartPtr<kfc::KxmObject>& pzElement);
