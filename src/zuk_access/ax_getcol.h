// The display colour id of an element of any kind, read from the element that
// holds it: a vertex's point, an edge's curve, a TSur's surface, a face or a
// volume itself.
#pragma once

#include <cstdint>

/// Status: 0; 2 "Illegal elemenmt type" (output
/// untouched); else the failing lookup's or getter's code, reported with its
/// name.
int ax_getcol(void* pElement, int32_t* piColorId);
