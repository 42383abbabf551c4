// Property access through element handles, by key or by meaning code: what
// kernel code uses to read and write typed properties of data-model elements.
#pragma once

#include <cstdint>
#include <string>

#include "kfc_model/KxmPropertyKey.h"
#include "kfc_model/KxmSmartPtr.h"

namespace kfc {

class KxmElement;

// Each function takes its handle by value and releases it on every way out.
// Getters answer false, leaving the output alone, when the property is absent,
// and fail on a value of another type with the accessor's message. Key forms
// fail on a null handle with "NULL pointer"; code forms with
// "!pzElement.IsNull()" and on a null output with "pdValue != NULL" and the like.

bool KfxGetElementFloatingPointProperty(KxmSmartPtr<KxmElement> pzElement, const KxmPropertyKey& zKey,
                                        double* pdValue);
bool KfxGetElementFloatingPointProperty(KxmSmartPtr<KxmElement> pzElement, int32_t iMeaningCode, double* pdValue);
bool KfxGetElementIntegerProperty(KxmSmartPtr<KxmElement> pzElement, const KxmPropertyKey& zKey, int32_t* piValue);
bool KfxGetElementIntegerProperty(KxmSmartPtr<KxmElement> pzElement, int32_t iMeaningCode, int32_t* piValue);
bool KfxGetElementTextProperty(KxmSmartPtr<KxmElement> pzElement, const KxmPropertyKey& zKey,
                               std::string* pstrValue);
bool KfxGetElementTextProperty(KxmSmartPtr<KxmElement> pzElement, int32_t iMeaningCode, std::string* pstrValue);

void KfxSetElementFloatingPointProperty(KxmSmartPtr<KxmElement> pzElement, const KxmPropertyKey& zKey,
                                        double dValue);
void KfxSetElementFloatingPointProperty(KxmSmartPtr<KxmElement> pzElement, int32_t iMeaningCode, double dValue);
void KfxSetElementIntegerProperty(KxmSmartPtr<KxmElement> pzElement, const KxmPropertyKey& zKey, int32_t iValue);
void KfxSetElementIntegerProperty(KxmSmartPtr<KxmElement> pzElement, int32_t iMeaningCode, int32_t iValue);
/// The text is taken in the program's default encoding.
void KfxSetElementTextProperty(KxmSmartPtr<KxmElement> pzElement, const KxmPropertyKey& zKey,
                               const std::string& strValue);
void KfxSetElementTextProperty(KxmSmartPtr<KxmElement> pzElement, int32_t iMeaningCode, const std::string& strValue);

/// True when something was removed.
bool KfxRemoveElementProperty(KxmSmartPtr<KxmElement> pzElement, const KxmPropertyKey& zKey);
bool KfxRemoveElementProperty(KxmSmartPtr<KxmElement> pzElement, int32_t iMeaningCode);

}  // namespace kfc
