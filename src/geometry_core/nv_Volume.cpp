#include "geometry_core/nv_Volume.h"

#include <cstring>
#include <memory>

#include "geometry_core/bf_Matrix.h"
#include "geometry_core/bf_Memory.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nh_RecordSize.h"

namespace nv_Volume_cpp {

using namespace nh_RecordSize_h;

constexpr int32_t kMinOrder = 2;
constexpr int32_t kMaxOrder = 25;

struct VolumeFree {
  void operator()(NV_VOLUME* v) const { nvFreNbv(&v); }
};
using VolumePtr = std::unique_ptr<NV_VOLUME, VolumeFree>;

bool DirectionValid(int32_t ord, int32_t ncpnt) {
  return CountsValid(ord, ncpnt) && KnotCountFitsInt32(ord, ncpnt);
}

/// ucpnt × vcpnt × wcpnt as a size; false when it overflows.
bool PointCount(int32_t ucpnt, int32_t vcpnt, int32_t wcpnt, std::size_t* n) {
  std::size_t uv = 0;
  return Mul(static_cast<std::size_t>(ucpnt), static_cast<std::size_t>(vcpnt), &uv) &&
         Mul(uv, static_cast<std::size_t>(wcpnt), n);
}

/// The u, v and w counts of a volume: 0 when all are usable, else 2, 3 or 4.
/// valid is CountsValid for a new volume, DirectionValid for a stored one.
int CountsCode(const NV_VOLUME* v, bool (*valid)(int32_t, int32_t) = DirectionValid) {
  if (!valid(v->uord, v->ucpnt)) return 2;
  if (!valid(v->vord, v->vcpnt)) return 3;
  if (!valid(v->word, v->wcpnt)) return 4;
  return 0;
}

constexpr const char* kCountText[5] = {nullptr, nullptr, "illegal inputs ( uord or ucpnt )",
                                       "illegal inputs ( vord or vcpnt )",
                                       "illegal inputs ( word or wcpnt )"};

}  // namespace nv_Volume_cpp

int nvAlcNbv(int32_t uord, int32_t vord, int32_t word, int32_t ucpnt, int32_t vcpnt,
             int32_t wcpnt, NV_VOLUME** out) {
  using namespace nv_Volume_cpp;
  constexpr const char* kName = "nvAlcNbv";
  if (out == nullptr) {
    erPush(kName, 1, "illegal inputs ( volpp == NULL )");
    return 1;
  }
  *out = nullptr;
  const NV_VOLUME counts{uord, vord, word, ucpnt, vcpnt, wcpnt, nullptr, nullptr, nullptr, nullptr};
  const int code = CountsCode(&counts, CountsValid);
  if (code != 0) {
    erPush(kName, code, kCountText[code]);
    return code;
  }
  std::size_t npoints = 0;
  std::size_t nDoubles = 0;
  std::size_t bytes = 0;
  NV_VOLUME* v = nullptr;
  if (CountsCode(&counts) != 0 || !PointCount(ucpnt, vcpnt, wcpnt, &npoints) || !Mul(npoints, 4, &nDoubles) ||
      !Add(nDoubles, KnotCount(uord, ucpnt), &nDoubles) ||
      !Add(nDoubles, KnotCount(vord, vcpnt), &nDoubles) ||
      !Add(nDoubles, KnotCount(word, wcpnt), &nDoubles) ||
      !BlockBytes(sizeof(NV_VOLUME), nDoubles, &bytes) || bfCalloc(1, bytes, &v) != 0) {
    erPush(kName, 10, "can't alloc volume data area");
    return 10;
  }
  *v = counts;
  v->cpnt = reinterpret_cast<double*>(v + 1);
  v->uknot = v->cpnt + npoints * 4;
  v->vknot = v->uknot + KnotCount(uord, ucpnt);
  v->wknot = v->vknot + KnotCount(vord, vcpnt);
  *out = v;
  return 0;
}

