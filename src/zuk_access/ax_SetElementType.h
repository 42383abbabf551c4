// Writing the element type code at the head of an element block.
#pragma once

#include <cstdint>

/// Writes eType into the first byte of the element. Status: 0 ok; 1 null
/// element ("Illegal input(elmp)").
int ax_SetElementType(void* pElement, uint8_t eType);
