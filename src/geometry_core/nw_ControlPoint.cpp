#include "geometry_core/nw_ControlPoint.h"

#include <cstddef>

#include "geometry_core/ac_CurvePoint.h"
#include "geometry_core/nw_CurveCoord.h"

int nwGtXYZW(const NW_CURVE* curve, int32_t i, double out[4]) {
  ac_CurvePoint_h::Point4(curve, static_cast<std::size_t>(i), out);
  return 0;
}

int nwStXYZW(NW_CURVE* curve, int32_t i, const double value[4]) {
  nw_CurveCoord_h::WritePoint4(curve, static_cast<std::size_t>(i), value);
  return 0;
}
