// Reading the properties of a note (an annotation attribute of type 6): its
// texts and the named values other subsystems keep on elements, such as "ID".
#pragma once

#include <cstdint>

#include "zuk_list/ax_ElementHandle.h"

/// ax_GetAttributeAllProperty on the note, with its arguments and result.
int ax_GetNoteAllProperty(_AX_ATTRIBUTE* pzNote, int32_t* pnProperty, char*** paacKey, char*** paacValue);
