// Parabolic and hyperbolic arcs as rational quadratic NURBS curves, described
// from a focus in polar angles measured at the focus.
#pragma once

#include "geometry_core/nw_Curve.h"

// tol is the pair {coincident, underflow u}. Focal frame: focus f, vectors e1
// and e2 with unit directions d1, d2; the point at polar angle θ is f + r(θ)·
// (cos θ·d1 + sin θ·d2), θ measured from d1 towards d2. A sweep above 2π is cut
// to 2π and split into 1 (up to 2π/3), 2 (up to 4π/3) or 3 equal segments; the
// thread's circle settings are not used. Each segment's middle point is where
// the end tangents meet, its weights come from the shoulder point (where the
// conic crosses the line from that point to the chord midpoint): with σ = |S -
// M| / |Q - M| the segment's weights are proportional to 1 - σ, σ, 1 - σ,
// scaled so that neighbouring segments agree at their shared point, every end
// weight being 1 - σ of the first segment. Knots 0, 0, 0, i/k twice, 1, 1, 1.
// Results are new records owned by the caller; *crvpp must be null on entry
// and stays null on failure. Failures push (own name, code, message).

/// Parabola with focal length p = |e1| = |e2| (within u), r(θ) = 2p / (1 -
/// cos θ): it opens towards d1, its vertex f - p·d1 at θ = π. Every weight is ½.
/// Status: 0; 1 crvpp null or *crvpp not null (or a vector null); 2, 3 |e1|,
/// |e2| below u; 4 the lengths differ by more than u; 5 end <= start; 7
/// nwAlcNbs2; 8 e1 × e2 shorter than u; 9 parallel tangents; 10 no shoulder
/// point; 11 no line through it; 12 1 - σ below u.
int nwCvPrNb(const double tol[2], const double f[3], const double e1[3], const double e2[3],
             double start, double end, NW_CURVE** crvpp);

/// Hyperbola branch with a = |e1|, b = |e2|, c = √(a² + b²), r(θ) = b² / (a -
/// c cos θ): the branch around d1, its vertex f - (c - a)·d1 at θ = π.
/// Status: 0; 1 crvpp null or *crvpp not null (or a vector null); 2, 3 |e1|,
/// |e2| below u; 4 end <= start; 6 nwAlcNbs2; 7 e1 × e2 shorter than u;
/// 8 parallel tangents; 9 no shoulder point; 10 no line through it, or 1 - σ
/// below u.
int nwCvHpNb(const double tol[2], const double f[3], const double e1[3], const double e2[3],
             double start, double end, NW_CURVE** crvpp);
