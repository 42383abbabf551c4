// Part properties of bodies and assemblies read through the kernel's element
// handles into a caller's buffer.
#include "zuk_env/ax_GetPartProperty.h"

#include "kfc_attribute/KfxHandlePartProperty.h"
#include "kfc_utility/KxuException.h"
#include "zuk_env/KacElementCast.h"

namespace ax_GetPartProperty_cpp {
constexpr const char* kSrc = "src/zuk_env/ax_GetPartProperty";

using PartPropertyGetter = void (*)(kfc::KxmSmartPtr<kfc::KxmElement>, char*, bool*);

int st_GetPartProperty(const char* acName, PartPropertyGetter pfGet, void* pElement, char* acValue) {
  try {
    if (acValue == nullptr) throw kfc::KxuRuntimeError("acValue != NULL", kSrc, __LINE__);
    acValue[0] = '\0';
    const kfc::KxmSmartPtr<kfc::KxmElement> pzHolder = zuk::KacElementCast::GetElementForAttrUse(pElement, false);
    bool bExist = false;
    pfGet(pzHolder, acValue, &bExist);
    return bExist ? 0 : -1;
  }
  KXU_CATCH_STATUS(acName, kSrc)
}
}  // namespace ax_GetPartProperty_cpp

int ax_GetPartNumberProperty(void* pElement, char* acValue) {
  return ax_GetPartProperty_cpp::st_GetPartProperty("ax_GetPartNumberProperty", kfc::KfxGetPartNumberProperty,
                                                    pElement, acValue);
}
