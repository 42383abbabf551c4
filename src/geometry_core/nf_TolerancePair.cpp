#include "geometry_core/nf_TolerancePair.h"

#include "geometry_core/nf_Tolerance.h"

int nfGetTol(double tol[2], double* fitTol) {
  if (tol != nullptr) {
    tol[0] = nhGetCoincidentTol();
    tol[1] = nhGetUnderflowTol();
  }
  if (fitTol != nullptr) *fitTol = nhGetFitTol();
  return 0;
}
