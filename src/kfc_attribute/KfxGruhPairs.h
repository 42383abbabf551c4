// The "$RelElem" generic relations between attributes and the elements they
// describe: meaning code, making, finding and collecting relation pairs.
#pragma once

#include <cstdint>
#include <vector>

#include "kfc_model/KxmAttribute.h"
#include "kfc_model/KxmGenericRUHList.h"
#include "kfc_model/KxmSmartPtr.h"

namespace kfc {

/// Key of the relation from an attribute (master) to an element it describes.
constexpr const char* KFX_REL_ELEM_KEY = "$RelElem";

/// The meaning code of acKey among relation keys, registered when new, through
/// the element's session. Throws "pzSession != NULL" for an element without one.
int32_t KfxPrepareGruhMeaningCode(const KxmElement& zElement, const char* acKey);

/// The relation pzMaster -> pzSlave under the code, made (holding neither end)
/// at the end of both lists when missing, else the existing one.
KxmGenericRUHListRelation* KfxAddSlaveGruhPair(const KxmSmartPtr<KxmElement>& pzMaster,
                                               const KxmSmartPtr<KxmElement>& pzSlave, int32_t iCode);

/// The relation pzMaster -> pzOther under the code, or null. Creates no list.
KxmGenericRUHListRelation* KfxFindConnectingRelation(const KxmElement& zMaster, int32_t iCode,
                                                     const KxmSmartPtr<KxmElement>& pzOther);

/// Appends, in the order of pzElement's slave list of the code, every master
/// that is an attribute of type iType.
void KfxCollectMasterAttributeOfType(const KxmElement& zElement, int32_t iCode, int32_t iType,
                                     std::vector<KxmSmartPtr<KxmAttribute>>& vecAttributes);

}  // namespace kfc
