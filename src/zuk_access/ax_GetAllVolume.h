// The volumes of a body, for the collectors that list a body's contents.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// ax_GetAllElement over list 14 of the body: the count, and the volumes in an
/// ax_calloc block when papVolume is given; its status unchanged.
int ax_GetAllVolume(_AX_BODY* pzBody, int* pnVolume, void*** papVolume);
