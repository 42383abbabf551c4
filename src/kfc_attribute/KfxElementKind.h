// Runtime-class tests by class name, for the classes that live in libraries
// above this one (assembly instances, polygon elements) and cannot be named here.
#pragma once

#include "kfc_model/KxmObject.h"

namespace kfc {

/// True when the object's class, or one of its base classes, is registered
/// under acClassName. A null object is of no class.
bool KfxIsKindOfClassNamed(const KxmObject* pzObject, const char* acClassName);

}  // namespace kfc
