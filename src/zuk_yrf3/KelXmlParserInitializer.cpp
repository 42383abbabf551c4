// Initialisation and termination of the Xerces-C platform by a guard.
#include "zuk_yrf3/KelXmlParserInitializer.h"

#include <mutex>
#include <string>

#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>

#include "kfc_utility/KxuException.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace KelXmlParserInitializer_cpp {
constexpr const char* kSrc = "src/zuk_yrf3/KelXmlParserInitializer";
constexpr const char* kLocale = "en_US";

// Xerces-C keeps its own nesting count unguarded; this keeps two guards on
// different threads from corrupting it.
std::mutex& PlatformMutex() {
  static std::mutex zMutex;
  return zMutex;
}

// The parser's message as UTF-8. Its transcoder may be what failed to start,
// so the conversion is done here.
std::string ToUtf8(const XMLCh* pcText) {
  std::string zOut;
  if (pcText == nullptr) return zOut;
  for (const XMLCh* p = pcText; *p != 0; ++p) {
    char32_t c = *p;
    if (c >= 0xD800 && c <= 0xDBFF && p[1] >= 0xDC00 && p[1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (p[1] - 0xDC00);
      ++p;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = U'?';
    }
    if (c < 0x80) {
      zOut += static_cast<char>(c);
    } else if (c < 0x800) {
      zOut += static_cast<char>(0xC0 | (c >> 6));
      zOut += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      zOut += static_cast<char>(0xE0 | (c >> 12));
      zOut += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      zOut += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      zOut += static_cast<char>(0xF0 | (c >> 18));
      zOut += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      zOut += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      zOut += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return zOut;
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
      try {
        xercesc::XMLPlatformUtils::Initialize(kLocale);
      } catch (const xercesc::XMLException& zError) {
        const std::string zMessage = "Error during initialization! : " + ToUtf8(zError.getMessage());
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
      xercesc::XMLPlatformUtils::Terminate();
    }
    m_bInitialized = false;
  }
  KXU_CATCH_RETHROW("KelXmlParserInitializer::Terminate", kSrc)
}

}  // namespace zuk
