#include "geometry_core/nf_SeamReprojection.h"

#include <algorithm>

#include "geometry_core/ap_RationalCheck.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_SurfPrpLocal.h"
#include "geometry_core/nf_Tolerance.h"

namespace nf_SeamReprojection_cpp {

bool IsClosed(int32_t flag) { return flag == 1 || flag == 2; }

struct Answer {
  double S[3] = {0.0, 0.0, 0.0};
  double u = 0.0, v = 0.0, d = 0.0;
  int32_t boundary = 0;
};

}  // namespace nf_SeamReprojection_cpp

int nfCheckPntOnSeam(const NF_SURFACE* surface, double u, double v, double t, int32_t* count,
                     double us[3], double vs[3], int32_t codes[3]) {
  constexpr const char* kName = "nfCheckPntOnSeam";
  if (count == nullptr) return erPushCode(kName, 1, "illegal inputs ( on_seamp == NULL )");
  *count = 0;
  if (surface == nullptr || us == nullptr || vs == nullptr) {
    return erPushCode(kName, 1, "illegal inputs ( srfp == NULL )");
  }
  const double ua = surface->uknot[surface->uord - 1], ue = surface->uknot[surface->ucpnt];
  const double va = surface->vknot[surface->vord - 1], ve = surface->vknot[surface->vcpnt];
  auto add = [&](double iu, double iv, int32_t code) {
    us[*count] = iu;
    vs[*count] = iv;
    if (codes != nullptr) codes[*count] = code;
    ++*count;
  };
  const bool uClosed = nf_SeamReprojection_cpp::IsClosed(surface->uclsflg);
  const bool vClosed = nf_SeamReprojection_cpp::IsClosed(surface->vclsflg);
  if (uClosed) {
    if (u - ua < t) add(ue, v, 2);
    if (ue - u < t) add(ua, v, 1);
  }
  if (vClosed) {
    if (v - va < t && *count < 3) add(u, ve, 3);
    if (ve - v < t && *count < 3) add(u, va, 4);
  }
  if (uClosed && vClosed && *count == 2) add(us[0], vs[1], -1);
  return 0;
}

int nfwMdPrpClSf(NF_WORK_SURF* work, const double P[3], double u, double v, double dist,
                 int32_t* mode, double foot[3], double* uOut, double* vOut, double* distOut,
                 int32_t* boundary) {
  using namespace nf_SeamReprojection_cpp;
  constexpr const char* kName = "nfMdPrpClSf";
  if (mode == nullptr) return erPushCode(kName, 1, "illegal inputs ( b_modp == NULL )");
  *mode = 0;
  if (work == nullptr || work->surface == nullptr) {
    return erPushCode(kName, 11, "illegal inputs ( pzWorkSurf == NULL )");
  }
  const NF_SURFACE* surface = work->surface;
  const double c = nhGetCoincidentTol();
  Answer best;
  best.u = u;
  best.v = v;
  best.d = dist;
  auto project = [&](double u0, double v0, Answer* a) {
    return nfwSfPrp1(work, P, u0, v0, 1, nullptr, a->S, &a->u, &a->v, &a->d, &a->boundary,
                     nullptr, nullptr) <= 0;
  };
  int32_t count = 0;
  double us[3], vs[3];
  if (nfCheckPntOnSeam(surface, u, v, nhGetParamTol(), &count, us, vs, nullptr) != 0) {
    return erPushCode(kName, 6, "unknown error");
  }
  for (int32_t i = 0; i < count; ++i) {
    Answer a;
    if (!project(us[i], vs[i], &a)) return erPushCode(kName, 7, "unknown error");
    if (best.d - a.d > c) {
      best = a;
      *mode = i + 1;
    }
  }
  if (ap_CheckPntOnPole(surface, best.u, best.v, &count, us, vs) != 0) {
    return erPushCode(kName, 6, "unknown error");
  }
  for (int32_t i = 0; i < count; ++i) {
    Answer a;
    if (!project(us[i], vs[i], &a)) return erPushCode(kName, 7, "unknown error");
    if (a.d < best.d) {
      best = a;
      *mode = 2;
    }
  }
  if (*mode == 0) return 0;
  if (foot != nullptr) std::copy(best.S, best.S + 3, foot);
  if (uOut != nullptr) *uOut = best.u;
  if (vOut != nullptr) *vOut = best.v;
  if (distOut != nullptr) *distOut = best.d;
  if (boundary != nullptr) *boundary = best.boundary;
  return 0;
}

int nfMdPrpClSf(NF_SURFACE* surface, const double P[3], double u, double v, double dist,
                int32_t* mode, double foot[3], double* uOut, double* vOut, double* distOut,
                int32_t* boundary) {
  constexpr const char* kName = "nfMdPrpClSf";
  NF_WORK_SURF work;
  nfwInitWorkSurf(surface, &work);
  int status = 0;
  if (nfwMdPrpClSf(&work, P, u, v, dist, mode, foot, uOut, vOut, distOut, boundary) != 0) {
    status = erPushCode(kName, 1, "err in nfwMdPrpClSf()");
  } else if (nfwTransferCache(&work, surface) != 0) {
    status = erPushCode(kName, 2, "err in nfwTransferCache()");
  }
  nfwFreeWorkSurf(&work);
  return status;
}
