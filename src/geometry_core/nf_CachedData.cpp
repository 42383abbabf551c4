#include "geometry_core/nf_CachedData.h"

#include <cstring>

#include "geometry_core/bf_Memory.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_Surface.h"
#include "geometry_core/nh_RecordSize.h"
#include "geometry_core/nh_ThreadPrivate.h"

namespace nf_CachedData_cpp {

using namespace nh_RecordSize_h;

/// Doubles of a surface de Boor area: two tables per direction and uord × vord
/// points of 3 and of 4.
bool DeBoorDoubles(int32_t uord, int32_t vord, int32_t ucpnt, int32_t vcpnt, std::size_t* n) {
  std::size_t uTable = 0;
  std::size_t vTable = 0;
  std::size_t tables = 0;
  std::size_t grid = 0;
  std::size_t points = 0;
  return Mul(static_cast<std::size_t>(uord), static_cast<std::size_t>(ucpnt), &uTable) &&
         Mul(static_cast<std::size_t>(vord), static_cast<std::size_t>(vcpnt), &vTable) &&
         Add(uTable, vTable, &tables) && Mul(tables, 2, &tables) &&
         Mul(static_cast<std::size_t>(uord), static_cast<std::size_t>(vord), &grid) &&
         Mul(grid, 3 + 4, &points) && Add(tables, points, n);
}

void LayOutDeBoor(NF_DEBOOR* d, int32_t uord, int32_t vord, int32_t ucpnt, int32_t vcpnt) {
  const std::size_t uTable = static_cast<std::size_t>(uord) * static_cast<std::size_t>(ucpnt);
  const std::size_t vTable = static_cast<std::size_t>(vord) * static_cast<std::size_t>(vcpnt);
  const std::size_t grid = static_cast<std::size_t>(uord) * static_cast<std::size_t>(vord);
  d->uord = uord;
  d->vord = vord;
  d->ucpnt = ucpnt;
  d->vcpnt = vcpnt;
  d->ubxfunc = reinterpret_cast<double*>(d + 1);
  d->vbxfunc = d->ubxfunc + uTable;
  d->ubdfunc = d->vbxfunc + vTable;
  d->vbdfunc = d->ubdfunc + uTable;
  d->pt = d->vbdfunc + vTable;
  d->qt = d->pt + grid * 3;
}

/// Validates both directions for the de Boor functions; 0 when usable, else 1 (u) or 2 (v).
int CountsCode(int32_t uord, int32_t vord, int32_t ucpnt, int32_t vcpnt) {
  if (!CountsValid(uord, ucpnt)) return 1;
  if (!CountsValid(vord, vcpnt)) return 2;
  return 0;
}

/// Patches of a polynomial surface form and the doubles of their coefficients.
bool PolySurfSizes(int32_t useg, int32_t vseg, int32_t udeg, int32_t vdeg, std::size_t* nPatch,
                   std::size_t* nCoef) {
  std::size_t perPatch = 0;
  return Mul(static_cast<std::size_t>(useg), static_cast<std::size_t>(vseg), nPatch) &&
         Mul(static_cast<std::size_t>(udeg) + 1, static_cast<std::size_t>(vdeg) + 1, &perPatch) &&
         Mul(perPatch, 4, &perPatch) && Mul(perPatch, *nPatch, nCoef);
}

}  // namespace nf_CachedData_cpp

int nfAlcDBR(int32_t uord, int32_t vord, int32_t ucpnt, int32_t vcpnt, NF_DEBOOR** out) {
  using namespace nf_CachedData_cpp;
  constexpr const char* kName = "nfAlcDBR";
  if (out == nullptr) {
    erPush(kName, 1, "illegal inputs ( deboorpp )");
    return 1;
  }
  *out = nullptr;
  const int counts = CountsCode(uord, vord, ucpnt, vcpnt);
  if (counts == 1) {
    erPush(kName, 1, "illegal inputs ( uord or ucpnt )");
    return 1;
  }
  if (counts == 2) {
    erPush(kName, 2, "illegal inputs ( vord or vcpnt )");
    return 2;
  }
  std::size_t nDoubles = 0;
  std::size_t bytes = 0;
  NF_DEBOOR* d = nullptr;
  if (!DeBoorDoubles(uord, vord, ucpnt, vcpnt, &nDoubles) ||
      !BlockBytes(sizeof(NF_DEBOOR), nDoubles, &bytes) || bfCalloc(1, bytes, &d) != 0) {
    erPush(kName, 3, "can't alloc deboor data area");
    return 3;
  }
  LayOutDeBoor(d, uord, vord, ucpnt, vcpnt);
  *out = d;
  return 0;
}

