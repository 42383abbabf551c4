// Folder-local: the data-model B-rep element behind a kernel element handle,
// and the handle of a related element, for the topology getters.
#pragma once

#include "kfc_model/KxmObject.h"
#include "kfc_model/KxmObjectHeader.h"
#include "kfc_model/KxmSmartPtr.h"
#include "kfc_utility/KxuException.h"

namespace ax_BrepHandle_h {

/// The element of class T behind a non-null handle. A handle whose object is
/// gone or of another kind throws "pzYrf3Element != 0", so that a getter given
/// an element of the wrong kind fails at its boundary instead of misreading it.
template <class T>
T& st_BrepElementOf(const kfc::KxmObjectHeader* pzHandle, const char* acSrc, int iLine) {
  kfc::KxmObject* const pObject = pzHandle->GetObject();
  if (pObject == nullptr || !pObject->IsKindOf(T::StaticRuntimeClass()))
    throw kfc::KxuRuntimeError("pzYrf3Element != 0", acSrc, iLine);
  return *static_cast<T*>(pObject);
}

/// The handle of a related element: the header that the counted pointer made
/// or took, null for an empty pointer. The handle is not counted: the data
/// model's relations keep the element once the caller's pointer is gone.
template <class T>
kfc::KxmObjectHeader* st_HandleOf(const kfc::KxmSmartPtr<T>& pzElement) {
  return pzElement.IsNull() ? nullptr : pzElement.GetHeader();
}

}  // namespace ax_BrepHandle_h
