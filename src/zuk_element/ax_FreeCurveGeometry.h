// Release of the NURBS record of a curve element, for deletions and for edge
// creation that replaces a curve's geometry in place.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Announces the change of the curve element (change hook, geometry event 7),
/// then lets its curve holder go empty, which frees the record it held. A curve
/// without a record is released all the same.
/// Status: 0; 1 "NULL input" pushed on the core error stack for a null
/// element; 99 (a handle that is no curve element, reported).
int ax_FreeCurveGeometry(_AX_CURVE* pzCurve);
