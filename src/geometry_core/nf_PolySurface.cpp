#include "geometry_core/nf_PolySurface.h"

#include <emmintrin.h>

#include <cstddef>
#include <cstring>
#include <memory>

#include "geometry_core/bf_Memory.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nh_ModifyTracker.h"
#include "geometry_core/nh_RecordSize.h"
#include "geometry_core/nw_SpanBasis.h"

namespace nf_PolySurface_cpp {

constexpr const char* kName = "nfXfnfPl";
constexpr int kMaxOrder = nw_SpanBasis_h::kMaxOrder;
constexpr const char* kNoMemory = "memory allocation error";

struct MemFree {
  void operator()(void* p) const { bfFreeMem(&p); }
};
using Block = std::unique_ptr<void, MemFree>;

struct FormFree {
  void operator()(NF_PLSURF* p) const { nfFreSfP(&p); }
};
using FormPtr = std::unique_ptr<NF_PLSURF, FormFree>;

int Fail(int code, const char* message) {
  erPush(kName, code, message);
  return code;
}

/// A zero block of n elements of T owned by *holder; null when none could be had.
template <class T>
T* Zeros(std::size_t n, Block* holder) {
  T* p = nullptr;
  if (n == 0 || bfCalloc(n, sizeof(T), &p) != 0 || p == nullptr) return nullptr;
  holder->reset(p);
  return p;
}

/// R := S · Q for an m × k matrix S of doubles and a k × n matrix Q of
/// quadruples (both row by row), each quadruple carried in two lanes (x, y)
/// and (z, w). R (m × n) is stored row by row, or column by column with
/// transpose (element (i, j) at j·m + i). Always 0.
int st_MtxPrd4WithSSE2(int m, int k, int n, int transpose, const double* s, const double* q,
                       double* r) {
  for (int i = 0; i < m; ++i) {
    for (int j = 0; j < n; ++j) {
      __m128d xy = _mm_setzero_pd();
      __m128d zw = _mm_setzero_pd();
      for (int l = 0; l < k; ++l) {
        const __m128d f = _mm_set1_pd(s[i * k + l]);
        const double* qq = q + 4 * (static_cast<std::size_t>(l) * n + j);
        xy = _mm_add_pd(xy, _mm_mul_pd(f, _mm_loadu_pd(qq)));
        zw = _mm_add_pd(zw, _mm_mul_pd(f, _mm_loadu_pd(qq + 2)));
      }
      const std::size_t at = transpose != 0 ? static_cast<std::size_t>(j) * m + i
                                            : static_cast<std::size_t>(i) * n + j;
      _mm_storeu_pd(r + 4 * at, xy);
      _mm_storeu_pd(r + 4 * at + 2, zw);
    }
  }
  return 0;
}

/// The spans of one direction: indices of the non-empty spans within the
/// parameter range and their conversion matrices (order × order each, row r
/// the coefficients of power order - 1 - r, column a the function
/// span - order + 1 + a).
struct Direction {
  int32_t ord = 0;
  int32_t cnt = 0;
  const double* knot = nullptr;
  int32_t nseg = 0;
  int32_t* span = nullptr;
  double* matrix = nullptr;
  const double* Matrix(int32_t seg) const {
    return matrix + static_cast<std::size_t>(seg) * ord * ord;
  }
};

/// 0, or the decrease code. Counts the spans of positive length in the range.
int FindSpans(Direction* d, int decreaseCode, const char* decreaseMessage) {
  const int32_t nknot = d->ord + d->cnt;
  for (int32_t i = 1; i < nknot; ++i) {
    if (d->knot[i] < d->knot[i - 1]) return Fail(decreaseCode, decreaseMessage);
  }
  // Spans outside the range have too few control points on one side; a
  // clamped vector has none, an unclamped one is evaluated on its range only.
  for (int32_t i = d->ord - 1; i <= d->cnt - 1; ++i) {
    if (d->knot[i] < d->knot[i + 1]) d->span[d->nseg++] = i;
  }
  return 0;
}

/// Fills the conversion matrix of every span; v holds ord + cnt doubles.
void SpanMatrices(Direction* d, double* v) {
  const int32_t nknot = d->ord + d->cnt;
  for (int32_t seg = 0; seg < d->nseg; ++seg) {
    const int32_t idx = d->span[seg];
    const double t0 = d->knot[idx];
    const double len = d->knot[idx + 1] - t0;
    for (int32_t i = 0; i < nknot; ++i) v[i] = (d->knot[i] - t0) / len;
    double m[kMaxOrder][kMaxOrder];
    nw_SpanBasis_h::SpanBasisMatrix(v, d->ord, idx, m);
    double* out = d->matrix + static_cast<std::size_t>(seg) * d->ord * d->ord;
    const int deg = d->ord - 1;
    for (int r = 0; r < d->ord; ++r) {
      for (int a = 0; a < d->ord; ++a) out[r * d->ord + a] = m[a][deg - r];
    }
  }
}

int32_t RationalForm(const NF_SURFACE* s) {
  if (s->uratflg == 0 && s->vratflg == 0) return 0;
  if (s->uratflg == 1 || s->vratflg == 1) return 1;
  const std::size_t n = static_cast<std::size_t>(s->ucpnt) * static_cast<std::size_t>(s->vcpnt);
  for (std::size_t i = 0; i < n; ++i) {
    // Exact on purpose: only a stored 1 lets the evaluator skip the division.
    if (!(s->cpnt[i * 4 + 3] == 1.0)) return 1;
  }
  return 0;
}

}  // namespace nf_PolySurface_cpp

