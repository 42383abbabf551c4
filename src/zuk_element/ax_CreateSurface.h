// Creation of a surface element from a NURBS surface record and of the
// trimmed surface in the current body that carries it.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "kfc_model/KxmMaterialColor.h"
#include "zuk_list/ax_ElementHandle.h"

/// A new surface element holding a copy of pzNbf, locked and in no list
/// until a trimmed surface takes it (ax_cretsr). The display values are
/// accepted for the element's display data.
/// Status: 0; 11 any step failed (nothing handed out); 99 exception.
int ax_CreateSurface2(int32_t iLayer, int32_t iDisplay, int32_t iPick,
                      const kfc::KxmMaterialColorDefinition* pzColor, int32_t iLineType,
                      const NF_SURFACE* pzNbf, _AX_SURFACE** ppzSurface);

/// A new trimmed surface with id iId on pzSurface, appended to the current
/// body's trimmed surfaces (list 10) and entered in its index table; the
/// surface element is unlocked. ppzTSur may be null.
/// Status: 0; 1 no current body; 2 allocation; 3 list; 4 index table;
/// 99 exception (a surface element without mirror among them).
int ax_cretsr(int32_t iId, _AX_SURFACE* pzSurface, _AX_TSUR** ppzTSur);
