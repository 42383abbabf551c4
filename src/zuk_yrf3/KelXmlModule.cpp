// Loading of the XML module and the calls through its table.
#include "zuk_yrf3/KelXmlModule.h"

#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <mutex>

#include "zuk_yrf3/KelXmlModuleEntries.h"

namespace KelXmlModule_cpp {

constexpr const char* kModuleName = "libzuk_xml.so";
constexpr std::size_t kMessageSize = 1024;

struct Loaded {
  const KelXmlModuleEntries* pzEntries = nullptr;
  std::string strError;  // why pzEntries is null
};

// The module is looked for next to the program only, never on the library
// search path, so an environment cannot slip another Xerces-C in.
std::string ModulePath(std::string* pstrError) {
  char acExe[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", acExe, sizeof(acExe) - 1);
  if (n <= 0) {
    *pstrError = "cannot find the program's folder";
    return {};
  }
  std::string strPath(acExe, static_cast<std::size_t>(n));
  strPath.erase(strPath.find_last_of('/') + 1);
  return strPath + kModuleName;
}

Loaded Load() {
  Loaded z;
  const std::string strPath = ModulePath(&z.strError);
  if (strPath.empty()) return z;
  // Kept loaded for the rest of the process: Xerces-C's own statics live in it.
  void* const pHandle = dlopen(strPath.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (pHandle == nullptr) {
    const char* const acError = dlerror();
    z.strError = acError != nullptr ? acError : strPath + ": cannot be loaded";
    return z;
  }
  const auto pfGet = reinterpret_cast<KelXmlModuleGetEntries>(dlsym(pHandle, KEL_XML_MODULE_ENTRY));
  const KelXmlModuleEntries* const pzEntries = pfGet != nullptr ? pfGet() : nullptr;
  if (pzEntries == nullptr || pzEntries->iVersion != kKelXmlModuleVersion) {
    z.strError = strPath + ": not the XML module of this program";
    return z;
  }
  z.pzEntries = pzEntries;
  return z;
}

const Loaded& Module() {
  static const Loaded z = Load();
  return z;
}

// Null until the first initialisation has loaded the module: queries made
// before that must not load it.
std::atomic<const KelXmlModuleEntries*> g_pzEntries{nullptr};
std::atomic<int64_t> g_nInitialize{0};
std::atomic<int64_t> g_nTerminate{0};

void SetMessage(std::string* pstrMessage, const std::string& strText) {
  if (pstrMessage != nullptr) *pstrMessage = strText;
}
}  // namespace KelXmlModule_cpp

namespace zuk {

int KelXmlPlatformInitialize(const char* acLocale, std::string* pstrMessage) {
  using namespace KelXmlModule_cpp;
  const Loaded& zModule = Module();
  if (zModule.pzEntries == nullptr) {
    SetMessage(pstrMessage, zModule.strError);
    return 1;
  }
  g_pzEntries.store(zModule.pzEntries, std::memory_order_release);
  char acMessage[kMessageSize] = "";
  if (zModule.pzEntries->pfInitialize(acLocale, acMessage, sizeof(acMessage)) != 0) {
    SetMessage(pstrMessage, acMessage);
    return 2;
  }
  g_nInitialize.fetch_add(1, std::memory_order_relaxed);
  return 0;
}

void KelXmlPlatformTerminate() {
  using namespace KelXmlModule_cpp;
  const KelXmlModuleEntries* const pzEntries = g_pzEntries.load(std::memory_order_acquire);
  if (pzEntries == nullptr) return;
  pzEntries->pfTerminate();
  g_nTerminate.fetch_add(1, std::memory_order_relaxed);
}

bool KelXmlPlatformIsInitialized() {
  const KelXmlModuleEntries* const pzEntries = KelXmlModule_cpp::g_pzEntries.load(std::memory_order_acquire);
  return pzEntries != nullptr && pzEntries->pfIsInitialized() != 0;
}

int KelXmlCheckFile(const char* acPath, std::string* pstrMessage) {
  using namespace KelXmlModule_cpp;
  if (!KelXmlPlatformIsInitialized()) {
    SetMessage(pstrMessage, "the XML platform is not initialised");
    return 2;
  }
  char acMessage[kMessageSize] = "";
  const int32_t iStatus = g_pzEntries.load(std::memory_order_acquire)->pfCheckFile(acPath, acMessage, sizeof(acMessage));
  SetMessage(pstrMessage, acMessage);
  return iStatus == 0 ? 0 : 1;
}

KelXmlPlatformCounts KelGetXmlPlatformCounts() {
  using namespace KelXmlModule_cpp;
  return {g_nInitialize.load(std::memory_order_relaxed), g_nTerminate.load(std::memory_order_relaxed)};
}

}  // namespace zuk
