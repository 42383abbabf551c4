#include "geometry_core/nw_DebugDump.h"

#include <cstdarg>
#include <cstddef>
#include <cstdint>

#include "geometry_core/ac_CurvePoint.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_Analytic.h"
#include "geometry_core/nw_Analytic.h"
#include "platform/pf_Locale.h"

namespace nw_DebugDump_cpp {

constexpr const char* kCurveNullFp = "illegal inputs ( fp )            ";
constexpr const char* kSurfNullFp = "illegal inputs ( fp )";

__attribute__((format(printf, 2, 3))) void Put(FILE* fp, const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::vfprintf(fp, format, args);
  va_end(args);
}

/// Every dump, whichever entry starts it, writes with "C" numerics; nested
/// entries find the switch already open and leave it to the outer one.
class CNumerics {
 public:
  CNumerics() {
    if (Depth()++ == 0) m_zSwitch.Start();
  }
  ~CNumerics() { --Depth(); }
  CNumerics(const CNumerics&) = delete;
  CNumerics& operator=(const CNumerics&) = delete;

 private:
  static int& Depth() {
    static thread_local int depth = 0;
    return depth;
  }
  PfNumericLocaleSwitch m_zSwitch;
};

/// " 1 \n" and the section, or " 0 \n" when the part is absent.
template <class Part, class Dump>
void Announce(FILE* fp, const char* label, const Part* part, Dump dump) {
  Put(fp, "%s", label);
  if (part == nullptr) {
    Put(fp, " 0 \n");
    return;
  }
  Put(fp, " 1 \n");
  dump(part);
}

/// Rows of a table whose element (i, j) lies at i + j × rows.
void Rows(FILE* fp, const double* table, int32_t rows, int32_t cols) {
  for (int32_t i = 0; i < rows; ++i) {
    Put(fp, " # ( ");
    for (int32_t j = 0; j < cols; ++j) {
      Put(fp, "%.15le ", table[static_cast<std::size_t>(i) + static_cast<std::size_t>(j) * rows]);
    }
    Put(fp, " )\n");
  }
}

int DumpPolyCurve(const NW_PLCURV* pl, FILE* fp) {
  if (pl == nullptr) return erPushCode("nwDbgPlc", 1, "illegal inputs ( plcurvp )       ");
  Put(fp, " # Polynomialcurve ----------\n");
  Put(fp, " # nseg = %ld deg = %ld\n", static_cast<long>(pl->nseg), static_cast<long>(pl->deg));
  Put(fp, " # ratflg = %ld\n", static_cast<long>(pl->ratflg));
  for (int32_t k = 0; k < pl->nseg; ++k) {
    const NW_PLSEG& s = pl->plseg[k];
    Put(fp, " # No.%ld Segment \n", static_cast<long>(k));
    Put(fp, " # tbgn = %.15le tend = %.15le\n", s.tbgn, s.tend);
    Put(fp, " # Coefficient -----\n");
    for (int32_t l = 0; l <= pl->deg; ++l) {
      const double* c = s.coef + static_cast<std::size_t>(l) * 4;
      Put(fp, " # No.%ld (%.15le %.15le %.15le %.15le)\n", static_cast<long>(l), c[0], c[1], c[2],
          c[3]);
    }
  }
  return 0;
}

int DumpCurveBoxes(const NW_MMBOX* box, FILE* fp) {
  if (box == nullptr) return erPushCode("nwDbgMmb", 1, "illegal inputs ( mmboxp )        ");
  Put(fp, " # MMBOX ----------\n");
  Put(fp, " # nseg = %ld\n", static_cast<long>(box->nseg));
  for (int32_t k = 0; k < box->nseg; ++k) {
    const double* lo = box->min + static_cast<std::size_t>(k) * 3;
    const double* hi = box->max + static_cast<std::size_t>(k) * 3;
    Put(fp, " # No.%ld segment \n", static_cast<long>(k));
    Put(fp, " # min = (%.15le %.15le %.15le)\n", lo[0], lo[1], lo[2]);
    Put(fp, " # max = (%.15le %.15le %.15le)\n", hi[0], hi[1], hi[2]);
  }
  return 0;
}

/// The form of a section when it is attached and of the section's kind; a form
/// of another kind is smaller or laid out otherwise, so it is not read at all.
template <class Form>
const Form* FormOf(const void* geom, int32_t type, int32_t (*kindOf)(const void*)) {
  return geom != nullptr && kindOf(geom) == type ? static_cast<const Form*>(geom) : nullptr;
}

/// " # <label> = (x y z)" with the given line end.
void Vec(FILE* fp, const char* label, const double v[3], const char* end) {
  Put(fp, " # %s = (%.15le %.15le %.15le)%s", label, v[0], v[1], v[2], end);
}

int DumpLine(const NW_LINE* f, FILE* fp) {
  if (f == nullptr) return erPushCode("nwDbgLin", 1, "illegal inputs ( linep )         ");
  Put(fp, " # Line ----------\n");
  Put(fp, " # type = %ld \n", static_cast<long>(f->type));
  Vec(fp, "origin", f->origin, " \n");
  Vec(fp, "dirvec", f->dirvec, " \n");
  Put(fp, " # tbgn = %.15le tend = %.15le\n", f->tbgn, f->tend);
  return 0;
}

int DumpCircle(const NW_CIRCLE* f, FILE* fp) {
  if (f == nullptr) return erPushCode("nwDbgCir", 1, "illegal inputs ( circlep )       ");
  Put(fp, " # Circle ----------\n");
  Put(fp, " # type = %ld \n", static_cast<long>(f->type));
  Vec(fp, "origin", f->origin, " \n");
  Vec(fp, "u_vec ", f->u_vec, " \n");
  Vec(fp, "v_vec ", f->v_vec, " \n");
  Put(fp, " # rad = %.15le \n", f->rad);
  Put(fp, " # bgnang = %.15le endang = %.15le\n", f->bgnang, f->endang);
  return 0;
}

int DumpEllipse(const NW_ELLIPSE* f, FILE* fp) {
  if (f == nullptr) return erPushCode("nwDbgEll", 1, "illegal inputs ( ellipsep )         ");
  Put(fp, " # Ellipse ----------\n");
  Put(fp, " # type = %ld \n", static_cast<long>(f->type));
  Vec(fp, "origin", f->origin, " \n");
  Vec(fp, "u_vec ", f->u_vec, " \n");
  Vec(fp, "v_vec ", f->v_vec, " \n");
  Put(fp, " # u_rad = %.15le v_rad = %.15le \n", f->u_rad, f->v_rad);
  Put(fp, " # bgnang = %.15le endang = %.15le\n", f->bgnang, f->endang);
  return 0;
}

int DumpParabola(const NW_PARABOLA* f, FILE* fp) {
  if (f == nullptr) return erPushCode("nwDbgPar", 1, "illegal inputs ( parabolap )     ");
  Put(fp, " # Parabola ----------\n");
  Put(fp, " # type = %ld \n", static_cast<long>(f->type));
  Vec(fp, "origin", f->origin, " \n");
  Vec(fp, "u_vec", f->u_vec, "\n");
  Vec(fp, "v_vec", f->v_vec, "\n");
  Put(fp, " # alpha = %.15le \n", f->alpha);
  Put(fp, " # tbgn = %.15le tend = %.15le \n", f->tbgn, f->tend);
  return 0;
}

int DumpHyperbola(const NW_HYPERBOLA* f, FILE* fp) {
  if (f == nullptr) return erPushCode("nwDbgHyp", 1, "illegal inputs ( hyperbolap )     ");
  Put(fp, " # Hyperbola ----------\n");
  Put(fp, " # type = %ld \n", static_cast<long>(f->type));
  Vec(fp, "origin", f->origin, " \n");
  Vec(fp, "u_vec", f->u_vec, "\n");
  Vec(fp, "v_vec", f->v_vec, "\n");
  Put(fp, " # alpha = %.15le beta = %.15le\n", f->alpha, f->beta);
  Put(fp, " # bgnang = %.15le endang = %.15le \n", f->bgnang, f->endang);
  return 0;
}

int DumpSurfaceBoxes(const NF_MMBOX* box, FILE* fp) {
  if (box == nullptr) return erPushCode("nfDbgMmb", 1, "illegal inputs ( mmboxp==NULL )");
  Put(fp, " # MMBOX ---------- \n");
  Put(fp, " # useg = %ld vseg = %ld\n", static_cast<long>(box->useg), static_cast<long>(box->vseg));
  for (int32_t i = 0; i < box->useg; ++i) {
    for (int32_t j = 0; j < box->vseg; ++j) {
      const std::size_t at =
          (static_cast<std::size_t>(i) + static_cast<std::size_t>(j) * box->useg) * 3;
      Put(fp, " # (u:%ld v:%ld) segment\n", static_cast<long>(i), static_cast<long>(j));
      Put(fp, " # min = (%.15le %.15le %.15le)\n", box->min[at], box->min[at + 1],
          box->min[at + 2]);
      Put(fp, " # max = (%.15le %.15le %.15le)\n", box->max[at], box->max[at + 1],
          box->max[at + 2]);
    }
  }
  return 0;
}

/// The lines T, O, U, V, N that most surface sections share.
template <class Form>
void Frame(const Form* f, FILE* fp) {
  Put(fp, " # type = %d\n", static_cast<int>(f->type));
  Vec(fp, "origin", f->origin, "\n");
  Vec(fp, "u_vec", f->u_vec, "\n");
  Vec(fp, "v_vec", f->v_vec, "\n");
  Vec(fp, "n_vec", f->n_vec, "\n");
}

/// The profile curve of a swept form, or code 4 under the section's name.
int Profile(const char* section, const NW_CURVE* curve, const char* header, FILE* fp) {
  Put(fp, "%s", header);
  if (nwDbNbFp(fp, curve) != 0) return erPushCode(section, 4, "err in nwDbNbFp()");
  return 0;
}

/// One surface section: its name, message on a missing form, and writer.
struct SurfaceSection {
  const char* name;
  const char* missing;
  int code;
  const char* failure;
};

constexpr SurfaceSection kSections[] = {
    {"nfDbgPln", "illegal inputs ( planep==NULL )", 2, "err in nfDbgPln()"},
    {"nfDbgCyl", "illegal inputs ( cylinderp==NULL )", 3, "err in nfDbgCyl()"},
    {"nfDbgCon", "illegal inputs ( conep==NULL )", 4, "err in nfDbgCon()"},
    {"nfDbgSph", "illegal inputs ( spherep==NULL )", 5, "err in nfDbgSph()"},
    {"nfDbgTrs", "illegal inputs ( torusp==NULL )", 6, "err in nfDbgTrs()"},
    {"nfDbgRvf", "illegal inputs ( revsrfp==NULL )", 7, "err in nfDbgRvf()"},
    {"nfDbgTcl", "illegal inputs ( tabcylp==NULL )", 8, "err in nfDbgTcl()"},
    {"nfDbgInfPln", "illegal inputs ( infplanep==NULL )", 9, "err in nfDbgInfPln() "},
    {"nfDbgHelix", "illegal inputs ( helixp==NULL )", 10, "err in nfDbgHelix() "},
};

/// Writes the section of a surface form of type 1 to 9; 0, or 1 for a missing
/// form (pushed here), or 4 for a failed profile dump (pushed here).
int DumpSurfaceForm(const void* geom, int type, const SurfaceSection& s, FILE* fp) {
  const auto missing = [&] { return erPushCode(s.name, 1, s.missing); };
  switch (type) {
    case NF_TYPE_PLANE: {
      const auto* f = FormOf<NF_PLANE>(geom, type, nfGeoType);
      if (f == nullptr) return missing();
      Put(fp, " # Plane ---------- \n");
      Frame(f, fp);
      Put(fp, " # ubgn = %.15le uend = %.15le\n", f->ubgn, f->uend);
      Put(fp, " # vbgn = %.15le vend = %.15le\n", f->vbgn, f->vend);
      return 0;
    }
    case NF_TYPE_CYLINDER: {
      Put(fp, " # Cylinder ----------\n");
      const auto* f = FormOf<NF_CYLINDER>(geom, type, nfGeoType);
      if (f == nullptr) return missing();
      Put(fp, " # Cylinder ---------- \n");
      Frame(f, fp);
      Put(fp, " # rad = %.15le\n", f->rad);
      Put(fp, " # bgnang = %.15le endang = %.15le\n", f->bgnang, f->endang);
      Put(fp, " # botheight = %.15le topheight = %.15le\n", f->botheight, f->topheight);
      return 0;
    }
    case NF_TYPE_CONE: {
      const auto* f = FormOf<NF_CONE>(geom, type, nfGeoType);
      if (f == nullptr) return missing();
      Put(fp, " # Cone ---------- \n");
      Frame(f, fp);
      Put(fp, " # apxang = %.15le\n", f->apxang);
      Put(fp, " # bgnang = %.15le endang = %.15le\n", f->bgnang, f->endang);
      Put(fp, " # botheight = %.15le topheight = %.15le\n", f->botheight, f->topheight);
      return 0;
    }
    case NF_TYPE_SPHERE: {
      const auto* f = FormOf<NF_SPHERE>(geom, type, nfGeoType);
      if (f == nullptr) return missing();
      Put(fp, " # Sphere ---------- \n");
      Frame(f, fp);
      Put(fp, " # rad = %.15le\n", f->rad);
      Put(fp, " # bgnang = %.15le endang = %.15le\n", f->bgnang, f->endang);
      Put(fp, " # topang = %.15le botang = %.15le\n", f->topang, f->botang);
      return 0;
    }
    case NF_TYPE_TORUS: {
      const auto* f = FormOf<NF_TORUS>(geom, type, nfGeoType);
      if (f == nullptr) return missing();
      Put(fp, " # Torus ---------- \n");
      Frame(f, fp);
      Put(fp, " # majrad = %.15le minrad = %.15le\n", f->majrad, f->minrad);
      Put(fp, " # bgnang = %.15le endang = %.15le\n", f->bgnang, f->endang);
      Put(fp, " # topang = %.15le botang = %.15le\n", f->topang, f->botang);
      return 0;
    }
    case NF_TYPE_REVOLUTION: {
      const auto* f = FormOf<NF_REVSRF>(geom, type, nfGeoType);
      if (f == nullptr) return missing();
      Put(fp, " # Revolution ---------- \n");
      Frame(f, fp);
      if (Profile(s.name, f->curve, " # ProfileCurve ----------\n", fp) != 0) return 4;
      Put(fp, " # topprm = %.15le botprm = %.15le\n", f->topprm, f->botprm);
      Put(fp, " # bgnang = %.15le endang = %.15le\n", f->bgnang, f->endang);
      return 0;
    }
    case NF_TYPE_TABCYL: {
      const auto* f = FormOf<NF_TABCYL>(geom, type, nfGeoType);
      if (f == nullptr) return missing();
      Put(fp, " # TabulatedCylinder ---------- \n");
      Put(fp, " # type = %d\n", static_cast<int>(f->type));
      Vec(fp, "swpvec", f->swpvec, "\n");
      if (Profile(s.name, f->curve, " # ProfileCurve ---------- \n", fp) != 0) return 4;
      Put(fp, " # topprm = %.15le botprm = %.15le\n", f->topprm, f->botprm);
      Put(fp, " # bgnheight = %.15le endheight = %.15le\n", f->bgnheight, f->endheight);
      return 0;
    }
    case NF_TYPE_INFPLANE: {
      const auto* f = FormOf<NF_INFPLANE>(geom, type, nfGeoType);
      if (f == nullptr) return missing();
      Put(fp, " # InfinitePlane ---------- \n");
      Frame(f, fp);
      return 0;
    }
    default: {  // NF_TYPE_HELIX
      const auto* f = FormOf<NF_HELIX>(geom, type, nfGeoType);
      if (f == nullptr) return missing();
      Put(fp, " # Helix ---------- \n");
      Frame(f, fp);
      Put(fp, " # pitch = %.15le\n", f->pitch);
      if (Profile(s.name, f->curve, " # ProfileCurve ----------\n", fp) != 0) return 4;
      Put(fp, " # topprm = %.15le botprm = %.15le\n", f->topprm, f->botprm);
      Put(fp, " # bgnang = %.15le endang = %.15le\n", f->bgnang, f->endang);
      return 0;
    }
  }
}

/// Opens path for appending, or hands out standard output for an empty path.
FILE* OpenTarget(const char* path) {
  if (path == nullptr || path[0] == '\0') return stdout;
  return std::fopen(path, "a");
}

void CloseTarget(FILE* fp) {
  if (fp == stdout) {
    std::fflush(stdout);
  } else {
    std::fclose(fp);
  }
}

}  // namespace nw_DebugDump_cpp

