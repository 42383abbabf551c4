#include "geometry_core/nf_Greville.h"

#include "geometry_core/er_ErrorStack.h"

namespace nf_Greville_cpp {

int Fail(int code, const char* message) {
  erPush("nfGetGreville", code, message);
  return code;
}

double Greville(const double* knot, int32_t order, int32_t i) {
  double sum = 0.0;
  for (int32_t k = 1; k < order; ++k) sum += knot[i + k];
  return sum / (order - 1);
}

}  // namespace nf_Greville_cpp

int nfGetGreville(const NF_SURFACE* surface, const int32_t index[2], double out[2]) {
  using namespace nf_Greville_cpp;
  if (surface == nullptr) return Fail(1, "NULL pointer");
  if (index == nullptr || out == nullptr) return Fail(2, "NULL pointer");
  if (index[0] >= 0) {
    if (index[0] >= surface->ucpnt) return Fail(3, "ID is out of range");
    if (surface->uord < 2) return Fail(4, "Invalid surface");
  }
  if (index[1] >= 0) {
    if (index[1] >= surface->vcpnt) return Fail(3, "ID is out of range");
    if (surface->vord < 2) return Fail(5, "Invalid surface");
  }
  if (index[0] >= 0) out[0] = Greville(surface->uknot, surface->uord, index[0]);
  if (index[1] >= 0) out[1] = Greville(surface->vknot, surface->vord, index[1]);
  return 0;
}
