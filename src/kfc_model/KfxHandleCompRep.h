// Creation and listing of the geometry elements that hang directly below a
// component representation (point sets, polyline sets, polygon volumes).
#pragma once

#include <cstdint>
#include <vector>

#include "kfc_model/KxmSmartPtr.h"

namespace kfc {

class KxmCompRep;
class KxmMultiPoint;
class KxmMultiPolyline;
class KxmPolygonVolume;

// Creation: a new element of the owner's family, appended to the owner's scope
// as a child element (the scope holds it from then on). A null owner throws
// "!pzOwner.IsNull()".
KxmSmartPtr<KxmMultiPoint> KfxCreateMultiPoint(const KxmSmartPtr<KxmCompRep>& pzOwner);
KxmSmartPtr<KxmMultiPolyline> KfxCreateMultiPolyline(const KxmSmartPtr<KxmCompRep>& pzOwner);
KxmSmartPtr<KxmPolygonVolume> KfxCreatePolygonVolume(const KxmSmartPtr<KxmCompRep>& pzOwner);

// Listing: the owner's child elements of the class (or derived from it) in the
// scope's order; their number. A given output array is cleared first and
// receives counted references; null only counts. A null owner throws
// "!pzOwner.IsNull()".
int32_t KfxGetCompRepAllMultiPoint(const KxmSmartPtr<KxmCompRep>& pzOwner,
                                   std::vector<KxmSmartPtr<KxmMultiPoint>>* pvecElements);
int32_t KfxGetCompRepAllMultiPolyline(const KxmSmartPtr<KxmCompRep>& pzOwner,
                                      std::vector<KxmSmartPtr<KxmMultiPolyline>>* pvecElements);
int32_t KfxGetCompRepAllPolygonVolume(const KxmSmartPtr<KxmCompRep>& pzOwner,
                                      std::vector<KxmSmartPtr<KxmPolygonVolume>>* pvecElements);

}  // namespace kfc
