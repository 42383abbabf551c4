// The identification of an element: the text by which other systems know it,
// kept as a volume's name, an instance's "$Id", or the "ID" property of a note
// attached to the element.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Size of every buffer that receives an identification (at most 255 bytes).
constexpr int kAxIdentificationSize = 256;

/// The element's identification into acText (kAxIdentificationSize bytes).
/// Status: 0 found; -1 none (the error stack is cleared, nothing reported); 1
/// "NULL pointer"; 2 the element type; 3 the volume name; 4 the instance's
/// "$Id" could not be read (reported; the notes are still searched and 4 is
/// returned even when one gives the text); 11 the note search failed.
int ax_GetIdentification(void* pElement, char* acText);

/// The first note attached to the element with an "ID" property: its text
/// into acText and the note into *ppzNote, each when given. Status: 0 found;
/// -1 none; 1 "NULL pointer"; 3 the attribute-use list type; 4 the attribute
/// uses; 5 a use without attribute; 6 an attribute type; 7 note properties.
int ax_GetAttributeIdentification(void* pElement, char* acText, _AX_ATTRIBUTE** ppzNote);
