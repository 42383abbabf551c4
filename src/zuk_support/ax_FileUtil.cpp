// Whole-file services: copy, size and last write time.
#include "zuk_support/ax_FileUtil.h"

#include "kfc_utility/KxuException.h"
#include "platform/pf_File.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_FileUtil_cpp {
constexpr const char* kSrc = "src/zuk_support/ax_FileUtil";
constexpr uint64_t kBlock = 1024;

/// Closes the handle when the scope ends.
class FileHandle {
 public:
  FileHandle() = default;
  ~FileHandle() { pfCloseFile(m_h); }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  PfFileHandle* Out() { return &m_h; }
  PfFileHandle Get() const { return m_h; }

 private:
  PfFileHandle m_h = kPfInvalidFile;
};
}  // namespace ax_FileUtil_cpp

int ax_CopyFile(const char* acFromFileName, const char* acToFileName) {
  using namespace ax_FileUtil_cpp;
  constexpr const char* kName = "ax_CopyFile";
  // Reports carry code 0 except the read failure; the status says which step failed.
  if (acFromFileName == nullptr) {
    ax_ReportError(kName, 0, "acFromFileName == NULL", kSrc, __LINE__);
    return 1;
  }
  if (acToFileName == nullptr) {
    ax_ReportError(kName, 0, "acToFileName == NULL", kSrc, __LINE__);
    return 2;
  }
  FileHandle zFrom;
  if (pfOpenFile(acFromFileName, kPfOpenRead, zFrom.Out()) != 0) {
    ax_ReportError(kName, 0, "fopen", kSrc, __LINE__);
    return 3;
  }
  FileHandle zTo;
  if (pfOpenFile(acToFileName, kPfOpenWriteTruncate, zTo.Out()) != 0) {
    ax_ReportError(kName, 0, "fopen", kSrc, __LINE__);
    return 4;
  }
  unsigned char acBlock[kBlock];
  for (;;) {
    uint64_t nRead = 0;
    // A failed read is no end of file: answering 0 would pass a cut copy as whole.
    if (pfReadFile(zFrom.Get(), acBlock, kBlock, &nRead) != 0) {
      ax_ReportError(kName, 11, "fread", kSrc, __LINE__);
      return 11;
    }
    uint64_t nWritten = 0;
    if (pfWriteFile(zTo.Get(), acBlock, nRead, &nWritten) != 0 || nWritten != nRead) {
      ax_ReportError(kName, 0, "fwrite", kSrc, __LINE__);
      return 10;
    }
    if (nRead < kBlock) return 0;
  }
}

int ax_GetFileLastWriteTime(const char* acFileName, int64_t* pzLastWriteTime) {
  using namespace ax_FileUtil_cpp;
  constexpr const char* kName = "ax_GetFileLastWriteTime";
  try {
    if (acFileName == nullptr) throw kfc::KxuRuntimeError("acFileName != 0", kSrc, __LINE__);
    if (pzLastWriteTime == nullptr) throw kfc::KxuRuntimeError("pzLastWriteTime != 0", kSrc, __LINE__);
    if (pfGetFileModifyTime(acFileName, pzLastWriteTime) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("stat", kSrc, __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_GetFileSize(const char* acFileName, int64_t* piFileSize) {
  using namespace ax_FileUtil_cpp;
  constexpr const char* kName = "ax_GetFileSize";
  try {
    if (acFileName == nullptr) throw kfc::KxuRuntimeError("acFileName != 0", kSrc, __LINE__);
    if (piFileSize == nullptr) throw kfc::KxuRuntimeError("piFileSize != 0", kSrc, __LINE__);
    FileHandle zFile;
    if (pfOpenFile(acFileName, kPfOpenRead, zFile.Out()) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("fopen", kSrc, __LINE__);
    int64_t iEnd = 0;
    if (pfSeekFile(zFile.Get(), 0, 2, &iEnd) != 0) throw kfc::KxuRuntimeErrorWithMsg("fseek", kSrc, __LINE__);
    *piFileSize = iEnd;
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
