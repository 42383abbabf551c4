#include "geometry_core/nf_AnalyticForm.h"

#include <memory>

#include "geometry_core/bf_Memory.h"
#include "geometry_core/er_ErrorStack.h"

namespace nf_AnalyticForm_cpp {

void Copy3(const double in[3], double out[3]) {
  for (int k = 0; k < 3; ++k) out[k] = in[k];
}

/// The checks every constructor with a frame shares: out, then the four vectors.
int CheckFrame(const char* name, const char* nullOut, const void* out, const double* origin,
               const double* u, const double* v, const double* n) {
  if (out == nullptr) return erPushCode(name, 1, nullOut);
  if (origin == nullptr || u == nullptr || v == nullptr || n == nullptr) {
    return erPushCode(name, 1, "NULL pointer");
  }
  return 0;
}

/// A zero form of the kind with a quiet tracker into *form; 0 or code 2 pushed.
template <class Form>
int NewForm(const char* name, int32_t type, Form** form) {
  if (bfCalloc(1, sizeof(Form), form) != 0 || *form == nullptr) {
    return erPushCode(name, 2, "Allocation error");
  }
  nhInitModifyTracker(&(*form)->tracker);
  (*form)->type = type;
  return 0;
}

template <class Form>
void StoreFrame(const double* origin, const double* u, const double* v, const double* n,
                Form* form) {
  Copy3(origin, form->origin);
  Copy3(u, form->u_vec);
  Copy3(v, form->v_vec);
  Copy3(n, form->n_vec);
}

/// Copies the profile into *copy; 0 or code 3 pushed under name.
int CopyProfile(const char* name, const NW_CURVE* profile, NwCurvePtr* copy) {
  NW_CURVE* raw = nullptr;
  const int rc = nwCpyNbs(profile, &raw);
  copy->reset(raw);
  return rc == 0 ? 0 : erPushCode(name, 3, "nwCpyNbs");
}

}  // namespace nf_AnalyticForm_cpp

int nfSetPln(const double origin[3], const double u[3], const double v[3], const double n[3],
             double ubgn, double uend, double vbgn, double vend, NF_PLANE** out) {
  using namespace nf_AnalyticForm_cpp;
  constexpr const char* kName = "nfSetPln";
  if (const int rc = CheckFrame(kName, "illegal inputs ( plnptr )", out, origin, u, v, n);
      rc != 0) {
    return rc;
  }
  NF_PLANE* form = nullptr;
  if (const int rc = NewForm(kName, NF_TYPE_PLANE, &form); rc != 0) return rc;
  StoreFrame(origin, u, v, n, form);
  form->ubgn = ubgn;
  form->uend = uend;
  form->vbgn = vbgn;
  form->vend = vend;
  *out = form;
  return 0;
}

int nfSetCyl(const double origin[3], const double u[3], const double v[3], const double n[3],
             double rad, double bgnang, double endang, double botheight, double topheight,
             NF_CYLINDER** out) {
  using namespace nf_AnalyticForm_cpp;
  constexpr const char* kName = "nfSetCyl";
  if (const int rc = CheckFrame(kName, "illegal inputs ( cylptr )", out, origin, u, v, n);
      rc != 0) {
    return rc;
  }
  NF_CYLINDER* form = nullptr;
  if (const int rc = NewForm(kName, NF_TYPE_CYLINDER, &form); rc != 0) return rc;
  StoreFrame(origin, u, v, n, form);
  form->rad = rad;
  form->bgnang = bgnang;
  form->endang = endang;
  form->botheight = botheight;
  form->topheight = topheight;
  *out = form;
  return 0;
}

int nfSetCon(const double origin[3], const double u[3], const double v[3], const double n[3],
             double apxang, double bgnang, double endang, double botheight, double topheight,
             NF_CONE** out) {
  using namespace nf_AnalyticForm_cpp;
  constexpr const char* kName = "nfSetCon";
  if (const int rc = CheckFrame(kName, "illegal inputs ( conptr )", out, origin, u, v, n);
      rc != 0) {
    return rc;
  }
  NF_CONE* form = nullptr;
  if (const int rc = NewForm(kName, NF_TYPE_CONE, &form); rc != 0) return rc;
  StoreFrame(origin, u, v, n, form);
  form->apxang = apxang;
  form->bgnang = bgnang;
  form->endang = endang;
  form->botheight = botheight;
  form->topheight = topheight;
  *out = form;
  return 0;
}

