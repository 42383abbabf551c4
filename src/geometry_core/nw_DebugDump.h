// Human-readable text dumps of curve and surface records with everything they
// carry, for developers' diagnostics; every line starts with " # ".
#pragma once

#include <cstdio>

#include "geometry_core/nf_CachedData.h"
#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_CachedData.h"
#include "geometry_core/nw_Curve.h"

// The dumps only read the records. Numbers are written with "C" numerics
// (%ld for integers, %.15le for doubles) whatever the process locale says.
// Failures push (own name, code, message); a section that fails pushes its own
// entry and the record dump goes on.

/// Appends the curve's dump to the file at path, or writes it to standard
/// output when path is empty (or null); standard output stays open.
/// Status: 0; 1 the file cannot be opened; 2 nwDbNbFp failed.
int nwDbgNbs(const char* path, const NW_CURVE* curve);
/// The same for a surface.
int nfDbgNbf(const char* path, const NF_SURFACE* surface);

/// The curve's dump: header, flags, knots, control points, then de Boor area,
/// polynomial form, boxes and analytic form, each announced with 1 or 0.
/// Status: 0; 1 fp null; 2 curve null.
int nwDbNbFp(FILE* fp, const NW_CURVE* curve);
/// The de Boor section of a curve. Status: 0; 1 cache null; 2 fp null.
int nwDbgDBR(const NW_DEBOOR* deboor, FILE* fp);
/// The analytic section of type for the curve's form (a form of another kind
/// counts as missing). Status: 0 (also, with an entry, for an unknown type);
/// 1 fp null; 2 to 6 the line, circle, ellipse, parabola or hyperbola form is missing.
int nwDbgCGm(const NW_CURVE* curve, FILE* fp, int type);

/// The surface's dump: header, flags, knots, control points, de Boor area,
/// patches, boxes, analytic form and the four boundary curves.
/// Status: 0; 1 fp null; 2 surface null.
int nfDbNbFp(FILE* fp, const NF_SURFACE* surface);
/// Status: 0; 1 cache null; 2 fp null.
int nfDbgDBR(const NF_DEBOOR* deboor, FILE* fp);
/// Status: 0; 1 form null; 2 fp null.
int nfDbgPlf(const NF_PLSURF* plsurf, FILE* fp);
/// The analytic section of type for the surface's form (a form of another kind
/// counts as missing). Status: 0 (also, with an entry, for an unknown type);
/// 1 fp null; 2 to 10 the form of type 1 to 9 is missing or its profile curve
/// could not be dumped.
int nfDbgSGm(const NF_SURFACE* surface, FILE* fp, int type);