int nwDbgNbs(const char* path, const NW_CURVE* curve) {
  using namespace nw_DebugDump_cpp;
  constexpr const char* kName = "nwDbgNbs";
  FILE* fp = OpenTarget(path);
  if (fp == nullptr) return erPushCode(kName, 1, "can not open specified file      ");
  const int rc = nwDbNbFp(fp, curve);
  CloseTarget(fp);
  return rc == 0 ? 0 : erPushCode(kName, 2, "err in nwDbNbFp()                ");
}

int nfDbgNbf(const char* path, const NF_SURFACE* surface) {
  using namespace nw_DebugDump_cpp;
  constexpr const char* kName = "nfDbgNbf";
  FILE* fp = OpenTarget(path);
  if (fp == nullptr) return erPushCode(kName, 1, "can not open specified file");
  const int rc = nfDbNbFp(fp, surface);
  CloseTarget(fp);
  return rc == 0 ? 0 : erPushCode(kName, 2, "err in nfDbNbFp()");
}

int nwDbNbFp(FILE* fp, const NW_CURVE* curve) {
  using namespace nw_DebugDump_cpp;
  constexpr const char* kName = "nwDbNbFp";
  if (fp == nullptr) return erPushCode(kName, 1, kCurveNullFp);
  if (curve == nullptr) return erPushCode(kName, 2, "illegal inputs ( crvp )          ");
  const CNumerics numerics;
  Put(fp, " # NW_CURVE -------------------------------------- \n");
  Put(fp, " # type = %ld\n", static_cast<long>(curve->type));
  Put(fp, " # clsflg = %ld plnflg = %ld\n", static_cast<long>(curve->clsflg),
      static_cast<long>(curve->plnflg));
  Put(fp, " # dim = %ld ratflg = %ld\n", static_cast<long>(curve->dim),
      static_cast<long>(curve->ratflg));
  Put(fp, " # mord = %ld ncpnt = %ld\n", static_cast<long>(curve->mord),
      static_cast<long>(curve->ncpnt));
  Put(fp, " # KnotVector ----------\n");
  const int64_t nknot = static_cast<int64_t>(curve->mord) + curve->ncpnt;
  for (int64_t i = 0; i < nknot; ++i) {
    Put(fp, " # No.%3ld %.15le\n", static_cast<long>(i), curve->knot[i]);
  }
  Put(fp, " # ControlPoints&Weight ----------\n");
  for (int32_t k = 0; k < curve->ncpnt; ++k) {
    double p[4];
    ac_CurvePoint_h::Point4(curve, static_cast<std::size_t>(k), p);
    Put(fp, " # No.%3ld (%.15le %.15le %.15le) (%.15le)\n", static_cast<long>(k), p[0], p[1], p[2],
        p[3]);
  }
  Announce(fp, " # deBoorCox :", curve->deBoorCox, [fp](const NW_DEBOOR* d) { nwDbgDBR(d, fp); });
  Announce(fp, " # plcurv :", curve->plcurv, [fp](const NW_PLCURV* p) { DumpPolyCurve(p, fp); });
  Announce(fp, " # mmbox : ", curve->mmbox, [fp](const NW_MMBOX* b) { DumpCurveBoxes(b, fp); });
  Announce(fp, " # cvgeom :", curve->cvgeom,
           [fp, curve](const void*) { nwDbgCGm(curve, fp, curve->type); });
  return 0;
}

