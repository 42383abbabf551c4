// A file that holds nothing and never fails.
#include "kfc_utility/KxuNullFile.h"

namespace kfc {

KxuNullFile::~KxuNullFile() = default;

uint64_t KxuNullFile::OnRead(void* /*lpBuf*/, uint64_t /*nCount*/) { return 0; }

void KxuNullFile::OnWrite(const void* /*lpBuf*/, uint64_t /*nCount*/) {}

int64_t KxuNullFile::OnSeek(int64_t /*offset*/, int32_t /*nFrom*/) { return 0; }

int64_t KxuNullFile::OnGetPosition() const { return 0; }

void KxuNullFile::OnFlush() {}

int64_t KxuNullFile::OnGetLength() { return 0; }

}  // namespace kfc
