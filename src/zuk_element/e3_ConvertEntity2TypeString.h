// The kind word of a data-model object, as the result logs name it.
#pragma once

#include "kfc_model/KxmObject.h"

/// "Component", "Representation", "OccurrenceTree", "Occurrence", "OccInst",
/// "Attribute" by the first class the object is of, else "Unknown", copied into
/// the 17 bytes at acText. Status: 0; 99 (null text or an exception).
int e3_ConvertEntity2TypeString(const kfc::KxmObject* pzObject, char* acText);
