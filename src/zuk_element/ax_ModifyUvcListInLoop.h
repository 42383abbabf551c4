// Insertion of parameter curves into loops and their removal: besides the list
// change, what was known of the loop and its face (the marks of a clean
// self-intersection test) is dropped and the face counts a modification.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

// With the reset flag 0 the marks stay; the face's modification number is
// raised in every case. A curve or reference outside any loop, and a loop
// without face, end the call with 0 after the list change. Failures are
// reported (ax_ReportError) with the failed step's name.

/// Appends the curve to the loop. Status: 0; 1 the list change; 2 mark reset;
/// 3 face; 4 face mark; 5 counter.
int ax_PushBackUvc2(_AX_UVCRV* pzUvc, _AX_LOOP* pzLoop, int bReset);
/// ax_PushBackUvc2 with the marks reset (reports under its name).
int ax_PushBackUvc(_AX_UVCRV* pzUvc, _AX_LOOP* pzLoop);
/// Inserts the curve at the front of the loop; codes as ax_PushBackUvc2.
int ax_PushFrontUvc(_AX_UVCRV* pzUvc, _AX_LOOP* pzLoop);
/// Inserts pzUvc after (before) pzReference in its loop. Status: 0; 1 the list
/// change; 2 loop; 3 mark reset; 4 face; 5 face mark; 6 counter.
int ax_InsertAfterUvc(_AX_UVCRV* pzUvc, _AX_UVCRV* pzReference);
int ax_InsertBeforeUvc(_AX_UVCRV* pzUvc, _AX_UVCRV* pzReference);
/// Takes the curve out of its loop; *pbListIsEmpty is 1 when the loop became
/// empty. Status: 0; 1 loop; 2 list removal; 3 mark reset; 4 face; 5 face
/// mark; 6 counter.
int ax_RemoveFromListUvc2(_AX_UVCRV* pzUvc, int bReset, int* pbListIsEmpty);
/// ax_RemoveFromListUvc2 with the marks reset (reports under its name).
int ax_RemoveFromListUvc(_AX_UVCRV* pzUvc, int* pbListIsEmpty);
