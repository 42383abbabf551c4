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

namespace nf_TolerancePair_cpp {

// The order of the saved values in NfTolRestore.
constexpr double NhThreadPrivate::*kTolField[7] = {
    &NhThreadPrivate::dCoincidentTol, &NhThreadPrivate::dUnderflowTol, &NhThreadPrivate::dFitTol,
    &NhThreadPrivate::dParamTol,      &NhThreadPrivate::dKnotTol,      &NhThreadPrivate::dPoleTol,
    &NhThreadPrivate::dSeamTol};

}  // namespace nf_TolerancePair_cpp

NfTolRestore::NfTolRestore() {
  using namespace nf_TolerancePair_cpp;
  const NhThreadPrivate* block = nhGetThreadPrivateBlock();
  if (block == nullptr) return;
  for (int i = 0; i < 7; ++i) m_adTol[i] = block->*kTolField[i];
  m_bHeld = true;
}

NfTolRestore::~NfTolRestore() {
  using namespace nf_TolerancePair_cpp;
  NhThreadPrivate* block = nhGetThreadPrivateBlock();
  if (!m_bHeld || block == nullptr) return;
  for (int i = 0; i < 7; ++i) block->*kTolField[i] = m_adTol[i];
}