int nfSetSph(const double origin[3], const double u[3], const double v[3], const double n[3],
             double rad, double bgnang, double endang, double botang, double topang,
             NF_SPHERE** out) {
  using namespace nf_AnalyticForm_cpp;
  constexpr const char* kName = "nfSetSph";
  if (const int rc = CheckFrame(kName, "illegal inputs ( sphptr )", out, origin, u, v, n);
      rc != 0) {
    return rc;
  }
  NF_SPHERE* form = nullptr;
  if (const int rc = NewForm(kName, NF_TYPE_SPHERE, &form); rc != 0) return rc;
  StoreFrame(origin, u, v, n, form);
  form->rad = rad;
  form->bgnang = bgnang;
  form->endang = endang;
  form->botang = botang;
  form->topang = topang;
  *out = form;
  return 0;
}

int nfSetTor(const double origin[3], const double u[3], const double v[3], const double n[3],
             double majrad, double minrad, double bgnang, double endang, double botang,
             double topang, NF_TORUS** out) {
  using namespace nf_AnalyticForm_cpp;
  constexpr const char* kName = "nfSetTor";
  if (const int rc = CheckFrame(kName, "illegal inputs ( trsptr )", out, origin, u, v, n);
      rc != 0) {
    return rc;
  }
  NF_TORUS* form = nullptr;
  if (const int rc = NewForm(kName, NF_TYPE_TORUS, &form); rc != 0) return rc;
  StoreFrame(origin, u, v, n, form);
  form->majrad = majrad;
  form->minrad = minrad;
  form->bgnang = bgnang;
  form->endang = endang;
  form->botang = botang;
  form->topang = topang;
  *out = form;
  return 0;
}

int nfSetRev(const double origin[3], const double u[3], const double v[3], const double n[3],
             const NW_CURVE* profile, double bgnang, double endang, double botprm, double topprm,
             NF_REVSRF** out) {
  using namespace nf_AnalyticForm_cpp;
  constexpr const char* kName = "nfSetRev";
  if (const int rc = CheckFrame(kName, "illegal inputs ( revptr )", out, origin, u, v, n);
      rc != 0) {
    return rc;
  }
  NwCurvePtr curve;
  if (const int rc = CopyProfile(kName, profile, &curve); rc != 0) return rc;
  NF_REVSRF* form = nullptr;
  if (const int rc = NewForm(kName, NF_TYPE_REVOLUTION, &form); rc != 0) return rc;
  StoreFrame(origin, u, v, n, form);
  form->bgnang = bgnang;
  form->endang = endang;
  form->botprm = botprm;
  form->topprm = topprm;
  form->curve = curve.release();
  *out = form;
  return 0;
}

int nfSetTab(const double swpvec[3], const NW_CURVE* profile, double botprm, double topprm,
             double bgnheight, double endheight, NF_TABCYL** out) {
  using namespace nf_AnalyticForm_cpp;
  constexpr const char* kName = "nfSetTab";
  if (out == nullptr) return erPushCode(kName, 1, "illegal inputs ( tabptr )");
  if (swpvec == nullptr) return erPushCode(kName, 1, "NULL pointer");
  NwCurvePtr curve;
  if (const int rc = CopyProfile(kName, profile, &curve); rc != 0) return rc;
  NF_TABCYL* form = nullptr;
  if (const int rc = NewForm(kName, NF_TYPE_TABCYL, &form); rc != 0) return rc;
  Copy3(swpvec, form->swpvec);
  form->botprm = botprm;
  form->topprm = topprm;
  form->bgnheight = bgnheight;
  form->endheight = endheight;
  form->curve = curve.release();
  *out = form;
  return 0;
}
