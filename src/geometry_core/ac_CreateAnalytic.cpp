#include "geometry_core/ac_CreateAnalytic.h"

#include <memory>
#include <span>

#include "geometry_core/bf_Memory.h"
#include "geometry_core/bf_VectorMath.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_Tolerance.h"

namespace ac_CreateAnalytic_cpp {

constexpr const char* kNullOut = "NULL pointer for output arg";
constexpr const char* kNullInput = "NULL input";
constexpr const char* kNoMemory = "Cannot allocate memory";

void Copy3(const double in[3], double out[3]) {
  for (int k = 0; k < 3; ++k) out[k] = in[k];
}

/// The origin and up to three direction vectors a form stores.
struct Frame {
  double origin[3] = {};
  double vec[3][3] = {};
};

/// Checks that the origin and vectors are given and takes them into *f, each
/// vector unitised when unitise is set. 0, or the code pushed under name.
int ReadFrame(const char* name, const double* origin, std::span<const double* const> vectors,
              bool unitise, Frame* f) {
  if (origin == nullptr) return erPushCode(name, 1, kNullInput);
  for (const double* vector : vectors) {
    if (vector == nullptr) return erPushCode(name, 1, kNullInput);
  }
  Copy3(origin, f->origin);
  const double tol = nhGetUnderflowTol();
  for (std::size_t k = 0; k < vectors.size(); ++k) {
    if (!unitise) {
      Copy3(vectors[k], f->vec[k]);
      continue;
    }
    if (const int rc = bfVecUnt(tol, vectors[k], f->vec[k]); rc != 0) {
      return erPushCode(name, rc, "bfVecUnt");
    }
  }
  return 0;
}

/// A zero form of the given type whose tracker reports nothing; null when out of memory.
template <class Form>
Form* NewForm(int32_t type) {
  Form* form = nullptr;
  if (bfCalloc(1, sizeof(Form), &form) != 0 || form == nullptr) return nullptr;
  nhInitModifyTracker(&form->tracker);
  form->type = type;
  return form;
}

/// Stores origin, u_vec, v_vec and, for surface forms, n_vec.
template <class Form>
void StoreFrame(const Frame& f, Form* form) {
  Copy3(f.origin, form->origin);
  Copy3(f.vec[0], form->u_vec);
  Copy3(f.vec[1], form->v_vec);
  if constexpr (requires { form->n_vec; }) Copy3(f.vec[2], form->n_vec);
}

/// Copies the profile curve into *copy; 0 or nwCpyNbs's code pushed under name.
int CopyProfile(const char* name, const NW_CURVE* profile, NwCurvePtr* copy) {
  NW_CURVE* raw = nullptr;
  const int rc = nwCpyNbs(profile, &raw);
  copy->reset(raw);
  return rc == 0 ? 0 : erPushCode(name, rc, "nwCpyNbs");
}

}  // namespace ac_CreateAnalytic_cpp

int ac_CreateLine2(const double origin[3], const double direction[3], int32_t normalise,
                   double tbgn, double tend, NW_LINE** out) {
  using namespace ac_CreateAnalytic_cpp;
  constexpr const char* kName = "ac_CreateLine2";
  if (out == nullptr) return erPushCode(kName, 1, kNullOut);
  Frame f;
  const double* vectors[] = {direction};
  if (const int rc = ReadFrame(kName, origin, vectors, normalise != 0, &f); rc != 0) return rc;
  NW_LINE* form = NewForm<NW_LINE>(NW_TYPE_LINE);
  if (form == nullptr) return erPushCode(kName, 3, kNoMemory);
  Copy3(f.origin, form->origin);
  Copy3(f.vec[0], form->dirvec);
  form->tbgn = tbgn;
  form->tend = tend;
  *out = form;
  return 0;
}

int ac_CreateLine(const double origin[3], const double direction[3], double tbgn, double tend,
                  NW_LINE** out) {
  return ac_CreateLine2(origin, direction, 1, tbgn, tend, out);
}

