// Process-wide limits of the iterative surface fits: iterations, time and control
// points of fitting surfaces to curves, iterations and time of constraint-curve fits.
#pragma once

// The limits are shared by all threads without a lock; a pass that changes them
// reads them first and sets them back when it ends.

/// Iteration limit (200 at start). Get: 1 for a null out. Set: 1 for n <= 0 (kept).
int gm_GetMaxIteration4FittingSurface(int* piMax);
int gm_SetMaxIteration4FittingSurface(int iMax);
/// Time limit in seconds, -1 for none (the start value). Set: a value <= 0 stores -1; 0.
int gm_GetLimitTime4FittingSurface(int* piSeconds);
int gm_SetLimitTime4FittingSurface(int iSeconds);
/// Maximum control points of a fitted surface, -1 for none (the start value).
int gm_GetMaxNumCntrl4FittingSurface(int* piMax);
int gm_SetMaxNumCntrl4FittingSurface(int iMax);
/// Constraint-curve fitting: iteration limit (200 at start; n <= 0 returns 1 and
/// keeps it) and time limit (-1 at start, any value stored). Gets: 1 for a null out.
int gm_SetMaxIteration4FittingConstraintCurves(int iMax);
int gm_SetTimeLimit4FittingConstraintCurves(int iSeconds);
int gm_GetConstraintFitIterationLimit(int* piMax);
int gm_GetConstraintFitTimeLimit(int* piSeconds);

/// Surface-fit limits back to 200 iterations, no time limit, no control-point limit.
void gm_ResetLimits4FittingSurface();
/// The same, and the constraint-curve limits back to 200 iterations and no time limit.
void gm_ResetAllLimits4FittingSurface();