int nvStNURB(int32_t uord, int32_t vord, int32_t word, int32_t ucpnt, int32_t vcpnt,
             int32_t wcpnt, const double* cpnt, const double* kntu, const double* kntv,
             const double* kntw, NV_VOLUME** out) {
  using namespace nv_Volume_cpp;
  constexpr const char* kName = "nvStNURB";
  if (out == nullptr || *out != nullptr) {
    erPush(kName, 1, "illegal inputs ( *volpp == NULL )");
    return 1;
  }
  struct Direction {
    int32_t ord;
    int32_t ncpnt;
    const char* badOrder;
    const char* badCount;
  };
  const Direction dirs[3] = {{uord, ucpnt, "invalid u-dir order", "number of u CPNT"},
                             {vord, vcpnt, "invalid v-dir order", "number of v CPNT"},
                             {word, wcpnt, "invalid w-dir order", "number of w CPNT"}};
  for (int d = 0; d < 3; ++d) {
    if (dirs[d].ord < kMinOrder || dirs[d].ord > kMaxOrder) {
      erPush(kName, 2 + 2 * d, dirs[d].badOrder);
      return 2 + 2 * d;
    }
    if (dirs[d].ncpnt < dirs[d].ord) {
      erPush(kName, 3 + 2 * d, dirs[d].badCount);
      return 3 + 2 * d;
    }
  }
  if (cpnt == nullptr) {
    erPush(kName, 8, "illegal inputs ( cpnt == NULL )");
    return 8;
  }
  const double* const knots[3] = {kntu, kntv, kntw};
  constexpr const char* kNullKnot[3] = {"illegal inputs ( kntu == NULL )",
                                        "illegal inputs ( kntv == NULL )",
                                        "illegal inputs ( kntw == NULL )"};
  for (int d = 0; d < 3; ++d) {
    if (knots[d] == nullptr) {
      erPush(kName, 9 + d, kNullKnot[d]);
      return 9 + d;
    }
  }
  // Arrays come from outside: weights must be usable and knots ordered. A point
  // count that overflows cannot be an array; the allocation refuses it.
  std::size_t npoints = 0;
  if (PointCount(ucpnt, vcpnt, wcpnt, &npoints) && !WeightsValid(cpnt, npoints)) {
    erPush(kName, 8, "illegal inputs ( weight <= 0 or not finite )");
    return 8;
  }
  constexpr const char* kBadKnot[3] = {"illegal inputs ( kntu decreasing or not finite )",
                                       "illegal inputs ( kntv decreasing or not finite )",
                                       "illegal inputs ( kntw decreasing or not finite )"};
  for (int d = 0; d < 3; ++d) {
    if (!KnotsValid(knots[d], KnotCount(dirs[d].ord, dirs[d].ncpnt))) {
      erPush(kName, 9 + d, kBadKnot[d]);
      return 9 + d;
    }
  }
  NV_VOLUME* v = nullptr;
  if (nvAlcNbv(uord, vord, word, ucpnt, vcpnt, wcpnt, &v) != 0) {
    erPush(kName, 20, "err in nvAlcNbv()");
    return 20;
  }
  std::memcpy(v->cpnt, cpnt, npoints * 4 * sizeof(double));
  std::memcpy(v->uknot, kntu, KnotCount(uord, ucpnt) * sizeof(double));
  std::memcpy(v->vknot, kntv, KnotCount(vord, vcpnt) * sizeof(double));
  std::memcpy(v->wknot, kntw, KnotCount(word, wcpnt) * sizeof(double));
  *out = v;
  return 0;
}

void nvFreNbv(NV_VOLUME** pp) { bfFreeMem(pp); }

int nvGetInt(const NV_VOLUME* volume, int32_t* uord, int32_t* vord, int32_t* word,
             int32_t* ucpnt, int32_t* vcpnt, int32_t* wcpnt) {
  using namespace nv_Volume_cpp;
  constexpr const char* kName = "nvGetInt";
  if (volume == nullptr) {
    erPush(kName, 1, "illegal inputs ( surfp )");
    return 1;
  }
  const int code = CountsCode(volume);
  if (code != 0) {
    erPush(kName, code, kCountText[code]);
    return code;
  }
  if (uord != nullptr) *uord = volume->uord;
  if (vord != nullptr) *vord = volume->vord;
  if (word != nullptr) *word = volume->word;
  if (ucpnt != nullptr) *ucpnt = volume->ucpnt;
  if (vcpnt != nullptr) *vcpnt = volume->vcpnt;
  if (wcpnt != nullptr) *wcpnt = volume->wcpnt;
  return 0;
}