int nfAlcSfP(int32_t useg, int32_t vseg, int32_t udeg, int32_t vdeg, NF_PLSURF** out) {
  using namespace nf_CachedData_cpp;
  constexpr const char* kName = "nfAlcSfP";
  if (out == nullptr) {
    erPush(kName, 1, "illegal inputs ( useg or udeg )");
    return 1;
  }
  *out = nullptr;
  if (useg <= 0 || udeg < 0) {
    erPush(kName, 1, "illegal inputs ( useg or udeg )");
    return 1;
  }
  if (vseg <= 0 || vdeg < 0) {
    erPush(kName, 2, "illegal inputs ( vseg or vdeg )");
    return 2;
  }
  std::size_t nPatch = 0;
  std::size_t nCoef = 0;
  std::size_t patchBytes = 0;
  std::size_t headBytes = 0;
  std::size_t bytes = 0;
  NF_PLSURF* p = nullptr;
  if (!PolySurfSizes(useg, vseg, udeg, vdeg, &nPatch, &nCoef) ||
      !Mul(nPatch, sizeof(NF_PATCH), &patchBytes) ||
      !Add(sizeof(NF_PLSURF), patchBytes, &headBytes) || !BlockBytes(headBytes, nCoef, &bytes) ||
      bfCalloc(1, bytes, &p) != 0) {
    erPush(kName, 3, "can't alloc poly surf data area");
    return 3;
  }
  p->useg = useg;
  p->vseg = vseg;
  p->udeg = udeg;
  p->vdeg = vdeg;
  p->uratflg = -1;
  p->vratflg = -1;
  p->patch = reinterpret_cast<NF_PATCH*>(p + 1);
  double* coef = reinterpret_cast<double*>(p->patch + nPatch);
  const std::size_t perPatch = nCoef / nPatch;
  for (std::size_t k = 0; k < nPatch; ++k) p->patch[k].coef = coef + perPatch * k;
  *out = p;
  return 0;
}

int nfAlcMMB(int32_t useg, int32_t vseg, NF_MMBOX** out) {
  using namespace nf_CachedData_cpp;
  constexpr const char* kName = "nfAlcMMB";
  if (out == nullptr) {
    erPush(kName, 1, "illegal inputs ( useg or vseg )");
    return 1;
  }
  *out = nullptr;
  if (useg <= 0 || vseg <= 0) {
    erPush(kName, 1, "illegal inputs ( useg or vseg )");
    return 1;
  }
  std::size_t nBox = 0;
  std::size_t nDoubles = 0;
  std::size_t bytes = 0;
  NF_MMBOX* b = nullptr;
  if (!Mul(static_cast<std::size_t>(useg), static_cast<std::size_t>(vseg), &nBox) ||
      !Mul(nBox, 6, &nDoubles) || !BlockBytes(sizeof(NF_MMBOX), nDoubles, &bytes) ||
      bfCalloc(1, bytes, &b) != 0) {
    erPush(kName, 2, "can't alloc mmbox data area");
    return 2;
  }
  b->useg = useg;
  b->vseg = vseg;
  b->min = reinterpret_cast<double*>(b + 1);
  b->max = b->min + nBox * 3;
  *out = b;
  return 0;
}

int nfFreDBR(NF_DEBOOR** pp) {
  bfFreeMem(pp);
  return 0;
}

int nfFreSfP(NF_PLSURF** pp) {
  bfFreeMem(pp);
  return 0;
}

int nfFreMMB(NF_MMBOX** pp) {
  bfFreeMem(pp);
  return 0;
}

int nfAtcDBR(NF_SURFACE* surface, int32_t* attached) {
  using namespace nf_CachedData_cpp;
  constexpr const char* kName = "nfAtcDBR";
  if (attached != nullptr) *attached = -1;
  if (surface == nullptr) {
    erPush(kName, 1, "illegal inputs ( surfp )");
    return 1;
  }
  if (surface->deBoorCox != nullptr) {
    if (attached != nullptr) *attached = 0;
    return 0;
  }
  const int counts = CountsCode(surface->uord, surface->vord, surface->ucpnt, surface->vcpnt);
  if (counts == 1) {
    erPush(kName, 2, "illegal inputs ( uord or ucpnt )");
    return 2;
  }
  if (counts == 2) {
    erPush(kName, 3, "illegal inputs ( vord or vcpnt )");
    return 3;
  }
  if (nfAlcDBR(surface->uord, surface->vord, surface->ucpnt, surface->vcpnt,
               &surface->deBoorCox) != 0) {
    erPush(kName, 4, "err in nfAlcDBR()");
    return 4;
  }
  if (attached != nullptr) *attached = 1;
  return 0;
}

