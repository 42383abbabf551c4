// Test helpers around the geometry records: owning holders, small fixtures built
// in code, the top entry of the error stack, and a counting modification callback.
#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_Surface.h"
#include "geometry_core/nh_ModifyTracker.h"
#include "geometry_core/nh_ThreadPrivate.h"
#include "geometry_core/nv_Volume.h"
#include "geometry_core/nw_Curve.h"

namespace test {

struct CurveFree {
  void operator()(NW_CURVE* c) const { nwFreNbs(&c); }
};
struct SurfaceFree {
  void operator()(NF_SURFACE* s) const { nfFreNbf(&s); }
};
struct VolumeFree {
  void operator()(NV_VOLUME* v) const { nvFreNbv(&v); }
};
using CurvePtr = std::unique_ptr<NW_CURVE, CurveFree>;
using SurfacePtr = std::unique_ptr<NF_SURFACE, SurfaceFree>;
using VolumePtr = std::unique_ptr<NV_VOLUME, VolumeFree>;

/// One error-stack entry, copied out of the record.
struct ErEntryCopy {
  std::string name;
  int32_t code = 0;
  std::string comment;
  bool operator==(const ErEntryCopy&) const = default;
};

inline void PrintTo(const ErEntryCopy& e, std::ostream* os) {
  *os << "(" << e.name << ", " << e.code << ", \"" << e.comment << "\")";
}

/// Pops the top entry; an empty stack gives ("", 0, "").
inline ErEntryCopy PopEntry() {
  const char* name = nullptr;
  const char* comment = nullptr;
  int32_t code = 0;
  erPop(&name, &code, &comment);
  return {name != nullptr ? name : "", code, comment != nullptr ? comment : ""};
}

/// The entries from the oldest to the newest; empties the stack.
inline std::vector<ErEntryCopy> DrainEntries() {
  std::vector<ErEntryCopy> entries;
  int32_t n = 0;
  erGetNumEntry(&n);
  entries.resize(static_cast<std::size_t>(n));
  for (int32_t i = n - 1; i >= 0; --i) entries[static_cast<std::size_t>(i)] = PopEntry();
  return entries;
}

/// Installs a callback that records every tracker it is called with, and puts
/// the previous callback back.
class ScopedModifyRecorder {
 public:
  ScopedModifyRecorder() : m_pSlot(nhRefModifyCallBack()), m_pfnOld(*m_pSlot) {
    Calls().clear();
    *m_pSlot = [](NH_MODIFY_TRACKER* t) { Calls().push_back(t); };
  }
  ~ScopedModifyRecorder() { *m_pSlot = m_pfnOld; }
  ScopedModifyRecorder(const ScopedModifyRecorder&) = delete;
  ScopedModifyRecorder& operator=(const ScopedModifyRecorder&) = delete;

  static std::vector<NH_MODIFY_TRACKER*>& Calls() {
    static thread_local std::vector<NH_MODIFY_TRACKER*> calls;
    return calls;
  }
  std::size_t Count() const { return Calls().size(); }

 private:
  NhModifyCallBack* m_pSlot;
  NhModifyCallBack m_pfnOld;
};

/// Arms a record's tracker as the owner of a tracked record does.
inline void Arm(NH_MODIFY_TRACKER* t) { t->notified = 0; }

/// A cubic spatial curve of n points on a line through (i, 2i, 3i), weight w,
/// clamped uniform knots.
inline CurvePtr MakeCubic(int32_t n = 5, int32_t ratflg = 0, double w = 1.0) {
  std::vector<double> cpnt;
  for (int32_t i = 0; i < n; ++i) {
    cpnt.insert(cpnt.end(), {1.0 * i, 2.0 * i, 3.0 * i, w});
  }
  std::vector<double> knot;
  for (int32_t k = 0; k < n + 4; ++k) {
    knot.push_back(k < 4 ? 0.0 : (k >= n ? 1.0 : double(k - 3) / (n - 3)));
  }
  NW_CURVE* c = nullptr;
  nwStNURB2(4, n, cpnt.data(), knot.data(), 3, ratflg, &c);
  return CurvePtr(c);
}

/// A bilinear-order surface of ucpnt × vcpnt points (i, j, i + j, 1) with
/// clamped knots, orders 2 × 2.
inline SurfacePtr MakeSurface(int32_t ucpnt = 3, int32_t vcpnt = 2) {
  std::vector<double> cpnt;
  for (int32_t i = 0; i < ucpnt; ++i) {
    for (int32_t j = 0; j < vcpnt; ++j) cpnt.insert(cpnt.end(), {1.0 * i, 1.0 * j, 1.0 * (i + j), 1.0});
  }
  auto knots = [](int32_t n) {
    std::vector<double> k{0.0};
    for (int32_t i = 0; i < n; ++i) k.push_back(double(i) / (n - 1));
    k.push_back(1.0);
    return k;
  };
  const std::vector<double> ku = knots(ucpnt);
  const std::vector<double> kv = knots(vcpnt);
  NF_SURFACE* s = nullptr;
  nfStNURB(2, 2, ucpnt, vcpnt, cpnt.data(), ku.data(), kv.data(), &s);
  return SurfacePtr(s);
}

}  // namespace test