int nvGetDbl(const NV_VOLUME* volume, double* cpnt, double* uknot, double* vknot,
             double* wknot) {
  using namespace nv_Volume_cpp;
  constexpr const char* kName = "nvGetDbl";
  if (volume == nullptr) {
    erPush(kName, 1, "illegal inputs ( volp )");
    return 1;
  }
  const int code = CountsCode(volume);
  if (code != 0) {
    erPush(kName, code, kCountText[code]);
    return code;
  }
  std::size_t npoints = 0;
  if (cpnt != nullptr &&
      (volume->cpnt == nullptr || !PointCount(volume->ucpnt, volume->vcpnt, volume->wcpnt, &npoints))) {
    erPush(kName, 5, "illegal inputs ( cpnt )");
    return 5;
  }
  struct Knots {
    double* out;
    const double* stored;
    int32_t ord;
    int32_t ncpnt;
    const char* missing;
  };
  const Knots knots[3] = {
      {uknot, volume->uknot, volume->uord, volume->ucpnt, "illegal inputs ( uknot )"},
      {vknot, volume->vknot, volume->vord, volume->vcpnt, "illegal inputs ( vknot )"},
      {wknot, volume->wknot, volume->word, volume->wcpnt, "illegal inputs ( wknot )"}};
  for (int d = 0; d < 3; ++d) {
    if (knots[d].out != nullptr && knots[d].stored == nullptr) {
      erPush(kName, 6 + d, knots[d].missing);
      return 6 + d;
    }
  }
  if (cpnt != nullptr) std::memcpy(cpnt, volume->cpnt, npoints * 4 * sizeof(double));
  for (const Knots& k : knots) {
    if (k.out != nullptr) std::memcpy(k.out, k.stored, KnotCount(k.ord, k.ncpnt) * sizeof(double));
  }
  return 0;
}

int nvCpyNbv(const NV_VOLUME* src, NV_VOLUME** out) {
  using namespace nv_Volume_cpp;
  constexpr const char* kName = "nvCpyNbv";
  if (src == nullptr) {
    erPush(kName, 1, "illegal inputs ( orgvolp )");
    return 1;
  }
  if (out == nullptr) {
    erPush(kName, 2, "illegal inputs ( cpyvolpp )");
    return 2;
  }
  *out = nullptr;
  const int counts = CountsCode(src);
  if (counts != 0) {
    erPush(kName, counts + 1, kCountText[counts]);
    return counts + 1;
  }
  NV_VOLUME* raw = nullptr;
  if (nvAlcNbv(src->uord, src->vord, src->word, src->ucpnt, src->vcpnt, src->wcpnt, &raw) != 0) {
    erPush(kName, 10, "err in nfAlcNbf()");
    return 10;
  }
  VolumePtr copy(raw);
  std::size_t npoints = 0;
  PointCount(src->ucpnt, src->vcpnt, src->wcpnt, &npoints);
  if (src->cpnt == nullptr) {
    erPush(kName, 11, "illegal inputs ( cpnt )");
    return 11;
  }
  std::memcpy(copy->cpnt, src->cpnt, npoints * 4 * sizeof(double));
  struct Knots {
    const double* from;
    double* to;
    std::size_t n;
    const char* missing;
  };
  const Knots knots[3] = {
      {src->uknot, copy->uknot, KnotCount(src->uord, src->ucpnt), "illegal inputs ( uknot )"},
      {src->vknot, copy->vknot, KnotCount(src->vord, src->vcpnt), "illegal inputs ( vknot )"},
      {src->wknot, copy->wknot, KnotCount(src->word, src->wcpnt), "illegal inputs ( wknot )"}};
  for (int d = 0; d < 3; ++d) {
    if (knots[d].from == nullptr) {
      erPush(kName, 12 + d, knots[d].missing);
      return 12 + d;
    }
    std::memcpy(knots[d].to, knots[d].from, knots[d].n * sizeof(double));
  }
  *out = copy.release();
  return 0;
}

int nvMtxNbv(const double* /*tol*/, const double matrix[16], NV_VOLUME* volume) {
  using namespace nv_Volume_cpp;
  constexpr const char* kName = "nvMtxNbv";
  if (volume == nullptr) {
    erPush(kName, 1, "volp == NULL");
    return 1;
  }
  if (matrix == nullptr) {
    erPush(kName, 1, "mtx == NULL");
    return 1;
  }
  std::size_t npoints = 0;
  if (volume->cpnt == nullptr || volume->ucpnt < 0 || volume->vcpnt < 0 || volume->wcpnt < 0 ||
      !PointCount(volume->ucpnt, volume->vcpnt, volume->wcpnt, &npoints)) {
    return 0;  // nothing stored to transform
  }
  for (std::size_t i = 0; i < npoints; ++i) {
    double* point = volume->cpnt + i * 4;
    double moved[4] = {0.0, 0.0, 0.0, 0.0};
    bfMtxPrd(4, 4, 1, matrix, point, moved);
    std::memcpy(point, moved, sizeof(moved));
  }
  return 0;
}
