#include "zuk_access/KacRollbackCurrentBody.h"

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_DoForAll.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace KacRollbackCurrentBody_cpp {
constexpr const char* kSrc = "src/zuk_access/KacRollbackCurrentBody";
}  // namespace KacRollbackCurrentBody_cpp

KacRollbackCurrentBody::KacRollbackCurrentBody(void* pBody) {
  using namespace KacRollbackCurrentBody_cpp;
  try {
    // No current body is a state to restore too: nothing is then put back.
    if (ax_GetCurrentBody(&m_pSavedBody) != 0) m_pSavedBody = nullptr;
    if (pBody != nullptr && ax_SetCurrentBody(pBody) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_SetCurrentBody", kSrc, __LINE__);
  }
  KXU_CATCH_RETHROW("KacRollbackCurrentBody::KacRollbackCurrentBody", kSrc)
}

KacRollbackCurrentBody::~KacRollbackCurrentBody() {
  if (m_pSavedBody == nullptr) return;
  if (ax_SetCurrentBody(m_pSavedBody) != 0)
    ax_ReportError("KacRollbackCurrentBody::~KacRollbackCurrentBody", 0, "ax_SetCurrentBody",
                   KacRollbackCurrentBody_cpp::kSrc, __LINE__);
}
