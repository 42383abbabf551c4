#include "geometry_core/nf_IsoLength.h"

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_IsoBasis.h"
#include "geometry_core/nw_ChordLength.h"

int nfLenIsoSeg(const double tol[2], int32_t dirflg, double iso, double a, double b,
                const NF_SURFACE* surface, double* length) {
  constexpr const char* kName = "nfLenIsoSeg";
  if (tol == nullptr || surface == nullptr || length == nullptr) return erPushCode(kName, 1, "NULL pointer");
  *length = 0.0;
  NW_CURVE* raw = nullptr;
  // Only the fixed value is read; the other one is any value inside its range.
  const double u = dirflg == 1 ? iso : surface->uknot[surface->uord - 1];
  const double v = dirflg == 1 ? surface->vknot[surface->vord - 1] : iso;
  const int rc = nfcNbsUvv(tol, dirflg, u, v, surface, &raw);
  NwCurvePtr iso_line(raw);
  if (rc != 0 || iso_line == nullptr) return erPushCode(kName, 2, "nfcNbsUvv");
  if (nwLenNbs2(tol, a, b, iso_line.get(), length) != 0) return erPushCode(kName, 3, "nwLenNbs2");
  return 0;
}
