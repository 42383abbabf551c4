// Casts between element handles of any kind and the data-model elements that
// carry their attributes and properties, and back.
#pragma once

#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmElementOwner.h"
#include "kfc_model/KxmSmartPtr.h"

namespace zuk {

/// Static conversions; failures throw (reported under "KacElementCast::..." and
/// rethrown). Primitives and histories map to their KacYrf2Element, which the
/// create flag allows to be made on demand; it has no effect on other kinds.
class KacElementCast {
 public:
  /// The element that carries the handle's attributes: the handle's own object
  /// (B-rep kinds, attributes, instances), the owner component of a body's
  /// representation, the current model's model component (the model handle
  /// itself is not used), an assembly's component, a primitive's or history's
  /// KacYrf2Element. Null when there is none. Throws, naming them, a failed
  /// "ax_GetElementType" and the failed getter; "Invalid argument. Input type
  /// is not supported." for a vertex use and codes without an element.
  static kfc::KxmSmartPtr<kfc::KxmElement> GetElementForAttrUse(void* pElement, bool bCreate);
  /// As GetElementForAttrUse, except: bodies, the model and assemblies give
  /// their property owner, an instance its occurrence instance when it has one.
  static kfc::KxmSmartPtr<kfc::KxmElement> GetElementForProperty(void* pElement, bool bCreate);
  /// The handle of an attribute-use owner: the header of a B-rep element,
  /// attribute or instance, the record of a KacYrf2Element, the assembly record
  /// of a component; null for the rest (bodies and assemblies included).
  /// Throws "!pzAttrUseOwner.IsNull()", "!pzYrf2Elem.IsNull()",
  /// "!pzYrf2AsmInst.IsNull()" (a header whose code does not fit its object).
  static void* GetYrf2PointerForAttrUse(const kfc::KxmSmartPtr<kfc::KxmElement>& pzAttrUseOwner);
  /// The kernel side of an attribute owner: the current model for any
  /// component (component attributes are the model's on the kernel side), the
  /// assembly record of an occurrence tree's root occurrence, the body record
  /// of a component representation. The owner's reference goes on every path.
  /// Throws "invalid owner type" for another class and, naming it, a failed
  /// "ax_GetElementType" (a tree or representation without kernel record).
  static void* GetAttributeYrf2Owner(kfc::KxmSmartPtr<kfc::KxmElementOwner> pzOwner);
};

}  // namespace zuk
