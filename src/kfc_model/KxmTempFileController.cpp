// Keeps attached files as files of a private temporary directory.
#include "kfc_model/KxmTempFileController.h"

#include <filesystem>
#include <system_error>

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuFilePath.h"
#include "kfc_utility/KxuStdioFile.h"

namespace KxmTempFileController_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmTempFileController";

// One plain file name: nothing that leaves the directory or confuses a terminal.
bool st_IsPlainFileName(const std::string& strName) {
  if (strName.empty() || strName == "." || strName == "..") return false;
  for (const char c : strName) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F || c == '/' || c == '\\' || c == ':') return false;
  }
  return true;
}

// The id's path below the directory; empty when the directory has no path.
std::string st_MakePath(const std::string& strDirectory, const std::string& strFileId) {
  if (!st_IsPlainFileName(strFileId)) throw kfc::KxuRuntimeError("st_IsPlainFileName(strFileId)", kSrc, __LINE__);
  if (strDirectory.empty()) return std::string();
  kfc::KxuFilePath zPath(strDirectory);
  zPath.AppendName(strFileId);
  return zPath.GetAcpPath();
}
}  // namespace KxmTempFileController_cpp

namespace kfc {

KxmTempFileController::KxmTempFileController()
    : m_pzTemporaryDirectory(std::make_unique<KxuTemporaryDirectory>(KxuString("", KxuString::GetDefaultEncoding()))) {}

KxmTempFileController::~KxmTempFileController() = default;

std::string KxmTempFileController::GetDirectoryPath() const {
  using namespace KxmTempFileController_cpp;
  try {
    if (m_pzTemporaryDirectory == nullptr) throw KxuRuntimeError("m_pzTemporaryDirectory != NULL", kSrc, __LINE__);
    return m_pzTemporaryDirectory->GetDirectoryPath();
  }
  KXU_CATCH_RETHROW("KxmTempFileController::GetDirectoryPath", kSrc)
}

std::string KxmTempFileController::OpenDirectory() {
  using namespace KxmTempFileController_cpp;
  try {
    if (m_pzTemporaryDirectory == nullptr) throw KxuRuntimeError("m_pzTemporaryDirectory != NULL", kSrc, __LINE__);
    m_pzTemporaryDirectory->Open();
    return m_pzTemporaryDirectory->GetDirectoryPath();
  }
  KXU_CATCH_RETHROW("KxmTempFileController::OpenDirectory", kSrc)
}

bool KxmTempFileController::OnIsFileExist(const std::string& strFileId) {
  using namespace KxmTempFileController_cpp;
  try {
    const std::string strPath = st_MakePath(GetDirectoryPath(), strFileId);
    if (strPath.empty()) return false;
    std::error_code zError;
    return std::filesystem::exists(std::filesystem::symlink_status(strPath, zError));
  }
  KXU_CATCH_RETHROW("KxmTempFileController::OnIsFileExist", kSrc)
}

KxmStoredFilePtr KxmTempFileController::OnGetAbstractStoredFile(const std::string& strFileId) {
  using namespace KxmTempFileController_cpp;
  try {
    if (!IsFileExist(strFileId)) throw KxuRuntimeError("IsFileExist(strFileId)", kSrc, __LINE__);
    return KxmFullPathStoredFile::Create(st_MakePath(OpenDirectory(), strFileId).c_str());
  }
  KXU_CATCH_RETHROW("KxmTempFileController::OnGetAbstractStoredFile", kSrc)
}

std::unique_ptr<KxuFile> KxmTempFileController::OpenFile(const std::string& strFileId, const char* acMode) {
  using namespace KxmTempFileController_cpp;
  const std::string strPath = st_MakePath(OpenDirectory(), strFileId);
  auto pzFile = std::make_unique<KxuStdioFile>(KxuString(strPath, kKxuEncodingAcp), acMode);
  if (!pzFile->IsOpened()) throw KxuRuntimeError("zFile.IsOpened()", kSrc, __LINE__);
  return pzFile;
}

std::unique_ptr<KxuFile> KxmTempFileController::OnOpenFileToRead(const std::string& strFileId) {
  using namespace KxmTempFileController_cpp;
  try {
    return OpenFile(strFileId, "rb");
  }
  KXU_CATCH_RETHROW("KxmTempFileController::OnOpenFileToRead", kSrc)
}

std::unique_ptr<KxuFile> KxmTempFileController::OnOpenFileToWrite(const std::string& strFileId) {
  using namespace KxmTempFileController_cpp;
  try {
    return OpenFile(strFileId, "wb");
  }
  KXU_CATCH_RETHROW("KxmTempFileController::OnOpenFileToWrite", kSrc)
}

std::unique_ptr<KxuFile> KxmTempFileController::OnOpenFileToReadWrite(const std::string& strFileId) {
  using namespace KxmTempFileController_cpp;
  try {
    return OpenFile(strFileId, "rb+");
  }
  KXU_CATCH_RETHROW("KxmTempFileController::OnOpenFileToReadWrite", kSrc)
}

void KxmTempFileController::OnRemoveFile(const std::string& strFileId) {
  using namespace KxmTempFileController_cpp;
  try {
    const std::string strPath = st_MakePath(GetDirectoryPath(), strFileId);
    if (strPath.empty()) return;
    std::error_code zError;
    std::filesystem::remove(strPath, zError);  // a missing file is no failure
  }
  KXU_CATCH_RETHROW("KxmTempFileController::OnRemoveFile", kSrc)
}

}  // namespace kfc
