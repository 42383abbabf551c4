// The element log entity base.
#include "zuk_file/KfiElementLogEntity.h"

#include <cstring>

#include "kfc_utility/KxuException.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace KfiElementLogEntity_cpp {
constexpr const char* kSrc = "src/zuk_file/KfiElementLogEntity";
constexpr size_t kTitleBytes = 17;
}  // namespace KfiElementLogEntity_cpp

namespace zuk {

KfiElementLogEntity::~KfiElementLogEntity() = default;

int32_t KfiElementLogEntity::Serialize(std::ostream& zStream, int32_t iLogVersion) {
  using namespace KfiElementLogEntity_cpp;
  try {
    return OnSerialize(zStream, iLogVersion);
  }
  KXU_CATCH_STATUS("KfiElementLogEntity::Serialize", kSrc)
}

int ax_ConvertEntityType2TypeString(uint8_t eType, char* acText) {
  using namespace KfiElementLogEntity_cpp;
  const char* acTitle = "Unknown";
  switch (eType) {
    case 0: acTitle = "Vertex"; break;
    case 2: acTitle = "Edge"; break;
    case 3: acTitle = "Uv"; break;
    case 4: acTitle = "Surface"; break;
    case 5: acTitle = "Loop"; break;
    case 6: acTitle = "Face"; break;
    case 8: acTitle = "Shell"; break;
    case 9: acTitle = "Volume"; break;
    case 10: acTitle = "Body"; break;
    case 11: return -1;  // the model has no title
    case 14: acTitle = "Attribute"; break;
    case 16: acTitle = "Assembly"; break;
    case 17: acTitle = "Instance"; break;
    default: break;
  }
  std::memset(acText, 0, kTitleBytes);
  std::strncpy(acText, acTitle, kTitleBytes - 1);
  return 0;
}

}  // namespace zuk
