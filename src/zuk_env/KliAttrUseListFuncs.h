// The walks and edits of attribute uses: the generic relations that tie an
// attribute (master) to the element it describes (slave), seen from either end.
#pragma once

#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmGenericRUHList.h"

namespace zuk {

/// The attribute uses of one owner element: the relations of its whole slave
/// side, in hook order, whose master is an attribute (type code 14); others
/// are stepped over. Navigation is a ring. Results are borrowed relations.
/// Failed preconditions throw KxuRuntimeError; nothing is caught here.
class KliAttrUseOwnerFuncs {
 public:
  /// The owner handle's first use; null when there is none. An owner without
  /// a data-model element must be a body ("eType == AX_BODY_TYPE"), whose list
  /// is then empty.
  static kfc::KxmGenericRUHListRelation* GetFirst(void* pzListType);
  static kfc::KxmGenericRUHListRelation* GetFirstOfElement(const kfc::KxmElement* pzElement);
  static kfc::KxmGenericRUHListRelation* GetLastOfElement(const kfc::KxmElement* pzElement);
  /// Ring neighbours among the owner's uses; null for a relation without owner.
  static kfc::KxmGenericRUHListRelation* GetNextAsRing(kfc::KxmGenericRUHListRelation* pzRelation);
  static kfc::KxmGenericRUHListRelation* GetPrevAsRing(kfc::KxmGenericRUHListRelation* pzRelation);
  /// The previous relation of the owner's whole slave side, unfiltered; null at its start.
  static kfc::KxmGenericRUHListRelation* GetPrevInWholeList(kfc::KxmGenericRUHListRelation* pzRelation);
  /// The slave element, null when the relation has none.
  static kfc::KxmElement* GetOwner(const kfc::KxmGenericRUHListRelation* pzRelation);
  /// Into the owner's slave list of the relation's meaning code, first or
  /// last; the owner's data-model element is made when needed.
  static void PushFront(kfc::KxmGenericRUHListRelation* pzRelation, void* pzListType);
  static void PushBack(kfc::KxmGenericRUHListRelation* pzRelation, void* pzListType);
  /// Directly after the position among the owner's uses; after the last use
  /// means at the end of the position's slave list.
  static void InsertAfter(kfc::KxmGenericRUHListRelation* pzRelation, kfc::KxmGenericRUHListRelation* pzPos);
};

/// List types 17 to 27, 32 to 34, 39 and 40 share the owner-side walks.
template <int N>
class KliAttrUseListFuncs : public KliAttrUseOwnerFuncs {};

/// List type 28: the uses of an attribute, its master relations of the meaning
/// code of "$RelElem", as a ring.
template <>
class KliAttrUseListFuncs<28> {
 public:
  /// The attribute's first use, or null; an owner without data-model element
  /// fails with "!pzKfcList.IsNull()".
  static kfc::KxmGenericRUHListRelation* GetFirst(void* pzListType);
  /// The attribute's number of uses ("!pzKfcList.IsNull()" as above).
  static int GetCount(void* pzListType);
  /// Ring neighbours in the master list; a relation without master fails with "pzHook != 0".
  static kfc::KxmGenericRUHListRelation* GetNextAsRing(kfc::KxmGenericRUHListRelation* pzRelation);
  static kfc::KxmGenericRUHListRelation* GetPrevAsRing(kfc::KxmGenericRUHListRelation* pzRelation);
  /// Into the attribute's "$RelElem" master list, first or last; the
  /// attribute's data-model element is made when needed.
  static void PushFront(kfc::KxmGenericRUHListRelation* pzRelation, void* pzListType);
  static void PushBack(kfc::KxmGenericRUHListRelation* pzRelation, void* pzListType);
};

}  // namespace zuk
