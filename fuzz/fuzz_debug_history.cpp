// Replays the bytes as a file container's debug history on a fresh container.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "kfc_utility/KxuFileContainer.h"

namespace fuzz_debug_history_cpp {
// The history's files are zero-filled; a storage of a few megabytes shows every
// path the replay takes.
constexpr uint64_t kStorageLimit = uint64_t{16} << 20;
}  // namespace fuzz_debug_history_cpp

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, std::size_t nSize) {
  using namespace fuzz_debug_history_cpp;
  const std::string strPath = zuk_fuzz::WriteScratchFile("history.txt", pData, nSize);
  zuk_fuzz::CappedMemFile zStorage(kStorageLimit);
  const std::unique_ptr<kfc::KxuFileContainer> pzContainer(kfc::CreateSingleFileContainer(&zStorage));
  try {
    pzContainer->RepeatDebugHistory(strPath.c_str());
  } catch (...) {
  }
  return 0;
}
