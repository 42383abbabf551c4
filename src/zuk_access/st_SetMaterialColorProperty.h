// A material-colour definition stored on a data-model element as its "$Color"
// property: the shared step of the face, volume and curve colour setters.
#pragma once

#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmMaterialColor.h"

/// "$Color" := the model session's shared instance of *pzColor. Throws
/// KxuRuntimeErrorWithMsg "NULL pointer" for a null colour and
/// "ax_SetElementMaterialColorProperty" for an element outside a session,
/// placed at the caller's acSrc and iLine so that its setter is reported.
void st_SetMaterialColorProperty(kfc::KxmElement& zElement, const kfc::KxmMaterialColorDefinition* pzColor,
                                 const char* acSrc, int iLine);
