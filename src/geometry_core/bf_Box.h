// Overlap tests of axis-aligned min-max boxes: box against box in any
// dimension, and a 3D segment against a box.
#pragma once

#include <cstdint>

/// A box of n dimensions is n minima followed by n maxima. 1 when the boxes
/// overlap within bfEffTol(tol) on every axis (touching boxes and gaps up to
/// that tolerance overlap), else 0; 0 on a null box or n < 1.
int bfBoxOverlap(double tol, int32_t n, const double* boxA, const double* boxB);

/// 1 when no separating axis exists between the segment s0-s1 and the 3D box
/// (minima then maxima), else 0. tol keeps a segment almost parallel to an
/// axis from being separated by rounding. Box and points must not be null.
int bfBoxSegOverlap(double tol, const double box[6], const double s0[3], const double s1[3]);
