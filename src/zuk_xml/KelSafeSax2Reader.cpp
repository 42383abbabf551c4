// SAX2 reader creation with external entities and DTDs left unread.
#include "zuk_xml/KelSafeSax2Reader.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/EntityResolver.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLNetAccessor.hpp>
#include <xercesc/util/XMLUni.hpp>

namespace KelSafeSax2Reader_cpp {

// Answers every external entity with empty text: the document then reads as if
// the reference were not there.
class EmptyEntityResolver final : public xercesc::EntityResolver {
 public:
  xercesc::InputSource* resolveEntity(const XMLCh* const, const XMLCh* const acSystemId) override {
    static const XMLByte kEmpty[1] = {0};
    return new xercesc::MemBufInputSource(kEmpty, 0, acSystemId != nullptr ? acSystemId : u"");
  }
};

EmptyEntityResolver& Resolver() {
  static EmptyEntityResolver zResolver;
  return zResolver;
}
}  // namespace KelSafeSax2Reader_cpp

namespace zuk {

std::unique_ptr<xercesc::SAX2XMLReader> KelCreateSafeSax2Reader() {
  using namespace xercesc;
  std::unique_ptr<SAX2XMLReader> pzReader(XMLReaderFactory::createXMLReader(XMLPlatformUtils::fgMemoryManager));
  pzReader->setFeature(XMLUni::fgXercesLoadExternalDTD, false);
  pzReader->setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
  pzReader->setEntityResolver(&KelSafeSax2Reader_cpp::Resolver());
  return pzReader;
}

void KelDropNetAccessor() {
  delete xercesc::XMLPlatformUtils::fgNetAccessor;
  xercesc::XMLPlatformUtils::fgNetAccessor = nullptr;
}

}  // namespace zuk
