// Drives a file container (the single-file one or the fast one) with adds,
// opens, reads, writes and removals, while the input also overwrites bytes of
// its storage: every operation over damaged storage must fail cleanly.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "kfc_utility/KxuFastFileContainer.h"
#include "kfc_utility/KxuFileContainer.h"

namespace fuzz_file_container_cpp {
constexpr uint64_t kStorageLimit = uint64_t{4} << 20;
constexpr std::size_t kMaxFileSize = 4096;
constexpr int kMaxSteps = 64;

enum Step : uint8_t { kAdd, kRead, kWrite, kRemove, kDamage, kCheck, kStepCount };

struct Storage {
  zuk_fuzz::CappedMemFile zData{kStorageLimit};
  zuk_fuzz::CappedMemFile zIndex{kStorageLimit};
  std::unique_ptr<kfc::KxuFileContainer> pzContainer;
};

// An index the container gave out, or any number the input names.
uint64_t st_PickIndex(FuzzedDataProvider& zInput, const std::vector<uint64_t>& vecAdded) {
  if (!vecAdded.empty() && zInput.ConsumeBool())
    return vecAdded[zInput.ConsumeIntegralInRange<std::size_t>(0, vecAdded.size() - 1)];
  return zInput.ConsumeIntegral<uint64_t>();
}

void st_Damage(FuzzedDataProvider& zInput, kfc::KxuFile& zFile) {
  const int64_t nLength = zFile.OnGetLength();
  if (nLength <= 0) return;
  const auto iOffset = zInput.ConsumeIntegralInRange<int64_t>(0, nLength - 1);
  const std::string strBytes = zInput.ConsumeRandomLengthString(16);
  zFile.OnSeek(iOffset, 0);
  // Damage stays inside the file: a grown storage is not damage.
  const auto nCount = std::min<uint64_t>(strBytes.size(), static_cast<uint64_t>(nLength - iOffset));
  if (nCount != 0) zFile.OnWrite(strBytes.data(), nCount);
}

void st_Step(FuzzedDataProvider& zInput, Storage& zStorage, std::vector<uint64_t>& vecAdded) {
  kfc::KxuFileContainer& zContainer = *zStorage.pzContainer;
  switch (zInput.ConsumeIntegralInRange<uint8_t>(0, kStepCount - 1)) {
    case kAdd: {
      const std::string strBytes = zInput.ConsumeRandomLengthString(kMaxFileSize);
      kfc::KxuMemFile zSource(4096);
      if (!strBytes.empty()) zSource.OnWrite(strBytes.data(), strBytes.size());
      zSource.OnSeek(0, 0);
      vecAdded.push_back(zContainer.AddFile(&zSource));
      break;
    }
    case kRead: {
      const std::unique_ptr<kfc::KxuFile> pzFile(zContainer.OpenFileToRead(st_PickIndex(zInput, vecAdded)));
      char acBuffer[512];
      while (pzFile != nullptr && pzFile->OnRead(acBuffer, sizeof(acBuffer)) != 0) {
      }
      break;
    }
    case kWrite: {
      const std::unique_ptr<kfc::KxuFile> pzFile(zContainer.OpenFileToReadWrite(st_PickIndex(zInput, vecAdded)));
      const std::string strBytes = zInput.ConsumeRandomLengthString(64);
      if (pzFile != nullptr && !strBytes.empty()) pzFile->OnWrite(strBytes.data(), strBytes.size());
      break;
    }
    case kRemove: zContainer.RemoveFile(st_PickIndex(zInput, vecAdded)); break;
    case kDamage: st_Damage(zInput, zInput.ConsumeBool() ? zStorage.zData : zStorage.zIndex); break;
    case kCheck: zContainer.OnIsValidStructure(); break;
    default: break;
  }
}
}  // namespace fuzz_file_container_cpp

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, std::size_t nSize) {
  using namespace fuzz_file_container_cpp;
  FuzzedDataProvider zInput(pData, nSize);
  Storage zStorage;
  try {
    if (zInput.ConsumeBool())
      zStorage.pzContainer.reset(kfc::CreateSingleFileContainer(&zStorage.zData));
    else
      zStorage.pzContainer = std::make_unique<kfc::KxuFastFileContainer>(&zStorage.zData, &zStorage.zIndex,
                                                                          zInput.ConsumeIntegralInRange<int>(0, 24));
  } catch (...) {
    return 0;
  }
  std::vector<uint64_t> vecAdded;
  for (int i = 0; i < kMaxSteps && zInput.remaining_bytes() != 0; ++i) {
    try {
      st_Step(zInput, zStorage, vecAdded);
    } catch (...) {
    }
  }
  return 0;
}
