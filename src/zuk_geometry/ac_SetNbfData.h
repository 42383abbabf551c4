// Setters of a NURBS surface record seen from the access layer: the
// normalisation of its knot vectors with the model's tolerances, and the
// rotation range of the analytic forms that revolve.
#pragma once

#include "geometry_core/nf_Analytic.h"
#include "geometry_core/nf_Surface.h"

/// Maps both parameter ranges of pzSurf onto [0, 1] in place
/// (gr_NormalizeSurface with the current model's calculation tolerances).
/// Status: 0; 2 no tolerances (no current model); 3 gr_NormalizeSurface
/// failed, a null record included. Never 1.
int ax_NormalizeSurface(NF_SURFACE* pzSurf);

// The start and then the end angle (radians) of the form's rotation range,
// each stored under the form's change notice: the owner hears of the first
// real change only (a NaN counts as a change). Status: 0; 1 "NULL pointer"
// (pushed).
int ac_SetConeRotationAngle(NF_CONE* pzCone, double dStart, double dEnd);
int ac_SetCylinderRotationAngle(NF_CYLINDER* pzCylinder, double dStart, double dEnd);
int ac_SetSphereRotationAngle(NF_SPHERE* pzSphere, double dStart, double dEnd);
int ac_SetTorusRotationAngle(NF_TORUS* pzTorus, double dStart, double dEnd);
int ac_SetRevolutionRotationAngle(NF_REVSRF* pzRevolution, double dStart, double dEnd);