int nwDbgDBR(const NW_DEBOOR* deboor, FILE* fp) {
  using namespace nw_DebugDump_cpp;
  constexpr const char* kName = "nwDbgDBR";
  if (deboor == nullptr) return erPushCode(kName, 1, "illegal inputs( deboorp == NULL )");
  if (fp == nullptr) return erPushCode(kName, 2, kCurveNullFp);
  const CNumerics numerics;
  Put(fp, " # deBoorCox ----------\n");
  Put(fp, " # mord = %ld ncpnt = %ld\n", static_cast<long>(deboor->mord),
      static_cast<long>(deboor->ncpnt));
  Put(fp, " # bxfunc ----------\n");
  Rows(fp, deboor->bxfunc, deboor->mord, deboor->ncpnt);
  Put(fp, " # bdfunc ----------\n");
  Rows(fp, deboor->bdfunc, deboor->mord, deboor->ncpnt);
  Put(fp, " # pt ----------\n");
  for (int32_t i = 0; i < deboor->mord; ++i) {
    const double* p = deboor->pt + static_cast<std::size_t>(i) * 3;
    Put(fp, " # ( %.15le %.15le %.15le ) \n", p[0], p[1], p[2]);
  }
  Put(fp, " # qt ----------\n");
  for (int32_t i = 0; i < deboor->mord; ++i) {
    const double* q = deboor->qt + static_cast<std::size_t>(i) * 4;
    Put(fp, " # ( %.15le %.15le %.15le ) \n", q[0], q[1], q[2]);
  }
  return 0;
}

