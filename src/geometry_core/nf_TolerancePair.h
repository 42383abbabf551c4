// Reading the calling thread's tolerance pair and fitting tolerance in one call,
// as the callers that change the tolerances for their own work keep them first.
#pragma once

#include "geometry_core/nf_Tolerance.h"

/// tol := {coincident, underflow} and *fitTol := the fitting tolerance, each
/// only when its pointer is not null. Always 0.
int nfGetTol(double tol[2], double* fitTol);

/// Keeps the calling thread's seven tolerances on construction and puts them
/// back on every exit of the scope. Restoring through nfSetTol would lose the
/// pole and seam tolerances and refuse saved values below its floors.
class NfTolRestore {
 public:
  NfTolRestore();
  NfTolRestore(const NfTolRestore&) = delete;
  NfTolRestore& operator=(const NfTolRestore&) = delete;
  ~NfTolRestore();

 private:
  double m_adTol[7] = {};
  bool m_bHeld = false;  // false: the thread had no tolerance record
};
