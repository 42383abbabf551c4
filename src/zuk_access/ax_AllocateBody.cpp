// Allocation of a body record paired with its data-model body.
#include "zuk_access/ax_AllocateBody.h"

#include <memory>

#include "geometry_core/er_ErrorStack.h"
#include "kfc_assembly/KxmBody.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_ModelYrf3Link.h"
#include "zuk_access/ax_SetElementType.h"
#include "zuk_utility/ax_calloc.h"
#include "zuk_utility/ax_free.h"

namespace ax_AllocateBody_cpp {
constexpr const char* kName = "ax_AllocateBody";

// Frees the record (and its link) unless released: every failure after the
// allocation leaves nothing behind.
struct BodyGuard {
  _AX_BODY** ppzBody;
  ~BodyGuard() {
    if (ppzBody == nullptr || *ppzBody == nullptr) return;
    std::unique_ptr<AxBodyYrf3Link>((*ppzBody)->pzYrf3Link).reset();
    ax_free(ppzBody);
  }
  void Release() { ppzBody = nullptr; }
};
}  // namespace ax_AllocateBody_cpp

int ax_AllocateBody(const kfc::KxmSmartPtr<kfc::KxmBody>& pzKxmBody, _AX_BODY** ppzBody) {
  using namespace ax_AllocateBody_cpp;
  if (ppzBody == nullptr) return erPushCode(kName, 1, "NULL pointer");
  if (const int iStatus = ax_calloc(1, sizeof(_AX_BODY), ppzBody); iStatus != 0)
    return erPushCode(kName, iStatus, "ax_calloc");
  BodyGuard zGuard{ppzBody};
  _AX_BODY* const pzBody = *ppzBody;
  try {
    pzBody->pzYrf3Link = new AxBodyYrf3Link();
  } catch (...) {
    return erPushCode(kName, 2, "Failed to allocate YRF3 entity.");
  }
  if (const int iStatus = ax_SetElementType(pzBody, AX_BODY_TYPE); iStatus != 0)
    return erPushCode(kName, iStatus, "ax_SetElementType");
  kfc::KxuRefCountPtr<kfc::KxmModelSession> pzSession;
  if (const int iStatus = ax_GetModelYrf3Model(ax_GetModel(), &pzSession); iStatus != 0)
    return erPushCode(kName, iStatus, "ax_GetModelYrf3Model");
  try {
    kfc::KxmSmartPtr<kfc::KxmBody> pzNewBody = pzKxmBody;
    if (pzNewBody.IsNull()) {
      // Refused below like a failed creation: a body needs the session.
      if (pzSession.IsNull()) throw kfc::KxuRuntimeError("!pzSession.IsNull()", "src/zuk_access/ax_AllocateBody", __LINE__);
      pzNewBody = kfc::KfxCreateObject<kfc::KxmBody>(pzSession->GetObjectFamily());
      pzNewBody.GetHeader()->SetElementTypeCode(AX_BODY_TYPE);
    }
    pzNewBody->SetYrf2Record(pzBody);
    pzBody->pzYrf3Link->pzKxmBody = pzNewBody;
  } catch (...) {
    return erPushCode(kName, 3, "Failed to allocate KxmBody.");
  }
  zGuard.Release();
  return 0;
}

int ax_AllocateBody(_AX_BODY** ppzBody) { return ax_AllocateBody(nullptr, ppzBody); }
