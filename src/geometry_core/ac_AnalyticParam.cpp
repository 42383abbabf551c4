#include "geometry_core/ac_AnalyticParam.h"

#include "geometry_core/ac_CreateAnalytic.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nw_AnalyticForm.h"

namespace ac_AnalyticParam_cpp {

void Copy3(const double from[3], double to[3]) {
  if (to == nullptr) return;
  to[0] = from[0];
  to[1] = from[1];
  to[2] = from[2];
}

/// The plane getters' one body: null checks in order, then the copy.
int GetVec(const char* name, const void* form, const double* vec, double out[3]) {
  if (form == nullptr) return erPushCode(name, 1, "NULL pointer");
  if (out == nullptr) return erPushCode(name, 2, "NULL pointer");
  Copy3(vec, out);
  return 0;
}

void Copy1(double from, double* to) {
  if (to != nullptr) *to = from;
}

}  // namespace ac_AnalyticParam_cpp

int ac_GetCircleParam(const NW_CIRCLE* form, double origin[3], double u_vec[3], double v_vec[3],
                      double* rad, double* bgnang, double* endang) {
  return nwGetCir(form, origin, u_vec, v_vec, rad, bgnang, endang);
}

int ac_GetEllipseParam(const NW_ELLIPSE* form, double origin[3], double u_vec[3],
                       double v_vec[3], double* u_rad, double* v_rad, double* bgnang,
                       double* endang) {
  return nwGetEll(form, origin, u_vec, v_vec, u_rad, v_rad, bgnang, endang);
}

int ac_GetHyperbolaParam(const NW_HYPERBOLA* form, double origin[3], double u_vec[3],
                         double v_vec[3], double* alpha, double* beta, double* bgnang,
                         double* endang) {
  return nwGetHyp(form, origin, u_vec, v_vec, alpha, beta, bgnang, endang);
}

int ac_GetLineParam(const NW_LINE* form, double origin[3], double dirvec[3], double* tbgn,
                    double* tend) {
  return nwGetLin(form, origin, dirvec, tbgn, tend);
}

int ac_GetParabolaParam(const NW_PARABOLA* form, double origin[3], double u_vec[3],
                        double v_vec[3], double* alpha, double* tbgn, double* tend) {
  return nwGetPar(form, origin, u_vec, v_vec, alpha, tbgn, tend);
}

int ac_GetHelixAll(const NF_HELIX* helix, double origin[3], double u_vec[3], double v_vec[3],
                   double n_vec[3], NW_CURVE** curve, double* topprm, double* botprm,
                   double* bgnang, double* endang, double* pitch) {
  using namespace ac_AnalyticParam_cpp;
  constexpr const char* kName = "ac_GetHelixAll";
  if (helix == nullptr) {
    erPush(kName, 1, "NULL pointer");
    return 1;
  }
  // A record already there would be lost when the copy is handed out.
  if (curve != nullptr && *curve != nullptr) {
    erPush(kName, 3, "output curve not NULL");
    return 3;
  }
  Copy3(helix->origin, origin);
  Copy3(helix->u_vec, u_vec);
  Copy3(helix->v_vec, v_vec);
  Copy3(helix->n_vec, n_vec);
  if (curve != nullptr) {
    if (const int rc = nwCpyNbs(helix->curve, curve); rc != 0) {
      erPush(kName, 10 * rc + 2, "nwCpyNbs");
      return 10 * rc + 2;
    }
  }
  Copy1(helix->topprm, topprm);
  Copy1(helix->botprm, botprm);
  Copy1(helix->bgnang, bgnang);
  Copy1(helix->endang, endang);
  Copy1(helix->pitch, pitch);
  return 0;
}

int ac_CreateHelix(const double origin[3], const double u[3], const double v[3], const double n[3],
                   double bgnang, double endang, double botprm, double topprm,
                   const NW_CURVE* profile, double pitch, NF_HELIX** out) {
  return ac_CreateHelix2(origin, u, v, n, 1, bgnang, endang, botprm, topprm, profile, pitch, out);
}

int ac_GetInfinitePlaneAll(const NF_INFPLANE* plane, double origin[3], double u_vec[3],
                           double v_vec[3], double n_vec[3]) {
  using namespace ac_AnalyticParam_cpp;
  if (plane == nullptr) return 1;
  Copy3(plane->origin, origin);
  Copy3(plane->u_vec, u_vec);
  Copy3(plane->v_vec, v_vec);
  Copy3(plane->n_vec, n_vec);
  return 0;
}

int ac_GetPlaneVecU(const NF_PLANE* plane, double out[3]) {
  return ac_AnalyticParam_cpp::GetVec("ac_GetPlaneVecU", plane, plane ? plane->u_vec : nullptr, out);
}

int ac_GetPlaneVecV(const NF_PLANE* plane, double out[3]) {
  return ac_AnalyticParam_cpp::GetVec("ac_GetPlaneVecV", plane, plane ? plane->v_vec : nullptr, out);
}

int ac_GetInfinitePlaneOrigin(const NF_INFPLANE* plane, double out[3]) {
  return ac_AnalyticParam_cpp::GetVec("ac_GetInfinitePlaneOrigin", plane,
                                      plane ? plane->origin : nullptr, out);
}

int ac_GetInfinitePlaneVecN(const NF_INFPLANE* plane, double out[3]) {
  return ac_AnalyticParam_cpp::GetVec("ac_GetInfinitePlaneVecN", plane,
                                      plane ? plane->n_vec : nullptr, out);
}
