// Getters of kernel attributes and attribute uses: type, data items, layer, the
// data-model counterparts and the elements an attribute is attached to.
#pragma once

#include <cstdint>

#include "kfc_model/KxmSmartPtr.h"
#include "zuk_list/ax_ElementHandle.h"

namespace kfc {
class KxmAttribute;
class KxmGenericRUHListRelation;
}  // namespace kfc

// An attribute's handle is the object header of its KxmAttribute. An attribute
// use is a "$RelElem" relation from the attribute to an element; its handle is
// the element head that the relation object carries (type code 15).

// Plain frame, "NULL pointer": 1 null (or non-attribute) handle, 2 null output.

int ax_GetAttrType(const _AX_ATTRIBUTE* pzAttr, int* piType);
/// The number of data items in use.
int ax_GetAttrDataLen(const _AX_ATTRIBUTE* pzAttr, int* pnCount);
/// The number of reserved data-item slots.
int ax_GetAttrAllocLen(const _AX_ATTRIBUTE* pzAttr, int* pnCount);

// The two sides of an attribute use and the attribute's next use: the status
// of the list call (parent in list 28 or 17, next in list 28), no report here.

int ax_GetAtuAttribute(void* pzAtu, _AX_ATTRIBUTE** ppzAttr);
int ax_GetAtuElement(void* pzAtu, void** ppElement);
int ax_GetAtuNextInAttribute(void* pzAtu, void** ppNextAtu);

/// The number of uses of the attribute (list 28) and, when papElements is
/// given, a caller-owned array (ax_free) with the element of each use.
/// Status: 0; 1 "NULL pointer" (count); 11 "ax_GetAllElement" (reported with
/// its code); 12 "ax_calloc"; 13 "ax_GetAtuElement" (the array stays in
/// *papElements for the caller to free).
int ax_GetAttrAllElements(_AX_ATTRIBUTE* pzAttr, int* pnCount, void*** papElements);

// Guarded frame: 0, or 99 after the report. Item indexes count from 0; an item
// the attribute does not hold as text throws "bFound".

/// The item with its terminator into an 89-byte buffer when it fits; otherwise
/// nothing is copied and the status is the number of bytes that do not fit
/// (reported "Bytes_owerwrite"). "pzAttr != 0", "acData != 0".
int ax_CopyAttrData(const _AX_ATTRIBUTE* pzAttr, int iIndex, char* acData);
/// A new block (ax_calloc, freed by the caller) with the item's text.
/// "pzAttr != 0", "pacData != 0", "ax_calloc".
int ax_GetAttrData(const _AX_ATTRIBUTE* pzAttr, int iIndex, char** pacData);
/// The first iLength bytes of the item and a zero after them: acData holds
/// iLength + 1 bytes. A raw record gives its bytes (at most its 89, zeros
/// after), a text item a zero-padded bounded copy. "pzAttr != 0", "acData != 0",
/// "0 <= iLength".
int ax_GetAttrData2(const _AX_ATTRIBUTE* pzAttr, int iIndex, int iLength, char* acData);
/// For attributes of type 1, 40 and 41: *piFound 1 when bit 0 of
/// "$ExtendDispAttr" is set, then *piValue is "$Layer" (-1 when absent); both 0
/// otherwise. Throws "NULL pointer", "ax_GetAttrType", "not supported attribute
/// type", "ax_GetAttrYrf3Attribute", "!pzYrf3Attr.IsNull()" and
/// "(*piValue >= -1) && (*piValue <= (0x7fffffff))".
int ax_GetAttrYRF3Layer(const _AX_ATTRIBUTE* pzAttr, int* piValue, int* piFound);
/// A counted reference to the attribute's KxmAttribute, null when that reports
/// itself deleted. "pzAttr != 0", "ppzYrf3Attr != 0".
int ax_GetAttrYrf3Attribute(const _AX_ATTRIBUTE* pzAttr, kfc::KxmSmartPtr<kfc::KxmAttribute>* ppzYrf3Attr);
/// The relation object that carries the attribute use. A relation linked to
/// neither side any more is destroyed and null given: the handle is gone then.
/// "pzAtu != 0", "ppzYrf3AttrUse != 0", and the handle's type code 15.
int ax_GetAtuYrf3AttrUse(void* pzAtu, kfc::KxmGenericRUHListRelation** ppzYrf3AttrUse);