int ac_CreateCircle(const double origin[3], const double u[3], const double v[3], double rad,
                    double bgnang, double endang, NW_CIRCLE** out) {
  return ac_CreateCircle2(origin, u, v, 1, rad, bgnang, endang, out);
}

int ac_CreateCircle2(const double origin[3], const double u[3], const double v[3],
                     int32_t normalise, double rad, double bgnang, double endang, NW_CIRCLE** out) {
  using namespace ac_CreateAnalytic_cpp;
  constexpr const char* kName = "ac_CreateCircle2";
  if (out == nullptr) return erPushCode(kName, 1, kNullOut);
  Frame f;
  const double* vectors[] = {u, v};
  if (const int rc = ReadFrame(kName, origin, vectors, normalise != 0, &f); rc != 0) return rc;
  NW_CIRCLE* form = NewForm<NW_CIRCLE>(NW_TYPE_CIRCLE);
  if (form == nullptr) return erPushCode(kName, 3, kNoMemory);
  StoreFrame(f, form);
  form->rad = rad;
  form->bgnang = bgnang;
  form->endang = endang;
  *out = form;
  return 0;
}

int ac_CreateEllipse(const double origin[3], const double u[3], const double v[3], double u_rad,
                     double v_rad, double bgnang, double endang, NW_ELLIPSE** out) {
  using namespace ac_CreateAnalytic_cpp;
  constexpr const char* kName = "ac_CreateEllipse";
  if (out == nullptr) return erPushCode(kName, 1, kNullOut);
  Frame f;
  const double* vectors[] = {u, v};
  if (const int rc = ReadFrame(kName, origin, vectors, true, &f); rc != 0) return rc;
  NW_ELLIPSE* form = NewForm<NW_ELLIPSE>(NW_TYPE_ELLIPSE);
  if (form == nullptr) return erPushCode(kName, 3, kNoMemory);
  StoreFrame(f, form);
  form->u_rad = u_rad;
  form->v_rad = v_rad;
  form->bgnang = bgnang;
  form->endang = endang;
  *out = form;
  return 0;
}

int ac_CreateParabola(const double origin[3], const double u[3], const double v[3], double alpha,
                      double tbgn, double tend, NW_PARABOLA** out) {
  using namespace ac_CreateAnalytic_cpp;
  constexpr const char* kName = "ac_CreateParabola";
  if (out == nullptr) return erPushCode(kName, 1, kNullOut);
  Frame f;
  const double* vectors[] = {u, v};
  if (const int rc = ReadFrame(kName, origin, vectors, true, &f); rc != 0) return rc;
  NW_PARABOLA* form = NewForm<NW_PARABOLA>(NW_TYPE_PARABOLA);
  if (form == nullptr) return erPushCode(kName, 3, kNoMemory);
  StoreFrame(f, form);
  form->alpha = alpha;
  form->tbgn = tbgn;
  form->tend = tend;
  *out = form;
  return 0;
}

int ac_CreateHyperbola(const double origin[3], const double u[3], const double v[3], double alpha,
                       double beta, double bgnang, double endang, NW_HYPERBOLA** out) {
  using namespace ac_CreateAnalytic_cpp;
  constexpr const char* kName = "ac_CreateHyperbola";
  if (out == nullptr) return erPushCode(kName, 1, kNullOut);
  Frame f;
  const double* vectors[] = {u, v};
  if (const int rc = ReadFrame(kName, origin, vectors, true, &f); rc != 0) return rc;
  NW_HYPERBOLA* form = NewForm<NW_HYPERBOLA>(NW_TYPE_HYPERBOLA);
  if (form == nullptr) return erPushCode(kName, 3, kNoMemory);
  StoreFrame(f, form);
  form->alpha = alpha;
  form->beta = beta;
  form->bgnang = bgnang;
  form->endang = endang;
  *out = form;
  return 0;
}

