// The do-for-all loops over one owner's list: the public entries of the three
// loop forms, the step run on each element, the error-mode rule and the current body.
#pragma once

#include <cstdint>

#include "zuk_list/KliListInterface.h"
#include "zuk_list/ax_HandleDoForAllResult.h"

/// The current body: the body that the last step over the model's body list
/// (list type 31) made current, or one set directly.
/// Status: 0; 1 for a null body (nothing changes); 99 after a report.
int ax_SetCurrentBody(void* pBody);
/// Status: 0 and the body; 1 when no body is current (*ppBody untouched or null out).
int ax_GetCurrentBody(void** ppBody);
/// Forgets the current body (start-up and shut-down).
void ax_ClearCurrentBody();

/// Called by ax_SetCurrentBody with each body it makes current; the status log
/// installs one while it is open (null removes it). The result is ignored.
using AxCurrentBodyHook = int (*)(void* pBody);
void ax_SetCurrentBodyHook(AxCurrentBodyHook pfHook);

/// Runs pfFunc on one element of a walk. On list type 31 the element is a body:
/// a body that is not loaded as iLoadMode asks (non-zero: only loaded ones; 0:
/// all but those flagged unloaded) is skipped with 0, and a visited body becomes
/// current. The result goes through the error-mode rule; non-zero ends the walk.
int ax_ProcessOneElementInList(void* pElement, int iListType, int iLoadMode, zuk::KliElementFunc pfFunc,
                               int iErrorMode, void* pUserData, int bProgress, int iProgressStart,
                               int iProgressEnd, int iIndex, int nCount);

/// The element id that a checking walk stores to find the element again: the
/// element's own id, for a vertex use the id of its edge (0 without edge).
/// Status: 0; 1 for a null element or output and for element type 15.
int ax_storeidx(void* pElement, int* piId);

/// The public entries of the three loop forms of a list object: live walk,
/// snapshot walk, and snapshot walk that finds every element again by its id
/// before the step (so that a step may delete or move later elements).
/// Result: 0; the first non-zero step result after the error-mode rule; 99 when
/// the type has no list object ("ax_GetListInterface") or an exception escaped.
int st_DoForAllWithDataPB(void* pOwner, int iListType, int iLoadMode, zuk::KliElementFunc pfFunc, int iErrorMode,
                          void* pUserData, int iProgressStart, int iProgressEnd);
int st_DoForAllWithDataByTableNoCheckPB(void* pOwner, int iListType, int iLoadMode, zuk::KliElementFunc pfFunc,
                                        int iErrorMode, void* pUserData, int iProgressStart, int iProgressEnd);
int st_DoForAllWithDataByTableCheckPB(void* pOwner, int iListType, int iLoadMode, zuk::KliElementFunc pfFunc,
                                      int iErrorMode, void* pUserData, int iProgressStart, int iProgressEnd);

/// A function over one element, run through the with-data loops.
using AxElementFunc = int (*)(void* pElement);
/// Adapter of the with-data loops: pUserData is the AxElementFunc.
int st_CallElementFunction(void* pElement, void* pUserData);

/// The model's loaded bodies (list type 31, load flag 1) walked live, each
/// current while pfFunc(body, pUserData) runs; the current body is kept; no progress.
int ax_DoForAllLoadedBodyInModelWithData(void* pModel, zuk::KliElementFunc pfFunc, int iErrorMode, void* pUserData);

/// The model's loaded bodies (list type 31, load mode 1), current body kept.
int ax_DoForAllLoadedBodyInModelByTablePB(void* pModel, AxElementFunc pfFunc, int iErrorMode, int iProgressStart,
                                          int iProgressEnd);
int ax_DoForAllLoadedBodyInModelByTableCheck(void* pModel, AxElementFunc pfFunc, int iErrorMode);
int ax_DoForAllLoadedBodyInModelByTableCheckPB(void* pModel, AxElementFunc pfFunc, int iErrorMode,
                                               int iProgressStart, int iProgressEnd);
int ax_DoForAllLoadedBodyInModelWithDataByTableCheck(void* pModel, zuk::KliElementFunc pfFunc, int iErrorMode,
                                                     void* pUserData);
int ax_DoForAllLoadedBodyInModelWithDataByTableCheckPB(void* pModel, zuk::KliElementFunc pfFunc, int iErrorMode,
                                                       void* pUserData, int iProgressStart, int iProgressEnd);
