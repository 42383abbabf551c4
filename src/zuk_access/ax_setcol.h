// The display colour id of an element of any kind, written to the element
// that holds it (see ax_getcol): every user of a shared curve or surface shows it.
#pragma once

#include <cstdint>

/// Status: 0; 2 "Illegal elemenmt type"; else the
/// failing lookup's or setter's code, reported with its name.
int ax_setcol(void* pElement, int32_t iColorId);
