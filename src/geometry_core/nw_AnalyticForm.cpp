#include "geometry_core/nw_AnalyticForm.h"

#include "geometry_core/bf_Memory.h"
#include "geometry_core/er_ErrorStack.h"

namespace nw_AnalyticForm_cpp {

void Copy3(const double in[3], double out[3]) {
  for (int k = 0; k < 3; ++k) out[k] = in[k];
}

/// Copies a vector to an optional output.
void Out3(const double in[3], double* out) {
  if (out != nullptr) Copy3(in, out);
}
void Out1(double in, double* out) {
  if (out != nullptr) *out = in;
}

/// The checks and allocation every constructor shares; 0 with *form set, or the code pushed.
template <class Form>
int NewForm(const char* name, const char* nullOut, int32_t type, Form** out, const double* origin,
            const double* u, const double* v, Form** form) {
  if (out == nullptr) return erPushCode(name, 1, nullOut);
  if (origin == nullptr || u == nullptr || (v == nullptr && type != NW_TYPE_LINE)) {
    return erPushCode(name, 1, "NULL pointer");
  }
  if (bfCalloc(1, sizeof(Form), form) != 0 || *form == nullptr) {
    return erPushCode(name, 2, "Allocation error");
  }
  nhInitModifyTracker(&(*form)->tracker);
  (*form)->type = type;
  return 0;
}

}  // namespace nw_AnalyticForm_cpp

int nwSetLin(const double origin[3], const double dirvec[3], double tbgn, double tend,
             NW_LINE** out) {
  using namespace nw_AnalyticForm_cpp;
  NW_LINE* form = nullptr;
  if (const int rc = NewForm("nwSetLin", "illegal inputs ( linptr )", NW_TYPE_LINE, out, origin,
                             dirvec, nullptr, &form);
      rc != 0) {
    return rc;
  }
  Copy3(origin, form->origin);
  Copy3(dirvec, form->dirvec);
  form->tbgn = tbgn;
  form->tend = tend;
  *out = form;
  return 0;
}

int nwSetCir(const double origin[3], const double u[3], const double v[3], double rad,
             double bgnang, double endang, NW_CIRCLE** out) {
  using namespace nw_AnalyticForm_cpp;
  NW_CIRCLE* form = nullptr;
  if (const int rc = NewForm("nwSetCir", "illegal inputs ( crclptr )", NW_TYPE_CIRCLE, out, origin,
                             u, v, &form);
      rc != 0) {
    return rc;
  }
  Copy3(origin, form->origin);
  Copy3(u, form->u_vec);
  Copy3(v, form->v_vec);
  form->rad = rad;
  form->bgnang = bgnang;
  form->endang = endang;
  *out = form;
  return 0;
}

int nwSetEll(const double origin[3], const double u[3], const double v[3], double u_rad,
             double v_rad, double bgnang, double endang, NW_ELLIPSE** out) {
  using namespace nw_AnalyticForm_cpp;
  NW_ELLIPSE* form = nullptr;
  if (const int rc = NewForm("nwSetEll", "illegal inputs ( ellptr )", NW_TYPE_ELLIPSE, out, origin,
                             u, v, &form);
      rc != 0) {
    return rc;
  }
  Copy3(origin, form->origin);
  Copy3(u, form->u_vec);
  Copy3(v, form->v_vec);
  form->u_rad = u_rad;
  form->v_rad = v_rad;
  form->bgnang = bgnang;
  form->endang = endang;
  *out = form;
  return 0;
}

int nwSetPar(const double origin[3], const double u[3], const double v[3], double alpha,
             double tbgn, double tend, NW_PARABOLA** out) {
  using namespace nw_AnalyticForm_cpp;
  NW_PARABOLA* form = nullptr;
  if (const int rc = NewForm("nwSetPar", "illegal inputs ( prblptr )", NW_TYPE_PARABOLA, out,
                             origin, u, v, &form);
      rc != 0) {
    return rc;
  }
  Copy3(origin, form->origin);
  Copy3(u, form->u_vec);
  Copy3(v, form->v_vec);
  form->alpha = alpha;
  form->tbgn = tbgn;
  form->tend = tend;
  *out = form;
  return 0;
}

