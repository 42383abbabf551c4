// Axis-aligned box of a NURBS curve from the extreme control points of a
// refined copy: tighter than the control-point box, and still containing it.
#include "geometry_core/nw_ExtremeBox.h"

#include <cmath>
#include <cstddef>
#include <memory>

#include "geometry_core/ac_CurvePoint.h"
#include "geometry_core/bf_Memory.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nw_KnotInsert.h"
#include "geometry_core/nw_SampleParam.h"

namespace nw_ExtremeBox_cpp {
struct CurveFree {
  void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
struct MemFree {
  void operator()(double* p) const { bfFreeMem(&p); }
};

void Copy3(const double* src, double* dst) {
  for (int c = 0; c < 3; ++c) dst[c] = src[c];
}
}  // namespace nw_ExtremeBox_cpp

int nwBoxNbs3(const double tols[2], const NW_CURVE* curve, double minX[3], double maxX[3], double minY[3],
              double maxY[3], double minZ[3], double maxZ[3]) {
  using namespace nw_ExtremeBox_cpp;
  constexpr const char* kName = "nwBoxNbs3";
  if (tols == nullptr || curve == nullptr || minX == nullptr || maxX == nullptr || minY == nullptr ||
      maxY == nullptr || minZ == nullptr || maxZ == nullptr)
    return erPushCode(kName, 1, "err in st_GetSampleParam()");
  int32_t count = 0;
  double* raw = nullptr;
  if (st_GetSampleParam(tols, curve, curve->mord > 4 ? 3 : 2, &count, &raw) != 0)
    return erPushCode(kName, 1, "err in st_GetSampleParam()");
  const std::unique_ptr<double, MemFree> params(raw);
  NW_CURVE* refinedRaw = nullptr;
  const int ins = nwInsNtsToBreak(tols, count, params.get(), curve, &refinedRaw);
  std::unique_ptr<NW_CURVE, CurveFree> refined(refinedRaw);
  if (ins > 0) return erPushCode(kName, 2, "err in nwInsNtsToBreak()");
  if (ins < 0) {
    // Samples closer than the underflow tolerance: the curve as it is.
    refined.reset();
    refinedRaw = nullptr;
    if (nwCpyNbs(curve, &refinedRaw) != 0) return erPushCode(kName, 4, "err in nwCpyNbs()");
    refined.reset(refinedRaw);
  }
  const NW_CURVE* const c = refined.get();
  const bool rational = ac_CurvePoint_h::IsRational(c);
  double* const out[6] = {minX, maxX, minY, maxY, minZ, maxZ};
  for (std::size_t i = 0; i < static_cast<std::size_t>(c->ncpnt); ++i) {
    double h[4];
    ac_CurvePoint_h::Point4(c, i, h);
    if (rational && tols[1] > std::fabs(h[3])) return erPushCode(kName, 3, "zero weight");
    double p[3];
    for (int k = 0; k < 3; ++k) p[k] = rational ? h[k] / h[3] : h[k];
    for (int k = 0; k < 3; ++k) {
      if (i == 0 || p[k] < out[2 * k][k]) Copy3(p, out[2 * k]);
      if (i == 0 || p[k] > out[2 * k + 1][k]) Copy3(p, out[2 * k + 1]);
    }
  }
  return 0;
}

int nwBoxNbs(const double tols[2], const NW_CURVE* curve, double min[3], double max[3]) {
  double ext[6][3];
  const int status = nwBoxNbs3(tols, curve, ext[0], ext[1], ext[2], ext[3], ext[4], ext[5]);
  if (status != 0) return status;
  if (min == nullptr || max == nullptr) return erPushCode("nwBoxNbs", 1, "NULL pointer");
  for (int k = 0; k < 3; ++k) {
    min[k] = ext[2 * k][k];
    max[k] = ext[2 * k + 1][k];
  }
  return 0;
}
