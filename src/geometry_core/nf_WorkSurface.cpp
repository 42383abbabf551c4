#include "geometry_core/nf_WorkSurface.h"

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nh_ModifyTracker.h"

namespace nf_WorkSurface_cpp {

/// The value a pole flag still undetermined on the surface takes.
int32_t PoleFlag(int32_t recordFlag, int32_t workFlag) {
  return recordFlag != -1 ? recordFlag : workFlag;
}

}  // namespace nf_WorkSurface_cpp

void nfwInitWorkSurf(const NF_SURFACE* surface, NF_WORK_SURF* work) {
  if (work == nullptr) return;
  *work = NF_WORK_SURF{surface, -1, -1, {nullptr, nullptr, nullptr, nullptr}};
}

void nfwFreeWorkSurf(NF_WORK_SURF* work) {
  if (work == nullptr) return;
  for (NW_CURVE*& curve : work->bndcv) nwFreNbs(&curve);
}

int nfwTransferCache(NF_WORK_SURF* work, NF_SURFACE* surface) {
  using namespace nf_WorkSurface_cpp;
  constexpr const char* kName = "nfwTransferCache";
  if (work == nullptr) {
    erPush(kName, 1, "pzWorkSurf == NULL");
    return 1;
  }
  if (surface == nullptr) {
    erPush(kName, 2, "pzNbf == NULL");
    return 2;
  }
  const NF_SURFACE* own = work->surface;
  if (surface->upolflg == -1) {
    const int32_t flag = PoleFlag(own != nullptr ? own->upolflg : -1, work->upolflg);
    nhTrackedSet(&surface->tracker, &surface->upolflg, flag);
  }
  if (surface->vpolflg == -1) {
    const int32_t flag = PoleFlag(own != nullptr ? own->vpolflg : -1, work->vpolflg);
    nhTrackedSet(&surface->tracker, &surface->vpolflg, flag);
  }
  NW_CURVE** slots[4] = {&surface->u0bndcv, &surface->u1bndcv, &surface->v0bndcv,
                         &surface->v1bndcv};
  for (int k = 0; k < 4; ++k) {
    if (*slots[k] != nullptr || work->bndcv[k] == nullptr) continue;
    *slots[k] = work->bndcv[k];
    work->bndcv[k] = nullptr;
  }
  return 0;
}