int nwDbgCGm(const NW_CURVE* curve, FILE* fp, int type) {
  using namespace nw_DebugDump_cpp;
  constexpr const char* kName = "nwDbgCGm";
  if (fp == nullptr) return erPushCode(kName, 1, kCurveNullFp);
  const CNumerics numerics;
  const void* geom = curve != nullptr ? curve->cvgeom : nullptr;
  Put(fp, " # curvegeometry ----------");
  switch (type) {
    case NW_TYPE_GENERAL:
      Put(fp, " # General ----------\n");
      return 0;
    case NW_TYPE_LINE:
      if (DumpLine(FormOf<NW_LINE>(geom, type, nwGeoType), fp) != 0) {
        return erPushCode(kName, 2, "err in nwDbgLin()           ");
      }
      return 0;
    case NW_TYPE_PLYLINE:
      Put(fp, " # Plyline ----------\n");
      return 0;
    case NW_TYPE_CIRCLE:
      if (DumpCircle(FormOf<NW_CIRCLE>(geom, type, nwGeoType), fp) != 0) {
        return erPushCode(kName, 3, "err in nwDbgCir()           ");
      }
      return 0;
    case NW_TYPE_ELLIPSE:
      if (DumpEllipse(FormOf<NW_ELLIPSE>(geom, type, nwGeoType), fp) != 0) {
        return erPushCode(kName, 4, "err in nwDbgEll()           ");
      }
      return 0;
    case NW_TYPE_PARABOLA:
      if (DumpParabola(FormOf<NW_PARABOLA>(geom, type, nwGeoType), fp) != 0) {
        return erPushCode(kName, 5, "err in nwDbgPar()           ");
      }
      return 0;
    case NW_TYPE_HYPERBOLA:
      if (DumpHyperbola(FormOf<NW_HYPERBOLA>(geom, type, nwGeoType), fp) != 0) {
        return erPushCode(kName, 6, "err in nwDbgHyp()           ");
      }
      return 0;
    default:
      erPush(kName, 0, "unknown error                    ");
      return 0;
  }
}

