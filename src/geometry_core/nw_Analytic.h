// Analytic forms of curves: the type codes, the closed-form records that hang on
// a curve record when it is exactly a line or a conic, and their copies.
#pragma once

#include <cstdint>

#include "geometry_core/nh_ModifyTracker.h"

// Codes of NW_CURVE::type and of the first member of every curve form.
constexpr int32_t NW_TYPE_GENERAL = 0;    // plain NURBS, no form
constexpr int32_t NW_TYPE_LINE = 1;       // NW_LINE
constexpr int32_t NW_TYPE_PLYLINE = 2;    // polyline, no form
constexpr int32_t NW_TYPE_CIRCLE = 3;     // NW_CIRCLE
constexpr int32_t NW_TYPE_ELLIPSE = 4;    // NW_ELLIPSE
constexpr int32_t NW_TYPE_PARABOLA = 5;   // NW_PARABOLA
constexpr int32_t NW_TYPE_HYPERBOLA = 6;  // NW_HYPERBOLA

// Points and vectors are three doubles. Every form is allocated zero-filled,
// belongs to the curve that points to it and ends with its tracker.

struct NW_LINE {
  int32_t type;
  double origin[3];
  double dirvec[3];
  double tbgn;
  double tend;
  NH_MODIFY_TRACKER tracker;
};

struct NW_CIRCLE {
  int32_t type;
  double origin[3];
  double u_vec[3];
  double v_vec[3];
  double rad;
  double bgnang;
  double endang;
  NH_MODIFY_TRACKER tracker;
};

struct NW_ELLIPSE {
  int32_t type;
  double origin[3];
  double u_vec[3];
  double v_vec[3];
  double u_rad;
  double v_rad;
  double bgnang;
  double endang;
  NH_MODIFY_TRACKER tracker;
};

struct NW_PARABOLA {
  int32_t type;
  double origin[3];
  double u_vec[3];
  double v_vec[3];
  double alpha;
  double tbgn;
  double tend;
  NH_MODIFY_TRACKER tracker;
};

struct NW_HYPERBOLA {
  int32_t type;
  double origin[3];
  double u_vec[3];
  double v_vec[3];
  double alpha;
  double beta;
  double bgnang;
  double endang;
  NH_MODIFY_TRACKER tracker;
};

/// The type code that every form holds first (a form of any kind, or null: -1).
int32_t nwGeoType(const void* form);

// Copies: *out null first; 1 null src or out, 2 src of another kind, 3 no
// memory; the copy's tracker starts fresh (owner null, notified 1).
int nwCpyLin(const NW_LINE* src, NW_LINE** out);
int nwCpyCir(const NW_CIRCLE* src, NW_CIRCLE** out);
int nwCpyEll(const NW_ELLIPSE* src, NW_ELLIPSE** out);
int nwCpyPar(const NW_PARABOLA* src, NW_PARABOLA** out);
int nwCpyHyp(const NW_HYPERBOLA* src, NW_HYPERBOLA** out);

/// Copies the curve form src of the given type. A null src is success with
/// *out null. Status: 0; 1 type general; 3 polyline; 8 unknown type; 2, 4 to 7
/// the copy of line, circle, ellipse, parabola, hyperbola failed.
int nwCpyGeo(int32_t type, const void* src, void** out);

/// Frees the form *pp points to, if any, and clears *pp. Null is fine; returns 0.
int nwFreGeo(void** pp);
