// Reads an element's material-colour property as RGB and opacity, whatever kind
// of colour definition it holds.
#pragma once

#include <cstdint>

#include "kfc_model/KxmPropertyKey.h"
#include "kfc_model/KxmSmartPtr.h"

namespace kfc {

class KxmElement;

/// False, writing nothing, when the element has no property of the code. Else
/// by the colour's kind: an alpha colour gives the opacity only (*pbRgbSet
/// false, *pbOpacitySet true); an RGB colour the RGB only (opacity flag false,
/// *pdOpacity untouched); every other kind both, through its RGBA conversion.
/// Null outputs are skipped. Throws "NULL pointer" for a null element and
/// "GetPropertyMajorType() == KXM_PROPTYPE_COLOR" for a value of another type.
bool KfxGetElementMaterialColorRgbaProperty(const KxmSmartPtr<KxmElement>& pzElement, int32_t iMeaningCode,
                                            double* adRgb, bool* pbRgbSet, double* pdOpacity, bool* pbOpacitySet);
/// The same by key: the key's meaning code from the element's container.
bool KfxGetElementMaterialColorRgbaProperty(const KxmSmartPtr<KxmElement>& pzElement, const KxmPropertyKey& zKey,
                                            double* adRgb, bool* pbRgbSet, double* pdOpacity, bool* pbOpacitySet);

}  // namespace kfc