int nfDbNbFp(FILE* fp, const NF_SURFACE* surface) {
  using namespace nw_DebugDump_cpp;
  constexpr const char* kName = "nfDbNbFp";
  if (fp == nullptr) return erPushCode(kName, 1, kSurfNullFp);
  if (surface == nullptr) return erPushCode(kName, 2, "illegal inputs ( srfp )");
  const CNumerics numerics;
  const NF_SURFACE& s = *surface;
  Put(fp, " # NF_SURFACE -------------------------------------- \n");
  Put(fp, " # type = %d\n", static_cast<int>(s.type));
  Put(fp, " # uclsflg = %d vclsflg = %d\n", static_cast<int>(s.uclsflg),
      static_cast<int>(s.vclsflg));
  Put(fp, " # upolflg = %d vpolflg = %d\n", static_cast<int>(s.upolflg),
      static_cast<int>(s.vpolflg));
  Put(fp, " # uratflg = %d vratflg = %d\n", static_cast<int>(s.uratflg),
      static_cast<int>(s.vratflg));
  Put(fp, " # uord = %ld vord = %ld\n", static_cast<long>(s.uord), static_cast<long>(s.vord));
  Put(fp, " # ucpnt = %ld vcpnt = %ld\n", static_cast<long>(s.ucpnt), static_cast<long>(s.vcpnt));
  Put(fp, " # UKnot Vector ----------\n");
  for (int64_t i = 0; i < static_cast<int64_t>(s.uord) + s.ucpnt; ++i) {
    Put(fp, " # No.%3ld %.15le \n", static_cast<long>(i), s.uknot[i]);
  }
  Put(fp, " # VKnot Vector ----------\n");
  for (int64_t i = 0; i < static_cast<int64_t>(s.vord) + s.vcpnt; ++i) {
    Put(fp, " # No.%3ld %.15le \n", static_cast<long>(i), s.vknot[i]);
  }
  Put(fp, " # Control Points & Weight ----------\n");
  for (int32_t j = 0; j < s.vcpnt; ++j) {
    for (int32_t i = 0; i < s.ucpnt; ++i) {
      const double* p = s.cpnt + (static_cast<std::size_t>(j) * s.ucpnt + i) * 4;
      Put(fp, " # (u:%ld v:%ld) (%.15le %.15le %.15le) (%.15le)\n", static_cast<long>(i),
          static_cast<long>(j), p[0], p[1], p[2], p[3]);
    }
  }
  Announce(fp, " # deBoorCox :", s.deBoorCox, [fp](const NF_DEBOOR* d) { nfDbgDBR(d, fp); });
  Announce(fp, " # plsurf :", s.plsurf, [fp](const NF_PLSURF* p) { nfDbgPlf(p, fp); });
  Announce(fp, " # mmbox : ", s.mmbox, [fp](const NF_MMBOX* b) { DumpSurfaceBoxes(b, fp); });
  Announce(fp, " # sfgeom :", s.sfgeom,
           [fp, surface](const void*) { nfDbgSGm(surface, fp, surface->type); });
  const auto boundary = [fp](const NW_CURVE* c) { nwDbNbFp(fp, c); };
  Announce(fp, " # u0bndcv :", s.u0bndcv, boundary);
  Announce(fp, " # u1bndcv :", s.u1bndcv, boundary);
  Announce(fp, " # v0bndcv :", s.v0bndcv, boundary);
  Announce(fp, " # v1bndcv :", s.v1bndcv, boundary);
  return 0;
}