int ac_CreatePlane2(const double origin[3], const double u[3], const double v[3], const double n[3],
                    int32_t normalise, double ubgn, double uend, double vbgn, double vend,
                    NF_PLANE** out) {
  using namespace ac_CreateAnalytic_cpp;
  constexpr const char* kName = "ac_CreatePlane2";
  if (out == nullptr) return erPushCode(kName, 1, kNullOut);
  Frame f;
  const double* vectors[] = {u, v, n};
  if (const int rc = ReadFrame(kName, origin, vectors, normalise != 0, &f); rc != 0) return rc;
  NF_PLANE* form = NewForm<NF_PLANE>(NF_TYPE_PLANE);
  if (form == nullptr) return erPushCode(kName, 3, kNoMemory);
  StoreFrame(f, form);
  form->ubgn = ubgn;
  form->uend = uend;
  form->vbgn = vbgn;
  form->vend = vend;
  *out = form;
  return 0;
}

int ac_CreatePlane(const double origin[3], const double u[3], const double v[3], const double n[3],
                   double ubgn, double uend, double vbgn, double vend, NF_PLANE** out) {
  return ac_CreatePlane2(origin, u, v, n, 1, ubgn, uend, vbgn, vend, out);
}

int ac_CreateInfinitePlane(const double origin[3], const double u[3], const double v[3],
                           const double n[3], NF_INFPLANE** out) {
  using namespace ac_CreateAnalytic_cpp;
  constexpr const char* kName = "ac_CreateInfinitePlane";
  if (out == nullptr) return erPushCode(kName, 1, kNullOut);
  Frame f;
  const double* vectors[] = {u, v, n};
  if (const int rc = ReadFrame(kName, origin, vectors, true, &f); rc != 0) return rc;
  NF_INFPLANE* form = NewForm<NF_INFPLANE>(NF_TYPE_INFPLANE);
  if (form == nullptr) return erPushCode(kName, 3, kNoMemory);
  StoreFrame(f, form);
  *out = form;
  return 0;
}

int ac_CreateCylinder(const double origin[3], const double u[3], const double v[3],
                      const double n[3], double rad, double bgnang, double endang, double botheight,
                      double topheight, NF_CYLINDER** out) {
  using namespace ac_CreateAnalytic_cpp;
  constexpr const char* kName = "ac_CreateCylinder";
  if (out == nullptr) return erPushCode(kName, 1, kNullOut);
  Frame f;
  const double* vectors[] = {u, v, n};
  if (const int rc = ReadFrame(kName, origin, vectors, true, &f); rc != 0) return rc;
  NF_CYLINDER* form = NewForm<NF_CYLINDER>(NF_TYPE_CYLINDER);
  if (form == nullptr) return erPushCode(kName, 3, kNoMemory);
  StoreFrame(f, form);
  form->rad = rad;
  form->bgnang = bgnang;
  form->endang = endang;
  form->botheight = botheight;
  form->topheight = topheight;
  *out = form;
  return 0;
}

int ac_CreateCone(const double origin[3], const double u[3], const double v[3], const double n[3],
                  double apxang, double bgnang, double endang, double topheight, double botheight,
                  NF_CONE** out) {
  using namespace ac_CreateAnalytic_cpp;
  constexpr const char* kName = "ac_CreateCone";
  if (out == nullptr) return erPushCode(kName, 1, kNullOut);
  Frame f;
  const double* vectors[] = {u, v, n};
  if (const int rc = ReadFrame(kName, origin, vectors, true, &f); rc != 0) return rc;
  NF_CONE* form = NewForm<NF_CONE>(NF_TYPE_CONE);
  if (form == nullptr) return erPushCode(kName, 2, kNoMemory);
  StoreFrame(f, form);
  form->apxang = apxang;
  form->bgnang = bgnang;
  form->endang = endang;
  form->topheight = topheight;
  form->botheight = botheight;
  *out = form;
  return 0;
}

