// Scope guard of the current model's special tolerances and flags.
#include "zuk_env/KevAutoRestoreSpecialToleranceAndFlag.h"

#include "geometry_core/nh_ThreadPrivate.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_SpecialTolerances.h"

namespace KevAutoRestoreSpecialToleranceAndFlag_cpp {
constexpr const char* kSrc = "src/zuk_env/KevAutoRestoreSpecialToleranceAndFlag";
}  // namespace KevAutoRestoreSpecialToleranceAndFlag_cpp

namespace zuk {

KevAutoRestoreSpecialToleranceAndFlag::KevAutoRestoreSpecialToleranceAndFlag(bool bWithThreadPrivate)
    : m_bWithThreadPrivate(bWithThreadPrivate) {}

void KevAutoRestoreSpecialToleranceAndFlag::Store() {
  using namespace KevAutoRestoreSpecialToleranceAndFlag_cpp;
  constexpr const char* kName = "KevAutoRestoreSpecialToleranceAndFlag::Store";
  if (m_iState != 0) return;
  try {
    if (ax_AllocateSpecialToleranceAndFlag(&m_pzCopy) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_AllocateSpecialToleranceAndFlag", kSrc, __LINE__);
    if (ax_GetSpecialToleranceAndFlag(ax_GetModel(), m_pzCopy) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_GetSpecialToleranceAndFlag", kSrc, __LINE__);
    if (m_bWithThreadPrivate) {
      m_pzNhThreadPrivate = nhDupThreadPrivate(nhGetThreadPrivateBlock());
      if (!(m_pzNhThreadPrivate != NULL)) throw kfc::KxuRuntimeError("m_pzNhThreadPrivate != NULL", kSrc, __LINE__);
    }
    m_iState = 1;
  } catch (...) {
    // Nothing half-stored survives a failed Store.
    ax_FreeSpecialToleranceAndFlag(&m_pzCopy);
    nhFreeThreadPrivate(&m_pzNhThreadPrivate);
    try {
      throw;
    }
    KXU_CATCH_RETHROW(kName, kSrc)
  }
}

KevAutoRestoreSpecialToleranceAndFlag::~KevAutoRestoreSpecialToleranceAndFlag() {
  if (m_iState != 1) return;
  ax_SetSpecialToleranceAndFlag(ax_GetModel(), m_pzCopy);
  ax_FreeSpecialToleranceAndFlag(&m_pzCopy);
  if (m_pzNhThreadPrivate != nullptr) {
    nhSetThreadPrivateSettings(m_pzNhThreadPrivate, nhGetThreadPrivateBlock());
    nhFreeThreadPrivate(&m_pzNhThreadPrivate);
  }
  m_iState = 2;
}

}  // namespace zuk
