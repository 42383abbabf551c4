// The cleaner's per-body pass frame: the entries through which a clean-up pass
// visits one kind of element of an owner, choosing how the owner's list is walked.
#pragma once

#include "zuk_access/ax_DoForAll.h"
#include "zuk_list/KliListInterface.h"

// Every entry returns the walk's status: 0; the step result that the error mode
// (ax_DoForAll.h) stops at; 99 for a list kind without list object or an
// escaped exception; the list layer's code when the snapshot could not be read.
// Progress is reported only for 0 <= iProgressStart < iProgressEnd (-1, -1: none).

/// Kinds whose elements a step may delete or replace (vertex uses 0, faces of a
/// trimmed surface 2, and a body's vertices 8, edges 9, trimmed surfaces 10,
/// faces 12, volumes 14) are walked on a snapshot that finds every element
/// again by its id: one gone by its turn is skipped. Other kinds are walked on
/// a snapshot of handles. Elements made during the walk are never visited.
int ax_DoForAllWithDataByTablePB(void* pOwner, int iListType, zuk::KliElementFunc pfFunc, int iErrorMode,
                                 void* pUserData, int iProgressStart, int iProgressEnd);

/// Always the snapshot that finds every element again by its id (load mode 0).
int ax_DoForAllWithDataByTableCheckPB(void* pOwner, int iListType, zuk::KliElementFunc pfFunc, int iErrorMode,
                                      void* pUserData, int iProgressStart, int iProgressEnd);

/// ax_DoForAllWithDataByTableCheckPB with a function of the element alone.
int ax_DoForAllByTableCheckPB(void* pOwner, int iListType, AxElementFunc pfFunc, int iErrorMode, int iProgressStart,
                              int iProgressEnd);

/// A live walk (ax_DoForAllWithDataPB) with a function of the element alone;
/// the function must not unlink the element it is given.
int ax_DoForAllPB(void* pOwner, int iListType, AxElementFunc pfFunc, int iErrorMode, int iProgressStart,
                  int iProgressEnd);

/// The model's loaded bodies on a snapshot of handles, each made current while
/// its function runs (the current body is the same afterwards); no progress.
int ax_DoForAllLoadedBodyInModelByTable(void* pModel, AxElementFunc pfFunc, int iErrorMode);
