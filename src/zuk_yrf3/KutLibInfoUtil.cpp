// The kernel's library entry in the lib-info table of a binary archive.
#include "zuk_yrf3/KutLibInfoUtil.h"

#include "kfc_utility/KxuException.h"

namespace KutLibInfoUtil_cpp {
constexpr const char* kSrc = "src/zuk_yrf3/KutLibInfoUtil";
}  // namespace KutLibInfoUtil_cpp

namespace zuk {

kfc::KxmLibInfoTable KutLibInfoUtil::GetLibInfoTableForYrf(const KutVersionInfo& zFileVersion) {
  using namespace KutLibInfoUtil_cpp;
  try {
    if (!(KutVersionInfo(3, 3) <= zFileVersion))
      throw kfc::KxuRuntimeError("KutVersionInfo(3, 3) <= zFileVersion", kSrc, __LINE__);
    // 3.3 files carry the first data-model archive layout; every later one the second.
    kfc::KxmLibInfoTable zTable;
    zTable[kfc::kKfcLibraryName] = zFileVersion == KutVersionInfo(3, 3) ? 1 : 2;
    zTable[kZukLibraryName] = kZukLibraryVersion;
    return zTable;
  }
  KXU_CATCH_RETHROW("KutLibInfoUtil::GetLibInfoTableForYrf", kSrc)
}

uint32_t KutLibInfoUtil::GetSchemaFromLibInfoTable(const kfc::KxmLibInfoTable& zLibInfoTable) {
  using namespace KutLibInfoUtil_cpp;
  try {
    const auto cit = zLibInfoTable.find(kZukLibraryName);
    if (cit == zLibInfoTable.end()) throw kfc::KxuRuntimeError("cit != zLibInfoTable.end()", kSrc, __LINE__);
    return kZukCurrentSchema;
  }
  KXU_CATCH_RETHROW("KutLibInfoUtil::GetSchemaFromLibInfoTable", kSrc)
}

}  // namespace zuk
