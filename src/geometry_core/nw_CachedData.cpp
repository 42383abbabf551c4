#include "geometry_core/nw_CachedData.h"

#include <cstring>

#include "geometry_core/bf_Memory.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nh_RecordSize.h"
#include "geometry_core/nh_ThreadPrivate.h"
#include "geometry_core/nw_Curve.h"

namespace nw_CachedData_cpp {

using namespace nh_RecordSize_h;

/// Doubles of a curve de Boor area: two basis tables, mord points of 3 and of 4.
bool DeBoorDoubles(int32_t mord, int32_t ncpnt, std::size_t* n) {
  std::size_t table = 0;
  std::size_t twoTables = 0;
  std::size_t points = 0;
  return Mul(static_cast<std::size_t>(mord), static_cast<std::size_t>(ncpnt), &table) &&
         Mul(table, 2, &twoTables) && Mul(static_cast<std::size_t>(mord), 3 + 4, &points) &&
         Add(twoTables, points, n);
}

/// Points the arrays of a de Boor header at the doubles that follow it.
void LayOutDeBoor(NW_DEBOOR* d, int32_t mord, int32_t ncpnt) {
  const std::size_t table = static_cast<std::size_t>(mord) * static_cast<std::size_t>(ncpnt);
  d->mord = mord;
  d->ncpnt = ncpnt;
  d->bxfunc = reinterpret_cast<double*>(d + 1);
  d->bdfunc = d->bxfunc + table;
  d->pt = d->bdfunc + table;
  d->qt = d->pt + static_cast<std::size_t>(mord) * 3;
}

/// Doubles of the coefficients of a polynomial curve form.
bool PolyCoefDoubles(int32_t nseg, int32_t deg, std::size_t* n) {
  std::size_t perSeg = 0;
  return Mul(static_cast<std::size_t>(deg) + 1, 4, &perSeg) &&
         Mul(perSeg, static_cast<std::size_t>(nseg), n);
}

}  // namespace nw_CachedData_cpp

int nwAlcDBR(int32_t mord, int32_t ncpnt, NW_DEBOOR** out) {
  using namespace nw_CachedData_cpp;
  constexpr const char* kName = "nwAlcDBR";
  if (out == nullptr) {
    erPush(kName, 1, "illegal inputs ( deboorpp )      ");
    return 1;
  }
  *out = nullptr;
  if (!CountsValid(mord, ncpnt)) {
    erPush(kName, 1, "illegal inputs ( mord or ncpnt ) ");
    return 1;
  }
  std::size_t nDoubles = 0;
  std::size_t bytes = 0;
  NW_DEBOOR* d = nullptr;
  if (!DeBoorDoubles(mord, ncpnt, &nDoubles) || !BlockBytes(sizeof(NW_DEBOOR), nDoubles, &bytes) ||
      bfCalloc(1, bytes, &d) != 0) {
    erPush(kName, 2, "can't alloc deboor data area     ");
    return 2;
  }
  LayOutDeBoor(d, mord, ncpnt);
  *out = d;
  return 0;
}

int nwAlcCvP(int32_t nseg, int32_t deg, NW_PLCURV** out) {
  using namespace nw_CachedData_cpp;
  constexpr const char* kName = "nwAlcCvP";
  if (out == nullptr) {
    erPush(kName, 1, "illegal inputs ( nseg or deg )");
    return 1;
  }
  *out = nullptr;
  if (nseg <= 0 || deg < 0) {
    erPush(kName, 1, "illegal inputs ( nseg or deg )");
    return 1;
  }
  std::size_t segBytes = 0;
  std::size_t headBytes = 0;
  std::size_t coefDoubles = 0;
  std::size_t bytes = 0;
  NW_PLCURV* p = nullptr;
  if (!Mul(static_cast<std::size_t>(nseg), sizeof(NW_PLSEG), &segBytes) ||
      !Add(sizeof(NW_PLCURV), segBytes, &headBytes) || !PolyCoefDoubles(nseg, deg, &coefDoubles) ||
      !BlockBytes(headBytes, coefDoubles, &bytes) || bfCalloc(1, bytes, &p) != 0) {
    erPush(kName, 2, "can't alloc poly curve data area");
    return 2;
  }
  p->nseg = nseg;
  p->deg = deg;
  p->ratflg = -1;
  p->plseg = reinterpret_cast<NW_PLSEG*>(p + 1);
  double* coef = reinterpret_cast<double*>(p->plseg + nseg);
  const std::size_t perSeg = (static_cast<std::size_t>(deg) + 1) * 4;
  for (int32_t k = 0; k < nseg; ++k) p->plseg[k].coef = coef + perSeg * static_cast<std::size_t>(k);
  *out = p;
  return 0;
}

int nwAlcMMB(int32_t nseg, NW_MMBOX** out) {
  using namespace nw_CachedData_cpp;
  constexpr const char* kName = "nwAlcMMB";
  if (out == nullptr) {
    erPush(kName, 1, "illegal inputs ( nseg )");
    return 1;
  }
  *out = nullptr;
  if (nseg <= 0) {
    erPush(kName, 1, "illegal inputs ( nseg )");
    return 1;
  }
  std::size_t nDoubles = 0;
  std::size_t bytes = 0;
  NW_MMBOX* b = nullptr;
  if (!Mul(static_cast<std::size_t>(nseg), 6, &nDoubles) ||
      !BlockBytes(sizeof(NW_MMBOX), nDoubles, &bytes) || bfCalloc(1, bytes, &b) != 0) {
    erPush(kName, 2, "can't alloc mmbox data area");
    return 2;
  }
  b->nseg = nseg;
  b->min = reinterpret_cast<double*>(b + 1);
  b->max = b->min + static_cast<std::size_t>(nseg) * 3;
  *out = b;
  return 0;
}

