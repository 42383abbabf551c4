// Initialisation and termination of the Xerces-C platform by a guard, through
// the XML module that the first initialisation loads.
#include "zuk_yrf3/KelXmlParserInitializer.h"

#include <mutex>
#include <string>

#include "kfc_utility/KxuException.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_yrf3/KelXmlModule.h"

namespace KelXmlParserInitializer_cpp {
constexpr const char* kSrc = "src/zuk_yrf3/KelXmlParserInitializer";
constexpr const char* kLocale = "en_US";

// Xerces-C keeps its own nesting count unguarded; this keeps two guards on
// different threads from corrupting it.
std::mutex& PlatformMutex() {
  static std::mutex zMutex;
  return zMutex;
}
}  // namespace KelXmlParserInitializer_cpp

namespace zuk {

KelXmlParserInitializer::KelXmlParserInitializer() { Initialize(); }

KelXmlParserInitializer::KelXmlParserInitializer(bool bInitialize) {
  if (bInitialize) Initialize();
}

KelXmlParserInitializer::KelXmlParserInitializer(const KelXmlParserInitializer& zOther) {
  using namespace KelXmlParserInitializer_cpp;
  try {
    if (zOther.m_bInitialized) Initialize();
  }
  KXU_CATCH_RETHROW("KelXmlParserInitializer::KelXmlParserInitializer", kSrc)
}

KelXmlParserInitializer& KelXmlParserInitializer::operator=(const KelXmlParserInitializer& zOther) {
  using namespace KelXmlParserInitializer_cpp;
  try {
    if (zOther.m_bInitialized)
      Initialize();
    else
      Terminate();
    return *this;
  }
  KXU_CATCH_RETHROW("KelXmlParserInitializer::operator =", kSrc)
}

KelXmlParserInitializer::~KelXmlParserInitializer() {
  using namespace KelXmlParserInitializer_cpp;
  try {
    Terminate();
  } catch (...) {
    ax_ReportError("KelXmlParserInitializer::~KelXmlParserInitializer", 0, "Unknown exception", kSrc, __LINE__);
  }
}

void KelXmlParserInitializer::Initialize() {
  using namespace KelXmlParserInitializer_cpp;
  try {
    if (m_bInitialized) return;
    {
      const std::lock_guard<std::mutex> zLock(PlatformMutex());
      // A module that cannot be loaded fails like a parser that cannot start.
      std::string strMessage;
      if (KelXmlPlatformInitialize(kLocale, &strMessage) != 0) {
        const std::string zMessage = "Error during initialization! : " + strMessage;
        ax_ReportError("KelXmlParserInitializer::Initialize", 0, zMessage.c_str(), kSrc, __LINE__);
        throw kfc::KxuRuntimeErrorWithMsg("XMLPlatformUtils::Initialize", kSrc, __LINE__);
      }
    }
    m_bInitialized = true;
  }
  KXU_CATCH_RETHROW("KelXmlParserInitializer::Initialize", kSrc)
}

void KelXmlParserInitializer::Terminate() {
  using namespace KelXmlParserInitializer_cpp;
  try {
    if (!m_bInitialized) return;
    {
      const std::lock_guard<std::mutex> zLock(PlatformMutex());
      KelXmlPlatformTerminate();
    }
    m_bInitialized = false;
  }
  KXU_CATCH_RETHROW("KelXmlParserInitializer::Terminate", kSrc)
}

}  // namespace zuk
