// The byte-stream file interface: defaults of the optional operations and the
// length found by seeking.
#include "kfc_utility/KxuFile.h"

#include "kfc_utility/KxuException.h"

namespace KxuFile_cpp {
constexpr const char* kSrc = "src/kfc_utility/KxuFile";
}  // namespace KxuFile_cpp

namespace kfc {

KxuFile::~KxuFile() = default;

std::string KxuFile::OnGetFilePath() const { return std::string(); }

uint8_t* KxuFile::OnGetDirectBuffer(bool /*bReadOnly*/, uint64_t /*position*/,
                                    uint64_t /*size*/) {
  return nullptr;
}

void KxuFile::OnReleaseDirectBuffer() {}

int64_t KxuFile::GetLengthBySeek() {
  using namespace KxuFile_cpp;
  constexpr const char* kName = "KxuFile::GetLengthBySeek";
  try {
    const int64_t iCur = OnSeek(0, 1);
    const int64_t iLength = OnSeek(0, 2);
    const int64_t iNewPos = OnSeek(iCur, 0);
    if (iCur != iNewPos) throw KxuRuntimeError("iCur == iNewPos", kSrc, __LINE__);
    return iLength;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

}  // namespace kfc
