// Reading the calling thread's tolerance pair and fitting tolerance in one call,
// as the callers that change the tolerances for their own work keep them first.
#pragma once

#include "geometry_core/nf_Tolerance.h"

/// tol := {coincident, underflow} and *fitTol := the fitting tolerance, each
/// only when its pointer is not null. Always 0.
int nfGetTol(double tol[2], double* fitTol);

/// Keeps the calling thread's tolerance pair and fitting tolerance on
/// construction and sets them back on every exit of the scope.
struct NfTolRestore {
  double adPair[2] = {0.0, 0.0};
  double dFit = 0.0;
  NfTolRestore() { nfGetTol(adPair, &dFit); }
  NfTolRestore(const NfTolRestore&) = delete;
  NfTolRestore& operator=(const NfTolRestore&) = delete;
  ~NfTolRestore() { nfSetTol(adPair, dFit); }
};

/// Keeps all seven tolerances of the calling thread and puts them back on every
/// exit of the scope, exactly as they were: nfSetTol alone would derive the
/// pole and seam tolerances anew and refuses values below its floors.
class NhToleranceGuard {
 public:
  NhToleranceGuard();
  ~NhToleranceGuard();
  NhToleranceGuard(const NhToleranceGuard&) = delete;
  NhToleranceGuard& operator=(const NhToleranceGuard&) = delete;

 private:
  double m_adSaved[7] = {};
  bool m_bHeld = false;
};

