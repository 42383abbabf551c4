// Loop direction in the parameter plane: reversing a loop (order and direction
// flags of its UV curves) and turning the loops of a face into the right sense.
#pragma once

#include <cstdint>

#include "zuk_list/ax_ElementHandle.h"

/// Reverses the loop: its UV curves come back in the opposite order, each
/// direction flag turned (1 and -1 swap, 0 stays). A loop without UV curves is
/// left as it is. Status: 0; 1 "Illegal topology" (the loop is not empty once
/// every curve was taken out); else the code of the failed list call
/// (ax_GetAllElement, ax_SetUvcDirectionFlag, ax_RemoveFromListUvc2,
/// ax_PushBackUvc2). A failure after some curves were taken out leaves the loop
/// incomplete.
int ax_ReverseLoop(_AX_LOOP* pzLoop);

/// Sets the sense of the face use from a neighbour across a shared edge: a UV
/// curve of its face whose edge has exactly two uses, both with a direction
/// flag, the curve not degenerate, the edge curve open (or, when closed, one
/// use closing its loop alone or followed by a seam use), and whose other use
/// lies in a face whose first use is in the same shell with a determined
/// sense. The sense is chosen so that the two faces run over the edge in
/// opposite directions. A face that shares no edge at all gets sense 1.
/// Status: 0 set; -1 nothing to decide by (sense unchanged); 1 its face;
/// 2 its shell; 3 the neighbour search; 4 to 7 reading the flags and writing
/// the sense; 11 the stand-alone test; 12 writing sense 1; 99 exception.
int ax_CheckTFaceSenseFlag(_AX_TFACE* pzTFace);

/// Reverses every loop of the face (an empty face is no error), then sets the
/// sense of each of its face uses anew with ax_CheckTFaceSenseFlag (a use with
/// nothing to decide by keeps its sense).
/// Status: 0; 1 null face; 10 c + 2 when reversing the loops failed with c,
/// where c is 10 c' + 2 for reading the loops and 10 c' + 3 for ax_ReverseLoop
/// failing with c'; 10 c + 3 when reading the uses or ax_CheckTFaceSenseFlag
/// failed with c; 99 exception.
int ax_ReverseFace(_AX_FACE* pzFace);

/// Makes the outer (first) loop of the face run counter-clockwise and every
/// other loop clockwise in the (u, v) plane; a loop of zero area is never
/// turned, nor is any loop of a face of create status 3. When the outer loop was
/// turned, iTFaceMode 0 resets the sense of the face's uses to 0 (not
/// determined) and 1 turns it (1 and -1 swap, any other value becomes 0).
/// Other modes leave the uses alone. *piReversed (may be null) := the number
/// of loops turned, on success.
/// Status: 0; 1 create status; 2 loops; 3 ax_cllpar; 4 ax_ReverseLoop;
/// 5 resetting, 6 turning the uses' sense; 99 exception.
int ax_AdjustLoopDirection(_AX_FACE* pzFace, int32_t iTFaceMode, int32_t* piReversed);
