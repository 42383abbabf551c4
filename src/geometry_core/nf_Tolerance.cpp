#include "geometry_core/nf_Tolerance.h"

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nh_ThreadPrivate.h"

namespace nf_Tolerance_cpp {

/// Smallest point-coincident tolerance (model length): below it the squared
/// underflow test would leave no room between rounding noise and zero.
constexpr double kMinCoincidentTol = 1e-7;
/// Ceiling of the tolerance on normalised parameters in [0, 1]: a parameter
/// step above it is visible on any realistic curve length.
constexpr double kMaxNormalisedParamTol = 1e-7;
/// Ratio of that tolerance to the underflow tolerance.
constexpr double kNormalisedParamPerUnderflow = 100000.0;

/// Reads one tolerance of the calling thread; 0 when the thread has no record.
template <class Field>
double Read(Field field) {
  const NhThreadPrivate* block = nhGetThreadPrivateBlock();
  return block != nullptr ? block->*field : 0.0;
}

/// nfSetPoleTol and nfSetSeamTol: refuses a value below the fitting tolerance.
int SetAboveFit(const char* name, const char* message, double NhThreadPrivate::*field,
                double value) {
  NhThreadPrivate* block = nhGetThreadPrivateBlock();
  // Written as a negated test so that a NaN is refused as well.
  if (block == nullptr || !(value >= block->dFitTol)) {
    erPush(name, 1, message);
    return 1;
  }
  block->*field = value;
  return 0;
}

int GetInto(const char* name, double NhThreadPrivate::*field, double* out) {
  const NhThreadPrivate* block = nhGetThreadPrivateBlock();
  if (out == nullptr || block == nullptr) {
    erPush(name, 1, "NULL pointer");
    return 1;
  }
  *out = block->*field;
  return 0;
}

}  // namespace nf_Tolerance_cpp

int nfSetTol(const double tol[2], double fitTol) {
  using namespace nf_Tolerance_cpp;
  constexpr const char* kName = "nfSetTol";
  NhThreadPrivate* block = nhGetThreadPrivateBlock();
  if (tol == nullptr || block == nullptr) {
    erPush(kName, 1, "NULL pointer");
    return 1;
  }
  const double coincident = tol[0];
  const double underflow = tol[1];
  // Each test is negated so that a NaN fails it; equal values pass.
  if (!(coincident >= kMinCoincidentTol)) {
    erPush(kName, 1, "too small point coincident");
    return 1;
  }
  if (!(underflow <= coincident * coincident)) {
    erPush(kName, 2, "underflow tol >(coincident tol )^2");
    return 2;
  }
  if (!(fitTol >= coincident)) {
    erPush(kName, 3, "too small fitting tolerance");
    return 3;
  }
  block->dCoincidentTol = coincident;
  block->dUnderflowTol = underflow;
  block->dFitTol = fitTol;
  block->dParamTol = underflow * kNormalisedParamPerUnderflow;
  if (block->dParamTol > kMaxNormalisedParamTol) block->dParamTol = kMaxNormalisedParamTol;
  block->dKnotTol = underflow;
  block->dPoleTol = fitTol;
  block->dSeamTol = fitTol;
  return 0;
}

int nfSetPoleTol(double poleTol) {
  return nf_Tolerance_cpp::SetAboveFit("nfSetPoleTol", "Pole tol. must be larger than nhGetFitTol().",
                                       &NhThreadPrivate::dPoleTol, poleTol);
}

int nfSetSeamTol(double seamTol) {
  return nf_Tolerance_cpp::SetAboveFit("nfSetSeamTol", "Seam tol. must be larger than nhGetFitTol().",
                                       &NhThreadPrivate::dSeamTol, seamTol);
}

int nfGetPoleTol(double* out) {
  return nf_Tolerance_cpp::GetInto("nfGetPoleTol", &NhThreadPrivate::dPoleTol, out);
}

int nfGetSeamTol(double* out) {
  return nf_Tolerance_cpp::GetInto("nfGetSeamTol", &NhThreadPrivate::dSeamTol, out);
}

double nhGetCoincidentTol() { return nf_Tolerance_cpp::Read(&NhThreadPrivate::dCoincidentTol); }
double nhGetUnderflowTol() { return nf_Tolerance_cpp::Read(&NhThreadPrivate::dUnderflowTol); }
double nhGetFitTol() { return nf_Tolerance_cpp::Read(&NhThreadPrivate::dFitTol); }

// The algorithms compare parameter values at the underflow scale and knot
// values at the capped normalised scale, so each getter reads the slot that
// nfSetTol fills with that scale: the parameter getter the fifth, the knot
// getter the fourth.
double nhGetParamTol() { return nf_Tolerance_cpp::Read(&NhThreadPrivate::dKnotTol); }
double nhGetKnotTol() { return nf_Tolerance_cpp::Read(&NhThreadPrivate::dParamTol); }
double nhGetSmallTol() { return nf_Tolerance_cpp::Read(&NhThreadPrivate::dParamTol); }

double nhGetPoleTol() { return nf_Tolerance_cpp::Read(&NhThreadPrivate::dPoleTol); }
double nhGetSeamTol() { return nf_Tolerance_cpp::Read(&NhThreadPrivate::dSeamTol); }
