// Folder-local: the casts from list handles (the object headers of data-model
// elements) to the elements behind them, and back.
#pragma once

#include <cstdint>

#include "kfc_model/KxmObject.h"
#include "kfc_model/KxmObjectHeader.h"
#include "kfc_model/KxmSmartPtr.h"
#include "kfc_model/KxmYrf2ElementHeadInfo.h"
#include "kfc_utility/KxuException.h"

namespace KliLinkCast_h {

/// Reports of the casts carry this source and the lines below.
constexpr const char* kSrc = "src/zuk_env/KliListInterfaceImpl";

/// The element of a member handle whose type code must be eLinkType. Throws
/// "pzLinkType" for null, the type assertion for another code, and
/// "pzLinkElement != NULL" for a handle whose element is gone or of another class.
template <class Element>
Element* GetLinkElement(void* pzLinkType, uint8_t LinkEnumType) {
  if (!pzLinkType) throw kfc::KxuRuntimeError("pzLinkType", kSrc, 46);
  if (!(reinterpret_cast<kfc::KxmYrf2ElementHeadInfo*>(pzLinkType)->m_eTypeSelf == LinkEnumType))
    throw kfc::KxuRuntimeError(
        "reinterpret_cast<kfc::KxmYrf2ElementHeadInfo*>( pzLinkType )->m_eTypeSelf == LinkEnumType", kSrc, 49);
  auto* const pzLinkElement =
      dynamic_cast<Element*>(static_cast<kfc::KxmObjectHeader*>(pzLinkType)->GetObject());
  if (pzLinkElement == nullptr) throw kfc::KxuRuntimeError("pzLinkElement != NULL", kSrc, 50);
  return pzLinkElement;
}

/// The same for an owner handle ("pzListType", "... == ListEnumType").
template <class Element>
Element* GetListElement(void* pzListType, uint8_t ListEnumType) {
  if (!pzListType) throw kfc::KxuRuntimeError("pzListType", kSrc, 37);
  if (!(reinterpret_cast<kfc::KxmYrf2ElementHeadInfo*>(pzListType)->m_eTypeSelf == ListEnumType))
    throw kfc::KxuRuntimeError(
        "reinterpret_cast<kfc::KxmYrf2ElementHeadInfo*>( pzListType )->m_eTypeSelf == ListEnumType", kSrc, 40);
  auto* const pzListElement =
      dynamic_cast<Element*>(static_cast<kfc::KxmObjectHeader*>(pzListType)->GetObject());
  if (pzListElement == nullptr) throw kfc::KxuRuntimeError("pzListElement != NULL", kSrc, 41);
  return pzListElement;
}

/// The handle of an element (its header, made when missing); null for null.
inline void* HandleOf(kfc::KxmObject* pzElement) {
  return pzElement == nullptr ? nullptr : pzElement->CreateObjectHeader(false);
}
template <class T>
void* HandleOf(const kfc::KxmSmartPtr<T>& pzElement) {
  return pzElement.IsNull() ? nullptr : static_cast<void*>(pzElement.GetHeader());
}

}  // namespace KliLinkCast_h
