// The fifteen part properties of components (part name, number, description,
// native file name, ...): one getter and one setter each, over element properties.
#pragma once

#include <cstddef>

#include "kfc_model/KxmAttribute.h"
#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmSmartPtr.h"

namespace kfc {

/// Size of the value buffer of a single-line getter: 259 bytes of text and
/// the terminator. Values are cut on a character boundary to fit.
constexpr std::size_t KFX_PART_PROPERTY_BUFFER_SIZE = 260;

// Getters: *pbExist false first, true when the component has the property.
// A single-line getter writes into acValue (KFX_PART_PROPERTY_BUFFER_SIZE
// bytes) the value cut to 259 bytes without trailing blanks; a multi-line
// getter hands out a new block (caller frees) through ppcValue.
// Setters: store the value unless the key is set already; then *pbAlreadySet
// is true and *ppzAttribute (may be null) receives the note that holds it.
// Elements other than components, and the model component for all but
// DESCRIPTION, NFNAME and TFNAME, throw "Illegal element to attach part_property".
void KfxGetConfigName(KxmSmartPtr<KxmElement> pzElement, char* acValue, bool* pbExist);
void KfxSetConfigName(KxmSmartPtr<KxmElement> pzElement, const char* acValue, bool* pbAlreadySet,
                      KxmSmartPtr<KxmAttribute>* pzAttribute);
void KfxGetDescription(KxmSmartPtr<KxmElement> pzElement, char** ppcValue, bool* pbExist);
void KfxSetDescription(KxmSmartPtr<KxmElement> pzElement, const char* acValue, bool* pbAlreadySet,
                       KxmSmartPtr<KxmAttribute>* pzAttribute);
void KfxGetNativeFileName(KxmSmartPtr<KxmElement> pzElement, char* acValue, bool* pbExist);
void KfxSetNativeFileName(KxmSmartPtr<KxmElement> pzElement, const char* acValue, bool* pbAlreadySet,
                          KxmSmartPtr<KxmAttribute>* pzAttribute);
void KfxGetPartComment(KxmSmartPtr<KxmElement> pzElement, char* acValue, bool* pbExist);
void KfxSetPartComment(KxmSmartPtr<KxmElement> pzElement, const char* acValue, bool* pbAlreadySet,
                       KxmSmartPtr<KxmAttribute>* pzAttribute);
void KfxGetPartDefinition(KxmSmartPtr<KxmElement> pzElement, char* acValue, bool* pbExist);
void KfxSetPartDefinition(KxmSmartPtr<KxmElement> pzElement, const char* acValue, bool* pbAlreadySet,
                          KxmSmartPtr<KxmAttribute>* pzAttribute);
void KfxGetPartNameProperty(KxmSmartPtr<KxmElement> pzElement, char* acValue, bool* pbExist);
void KfxSetPartNameProperty(KxmSmartPtr<KxmElement> pzElement, const char* acValue, bool* pbAlreadySet,
                            KxmSmartPtr<KxmAttribute>* pzAttribute);
void KfxGetPartNumberProperty(KxmSmartPtr<KxmElement> pzElement, char* acValue, bool* pbExist);
void KfxSetPartNumberProperty(KxmSmartPtr<KxmElement> pzElement, const char* acValue, bool* pbAlreadySet,
                              KxmSmartPtr<KxmAttribute>* pzAttribute);
void KfxGetPartRevisionProperty(KxmSmartPtr<KxmElement> pzElement, char* acValue, bool* pbExist);
void KfxSetPartRevisionProperty(KxmSmartPtr<KxmElement> pzElement, const char* acValue, bool* pbAlreadySet,
                                KxmSmartPtr<KxmAttribute>* pzAttribute);
void KfxGetPartSource(KxmSmartPtr<KxmElement> pzElement, char* acValue, bool* pbExist);
void KfxSetPartSource(KxmSmartPtr<KxmElement> pzElement, const char* acValue, bool* pbAlreadySet,
                      KxmSmartPtr<KxmAttribute>* pzAttribute);
void KfxGetPartVersionProperty(KxmSmartPtr<KxmElement> pzElement, char* acValue, bool* pbExist);
void KfxSetPartVersionProperty(KxmSmartPtr<KxmElement> pzElement, const char* acValue, bool* pbAlreadySet,
                               KxmSmartPtr<KxmAttribute>* pzAttribute);
void KfxGetTargetFileName(KxmSmartPtr<KxmElement> pzElement, char* acValue, bool* pbExist);
void KfxSetTargetFileName(KxmSmartPtr<KxmElement> pzElement, const char* acValue, bool* pbAlreadySet,
                          KxmSmartPtr<KxmAttribute>* pzAttribute);
void KfxGetPartLayer(KxmSmartPtr<KxmElement> pzElement, char* acValue, bool* pbExist);
void KfxSetPartLayer(KxmSmartPtr<KxmElement> pzElement, const char* acValue, bool* pbAlreadySet,
                     KxmSmartPtr<KxmAttribute>* pzAttribute);
void KfxGetChangeHistory(KxmSmartPtr<KxmElement> pzElement, char** ppcValue, bool* pbExist);
void KfxSetChangeHistory(KxmSmartPtr<KxmElement> pzElement, const char* acValue, bool* pbAlreadySet,
                         KxmSmartPtr<KxmAttribute>* pzAttribute);
void KfxGetMaterialProperty(KxmSmartPtr<KxmElement> pzElement, char* acValue, bool* pbExist);
void KfxSetMaterialProperty(KxmSmartPtr<KxmElement> pzElement, const char* acValue, bool* pbAlreadySet,
                            KxmSmartPtr<KxmAttribute>* pzAttribute);
void KfxGetBinName(KxmSmartPtr<KxmElement> pzElement, char* acValue, bool* pbExist);
void KfxSetBinName(KxmSmartPtr<KxmElement> pzElement, const char* acValue, bool* pbAlreadySet,
                   KxmSmartPtr<KxmAttribute>* pzAttribute);

}  // namespace kfc
