// A material colour read as RGB fractions or as an opacity.
#include "zuk_list/ax_ConvertMaterialColorToRgb.h"

#include "kfc_model/KfxConvertMaterialColor.h"
#include "kfc_utility/KxuException.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_ConvertMaterialColorToRgb_cpp {
constexpr const char* kSrc = "src/zuk_list/ax_ConvertMaterialColorToRgb";
}  // namespace ax_ConvertMaterialColorToRgb_cpp

int ax_ConvertMaterialColorToRgb(const kfc::KxmMaterialColorDefinition& zColor, double adRgb[3]) {
  using namespace ax_ConvertMaterialColorToRgb_cpp;
  try {
    const kfc::KxmMaterialColorDefinition zCopy = zColor;
    kfc::KfxConvertMaterialColorToRgb(&zCopy, adRgb);
    return 0;
  }
  KXU_CATCH_STATUS("ax_ConvertMaterialColorToRgb", kSrc)
}

int ax_ConvertMaterialColorToAlpha(const kfc::KxmMaterialColorDefinition& zColor, double* pdAlpha) {
  using namespace ax_ConvertMaterialColorToRgb_cpp;
  try {
    const kfc::KxmMaterialColorDefinition zCopy = zColor;
    kfc::KfxConvertMaterialColorToAlpha(&zCopy, pdAlpha);
    return 0;
  }
  KXU_CATCH_STATUS("ax_ConvertMaterialColorToAlpha", kSrc)
}
