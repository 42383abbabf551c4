// The old-to-new table of a body copy: for each copied kind, the id of a source
// element mapped to the element that stands for it in the copy.
#include "zuk_element/ax_MappingArray.h"

#include <memory>
#include <new>

#include "kfc_utility/KxuException.h"
#include "zuk_list/ax_ElementHandle.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_MappingArray_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_MappingArray";
}  // namespace ax_MappingArray_cpp

AX_MAPPING_ARRAY::Kind AX_MAPPING_ARRAY::KindOfElementType(uint8_t eType) {
  switch (eType) {
    case AX_VERTEX_TYPE: return kVertex;
    case AX_EDGE_TYPE: return kEdge;
    case AX_TSUR_TYPE: return kTSur;
    case AX_FACE_TYPE: return kFace;
    case AX_VOLUME_TYPE: return kVolume;
    case AX_ATTRIBUTE_TYPE: return kAttribute;
    default: return kKindCount;
  }
}

void* AX_MAPPING_ARRAY::Lookup(Kind eKind, int32_t iId) const {
  if (eKind < 0 || eKind >= kKindCount) return nullptr;
  const std::map<int32_t, void*>& zMap = aMaps[static_cast<std::size_t>(eKind)];
  const auto cit = zMap.find(iId);
  return cit == zMap.end() ? nullptr : cit->second;
}

void AX_MAPPING_ARRAY::Store(Kind eKind, int32_t iId, void* pElement) {
  if (eKind < 0 || eKind >= kKindCount) throw kfc::KxuRuntimeError("eKind < kKindCount", ax_MappingArray_cpp::kSrc, __LINE__);
  aMaps[static_cast<std::size_t>(eKind)][iId] = pElement;
}

int ax_InitMappingArray(AX_MAPPING_ARRAY** ppzArray) {
  using namespace ax_MappingArray_cpp;
  constexpr const char* kName = "ax_InitMappingArray";
  try {
    if (ppzArray == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    *ppzArray = new (std::nothrow) AX_MAPPING_ARRAY();
    if (*ppzArray == nullptr) {
      ax_ReportError(kName, 2, "new", kSrc, __LINE__);
      return 2;
    }
    return 0;
  }
  KXU_CATCH_STATUS("ax_InitMappingArray", ax_MappingArray_cpp::kSrc)
}

int ax_FreeMappingArray(AX_MAPPING_ARRAY** ppzArray) {
  using namespace ax_MappingArray_cpp;
  if (ppzArray == nullptr) {
    ax_ReportError("ax_FreeMappingArray", 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  const std::unique_ptr<AX_MAPPING_ARRAY> zOwned(*ppzArray);
  *ppzArray = nullptr;
  return 0;
}
