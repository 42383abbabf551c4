#include "geometry_core/ac_AnalyticAll.h"

#include <algorithm>
#include <cmath>

#include "geometry_core/er_ErrorStack.h"

namespace ac_AnalyticAll_cpp {

void Put3(const double src[3], double dst[3]) {
  if (dst != nullptr) std::copy(src, src + 3, dst);
}

void Put(double value, double* dst) {
  if (dst != nullptr) *dst = value;
}

/// The four frame vectors that every rotational form starts with.
template <class Form>
void PutFrame(const Form* f, double origin[3], double U[3], double V[3], double N[3]) {
  Put3(f->origin, origin);
  Put3(f->u_vec, U);
  Put3(f->v_vec, V);
  Put3(f->n_vec, N);
}

/// A copy of an owned curve into *out; 0 or 10·c + 2.
int CopyCurve(const NW_CURVE* curve, NW_CURVE** out) {
  if (out == nullptr) return 0;
  NW_CURVE* copy = nullptr;
  const int rc = nwCpyNbs(curve, &copy);
  if (rc != 0) return 10 * rc + 2;
  *out = copy;
  return 0;
}

}  // namespace ac_AnalyticAll_cpp

int ac_GetPlaneAll(const NF_PLANE* form, double origin[3], double U[3], double V[3], double N[3],
                   double* umin, double* umax, double* vmin, double* vmax) {
  using namespace ac_AnalyticAll_cpp;
  if (form == nullptr) return 1;
  PutFrame(form, origin, U, V, N);
  Put(form->ubgn, umin);
  Put(form->uend, umax);
  Put(form->vbgn, vmin);
  Put(form->vend, vmax);
  return 0;
}

int ac_GetCylinderAll(const NF_CYLINDER* form, double origin[3], double U[3], double V[3],
                      double N[3], double* radius, double* angStart, double* angEnd,
                      double* heightStart, double* heightEnd) {
  using namespace ac_AnalyticAll_cpp;
  if (form == nullptr) return 1;
  PutFrame(form, origin, U, V, N);
  Put(form->rad, radius);
  Put(form->bgnang, angStart);
  Put(form->endang, angEnd);
  Put(form->botheight, heightStart);
  Put(form->topheight, heightEnd);
  return 0;
}

int ac_GetConeAll(const NF_CONE* form, double origin[3], double U[3], double V[3], double N[3],
                  double* apexAngle, double* angStart, double* angEnd, double* height1,
                  double* height2) {
  using namespace ac_AnalyticAll_cpp;
  if (form == nullptr) return 1;
  PutFrame(form, origin, U, V, N);
  Put(form->apxang, apexAngle);
  Put(form->bgnang, angStart);
  Put(form->endang, angEnd);
  Put(form->botheight, height1);
  Put(form->topheight, height2);
  return 0;
}

int ac_GetSphereAll(const NF_SPHERE* form, double origin[3], double U[3], double V[3],
                    double N[3], double* radius, double* angStart, double* angEnd, double* top,
                    double* bottom) {
  using namespace ac_AnalyticAll_cpp;
  if (form == nullptr) return 1;
  PutFrame(form, origin, U, V, N);
  Put(form->rad, radius);
  Put(form->bgnang, angStart);
  Put(form->endang, angEnd);
  Put(form->topang, top);
  Put(form->botang, bottom);
  return 0;
}

int ac_GetTorusAll(const NF_TORUS* form, double origin[3], double U[3], double V[3], double N[3],
                   double* majorRadius, double* minorRadius, double* angStart, double* angEnd,
                   double* bottom, double* top) {
  using namespace ac_AnalyticAll_cpp;
  if (form == nullptr) return 1;
  PutFrame(form, origin, U, V, N);
  Put(form->majrad, majorRadius);
  Put(form->minrad, minorRadius);
  Put(form->bgnang, angStart);
  Put(form->endang, angEnd);
  Put(form->botang, bottom);
  Put(form->topang, top);
  return 0;
}

int ac_GetRevolutionAll(const NF_REVSRF* form, double origin[3], double U[3], double V[3],
                        double N[3], NW_CURVE** profile, double* angStart, double* angEnd,
                        double* prmStart, double* prmEnd) {
  using namespace ac_AnalyticAll_cpp;
  if (form == nullptr) return 1;
  PutFrame(form, origin, U, V, N);
  if (const int rc = CopyCurve(form->curve, profile); rc != 0) return rc;
  Put(form->bgnang, angStart);
  Put(form->endang, angEnd);
  Put(form->botprm, prmStart);
  Put(form->topprm, prmEnd);
  return 0;
}

int ac_GetTabCylAll(const NF_TABCYL* form, double sweep[3], NW_CURVE** directrix,
                    double* heightStart, double* heightEnd, double* prmStart, double* prmEnd) {
  using namespace ac_AnalyticAll_cpp;
  if (form == nullptr) return 1;
  Put3(form->swpvec, sweep);
  if (const int rc = CopyCurve(form->curve, directrix); rc != 0) return rc;
  Put(form->bgnheight, heightStart);
  Put(form->endheight, heightEnd);
  Put(form->botprm, prmStart);
  Put(form->topprm, prmEnd);
  return 0;
}

void nfFreGeoNoThrow(void** pp) noexcept {
  try {
    nfFreGeo(pp);
  } catch (...) {
    // A clean-up path has nowhere to report to; the slot is cleared anyway.
  }
  if (pp != nullptr) *pp = nullptr;
}

int nfBoxNbf2(const double tol[2], const NF_SURFACE* surface, double min[3], double max[3]) {
  constexpr const char* kName = "nfBoxNbf2_2";
  if (tol == nullptr || surface == nullptr || surface->cpnt == nullptr || min == nullptr ||
      max == nullptr) {
    return erPushCode(kName, 1, "NULL pointer");
  }
  bool first = true;
  for (int32_t i = 0; i < surface->ucpnt; ++i) {
    for (int32_t j = 0; j < surface->vcpnt; ++j) {
      const double* q = surface->cpnt + 4 * (static_cast<std::size_t>(j) * surface->ucpnt + i);
      // Written so that a NaN weight fails too.
      if (!(std::fabs(q[3]) >= tol[1])) return erPushCode(kName, 1, "weight is zero");
      for (int k = 0; k < 3; ++k) {
        const double x = q[k] / q[3];
        min[k] = first ? x : std::min(min[k], x);
        max[k] = first ? x : std::max(max[k], x);
      }
      first = false;
    }
  }
  return 0;
}

int ac_FreeNbfAdditionals(NF_SURFACE* surface) { return nfFreeCachedData(surface); }