int ac_CreateSphere2(const double origin[3], const double u[3], const double v[3],
                     const double n[3], int32_t normalise, double rad, double bgnang, double endang,
                     double topang, double botang, NF_SPHERE** out) {
  using namespace ac_CreateAnalytic_cpp;
  constexpr const char* kName = "ac_CreateSphere2";
  if (out == nullptr) return erPushCode(kName, 1, kNullOut);
  Frame f;
  const double* vectors[] = {u, v, n};
  if (const int rc = ReadFrame(kName, origin, vectors, normalise != 0, &f); rc != 0) return rc;
  NF_SPHERE* form = NewForm<NF_SPHERE>(NF_TYPE_SPHERE);
  if (form == nullptr) return erPushCode(kName, 3, kNoMemory);
  StoreFrame(f, form);
  form->rad = rad;
  form->bgnang = bgnang;
  form->endang = endang;
  form->topang = topang;
  form->botang = botang;
  *out = form;
  return 0;
}

int ac_CreateSphere(const double origin[3], const double u[3], const double v[3], const double n[3],
                    double rad, double bgnang, double endang, double topang, double botang,
                    NF_SPHERE** out) {
  return ac_CreateSphere2(origin, u, v, n, 1, rad, bgnang, endang, topang, botang, out);
}

int ac_CreateTorus(const double origin[3], const double u[3], const double v[3], const double n[3],
                   double majrad, double minrad, double bgnang, double endang, double botang,
                   double topang, NF_TORUS** out) {
  using namespace ac_CreateAnalytic_cpp;
  constexpr const char* kName = "ac_CreateTorus";
  if (out == nullptr) return erPushCode(kName, 1, kNullOut);
  Frame f;
  const double* vectors[] = {u, v, n};
  if (const int rc = ReadFrame(kName, origin, vectors, true, &f); rc != 0) return rc;
  NF_TORUS* form = NewForm<NF_TORUS>(NF_TYPE_TORUS);
  if (form == nullptr) return erPushCode(kName, 3, kNoMemory);
  StoreFrame(f, form);
  form->majrad = majrad;
  form->minrad = minrad;
  form->bgnang = bgnang;
  form->endang = endang;
  form->botang = botang;
  form->topang = topang;
  *out = form;
  return 0;
}

int ac_CreateRevolution(const double origin[3], const double u[3], const double v[3],
                        const double n[3], double bgnang, double endang, double botprm,
                        double topprm, const NW_CURVE* profile, NF_REVSRF** out) {
  using namespace ac_CreateAnalytic_cpp;
  constexpr const char* kName = "ac_CreateRevolution";
  if (out == nullptr) return erPushCode(kName, 1, kNullOut);
  Frame f;
  const double* vectors[] = {u, v, n};
  if (const int rc = ReadFrame(kName, origin, vectors, true, &f); rc != 0) return rc;
  NwCurvePtr curve;
  if (const int rc = CopyProfile(kName, profile, &curve); rc != 0) return rc;
  NF_REVSRF* form = NewForm<NF_REVSRF>(NF_TYPE_REVOLUTION);
  if (form == nullptr) return erPushCode(kName, 3, kNoMemory);
  StoreFrame(f, form);
  form->bgnang = bgnang;
  form->endang = endang;
  form->botprm = botprm;
  form->topprm = topprm;
  form->curve = curve.release();
  *out = form;
  return 0;
}

