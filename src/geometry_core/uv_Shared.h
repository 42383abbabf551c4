// Folder-local pieces the parameter-curve files share: the owner of a
// passing-point table and the parameter range of a surface direction.
#pragma once

#include <cstdlib>
#include <memory>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/uv_PassPoint.h"

namespace uv_Shared_h {

/// A table from uvAlcPassTable is one block; it goes with one free.
struct TableFree {
  void operator()(UvPassPointTable* t) const { std::free(t); }
};
using TablePtr = std::unique_ptr<UvPassPointTable, TableFree>;

/// The start and end of the surface's parameter range in direction dir (0 u, 1 v).
inline double RangeStart(const NF_SURFACE* s, int dir) {
  return dir == 0 ? s->uknot[s->uord - 1] : s->vknot[s->vord - 1];
}
inline double RangeEnd(const NF_SURFACE* s, int dir) { return dir == 0 ? s->uknot[s->ucpnt] : s->vknot[s->vcpnt]; }

}  // namespace uv_Shared_h