int nwFreDBR(NW_DEBOOR** pp) {
  bfFreeMem(pp);
  return 0;
}

int nwFreCrP(NW_PLCURV** pp) {
  bfFreeMem(pp);
  return 0;
}

int nwFreCvP(NW_PLCURV** pp) { return nwFreCrP(pp); }

int nwFreMMB(NW_MMBOX** pp) {
  bfFreeMem(pp);
  return 0;
}

int nwAtcDBR(NW_CURVE* curve, int32_t* attached) {
  using namespace nw_CachedData_cpp;
  constexpr const char* kName = "nwAtcDBR";
  if (attached != nullptr) *attached = -1;
  if (curve == nullptr) {
    erPush(kName, 1, "illegal inputs ( curvp )         ");
    return 1;
  }
  if (curve->deBoorCox != nullptr) {
    if (attached != nullptr) *attached = 0;
    return 0;
  }
  if (!CountsValid(curve->mord, curve->ncpnt)) {
    erPush(kName, 2, "illegal inputs ( mord or ncpnt ) ");
    return 2;
  }
  if (nwAlcDBR(curve->mord, curve->ncpnt, &curve->deBoorCox) != 0) {
    erPush(kName, 3, "err in nwAlcDBR()                ");
    return 3;
  }
  if (attached != nullptr) *attached = 1;
  return 0;
}

int nwAlcDBRByThreadLocalBuffer(NhThreadLocalBuffer* buffer, int32_t mord, int32_t ncpnt,
                                NW_DEBOOR** out) {
  using namespace nw_CachedData_cpp;
  constexpr const char* kName = "nwAlcDBRByThreadLocalBuffer";
  if (out != nullptr) *out = nullptr;
  std::size_t nDoubles = 0;
  std::size_t bytes = 0;
  if (!CountsValid(mord, ncpnt) || !DeBoorDoubles(mord, ncpnt, &nDoubles) ||
      !BlockBytes(sizeof(NW_DEBOOR), nDoubles, &bytes)) {
    erPush(kName, 1, "invalid input");
    return 1;
  }
  void* mem = nhAllocThreadLocalBufferMemory(buffer, bytes);
  if (mem == nullptr) {
    erPush(kName, 2, "nhAllocThreadLocalBufferMemory");
    return 2;
  }
  if (out == nullptr) {
    nhFreeThreadLocalBufferMemory(buffer, &mem);
    return 0;
  }
  NW_DEBOOR* d = static_cast<NW_DEBOOR*>(mem);
  LayOutDeBoor(d, mord, ncpnt);
  *out = d;
  return 0;
}

int nwCpyCvp(const NW_PLCURV* src, NW_PLCURV** out) {
  constexpr const char* kName = "nwCpyCvp";
  if (out != nullptr) *out = nullptr;
  if (src == nullptr || out == nullptr) {
    erPush(kName, 1, "illegal inputs ( orgplcurvp )    ");
    return 1;
  }
  if (src->plseg == nullptr) {
    erPush(kName, 2, "poly curv without segments       ");
    return 2;
  }
  NW_PLCURV* p = nullptr;
  if (nwAlcCvP(src->nseg, src->deg, &p) != 0) {
    // The placeholder is part of the message as the callers expect it.
    erPush(kName, 3, "err in nwAlcCvP() = %d           ");
    return 3;
  }
  p->ratflg = src->ratflg;
  const std::size_t perSeg = (static_cast<std::size_t>(src->deg) + 1) * 4;
  for (int32_t k = 0; k < src->nseg; ++k) {
    p->plseg[k].tbgn = src->plseg[k].tbgn;
    p->plseg[k].tend = src->plseg[k].tend;
    if (src->plseg[k].coef != nullptr) {
      std::memcpy(p->plseg[k].coef, src->plseg[k].coef, perSeg * sizeof(double));
    }
  }
  *out = p;
  return 0;
}

int nwCpyMMB(const NW_MMBOX* src, NW_MMBOX** out) {
  constexpr const char* kName = "nwCpyMMB";
  if (out != nullptr) *out = nullptr;
  if (src == nullptr || out == nullptr) {
    erPush(kName, 1, "illegal inputs ( orgmmboxp )     ");
    return 1;
  }
  NW_MMBOX* b = nullptr;
  if (nwAlcMMB(src->nseg, &b) != 0) {
    erPush(kName, 2, "err in nwAlcMMB()                ");
    return 2;
  }
  const std::size_t n = static_cast<std::size_t>(src->nseg) * 3;
  if (src->min != nullptr) std::memcpy(b->min, src->min, n * sizeof(double));
  if (src->max != nullptr) std::memcpy(b->max, src->max, n * sizeof(double));
  *out = b;
  return 0;
}

void nwFreeDBRByThreadLocalBuffer(NhThreadLocalBuffer* buffer, NW_DEBOOR** record) {
  if (buffer == nullptr || record == nullptr) return;
  void* memory = *record;
  nhFreeThreadLocalBufferMemory(buffer, &memory);
  *record = nullptr;
}
