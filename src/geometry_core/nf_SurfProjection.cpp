#include "geometry_core/nf_SurfProjection.h"

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_SurfPrpLocal.h"
#include "geometry_core/nf_WorkSurface.h"

namespace nf_SurfProjection_cpp {

/// Frees the work surface on every exit of an entry.
class WorkSurface {
 public:
  explicit WorkSurface(const NF_SURFACE* surface) { nfwInitWorkSurf(surface, &m_work); }
  ~WorkSurface() { nfwFreeWorkSurf(&m_work); }
  WorkSurface(const WorkSurface&) = delete;
  WorkSurface& operator=(const WorkSurface&) = delete;
  NF_WORK_SURF* get() { return &m_work; }

 private:
  NF_WORK_SURF m_work;
};

}  // namespace nf_SurfProjection_cpp

int nfSfPrp1_3(NF_SURFACE* surface, const double P[3], double u0, double v0, int32_t verify,
               const double startRecord[6][3], double foot[3], double* u, double* v, double* dist,
               int32_t* boundary, int32_t* degeneracy, double record[6][3]) {
  using namespace nf_SurfProjection_cpp;
  constexpr const char* kName = "nfSfPrp1_3";
  WorkSurface work(surface);
  if (surface == nullptr) return erPushCode(kName, 1, "illegal inputs ( srfp == NULL )");
  NW_CURVE* const cached[4] = {surface->u0bndcv, surface->u1bndcv, surface->v0bndcv,
                               surface->v1bndcv};
  for (int k = 0; k < 4; ++k) {
    if (cached[k] != nullptr && ac_PrepareNbcPolynomial(cached[k]) != 0) {
      return erPushCode(kName, 2 + k, "err in ac_PrepareNbcPolynomial()");
    }
  }
  const int rc = nfwSfPrp1(work.get(), P, u0, v0, verify, startRecord, foot, u, v, dist, boundary,
                           degeneracy, record);
  if (rc < 0) return rc;
  if (rc > 0) return erPushCode(kName, 101, "err in st_nfwSfPrp1()");
  if (nfwTransferCache(work.get(), surface) != 0) return erPushCode(kName, 12, "err in nfwAtcInfo()");
  return 0;
}

int nfSfPrp1(NF_SURFACE* surface, const double P[3], double u0, double v0, double foot[3],
             double* u, double* v, double* dist, int32_t* boundary) {
  return nfSfPrp1_3(surface, P, u0, v0, 1, nullptr, foot, u, v, dist, boundary, nullptr, nullptr);
}

int nfSfPrp1_2(NF_SURFACE* surface, const double P[3], double u0, double v0, int32_t startFlag,
               const double startRecord[6][3], double foot[3], double* u, double* v, double* dist,
               int32_t* boundary, int32_t* degeneracy, double record[6][3]) {
  if (startFlag != 0 && startRecord == nullptr) return erPushCode("nfSfPrp1_2", 1, "illegal inputs");
  return nfSfPrp1_3(surface, P, u0, v0, 1, startFlag != 0 ? startRecord : nullptr, foot, u, v,
                    dist, boundary, degeneracy, record);
}

int nfcSfPrp1_3(const NF_SURFACE* surface, const double P[3], double u0, double v0,
                int32_t verify, const double startRecord[6][3], double foot[3], double* u,
                double* v, double* dist, int32_t* boundary, int32_t* degeneracy,
                double record[6][3]) {
  using namespace nf_SurfProjection_cpp;
  constexpr const char* kName = "nfcSfPrp1_3";
  if (surface == nullptr) return erPushCode(kName, 1, "illegal inputs ( srfp == NULL )");
  WorkSurface work(surface);
  const int rc = nfwSfPrp1(work.get(), P, u0, v0, verify, startRecord, foot, u, v, dist, boundary,
                           degeneracy, record);
  if (rc == 0) return 0;
  // The iteration limit is a warning: its outputs are written and usable. A
  // failed projection wrote no output, so it must not pass for a result.
  const int status = rc < 0 ? 0 : rc;
  erPush(kName, status, "err in nfwSfPrp1_3()");
  return status;
}

int nfcSfPrp1_3(const NF_SURFACE* surface, const double P[3], double u0, double v0,
                double foot[3], double* u, double* v, double* dist, int32_t* boundary) {
  return nfcSfPrp1_3(surface, P, u0, v0, 1, nullptr, foot, u, v, dist, boundary, nullptr, nullptr);
}
