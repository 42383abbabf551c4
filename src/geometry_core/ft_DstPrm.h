// Parameter steps of a whole surface that correspond to a 3D length, estimated
// from the control net alone (no evaluation).
#pragma once

#include "geometry_core/nf_Surface.h"

/// *pdU, *pdV := 0.7 · dLength · (parameter length) / (longest control row or
/// column polygon) in u and v. Both outputs are 0 first and stay 0 on failure.
/// Status (pushed under "ftDstPrm"): 0; 1 "No input NURBS surface ?" (also null
/// outputs); 2 "extension length negative."; 3 "parameter degenerated."; 4, 5
/// (rows: first, later point) and 6, 7 (columns) "too small weight."; 8 "whole
/// surface degenerated.".
int ftDstPrm(const NF_SURFACE* pzSurface, double dLength, double* pdU, double* pdV);
