#include "geometry_core/nf_TolerancePair.h"

#include "geometry_core/nf_Tolerance.h"
#include "geometry_core/nh_ThreadPrivate.h"

int nfGetTol(double tol[2], double* fitTol) {
  if (tol != nullptr) {
    tol[0] = nhGetCoincidentTol();
    tol[1] = nhGetUnderflowTol();
  }
  if (fitTol != nullptr) *fitTol = nhGetFitTol();
  return 0;
}

NhToleranceGuard::NhToleranceGuard() {
  const NhThreadPrivate* const b = nhGetThreadPrivateBlock();
  if (b == nullptr) return;
  const double values[7] = {b->dCoincidentTol, b->dUnderflowTol, b->dFitTol, b->dParamTol,
                            b->dKnotTol,       b->dPoleTol,      b->dSeamTol};
  for (int i = 0; i < 7; ++i) m_adSaved[i] = values[i];
  m_bHeld = true;
}

NhToleranceGuard::~NhToleranceGuard() {
  NhThreadPrivate* const b = nhGetThreadPrivateBlock();
  if (!m_bHeld || b == nullptr) return;
  b->dCoincidentTol = m_adSaved[0];
  b->dUnderflowTol = m_adSaved[1];
  b->dFitTol = m_adSaved[2];
  b->dParamTol = m_adSaved[3];
  b->dKnotTol = m_adSaved[4];
  b->dPoleTol = m_adSaved[5];
  b->dSeamTol = m_adSaved[6];
}

