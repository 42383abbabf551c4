// Reading an attribute's version-2 properties: all of them, or those under one
// key, as new text blocks the caller frees (KfxFreeMemory, KfxFreeMemoryArray).
#pragma once

#include <cstdint>

#include "kfc_model/KxmAttribute.h"
#include "kfc_model/KxmSmartPtr.h"

namespace kfc {

/// *piFlag: 1 when the attribute's type keeps the 80-column line length of its
/// stored lines when they are joined for reading (types 7, 21, 22, 25), else 0.
void st_IsKeep1LineLength(const KxmSmartPtr<KxmAttribute>& pzAttr, int32_t* piFlag);

/// All properties in order: *pnProperty, and arrays of that many new key and
/// (when ppcValues is given) content texts; count 0 and null arrays for none.
/// Throws "!pzAttr.IsNull()".
void st_GetAttributeAllProperty(const KxmSmartPtr<KxmAttribute>& pzAttr, int32_t iKeepLength, int32_t* pnProperty,
                                char*** ppcKeys, char*** ppcValues);

/// st_GetAttributeAllProperty with the type's keep-line-length flag.
void KfxGetAttributeAllProperty(KxmSmartPtr<KxmAttribute> pzAttr, int32_t* pnProperty, char*** ppcKeys,
                                char*** ppcValues);

/// KfxGetAttributeOneProperty2 (list form) with the type's keep-line-length flag.
void KfxGetAttributeOneProperty(KxmSmartPtr<KxmAttribute> pzAttr, const char* acKey, int32_t* pnValue,
                                char*** ppcValues);

/// The contents under acKey (exact byte match), in property order: *pnValue
/// and, when ppcValues is given, a new array of that many new texts (null for
/// none; not written when the attribute has no properties). Throws "NULL input"
/// for a null attribute, key or count.
void KfxGetAttributeOneProperty2(KxmSmartPtr<KxmAttribute> pzAttr, const char* acKey, int32_t iKeepLength,
                                 int32_t* pnValue, char*** ppcValues);

/// The first content under acKey copied into acBuffer of iBufferLength bytes:
/// at most iBufferLength - 1 bytes, cut on a character boundary, the rest
/// zero-filled. With no buffer or length 0 only *pbFound is answered. Throws
/// "NULL input" for a negative length or a null found pointer.
void KfxGetAttributeOneProperty2(KxmSmartPtr<KxmAttribute> pzAttr, const char* acKey, int32_t iBufferLength,
                                 int32_t* pbFound, char* acBuffer);

}  // namespace kfc
