// Analytic forms of surfaces: the type codes, the closed-form records that hang
// on a surface record when it is exactly a quadric or a swept shape, and copies.
#pragma once

#include <cstdint>

#include "geometry_core/nh_ModifyTracker.h"

struct _nw_curv;
typedef struct _nw_curv NW_CURVE;
struct _nf_surf;
typedef struct _nf_surf NF_SURFACE;

// Codes of NF_SURFACE::type and of the first member of every surface form.
constexpr int32_t NF_TYPE_GENERAL = 0;     // plain NURBS, no form
constexpr int32_t NF_TYPE_PLANE = 1;       // NF_PLANE
constexpr int32_t NF_TYPE_CYLINDER = 2;    // NF_CYLINDER
constexpr int32_t NF_TYPE_CONE = 3;        // NF_CONE
constexpr int32_t NF_TYPE_SPHERE = 4;      // NF_SPHERE
constexpr int32_t NF_TYPE_TORUS = 5;       // NF_TORUS
constexpr int32_t NF_TYPE_REVOLUTION = 6;  // NF_REVSRF
constexpr int32_t NF_TYPE_TABCYL = 7;      // NF_TABCYL
constexpr int32_t NF_TYPE_INFPLANE = 8;    // NF_INFPLANE
constexpr int32_t NF_TYPE_HELIX = 9;       // NF_HELIX

// Points and vectors are three doubles. Every form is allocated zero-filled,
// belongs to the surface that points to it and ends with its tracker; a profile
// curve belongs to its form and is freed with it.

struct NF_PLANE {
  int32_t type;
  double origin[3];
  double u_vec[3];
  double v_vec[3];
  double n_vec[3];
  double ubgn;
  double uend;
  double vbgn;
  double vend;
  NH_MODIFY_TRACKER tracker;
};

struct NF_CYLINDER {
  int32_t type;
  double origin[3];
  double u_vec[3];
  double v_vec[3];
  double n_vec[3];
  double rad;
  double bgnang;
  double endang;
  double botheight;
  double topheight;
  NH_MODIFY_TRACKER tracker;
};

struct NF_CONE {
  int32_t type;
  double origin[3];
  double u_vec[3];
  double v_vec[3];
  double n_vec[3];
  double apxang;
  double bgnang;
  double endang;
  double botheight;
  double topheight;
  NH_MODIFY_TRACKER tracker;
};

struct NF_SPHERE {
  int32_t type;
  double origin[3];
  double u_vec[3];
  double v_vec[3];
  double n_vec[3];
  double rad;
  double bgnang;
  double endang;
  double topang;
  double botang;
  NH_MODIFY_TRACKER tracker;
};

struct NF_TORUS {
  int32_t type;
  double origin[3];
  double u_vec[3];
  double v_vec[3];
  double n_vec[3];
  double majrad;
  double minrad;
  double bgnang;
  double endang;
  double topang;
  double botang;
  NH_MODIFY_TRACKER tracker;
};

struct NF_REVSRF {
  int32_t type;
  double origin[3];
  double u_vec[3];
  double v_vec[3];
  double n_vec[3];
  NW_CURVE* curve;  // profile, owned
  double topprm;
  double botprm;
  double bgnang;
  double endang;
  NH_MODIFY_TRACKER tracker;
};

struct NF_TABCYL {
  int32_t type;
  double swpvec[3];
  NW_CURVE* curve;  // profile, owned
  double topprm;
  double botprm;
  double bgnheight;
  double endheight;
  NH_MODIFY_TRACKER tracker;
};

struct NF_INFPLANE {
  int32_t type;
  double origin[3];
  double u_vec[3];
  double v_vec[3];
  double n_vec[3];
  NH_MODIFY_TRACKER tracker;
};

struct NF_HELIX {
  int32_t type;
  double origin[3];
  double u_vec[3];
  double v_vec[3];
  double n_vec[3];
  NW_CURVE* curve;  // profile, owned
  double topprm;
  double botprm;
  double bgnang;
  double endang;
  double pitch;
  NH_MODIFY_TRACKER tracker;
};

/// The type code that every form holds first (a form of any kind, or null: -1).
int32_t nfGeoType(const void* form);

// Copies: *out null first; 1 null src or out, 2 src of another kind, 3 no
// memory; the forms with a profile curve also 4 src without curve, 5 its copy
// failed (the copied curve gets the new form's owner). A fresh tracker.
int nfCpyPln(const NF_PLANE* src, NF_PLANE** out);
int nfCpyCyl(const NF_CYLINDER* src, NF_CYLINDER** out);
int nfCpyCon(const NF_CONE* src, NF_CONE** out);
int nfCpySph(const NF_SPHERE* src, NF_SPHERE** out);
int nfCpyTor(const NF_TORUS* src, NF_TORUS** out);
int nfCpyRev(const NF_REVSRF* src, NF_REVSRF** out);
int nfCpyTab(const NF_TABCYL* src, NF_TABCYL** out);
int nfCpyInfPln(const NF_INFPLANE* src, NF_INFPLANE** out);
int nfCpyHelix(const NF_HELIX* src, NF_HELIX** out);

/// Copies the surface form src of the given type; a null src is success with
/// *out null. Status: 0; 1 type general; 10 unknown type; 2 to 9 the copy
/// of plane, cylinder, cone, sphere, torus, revolution (and helix), tabulated
/// cylinder, infinite plane failed. Reports under "nfCpyGeo".
int nfCpyGeo(int32_t type, const void* src, void** out);
/// nfCpyGeo of the surface's own type and form; a null surface gives *out null.
int nfCpyNbfGeo(const NF_SURFACE* surface, void** out);
/// *type := the surface's analytic type, *exists := 1 when it holds a form;
/// with a form and copy not null, *copy := a new copy of it (nfCpyGeo).
/// Reported under "nfGetGeo". Status: 0; 1 null surface; 2 null type;
/// 3 null exists; 4 the copy failed ("unknown error").
int nfGetGeo(const NF_SURFACE* surface, int32_t* type, int32_t* exists, void** copy);

/// Frees the form *pp points to, with the profile curve of a revolution,
/// tabulated cylinder or helix (reported on the form's tracker), and clears *pp.
/// Null is fine; returns 0.
int nfFreGeo(void** pp);
