// The steps every B-rep element with a back-net node takes alike; each element
// passes its own report name, source path and line, so its reports stay its own.
#pragma once

#include <cstdint>

#include "kfc_model/KxmBrepRelations.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmCompRepBackNet.h"
#include "kfc_model/KxmCompRepScope.h"
#include "kfc_model/KxmSmartPtr.h"
#include "kfc_utility/KxuException.h"

namespace kfc {

class KxmArchive;

/// Element: the B-rep class; Base: the class it derives from.
class KxmBrepBackNetMember {
 public:
  /// The base step; under the back-net condition, the plug-in's attach hook.
  template <class Base, class Element>
  static void OnPostSerialize(Element* pzElement, KxmArchive& ar, const char* pszName, const char* pszSrc,
                              int32_t iLine) {
    try {
      pzElement->Base::OnPostSerialize(ar);
      if (KxmBrepBackNetLink::HasBackNetInArchive(ar, Element::StaticRuntimeClass()))
        KxmBrepBackNetLink::FirePluginHook(pzElement, true);
    }
    KXU_CATCH_RETHROW_AT(pszName, pszSrc, iLine)
  }

  /// The base step, then the plug-in's detach hook.
  template <class Base, class Element>
  static void OnPreDeleteThisWithoutThrowEvent(Element* pzElement, const char* pszName, const char* pszSrc,
                                               int32_t iLine) {
    try {
      pzElement->Base::OnPreDeleteThisWithoutThrowEvent();
      KxmBrepBackNetLink::FirePluginHook(pzElement, false);
    }
    KXU_CATCH_RETHROW_AT(pszName, pszSrc, iLine)
  }

  /// The back net that the node names; null while unlinked.
  template <class BackNetRUH>
  static KxmCompRepBackNet* GetCompRepBackNet(const BackNetRUH& zNode, const char* pszName, const char* pszSrc,
                                              int32_t iLine) {
    try {
      const auto* const pzList = zNode.GetPairRUH();
      return pzList == nullptr ? nullptr : static_cast<KxmCompRepBackNet*>(pzList->GetOwner());
    }
    KXU_CATCH_RETHROW_AT(pszName, pszSrc, iLine)
  }

  /// The owner representation of the element's scope; null when none.
  template <class Element>
  static KxmSmartPtr<KxmCompRep> FindBelongingCompRep(const Element& zElement, const char* pszName,
                                                      const char* pszSrc, int32_t iLine) {
    try {
      const KxmSmartPtr<KxmCompRepScope> pzScope = zElement.FindBelongingCompRepScope();
      return pzScope.IsNull() ? KxmSmartPtr<KxmCompRep>() : pzScope->GetOwnerCompRep();
    }
    KXU_CATCH_RETHROW_AT(pszName, pszSrc, iLine)
  }

  /// The element's scope as an element-owner scope.
  template <class Element>
  static KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope(const Element& zElement, const char* pszName,
                                                                const char* pszSrc, int32_t iLine) {
    try {
      return KxmSmartPtr<KxmElementOwnerScope>(zElement.FindBelongingCompRepScope());
    }
    KXU_CATCH_RETHROW_AT(pszName, pszSrc, iLine)
  }

  /// Reserved value 0 or 1; another index throws "iIndex == 0 || iIndex == 1".
  template <class Value>
  static Value& ReservedValue(Value (&aValues)[2], int32_t iIndex, const char* pszSrc, int32_t iLine) {
    if (iIndex != 0 && iIndex != 1) throw KxuRuntimeError("iIndex == 0 || iIndex == 1", pszSrc, iLine);
    return aValues[iIndex];
  }
};

}  // namespace kfc