int nfAtcMMB(NF_SURFACE* surface, int32_t* attached) {
  using namespace nf_CachedData_cpp;
  constexpr const char* kName = "nfAtcMMB";
  if (attached != nullptr) *attached = -1;
  if (surface == nullptr) {
    erPush(kName, 1, "illegal inputs ( surfp )");
    return 1;
  }
  if (surface->mmbox != nullptr) {
    if (attached != nullptr) *attached = 0;
    return 0;
  }
  const int counts = CountsCode(surface->uord, surface->vord, surface->ucpnt, surface->vcpnt);
  if (counts == 1) {
    erPush(kName, 2, "illegal inputs ( uord or ucpnt )");
    return 2;
  }
  if (counts == 2) {
    erPush(kName, 3, "illegal inputs ( vord or vcpnt )");
    return 3;
  }
  if (nfAlcMMB(surface->ucpnt - surface->uord + 1, surface->vcpnt - surface->vord + 1,
               &surface->mmbox) != 0) {
    erPush(kName, 4, "err in nfAlcMMB()");
    return 4;
  }
  if (attached != nullptr) *attached = 1;
  return 0;
}

int nfAlcDBRByThreadLocalBuffer(NhThreadLocalBuffer* buffer, int32_t uord, int32_t vord,
                                int32_t ucpnt, int32_t vcpnt, NF_DEBOOR** out) {
  using namespace nf_CachedData_cpp;
  constexpr const char* kName = "nfAlcDBRByThreadLocalBuffer";
  if (out != nullptr) *out = nullptr;
  const int counts = CountsCode(uord, vord, ucpnt, vcpnt);
  if (counts != 0) {
    erPush(kName, counts, "invalid input");
    return counts;
  }
  std::size_t nDoubles = 0;
  std::size_t bytes = 0;
  void* mem = nullptr;
  if (DeBoorDoubles(uord, vord, ucpnt, vcpnt, &nDoubles) &&
      BlockBytes(sizeof(NF_DEBOOR), nDoubles, &bytes)) {
    mem = nhAllocThreadLocalBufferMemory(buffer, bytes);
  }
  if (mem == nullptr) {
    erPush(kName, 3, "nhAllocThreadLocalBufferMemory");
    return 3;
  }
  if (out == nullptr) {
    nhFreeThreadLocalBufferMemory(buffer, &mem);
    return 0;
  }
  NF_DEBOOR* d = static_cast<NF_DEBOOR*>(mem);
  LayOutDeBoor(d, uord, vord, ucpnt, vcpnt);
  *out = d;
  return 0;
}

int nfCpySfP(const NF_PLSURF* src, NF_PLSURF** out) {
  constexpr const char* kName = "nfCpySfP";
  if (out != nullptr) *out = nullptr;
  if (src == nullptr || out == nullptr) {
    erPush(kName, 1, "illegal inputs ( orgplsurfp )");
    return 1;
  }
  if (src->patch == nullptr) {
    erPush(kName, 2, "poly surf without patches");
    return 2;
  }
  NF_PLSURF* p = nullptr;
  if (nfAlcSfP(src->useg, src->vseg, src->udeg, src->vdeg, &p) != 0) {
    erPush(kName, 3, "err in nfAlcSfP()");
    return 3;
  }
  p->uratflg = src->uratflg;
  p->vratflg = src->vratflg;
  const std::size_t nPatch = static_cast<std::size_t>(src->useg) * static_cast<std::size_t>(src->vseg);
  const std::size_t perPatch = (static_cast<std::size_t>(src->udeg) + 1) *
                               (static_cast<std::size_t>(src->vdeg) + 1) * 4;
  for (std::size_t k = 0; k < nPatch; ++k) {
    const NF_PATCH& from = src->patch[k];
    NF_PATCH& to = p->patch[k];
    to.ubgn = from.ubgn;
    to.uend = from.uend;
    to.vbgn = from.vbgn;
    to.vend = from.vend;
    if (from.coef != nullptr) std::memcpy(to.coef, from.coef, perPatch * sizeof(double));
  }
  *out = p;
  return 0;
}

int nfCpyMMB(const NF_MMBOX* src, NF_MMBOX** out) {
  constexpr const char* kName = "nfCpyMMB";
  if (out != nullptr) *out = nullptr;
  if (src == nullptr || out == nullptr) {
    erPush(kName, 1, "illegal inputs ( orgmmboxp )");
    return 1;
  }
  NF_MMBOX* b = nullptr;
  if (nfAlcMMB(src->useg, src->vseg, &b) != 0) {
    erPush(kName, 2, "err in nfAlcMMB()");
    return 2;
  }
  const std::size_t n = static_cast<std::size_t>(src->useg) * static_cast<std::size_t>(src->vseg) * 3;
  if (src->min != nullptr) std::memcpy(b->min, src->min, n * sizeof(double));
  if (src->max != nullptr) std::memcpy(b->max, src->max, n * sizeof(double));
  *out = b;
  return 0;
}

void nfFreeDBRByThreadLocalBuffer(NhThreadLocalBuffer* buffer, NF_DEBOOR** record) {
  if (buffer == nullptr || record == nullptr) return;
  void* memory = *record;
  nhFreeThreadLocalBufferMemory(buffer, &memory);
  *record = nullptr;
}
