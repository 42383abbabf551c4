// Deleting a vertex use (the tie of an edge end to a vertex), with its vertex
// when that is left without uses.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Takes the use out of its vertex's ring (list 0) and deletes it; *ppzVxe is
/// null afterwards. When bDeleteVertex is set and the vertex has no use left,
/// the vertex goes too (ax_delvtx); otherwise the vertex is unlocked and stays.
/// Status: 0; 99 for any failing step (reported with its callee's name), a
/// null handle ("ppzVxe != 0") or a use without data-model element
/// ("!pzKfcTVertex.IsNull()"). A failure after the removal leaves the use out
/// of the ring but not freed.
int ax_dlvxeg2(_AX_VTXEDG** ppzVxe, int bDeleteVertex);

/// ax_dlvxeg2 with the vertex deleted when it is left without uses.
int ax_dlvxeg(_AX_VTXEDG** ppzVxe);
