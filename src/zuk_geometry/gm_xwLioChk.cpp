// Point against a closed chain of straight parameter edges by ray crossings.
#include "zuk_geometry/gm_xwLioChk.h"

#include <cmath>

#include "geometry_core/ac_CurveAccessor.h"
#include "kfc_utility/KxuException.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace gm_xwLioChk_cpp {
constexpr const char* kSrc = "src/zuk_geometry/gm_xwLioChk";

// A relative coordinate that is nearly zero is pushed to +z: the ray then never
// runs through a vertex, so every crossing is counted exactly once.
double Nudge(double x, double z) { return std::fabs(x) < z ? z : x; }

/// Adds the crossings of one polyline with the ray from adPnt in +u to *pnCross,
/// or sets *pbOn when the point lies on it. Status: 0; -1 an edge not of order
/// 2 ("illegal order (!=2) edge is found"); 1 a control point not readable.
int st_IC_Uvy(const double adTol[2], const double adPnt[2], const NW_CURVE* pzEdge, int32_t* pnCross, bool* pbOn) {
  constexpr const char* kName = "st_IC_Uvy";
  const double p = adTol[0], z = adTol[1];
  int32_t iOrder = 0, nCpt = 0;
  if (pzEdge == nullptr || ac_GetNbcOrder(pzEdge, &iOrder) != 0 || ac_GetNbcNumCpt(pzEdge, &nCpt) != 0 || nCpt < 1) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  if (iOrder != 2) {
    ax_ReportError(kName, -1, "illegal order (!=2) edge is found", kSrc, __LINE__);
    return -1;
  }
  double adCpt[3] = {};
  if (ac_GetNbcCptOrd(0.0, pzEdge, 0, adCpt) != 0) return 1;
  double c = adCpt[0] - adPnt[0], d = adCpt[1] - adPnt[1];
  if (std::hypot(c, d) <= p) {
    *pbOn = true;
    return 0;
  }
  c = Nudge(c, z);
  d = Nudge(d, z);
  for (int32_t i = 1; i < nCpt; ++i) {
    if (ac_GetNbcCptOrd(0.0, pzEdge, i, adCpt) != 0) return 1;
    double h = adCpt[0] - adPnt[0], g = adCpt[1] - adPnt[1];
    if (std::hypot(h, g) <= p) {
      *pbOn = true;
      return 0;
    }
    h = Nudge(h, z);
    g = Nudge(g, z);
    bool bOnSegment = false;
    if (c > -p || h > -p)
      bOnSegment = h * c + g * d <= 0.0 && std::fabs((h - c) * d + (d - g) * c) <= std::hypot(h - c, g - d) * p;
    if (bOnSegment) {
      *pbOn = true;
      return 0;
    }
    if (c > 0.0 || h > 0.0) {
      const double l = g * c - h * d;
      const bool bBothRight = c > 0.0 && h > 0.0;
      if (d < 0.0 && 0.0 < g && (bBothRight || l > 0.0)) ++*pnCross;
      else if (g < 0.0 && 0.0 < d && (bBothRight || l < 0.0)) ++*pnCross;
    }
    c = h;
    d = g;
  }
  return 0;
}
}  // namespace gm_xwLioChk_cpp

int gm_xwLioChk(const double adTol[2], const double adPnt[2], int32_t nEdge, NW_CURVE* const* apEdge,
                int32_t* piPos) {
  using namespace gm_xwLioChk_cpp;
  constexpr const char* kName = "gm_xwLioChk";
  try {
    if (nEdge <= 0) {
      ax_ReportError(kName, 1, "Illegal Number of Edges", kSrc, __LINE__);
      return 1;
    }
    if (adTol == nullptr || adPnt == nullptr || apEdge == nullptr || piPos == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    int32_t nCross = 0;
    for (int32_t i = 0; i < nEdge; ++i) {
      bool bOn = false;
      if (st_IC_Uvy(adTol, adPnt, apEdge[i], &nCross, &bOn) != 0) {
        ax_ReportError(kName, 2, "st_IC_Uvy", kSrc, __LINE__);
        return 2;
      }
      if (bOn) {
        *piPos = 0;
        return 0;
      }
    }
    *piPos = nCross % 2 == 1 ? -1 : 1;
    return 0;
  }
  KXU_CATCH_RETURN(kName, kSrc, 99)
}