int nfXfnfPl(NF_SURFACE* surface, NF_PLSURF** out) {
  using namespace nf_PolySurface_cpp;
  if (out != nullptr) *out = nullptr;
  if (surface == nullptr || out == nullptr) return Fail(1, "illegal inputs ( srfp == NULL )");
  nhReportBulkChange(&surface->tracker);
  if (surface->uord > kMaxOrder || surface->vord > kMaxOrder) {
    return Fail(2, "u or v order exceeds NH_MAXORD");
  }
  if (!nh_RecordSize_h::CountsValid(surface->uord, surface->ucpnt) ||
      !nh_RecordSize_h::CountsValid(surface->vord, surface->vcpnt) || surface->uknot == nullptr ||
      surface->vknot == nullptr || surface->cpnt == nullptr) {
    return Fail(33, "unknown error");
  }
  Direction u{surface->uord, surface->ucpnt, surface->uknot};
  Direction v{surface->vord, surface->vcpnt, surface->vknot};
  Block uSpanBlock;
  Block vSpanBlock;
  Block uMatrixBlock;
  Block vMatrixBlock;
  Block knotBlock;
  Block pointBlock;
  Block halfBlock;
  const std::size_t nuKnot = nh_RecordSize_h::KnotCount(u.ord, u.cnt);
  const std::size_t nvKnot = nh_RecordSize_h::KnotCount(v.ord, v.cnt);
  u.span = Zeros<int32_t>(nuKnot, &uSpanBlock);
  if (u.span == nullptr) return Fail(3, kNoMemory);
  v.span = Zeros<int32_t>(nvKnot, &vSpanBlock);
  if (v.span == nullptr) return Fail(4, kNoMemory);
  if (const int rc = FindSpans(&u, 31, "u knot vector disordered"); rc != 0) return rc;
  if (const int rc = FindSpans(&v, 32, "v knot vector disordered"); rc != 0) return rc;

  const std::size_t uSquare = static_cast<std::size_t>(u.ord) * u.ord;
  const std::size_t vSquare = static_cast<std::size_t>(v.ord) * v.ord;
  if (u.nseg > 0) {
    u.matrix = Zeros<double>(uSquare * u.nseg, &uMatrixBlock);
    if (u.matrix == nullptr) return Fail(5, kNoMemory);
  }
  if (v.nseg > 0) {
    v.matrix = Zeros<double>(vSquare * v.nseg, &vMatrixBlock);
    if (v.matrix == nullptr) return Fail(6, kNoMemory);
  }
  double* normalised = Zeros<double>(nuKnot > nvKnot ? nuKnot : nvKnot, &knotBlock);
  if (normalised == nullptr) return Fail(7, kNoMemory);
  const std::size_t blockQuads = static_cast<std::size_t>(u.ord) * v.ord;
  double* points = Zeros<double>(blockQuads * 4, &pointBlock);
  if (points == nullptr) return Fail(8, kNoMemory);
  double* half = Zeros<double>(blockQuads * 4, &halfBlock);
  if (half == nullptr) return Fail(9, kNoMemory);

  NF_PLSURF* raw = nullptr;
  if (nfAlcSfP(u.nseg, v.nseg, u.ord - 1, v.ord - 1, &raw) != 0)
    return Fail(14, "err in nfAlcNbf()");
  FormPtr form(raw);
  form->uratflg = form->vratflg = RationalForm(surface);
  SpanMatrices(&u, normalised);
  SpanMatrices(&v, normalised);

  const std::size_t ucpnt = static_cast<std::size_t>(surface->ucpnt);
  for (int32_t jv = 0; jv < v.nseg; ++jv) {
    const int32_t j0 = v.span[jv] - v.ord + 1;
    for (int32_t iu = 0; iu < u.nseg; ++iu) {
      const int32_t i0 = u.span[iu] - u.ord + 1;
      for (int32_t a = 0; a < u.ord; ++a) {
        for (int32_t b = 0; b < v.ord; ++b) {
          const double* p =
              surface->cpnt + (static_cast<std::size_t>(j0 + b) * ucpnt + (i0 + a)) * 4;
          std::memcpy(points + (static_cast<std::size_t>(a) * v.ord + b) * 4, p,
                      4 * sizeof(double));
        }
      }
      NF_PATCH& patch = form->patch[iu + static_cast<std::size_t>(jv) * u.nseg];
      patch.ubgn = u.knot[u.span[iu]];
      patch.uend = u.knot[u.span[iu] + 1];
      patch.vbgn = v.knot[v.span[jv]];
      patch.vend = v.knot[v.span[jv] + 1];
      // Mu · P, stored transposed, is the right factor of Mv · (Mu · P)ᵀ,
      // whose transposed store is the patch's row-major A = Mu · P · Mvᵀ.
      if (st_MtxPrd4WithSSE2(u.ord, u.ord, v.ord, 1, u.Matrix(iu), points, half) != 0) {
        return Fail(17, "err in st_MtxPrd4WithAVX/SSE2()");
      }
      if (st_MtxPrd4WithSSE2(v.ord, v.ord, u.ord, 1, v.Matrix(jv), half, patch.coef) != 0) {
        return Fail(18, "err in st_MtxPrd4WithAVX/SSE2()");
      }
    }
  }
  *out = form.release();
  return 0;
}
