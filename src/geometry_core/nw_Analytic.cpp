#include "geometry_core/nw_Analytic.h"

#include "geometry_core/bf_Memory.h"
#include "geometry_core/er_ErrorStack.h"

namespace nw_Analytic_cpp {

/// Messages of one copy function: codes 1 and 2, code 3.
struct CopyTexts {
  const char* name;
  const char* input;
  const char* alloc;
};

/// The copy shared by every curve form: checks, a zero record, a fresh tracker,
/// then every value member. A form is plain data, so one assignment copies them.
template <class Form>
int CopyForm(const Form* src, Form** out, int32_t kind, const CopyTexts& texts) {
  if (out != nullptr) *out = nullptr;
  if (src == nullptr || out == nullptr) {
    erPush(texts.name, 1, texts.input);
    return 1;
  }
  if (src->type != kind) {
    erPush(texts.name, 2, texts.input);
    return 2;
  }
  Form* copy = nullptr;
  if (bfCalloc(1, sizeof(Form), &copy) != 0) {
    erPush(texts.name, 3, texts.alloc);
    return 3;
  }
  *copy = *src;
  nhInitModifyTracker(&copy->tracker);
  *out = copy;
  return 0;
}

/// Runs one typed copy on an untyped form and hands the result out untyped.
template <class Form>
int CopyUntyped(int (*copy)(const Form*, Form**), const void* src, void** out) {
  Form* typed = nullptr;
  const int rc = copy(static_cast<const Form*>(src), &typed);
  *out = typed;
  return rc;
}

}  // namespace nw_Analytic_cpp

int32_t nwGeoType(const void* form) {
  // Every form is standard-layout and starts with its type code.
  return form == nullptr ? -1 : *static_cast<const int32_t*>(form);
}

int nwCpyLin(const NW_LINE* src, NW_LINE** out) {
  return nw_Analytic_cpp::CopyForm(src, out, NW_TYPE_LINE,
                                   {"nwCpyLin", "illegal inputs ( orglinep )      ",
                                    "can't alloc line data            "});
}

int nwCpyCir(const NW_CIRCLE* src, NW_CIRCLE** out) {
  return nw_Analytic_cpp::CopyForm(src, out, NW_TYPE_CIRCLE,
                                   {"nwCpyCir", "illegal inputs ( orgcirclep )    ",
                                    "can't alloc circle data          "});
}

int nwCpyEll(const NW_ELLIPSE* src, NW_ELLIPSE** out) {
  return nw_Analytic_cpp::CopyForm(src, out, NW_TYPE_ELLIPSE,
                                   {"nwCpyEll", "illegal inputs ( orgellipsep )   ",
                                    "can't alloc ellipse data         "});
}

int nwCpyPar(const NW_PARABOLA* src, NW_PARABOLA** out) {
  return nw_Analytic_cpp::CopyForm(src, out, NW_TYPE_PARABOLA,
                                   {"nwCpyPar", "illegal inputs ( orgparabolap )  ",
                                    "can't alloc parabola data        "});
}

int nwCpyHyp(const NW_HYPERBOLA* src, NW_HYPERBOLA** out) {
  return nw_Analytic_cpp::CopyForm(src, out, NW_TYPE_HYPERBOLA,
                                   {"nwCpyHyp", "illegal inputs ( orghyperbolap ) ",
                                    "can't alloc hyperbola data       "});
}

int nwCpyGeo(int32_t type, const void* src, void** out) {
  using namespace nw_Analytic_cpp;
  constexpr const char* kName = "nwCpyGeo";
  if (out == nullptr) {
    erPush(kName, 1, "illegal inputs                   ");
    return 1;
  }
  *out = nullptr;
  if (src == nullptr) return 0;
  int rc = 0;
  switch (type) {
    case NW_TYPE_GENERAL:
      erPush(kName, 1, "illegal inputs                   ");
      return 1;
    case NW_TYPE_LINE:
      rc = CopyUntyped(nwCpyLin, src, out);
      if (rc != 0) erPush(kName, 2, "err in nwCpyLin()                ");
      return rc == 0 ? 0 : 2;
    case NW_TYPE_PLYLINE:
      erPush(kName, 3, "illegal inputs                   ");
      return 3;
    case NW_TYPE_CIRCLE:
      rc = CopyUntyped(nwCpyCir, src, out);
      if (rc != 0) erPush(kName, 4, "err in nwCpyCir()                ");
      return rc == 0 ? 0 : 4;
    case NW_TYPE_ELLIPSE:
      rc = CopyUntyped(nwCpyEll, src, out);
      if (rc != 0) erPush(kName, 5, "err in nwCpyEll()                ");
      return rc == 0 ? 0 : 5;
    case NW_TYPE_PARABOLA:
      rc = CopyUntyped(nwCpyPar, src, out);
      if (rc != 0) erPush(kName, 6, "err in nwCpyPar()                ");
      return rc == 0 ? 0 : 6;
    case NW_TYPE_HYPERBOLA:
      rc = CopyUntyped(nwCpyHyp, src, out);
      if (rc != 0) erPush(kName, 7, "err in nwCpyHyp()                ");
      return rc == 0 ? 0 : 7;
    default:
      erPush(kName, 8, "illegal inputs ( type )          ");
      return 8;
  }
}

int nwFreGeo(void** pp) {
  bfFreeMem(pp);
  return 0;
}
