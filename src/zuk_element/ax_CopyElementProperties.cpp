// Copies of named element properties, replacing or keeping the target's.
#include "zuk_element/ax_CopyElementProperties.h"

#include "kfc_model/KxmElement.h"
#include "kfc_utility/KxuException.h"
#include "zuk_env/KacElementCast.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_CopyElementProperties_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_CopyElementProperties";
// Both operations report under this one name; callers match on it.
constexpr const char* kReportName = "ax_CopypElementProperties";
}  // namespace ax_CopyElementProperties_cpp

int ax_CopyElementProperties(void* pSource, void* pTarget) {
  using namespace ax_CopyElementProperties_cpp;
  try {
    const kfc::KxmSmartPtr<kfc::KxmElement> pzSource = zuk::KacElementCast::GetElementForProperty(pSource, false);
    if (pzSource.IsNull()) return 0;
    kfc::KxmSmartPtr<kfc::KxmElement> pzTarget = zuk::KacElementCast::GetElementForProperty(pTarget, false);
    if (pzTarget.IsNull()) {
      // A persistent id alone is not worth a new element on the target.
      if (pzSource->GetStoredPropertyNumberWithoutPersistId() == 0) return 0;
      pzTarget = zuk::KacElementCast::GetElementForProperty(pTarget, true);
      if (pzTarget.IsNull()) throw kfc::KxuRuntimeError("!pzTarget.IsNull()", kSrc, __LINE__);
    }
    pzTarget->CopyPropertiesFrom(pzSource);
    return 0;
  }
  KXU_CATCH_STATUS(kReportName, kSrc)
}

int ax_CopyElementPropertiesWithoutOverwriting(void* pSource, void* pTarget) {
  using namespace ax_CopyElementProperties_cpp;
  try {
    const kfc::KxmSmartPtr<kfc::KxmElement> pzSource = zuk::KacElementCast::GetElementForProperty(pSource, false);
    if (pzSource.IsNull()) return 0;
    const kfc::KxmSmartPtr<kfc::KxmElement> pzTarget = zuk::KacElementCast::GetElementForProperty(pTarget, true);
    if (pzTarget.IsNull()) throw kfc::KxuRuntimeError("!pzTarget.IsNull()", kSrc, __LINE__);
    pzTarget->CopyPropertiesWithoutOverwritingFrom(pzSource);
    return 0;
  }
  KXU_CATCH_STATUS(kReportName, kSrc)
}