int ac_CreateTabCyl(const double sweep[3], double bgnheight, double endheight, double botprm,
                    double topprm, const NW_CURVE* profile, NF_TABCYL** out) {
  using namespace ac_CreateAnalytic_cpp;
  constexpr const char* kName = "ac_CreateTabCyl";
  if (out == nullptr) return erPushCode(kName, 1, kNullOut);
  if (sweep == nullptr) return erPushCode(kName, 1, kNullInput);
  double swpvec[3];
  if (const int rc = bfVecUnt(nhGetUnderflowTol(), sweep, swpvec); rc != 0) {
    return erPushCode(kName, rc, "bfVecUnt");
  }
  NwCurvePtr curve;
  if (const int rc = CopyProfile(kName, profile, &curve); rc != 0) return rc;
  NF_TABCYL* form = NewForm<NF_TABCYL>(NF_TYPE_TABCYL);
  if (form == nullptr) return erPushCode(kName, 3, kNoMemory);
  Copy3(swpvec, form->swpvec);
  form->bgnheight = bgnheight;
  form->endheight = endheight;
  form->botprm = botprm;
  form->topprm = topprm;
  form->curve = curve.release();
  *out = form;
  return 0;
}

int ac_CreateHelix2(const double origin[3], const double u[3], const double v[3], const double n[3],
                    int32_t normalise, double bgnang, double endang, double botprm, double topprm,
                    const NW_CURVE* profile, double pitch, NF_HELIX** out) {
  using namespace ac_CreateAnalytic_cpp;
  constexpr const char* kName = "ac_CreateHelix2";
  if (origin == nullptr || u == nullptr || v == nullptr || n == nullptr || out == nullptr) {
    return erPushCode(kName, 1, kNullInput);
  }
  // The helix tells the three vectors apart by its codes, 4 to 6.
  Frame f;
  Copy3(origin, f.origin);
  const double* vectors[] = {u, v, n};
  const double tol = nhGetUnderflowTol();
  for (int k = 0; k < 3; ++k) {
    if (normalise == 0) {
      Copy3(vectors[k], f.vec[k]);
    } else if (bfVecUnt(tol, vectors[k], f.vec[k]) != 0) {
      return erPushCode(kName, 4 + k, "bfVecUnt");
    }
  }
  NwCurvePtr curve;
  {
    NW_CURVE* raw = nullptr;
    const int rc = nwCpyNbs(profile, &raw);
    curve.reset(raw);
    if (rc != 0) return erPushCode(kName, 7, "nwCpyNbs");
  }
  NF_HELIX* form = NewForm<NF_HELIX>(NF_TYPE_HELIX);
  if (form == nullptr) return erPushCode(kName, 2, "allocation error");
  StoreFrame(f, form);
  form->bgnang = bgnang;
  form->endang = endang;
  form->botprm = botprm;
  form->topprm = topprm;
  form->pitch = pitch;
  form->curve = curve.release();
  *out = form;
  return 0;
}

int st_AllocPlaneData(double distance, const NF_PLANE* plane, IT_PLANE_DATA* out) {
  using namespace ac_CreateAnalytic_cpp;
  constexpr const char* kName = "st_AllocPlaneData";
  if (out == nullptr || plane == nullptr) return erPushCode(kName, 1, "null pointer");
  const double* const n = plane->n_vec;
  const double* const o = plane->origin;
  out->a = n[0];
  out->b = n[1];
  out->c = n[2];
  out->d = -(n[0] * o[0] + n[1] * o[1] + n[2] * o[2]);
  // The bounds -1 are read by the intersection code, not here.
  constexpr double kNoBound = -1.0;
  double origins[3][3];
  for (int k = 0; k < 3; ++k) {
    const double shift = k == 0 ? 0.0 : (k == 1 ? distance : -distance);
    for (int c = 0; c < 3; ++c) origins[k][c] = o[c] + shift * n[c];
  }
  NF_PLANE** slots[] = {&out->pzPlane, &out->pzPlusPlane, &out->pzMinusPlane};
  for (int k = 0; k < 3; ++k) {
    if (ac_CreatePlane(origins[k], plane->u_vec, plane->v_vec, n, kNoBound, kNoBound, kNoBound,
                       kNoBound, slots[k]) != 0) {
      return erPushCode(kName, k + 2, "ac_CreatePlane");
    }
  }
  return 0;
}
