// The open-loop recovery run after a body is read: in every loop of every face,
// consecutive parameter curves whose edges meet at two distinct but coincident
// vertices get those vertices merged.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// st_CheckEachUvc on every parameter curve (list type 3) of every loop (list
/// type 4) of the face. A curve whose step fails is reported and passed over.
/// Result: 0; 99 when the walk was interrupted or a list could not be had (a
/// null face included).
int ax_RecoverOpenLoopInFace(_AX_FACE* pzFace);

/// ax_RecoverOpenLoopInFace on every face of the body (list type 12); a face
/// whose recovery fails is reported and passed over.
/// Result: 0; 99 when the walk was interrupted or the face list could not be
/// had (a null body included).
int ax_RecoverOpenLoopInBody(_AX_BODY* pzBody);
