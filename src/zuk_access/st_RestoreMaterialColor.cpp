// A kernel colour id restored as a material-colour property.
#include "zuk_access/st_RestoreMaterialColor.h"

#include <algorithm>

#include "kfc_model/KxmModelSession.h"
#include "kfc_utility/KxuException.h"
#include "zuk_list/ax_ConvertYrf2ColorIdToMaterialColor.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace st_RestoreMaterialColor_cpp {
constexpr const char* kSrc = "src/zuk_access/st_RestoreMaterialColor";
}  // namespace st_RestoreMaterialColor_cpp

void st_RestoreMaterialColor(kfc::KxmSmartPtr<kfc::KxmElement> pzKxmElement, int32_t iColorId,
                             int32_t iTransparency) {
  using namespace st_RestoreMaterialColor_cpp;
  try {
    if (pzKxmElement.IsNull()) throw kfc::KxuRuntimeError("!pzKxmElement.IsNull()", kSrc, __LINE__);
    if (iColorId < 0) return;
    kfc::KxmMaterialColorDefinition zColor{};
    if (ax_ConvertYrf2ColorIdToMaterialColor(iColorId, std::max(iTransparency, 0), &zColor) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_ConvertYrf2ColorIdToMaterialColor", kSrc, __LINE__);
    const kfc::KxuRefCountPtr<kfc::KxmModelSession> pzSession = pzKxmElement->GetModelSession();
    if (!(pzSession.Get() != 0)) throw kfc::KxuRuntimeError("pzSession != 0", kSrc, __LINE__);
    pzKxmElement->SetMaterialColorProperty("$Color", pzSession->GetMaterialColorInstanceFor(&zColor));
  }
  KXU_CATCH_RETHROW("st_RestoreMaterialColor", kSrc)
}
