#include "geometry_core/ap_GtPtVc.h"

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_CachedData.h"
#include "geometry_core/nf_SurfBasis.h"
#include "geometry_core/nf_SurfEval.h"
#include "geometry_core/nh_ThreadPrivate.h"
#include "geometry_core/nw_CachedData.h"
#include "geometry_core/nw_CurveEval.h"
#include "geometry_core/nw_KnotSpan.h"

namespace ap_GtPtVc_cpp {

constexpr const char* kName = "ap_GtPtVc";

/// Gives a work area back to its thread buffer on every exit.
class BufferLease {
 public:
  explicit BufferLease(NhThreadLocalBuffer* buffer) : m_pzBuffer(buffer) {}
  ~BufferLease() { nhFreeThreadLocalBufferMemory(m_pzBuffer, &m_pMemory); }
  BufferLease(const BufferLease&) = delete;
  BufferLease& operator=(const BufferLease&) = delete;
  void Hold(void* memory) { m_pMemory = memory; }

 private:
  NhThreadLocalBuffer* m_pzBuffer;
  void* m_pMemory = nullptr;
};

void Zero(double* v) {
  if (v != nullptr) v[0] = v[1] = v[2] = 0.0;
}
void Copy3(const double* from, double* to) {
  to[0] = from[0];
  to[1] = from[1];
  to[2] = from[2];
}

int Fail(int code, const char* message) {
  erPush(kName, code, message);
  return code;
}

}  // namespace ap_GtPtVc_cpp

int ap_GtPtVc(const double tol[2], int reqflg, double t, const NW_CURVE* curve, double pnt[3],
              double d1[3], double d2[3]) {
  using namespace ap_GtPtVc_cpp;
  Zero(pnt);
  Zero(d1);
  Zero(d2);
  if (curve == nullptr || tol == nullptr) return Fail(1, "illegal inputs ( curvp )");
  if (reqflg < 0 || reqflg > 2) return Fail(2, "illegal inputs ( reqflg )");
  NhThreadLocalBuffer* const buffer = nhGetCurveThreadLocalBuffer();
  BufferLease lease(buffer);
  NW_DEBOOR* dbr = nullptr;
  if (nwAlcDBRByThreadLocalBuffer(buffer, curve->mord, curve->ncpnt, &dbr) != 0 || dbr == nullptr) {
    return Fail(3, "err in nwAlcDBRByThreadLocalBuffer()");
  }
  lease.Hold(dbr);
  int32_t iseg = 0;
  if (nwGetIs(tol, t, &iseg, curve) != 0) return Fail(4, "err in nwGetIs()");
  // A polyline has no second derivative; it stays zero.
  const int flag = reqflg == 2 && curve->mord <= 2 ? 1 : reqflg;
  if (nwDbrVc2(tol, t, iseg, flag, curve, dbr) != 0) return Fail(5, "err in nwDbrVc2()");
  if (pnt != nullptr) Copy3(dbr->pt, pnt);
  if (flag >= 1 && d1 != nullptr) Copy3(dbr->pt + 3, d1);
  if (flag == 2 && d2 != nullptr) Copy3(dbr->pt + 6, d2);
  return 0;
}

int ap_GtPtVc(const double tol[2], int reqflg, double u, double v, const NF_SURFACE* surface,
              double pnt[3], double du[3], double dv[3]) {
  using namespace ap_GtPtVc_cpp;
  Zero(pnt);
  Zero(du);
  Zero(dv);
  if (surface == nullptr || tol == nullptr) return Fail(1, "illegal inputs ( surfp )");
  if (reqflg < 0 || reqflg > 3) return Fail(2, "illegal inputs ( reqflg )");
  const double zero = tol[1];
  const double ulo = surface->uknot[surface->uord - 1];
  const double uhi = surface->uknot[surface->ucpnt];
  const double vlo = surface->vknot[surface->vord - 1];
  const double vhi = surface->vknot[surface->vcpnt];
  if (!(uhi - ulo >= zero)) return Fail(10, "U parameter range is smaller than the zero tolerance");
  if (!(vhi - vlo >= zero)) return Fail(11, "V parameter range is smaller than the zero tolerance");
  double uu = u;
  double vv = v;
  if (st_ValidateParameter(zero, u, ulo, uhi, &uu) != 0)
    return Fail(12, "U parameter is out of range");
  if (st_ValidateParameter(zero, v, vlo, vhi, &vv) != 0)
    return Fail(13, "V parameter is out of range");
  NhThreadLocalBuffer* const buffer = nhGetSurfThreadLocalBuffer();
  BufferLease lease(buffer);
  NF_DEBOOR* dbr = nullptr;
  if (nfAlcDBRByThreadLocalBuffer(buffer, surface->uord, surface->vord, surface->ucpnt,
                                  surface->vcpnt, &dbr) != 0 ||
      dbr == nullptr) {
    return Fail(3, "err in nfAlcDBRByThreadLocalBuffer()");
  }
  lease.Hold(dbr);
  int32_t iu = 0;
  int32_t iv = 0;
  if (nfGetIs(tol, 0, uu, vv, &iu, &iv, surface) != 0) return Fail(4, "err in nfGetIs()");
  if (nfSnapSpanAndNudgeEdge(tol, surface, &uu, &vv, &iu, &iv) != 0)
    return Fail(5, "err in nfCkDgSg()");
  if (nfSetBf2(tol, 0, uu, vv, iu, iv, surface, dbr) != 0) return Fail(6, "err in nfSetBf2()");
  const int vord = surface->vord;
  if (pnt != nullptr) {
    if (nfCalVc2(tol, iu, iv, 0, 0, surface, dbr) != 0) return Fail(7, "err in nfCalVc2()");
    Copy3(dbr->pt, pnt);
  }
  if ((reqflg == 1 || reqflg == 3) && du != nullptr) {
    if (nfCalVc2(tol, iu, iv, 1, 0, surface, dbr) != 0) return Fail(8, "err in nfCalVc2()");
    Copy3(dbr->pt + 3 * vord, du);
  }
  if ((reqflg == 2 || reqflg == 3) && dv != nullptr) {
    if (nfCalVc2(tol, iu, iv, 0, 1, surface, dbr) != 0) return Fail(9, "err in nfCalVc2()");
    Copy3(dbr->pt + 3, dv);
  }
  return 0;
}
