// Casts between the kernel's element handles and the data-model elements of
// bodies, assemblies and instances, and the reference helpers they are built from.
#pragma once

#include <type_traits>

#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmSmartPtr.h"
#include "zuk_access/ax_BodyRecord.h"

namespace kfc {
class KxmCompRep;
}  // namespace kfc

namespace zuk {

/// Static casts; failures throw (reported under "KelElementCast::..." and
/// rethrown). Bodies and assemblies map to their kernel records, instances to
/// their own object header (which begins like a record); other kinds have no
/// handle here.
class KelElementCast {
 public:
  /// The handle of pzElement, or null (empty pointer, or a kind without one).
  /// The argument is taken by value, so its reference goes on every path.
  /// Throws "pzObjectHeader != 0".
  static void* GetYrf2Element(kfc::KxmSmartPtr<kfc::KxmElement> pzElement);
  /// The data-model element of a handle into *ppzElement (empty for a null
  /// handle and for kinds other than body, assembly and instance). Throws
  /// "ppzElement != 0" and, naming it, a failed "ax_GetElementType".
  static void GetYrf3Element(const void* pElement, kfc::KxmSmartPtr<kfc::KxmElement>* ppzElement);
  /// The handle of an attribute (its object header); null for an empty pointer
  /// and for an element that is no attribute. The argument's reference goes on
  /// every path.
  static void* GetYrf2Attribute(kfc::KxmSmartPtr<kfc::KxmElement> pzAttribute);
  /// The body record that a component representation keeps (null for an empty
  /// pointer or a representation without body). The argument's reference goes
  /// on every path.
  static void* GetYrf2Body(kfc::KxmSmartPtr<kfc::KxmCompRep> pzCompRep);
};

}  // namespace zuk

// The reference operations: *ppzOut := a counted reference to the object (its
// header made when missing); a null source gives an empty pointer. The previous
// reference of *ppzOut goes when it changes.

/// From a raw object.
template <class T, class U>
  requires std::is_base_of_v<kfc::KxmObject, U>
void st_SetSmartPtrFromObject(U* pObject, kfc::KxmSmartPtr<T>* ppzOut) {
  *ppzOut = kfc::KxmSmartPtr<T>(pObject);
}
/// From another smart pointer (up-casts only; down-casts go through a kind test).
template <class T, class U>
void st_SetSmartPtrFromObject(const kfc::KxmSmartPtr<U>& pzSource, kfc::KxmSmartPtr<T>* ppzOut) {
  *ppzOut = kfc::KxmSmartPtr<T>(pzSource);
}
/// From a body record's link holder; a null holder gives an empty pointer.
template <class T>
void st_SetSmartPtrFromObject(const AxBodyYrf3Link* pzLink, kfc::KxmSmartPtr<T>* ppzOut) {
  if (pzLink == nullptr) {
    *ppzOut = nullptr;
    return;
  }
  st_SetSmartPtrFromObject(pzLink->pzKxmBody, ppzOut);
}