int nfDbgDBR(const NF_DEBOOR* deboor, FILE* fp) {
  using namespace nw_DebugDump_cpp;
  constexpr const char* kName = "nfDbgDBR";
  if (deboor == nullptr) return erPushCode(kName, 1, "illegal inputs ( deboorp==NULL )");
  if (fp == nullptr) return erPushCode(kName, 2, kSurfNullFp);
  const CNumerics numerics;
  const NF_DEBOOR& d = *deboor;
  Put(fp, " # deBoorCox ---------- \n");
  Put(fp, " # uord = %ld vord = %ld\n", static_cast<long>(d.uord), static_cast<long>(d.vord));
  Put(fp, " # ucpnt = %ld vcpnt = %ld\n", static_cast<long>(d.ucpnt), static_cast<long>(d.vcpnt));
  Put(fp, " # ubxfunc ----------\n");
  Rows(fp, d.ubxfunc, d.uord, d.ucpnt);
  Put(fp, " # vbxfunc ----------\n");
  Rows(fp, d.vbxfunc, d.vord, d.vcpnt);
  Put(fp, " # udxfunc ----------\n");
  Rows(fp, d.ubdfunc, d.uord, d.ucpnt);
  Put(fp, " # vdxfunc ----------\n");
  Rows(fp, d.vbdfunc, d.vord, d.vcpnt);
  // The point for u index iu and v index iv lies at iv + iu × vord.
  Put(fp, " # pt ----------\n");
  for (int32_t iv = 0; iv < d.vord; ++iv) {
    for (int32_t iu = 0; iu < d.uord; ++iu) {
      const double* p = d.pt + (static_cast<std::size_t>(iu) * d.vord + iv) * 3;
      Put(fp, " # (u:%ld v:%ld) : (%.15le %.15le %.15le)\n", static_cast<long>(iu),
          static_cast<long>(iv), p[0], p[1], p[2]);
    }
  }
  Put(fp, " # qt ----------\n");
  for (int32_t iv = 0; iv < d.vord; ++iv) {
    for (int32_t iu = 0; iu < d.uord; ++iu) {
      const double* q = d.qt + (static_cast<std::size_t>(iu) * d.vord + iv) * 4;
      Put(fp, " # (u:%ld v:%ld) : (%.15le %.15le %.15le %.15le )\n", static_cast<long>(iu),
          static_cast<long>(iv), q[0], q[1], q[2], q[3]);
    }
  }
  return 0;
}

