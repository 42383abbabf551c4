// The process-wide status file stream.
#include "zuk_support/st_StatusStream.h"

#include <array>
#include <atomic>
#include <mutex>

#include "zuk_utility/st_DebugLevelValue.h"

namespace st_StatusStream_cpp {
std::mutex g_zStatusFileMutex;     // opening, closing and writing
std::mutex g_zStatusPointerMutex;  // changes of the pointer, inside the first
std::atomic<std::FILE*> g_pzStatusStream{nullptr};

constexpr std::array<const char*, 4> kLabel = {"STATUS ", "INFO   ", "WARNING", "ERROR  "};
constexpr const char* kUnknownLabel = "UNKNOWN";

const char* st_GetLabel(int32_t iKind) {
  if (iKind < 0 || iKind >= static_cast<int32_t>(kLabel.size())) return kUnknownLabel;
  return kLabel[static_cast<size_t>(iKind)];
}

void st_SetPointer(std::FILE* pzStream) {
  std::lock_guard<std::mutex> zLock(g_zStatusPointerMutex);
  g_pzStatusStream.store(pzStream, std::memory_order_release);
}
}  // namespace st_StatusStream_cpp

std::FILE* st_OpenStatusStream(const char* acPath, const char* acMode) {
  using namespace st_StatusStream_cpp;
  if (acPath == nullptr || acMode == nullptr) return nullptr;
  std::lock_guard<std::mutex> zLock(g_zStatusFileMutex);
  std::FILE* const pzStream = std::fopen(acPath, acMode);
  if (pzStream != nullptr) st_SetPointer(pzStream);
  return pzStream;
}

int st_CloseStatusStream() {
  using namespace st_StatusStream_cpp;
  std::lock_guard<std::mutex> zLock(g_zStatusFileMutex);
  std::FILE* const pzStream = g_pzStatusStream.load(std::memory_order_acquire);
  if (pzStream == nullptr) return 0;
  // fclose releases the stream whatever it reports, so the pointer must go too.
  const int iClosed = std::fclose(pzStream);
  st_SetPointer(nullptr);
  return iClosed == 0 ? 0 : 1;
}

void st_SetStatusStream(std::FILE* pzStream) {
  st_StatusStream_cpp::st_SetPointer(pzStream);
}

std::FILE* st_GetStatusStream() {
  return st_StatusStream_cpp::g_pzStatusStream.load(std::memory_order_acquire);
}

void st_WriteStatusLine(int32_t iKind, const char* acText) {
  using namespace st_StatusStream_cpp;
  std::lock_guard<std::mutex> zLock(g_zStatusFileMutex);
  std::FILE* const pzStream = g_pzStatusStream.load(std::memory_order_acquire);
  if (pzStream == nullptr) return;
  // The text is written as it stands, never used as a format.
  const int iWritten =
      std::fprintf(pzStream, "%s: %s\n", st_GetLabel(iKind), acText != nullptr ? acText : "");
  if (iWritten >= 0) std::fflush(pzStream);
}

void grPrintLog(int32_t iLevel, int32_t iKind, const char* acText) {
  if (iLevel > st_GetDebugLevelValue()) return;
  st_WriteStatusLine(iKind, acText);
}
