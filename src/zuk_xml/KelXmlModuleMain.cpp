// The XML module's entry table: Xerces-C platform start and end, and the
// well-formedness check, for the kernel that loads this module on first use.
#include <cstring>
#include <memory>
#include <string>

#include <xercesc/framework/LocalFileInputSource.hpp>
#include <xercesc/sax/SAXException.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLString.hpp>

#include "zuk_xml/KelSafeSax2Reader.h"
#include "zuk_yrf3/KelXmlModuleEntries.h"

namespace KelXmlModuleMain_cpp {

// The parser's UTF-16 text as UTF-8; a lone surrogate becomes '?'.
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

void Copy(const std::string& strText, char* acOut, std::size_t nOut) {
  if (acOut == nullptr || nOut == 0) return;
  const std::size_t n = strText.size() < nOut - 1 ? strText.size() : nOut - 1;
  std::memcpy(acOut, strText.data(), n);
  acOut[n] = '\0';
}

struct ReleaseText {
  void operator()(XMLCh* pc) const { xercesc::XMLString::release(&pc); }
};

// Every parse error is fatal: a document that only half reads is refused.
class ErrorsAreFatal final : public xercesc::DefaultHandler {
 public:
  void error(const xercesc::SAXParseException& zError) override { throw zError; }
};

int32_t Initialize(const char* acLocale, char* acMessage, std::size_t nMessage) {
  try {
    xercesc::XMLPlatformUtils::Initialize(acLocale);
    zuk::KelDropNetAccessor();
    return 0;
  } catch (const xercesc::XMLException& zError) {
    Copy(ToUtf8(zError.getMessage()), acMessage, nMessage);
  } catch (...) {
    Copy("Unknown exception", acMessage, nMessage);
  }
  return 1;
}

void Terminate() { xercesc::XMLPlatformUtils::Terminate(); }

int32_t IsInitialized() { return xercesc::XMLPlatformUtils::fgMemoryManager != nullptr ? 1 : 0; }

int32_t CheckFile(const char* acPath, char* acMessage, std::size_t nMessage) {
  Copy("", acMessage, nMessage);
  if (acPath == nullptr) {
    Copy("NULL pointer", acMessage, nMessage);
    return 1;
  }
  try {
    const std::unique_ptr<xercesc::SAX2XMLReader> pzReader = zuk::KelCreateSafeSax2Reader();
    ErrorsAreFatal zHandler;
    pzReader->setErrorHandler(&zHandler);
    const std::unique_ptr<XMLCh, ReleaseText> pcPath(xercesc::XMLString::transcode(acPath));
    const xercesc::LocalFileInputSource zSource(pcPath.get());
    pzReader->parse(zSource);
    return 0;
  } catch (const xercesc::SAXException& zError) {
    Copy(ToUtf8(zError.getMessage()), acMessage, nMessage);
  } catch (const xercesc::XMLException& zError) {
    Copy(ToUtf8(zError.getMessage()), acMessage, nMessage);
  } catch (...) {
    Copy("Unknown exception", acMessage, nMessage);
  }
  return 1;
}

const KelXmlModuleEntries kEntries = {kKelXmlModuleVersion, &Initialize, &Terminate, &IsInitialized, &CheckFile};
}  // namespace KelXmlModuleMain_cpp

extern "C" __attribute__((visibility("default"))) const KelXmlModuleEntries* zuk_xml_GetEntries() {
  return &KelXmlModuleMain_cpp::kEntries;
}
