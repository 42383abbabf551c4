// The calculation tolerances of the current model that the checks and many
// geometry calls take: {point tolerance, zero tolerance, fitting tolerance}.
#pragma once

/// Fills adTol from the current model (ax_GetModelCalcTolerances): point
/// tolerance = model tolerance 0 x 0.01, at least 1e-7; zero tolerance = model
/// tolerance 1, at most the point tolerance squared; fitting tolerance = model
/// tolerance 2, at least the point tolerance.
/// Status: 0; 1 "NULL input" without a current model; 2 "NULL input" for a
/// null record (nothing written).
int ax_GetTol(double adTol[3]);
