// Taking an element out of its owner's list through the list interface with the
// kernel's lock on the data-model object it could orphan, and releasing that lock.
#pragma once

/// Unlinks pElement from its list of type iListType; an element in no such list
/// is left alone (0). *pfListIsEmpty is set to 0 first and to 1 when the list
/// became empty by the removal.
/// Status: 0; 99 null flag ("pfListIsEmpty != 0"), no list object for the type
/// ("ax_GetListInterface"), a failed lock ("ax_LockElementForListInterface";
/// the list is unchanged) or a failure of the list object (logged by it).
int ax_RemoveFromList(void* pElement, int iListType, int* pfListIsEmpty);

/// Locks the data-model object that the removal of pElement from pParent's list
/// of type iListType could leave without the relation that keeps it alive:
/// the element's object for types 3, 4, 6, 7, 29, 30, 36 and 41; for 8, 9, 10,
/// 12 and 14 only while the object belongs to a component-representation scope;
/// the owner's object for 0, 1, 2 and 5 when the element is the ring's only use;
/// nothing for the other types or an element without object.
/// Status: 0; 99 after the report.
int ax_LockElementForListInterface(void* pElement, void* pParent, int iListType);

/// Releases, after pElement was put into pParent's list of type iListType, the
/// lock that ax_LockElementForListInterface would take for that list: the
/// element's object for 3, 4, 6, 7, 8, 9, 10, 12, 14, 29, 30, 36 and 41; the
/// owner's object for 0, 1, 2 and 5 when the element is the ring's only use.
/// An object that is not locked is left alone.
/// Status: 0; 99 after the report.
int ax_UnlockElementForListInterface(void* pElement, void* pParent, int iListType);
