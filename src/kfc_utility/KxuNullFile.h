// A file that holds nothing and never fails: reads find no data, writes are
// discarded. Stands in where an interface wants a file but the bytes do not matter.
#pragma once

#include "kfc_utility/KxuFile.h"

namespace kfc {

class KxuNullFile : public KxuFile {
 public:
  KxuNullFile() = default;
  ~KxuNullFile() override;

  uint64_t OnRead(void* lpBuf, uint64_t nCount) override;
  void OnWrite(const void* lpBuf, uint64_t nCount) override;
  int64_t OnSeek(int64_t offset, int32_t nFrom) override;
  int64_t OnGetPosition() const override;
  void OnFlush() override;
  int64_t OnGetLength() override;
};

}  // namespace kfc
