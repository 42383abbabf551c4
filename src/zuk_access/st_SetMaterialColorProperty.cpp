// A material-colour definition stored as an element's "$Color" property.
#include "zuk_access/st_SetMaterialColorProperty.h"

#include "kfc_model/KxmModelSession.h"
#include "kfc_utility/KxuException.h"

namespace st_SetMaterialColorProperty_cpp {
constexpr const char* kSrc = "src/zuk_access/st_SetMaterialColorProperty";
}  // namespace st_SetMaterialColorProperty_cpp

void st_SetMaterialColorProperty(kfc::KxmElement& zElement, const kfc::KxmMaterialColorDefinition* pzColor,
                                 const char* acSrc, int iLine) {
  if (pzColor == nullptr) throw kfc::KxuRuntimeErrorWithMsg("NULL pointer", acSrc, iLine);
  kfc::KxmModelSession* const pzSession = zElement.GetPropertyContainerModelSession();
  if (pzSession == nullptr) throw kfc::KxuRuntimeErrorWithMsg("ax_SetElementMaterialColorProperty", acSrc, iLine);
  zElement.SetMaterialColorProperty("$Color", pzSession->GetMaterialColorInstanceFor(pzColor));
}
