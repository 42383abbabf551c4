// Quick length estimate of a NURBS curve piece: the sum of chords through curve
// points at the knots, never longer than the arc.
#pragma once

#include "geometry_core/nw_Curve.h"

/// *length := the length of the polyline through the curve points at t0, the
/// knots between and t1; when the piece covers fewer than mord - 1 spans each
/// span is cut into mord - 1 equal steps. 0 when t1 - t0 is below the underflow
/// tolerance. Status: 0; 1 length (or tol, curve) null ("NULL pointer"); else
/// the status of nwGetIs or nwGtPtVc with that name as message.
int nwLenNbs2(const double tol[2], double t0, double t1, const NW_CURVE* curve, double* length);
