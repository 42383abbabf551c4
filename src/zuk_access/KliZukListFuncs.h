// The link accessors of the record lists (15, 16, 31, 35): where a record keeps
// its place in an owner's ring and where an owner keeps its list control.
#pragma once

#include "zuk_access/ax_BodyRecord.h"
#include "zuk_list/AxListControl.h"

/// Member record -> its link control; owner record -> its list control. Both
/// return 0, or 1 for a null record and 2 for a null out pointer.
using AxFncGetLinkCtl = int (*)(void* pRecord, AxLinkControl** ppzLink);
using AxFncGetListCtl = int (*)(void* pOwner, AxListControl** ppzList);

/// Record accessors. Status: 0; 1 null record ("NULL pointer"); 2 null out
/// ("NULL input"); 3 "Illegal type" when the record is not of the accessor's
/// element type: a foreign record would be written through as if it were one.
int ax_GetPrimitiveBodyLinkP(void* pzPrimitive, AxLinkControl** ppzLink);
int ax_GetHistoryBodyLinkP(void* pzHistory, AxLinkControl** ppzLink);
int ax_GetAssemblyModelLinkP(void* pzAssembly, AxLinkControl** ppzLink);
/// As above, but a null body answers 1 without a report.
int ax_GetBodyModelLinkP(void* pzBody, AxLinkControl** ppzLink);
int ax_GetModelBodyListP(void* pzModel, AxListControl** ppzList);
int ax_GetModelAssemblyListP(void* pzModel, AxListControl** ppzList);

/// The link accessor of a list type. Status: 0; 1 "NULL pointer"; 2 "Illegal
/// type" for a type above 41 (taken as unsigned); 3 when the type has none.
int ax_GetFncChildLink(int iListType, AxFncGetLinkCtl* ppfnAccess);
/// The list accessor of a list type. Status: 0; 1 "NULL pointer" or "Illegal
/// type, %d"; 3 when the type has none.
int ax_GetFncParentList(int iListType, AxFncGetListCtl* ppfnAccess);

/// The link (list) control of a record in a list of the type. Status: 0; 1 null
/// record; 2 null out ("NULL input"); else the failing step's code.
int ax_GetLinkCtl(void* pRecord, int iListType, AxLinkControl** ppzLink);
int ax_GetListCtl(void* pOwner, int iListType, AxListControl** ppzList);

/// Single link fields. Status: 0; 1 null control; 2 null out ("NULL input").
int ax_GetLinkParent(const AxLinkControl* pzLink, void** ppElement);
int ax_GetLinkPrev(const AxLinkControl* pzLink, void** ppElement);
int ax_GetLinkNext(const AxLinkControl* pzLink, void** ppElement);
int ax_SetLinkParent(AxLinkControl* pzLink, void* pElement);
int ax_SetLinkPrev(AxLinkControl* pzLink, void* pElement);
int ax_SetLinkNext(AxLinkControl* pzLink, void* pElement);

/// List control fields. Status: 0; 1 null control; 2 null out.
int ax_GetListFirst(const AxListControl* pzList, void** ppElement);
int ax_SetListFirst(AxListControl* pzList, void* pElement);
int ax_GetListElementNumber(const AxListControl* pzList, int* pnElement);
int ax_IncrementElementNumber(AxListControl* pzList);
int ax_DecrementElementNumber(AxListControl* pzList);

/// The member after pElement through the accessor. Status: 0; 1 "NULL pointer"
/// (null out or accessor) or a null link control; else the accessor's code.
int ax_GetNextElementInList(void* pElement, AxFncGetLinkCtl pfnAccess, void** ppNext);