int nfDbgPlf(const NF_PLSURF* plsurf, FILE* fp) {
  using namespace nw_DebugDump_cpp;
  constexpr const char* kName = "nfDbgPlf";
  if (plsurf == nullptr) return erPushCode(kName, 1, "illegal inputs ( plsurfp==NULL )");
  if (fp == nullptr) return erPushCode(kName, 2, kSurfNullFp);
  const CNumerics numerics;
  const NF_PLSURF& pl = *plsurf;
  Put(fp, " # PolynomialSurface ----------\n");
  Put(fp, " # useg = %ld vseg = %ld\n", static_cast<long>(pl.useg), static_cast<long>(pl.vseg));
  Put(fp, " # udeg = %ld vdeg = %ld\n", static_cast<long>(pl.udeg), static_cast<long>(pl.vdeg));
  Put(fp, " # uratflg = %ld vratflg = %ld\n", static_cast<long>(pl.uratflg),
      static_cast<long>(pl.vratflg));
  Put(fp, " # pch ----------\n");
  for (int32_t iv = 0; iv < pl.vseg; ++iv) {
    for (int32_t iu = 0; iu < pl.useg; ++iu) {
      const NF_PATCH& patch = pl.patch[static_cast<std::size_t>(iv) * pl.useg + iu];
      Put(fp, " # patch (u:%ld,v:%ld) ----------\n", static_cast<long>(iu), static_cast<long>(iv));
      Put(fp, " # ubgn = %.15le uend = %.15le\n", patch.ubgn, patch.uend);
      Put(fp, " # vbgn = %.15le vend = %.15le\n", patch.vbgn, patch.vend);
      Put(fp, " # Coefficient ----------\n");
      for (int32_t r = 0; r <= pl.udeg; ++r) {
        for (int32_t c = 0; c <= pl.vdeg; ++c) {
          const double* k = patch.coef + (static_cast<std::size_t>(r) * (pl.vdeg + 1) + c) * 4;
          Put(fp, " # (row:%ld,col:%ld) \n", static_cast<long>(r), static_cast<long>(c));
          Put(fp, " # (%.15le %.15le %.15le %.15le) \n", k[0], k[1], k[2], k[3]);
        }
      }
    }
  }
  return 0;
}

int nfDbgSGm(const NF_SURFACE* surface, FILE* fp, int type) {
  using namespace nw_DebugDump_cpp;
  constexpr const char* kName = "nfDbgSGm";
  if (fp == nullptr) return erPushCode(kName, 1, kSurfNullFp);
  const CNumerics numerics;
  Put(fp, " # surfacegeometry ----------");
  if (type == NF_TYPE_GENERAL) {
    Put(fp, " # General ----------\n");
    return 0;
  }
  if (type < NF_TYPE_PLANE || type > NF_TYPE_HELIX) {
    erPush(kName, 0, "unknown error");
    return 0;
  }
  const SurfaceSection& section = kSections[type - 1];
  const void* geom = surface != nullptr ? surface->sfgeom : nullptr;
  if (DumpSurfaceForm(geom, type, section, fp) != 0) {
    return erPushCode(kName, section.code, section.failure);
  }
  return 0;
}