int nwSetHyp(const double origin[3], const double u[3], const double v[3], double alpha,
             double beta, double bgnang, double endang, NW_HYPERBOLA** out) {
  using namespace nw_AnalyticForm_cpp;
  NW_HYPERBOLA* form = nullptr;
  if (const int rc = NewForm("nwSetHyp", "illegal inputs ( hpblptr )", NW_TYPE_HYPERBOLA, out,
                             origin, u, v, &form);
      rc != 0) {
    return rc;
  }
  Copy3(origin, form->origin);
  Copy3(u, form->u_vec);
  Copy3(v, form->v_vec);
  form->alpha = alpha;
  form->beta = beta;
  form->bgnang = bgnang;
  form->endang = endang;
  *out = form;
  return 0;
}

int nwGetLin(const NW_LINE* form, double origin[3], double dirvec[3], double* tbgn, double* tend) {
  using namespace nw_AnalyticForm_cpp;
  if (form == nullptr) return erPushCode("nwGetLin", 1, "NULL pointer");
  Out3(form->origin, origin);
  Out3(form->dirvec, dirvec);
  Out1(form->tbgn, tbgn);
  Out1(form->tend, tend);
  return 0;
}

int nwGetCir(const NW_CIRCLE* form, double origin[3], double u_vec[3], double v_vec[3], double* rad,
             double* bgnang, double* endang) {
  using namespace nw_AnalyticForm_cpp;
  if (form == nullptr) return erPushCode("nwGetCir", 1, "NULL pointer");
  Out3(form->origin, origin);
  Out3(form->u_vec, u_vec);
  Out3(form->v_vec, v_vec);
  Out1(form->rad, rad);
  Out1(form->bgnang, bgnang);
  Out1(form->endang, endang);
  return 0;
}

int nwGetEll(const NW_ELLIPSE* form, double origin[3], double u_vec[3], double v_vec[3],
             double* u_rad, double* v_rad, double* bgnang, double* endang) {
  using namespace nw_AnalyticForm_cpp;
  if (form == nullptr) return erPushCode("nwGetEll", 1, "NULL pointer");
  Out3(form->origin, origin);
  Out3(form->u_vec, u_vec);
  Out3(form->v_vec, v_vec);
  Out1(form->u_rad, u_rad);
  Out1(form->v_rad, v_rad);
  Out1(form->bgnang, bgnang);
  Out1(form->endang, endang);
  return 0;
}

int nwGetPar(const NW_PARABOLA* form, double origin[3], double u_vec[3], double v_vec[3],
             double* alpha, double* tbgn, double* tend) {
  using namespace nw_AnalyticForm_cpp;
  if (form == nullptr) return erPushCode("nwGetPar", 1, "NULL pointer");
  Out3(form->origin, origin);
  Out3(form->u_vec, u_vec);
  Out3(form->v_vec, v_vec);
  Out1(form->alpha, alpha);
  Out1(form->tbgn, tbgn);
  Out1(form->tend, tend);
  return 0;
}

int nwGetHyp(const NW_HYPERBOLA* form, double origin[3], double u_vec[3], double v_vec[3],
             double* alpha, double* beta, double* bgnang, double* endang) {
  using namespace nw_AnalyticForm_cpp;
  if (form == nullptr) return erPushCode("nwGetHyp", 1, "NULL pointer");
  Out3(form->origin, origin);
  Out3(form->u_vec, u_vec);
  Out3(form->v_vec, v_vec);
  Out1(form->alpha, alpha);
  Out1(form->beta, beta);
  Out1(form->bgnang, bgnang);
  Out1(form->endang, endang);
  return 0;
}
