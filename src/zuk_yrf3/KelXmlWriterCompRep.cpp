// Member-file names of component representations written beside an XML model.
#include "zuk_yrf3/KelXmlWriterCompRep.h"

#include <cstring>

#include "kfc_model/KxmComponent.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuFilePath.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "platform/pf_TempDir.h"
#include "zuk_yrf3/KelXmlWriter.h"

namespace KelXmlWriterCompRep_cpp {
constexpr const char* kSrc = "src/zuk_yrf3/KelXmlWriterCompRep";
// File names of the platform the format comes from end below this many bytes.
constexpr std::size_t kMaxFileName = 260;
// The main document whose representations share the base name "Rep".
constexpr const char* kCommonMainName = "CommonMain.rep_xml";
constexpr const char* kCommonMainBase = "Rep";

// The member files' base name for the main document strMainFilePath.
std::string st_BaseName(const std::string& strMainFilePath, const kfc::KxmSmartPtr<kfc::KxmCompRep>& pzRep) {
  const kfc::KxuFilePath zMainPath(strMainFilePath);
  const std::string strFileName = strMainFilePath.substr(zMainPath.GetDirectory().size());
  if (strFileName == kCommonMainName) return kCommonMainBase;
  const std::string strBase = strFileName.substr(0, strFileName.size() - zMainPath.GetExtension().size());
  if (!zuk::KelXmlWriter::IsNeedEncode(strBase.c_str())) return strBase;
  // A name that would need coding is replaced by one unique to this process and session.
  const kfc::KxmSmartPtr<kfc::KxmComponent> pzComponent = pzRep->GetOwnerComponent();
  const void* const pzSession = pzComponent.IsNull() ? nullptr : pzComponent->GetModelSessionRaw();
  char acTemp[64];
  kfx_sprintf(acTemp, "temp%ld%p", static_cast<long>(pfGetCurrentProcessId()), pzSession);
  return acTemp;
}
}  // namespace KelXmlWriterCompRep_cpp

namespace zuk {

void KelXmlWriterCompRep::MakeSubFileName(const std::string& strMainFilePath,
                                          const kfc::KxmSmartPtr<kfc::KxmCompRep>& pzRep, const char* acExtension,
                                          std::string* pstrFileId, std::string* pstrPath) {
  using namespace KelXmlWriterCompRep_cpp;
  try {
    if (pzRep.IsNull()) throw kfc::KxuRuntimeError("!pzRep.IsNull()", kSrc, __LINE__);
    const std::string strFileId = MakeSubFleNameImpl(pzRep, st_BaseName(strMainFilePath, pzRep).c_str(), acExtension);
    const std::string strDirectory = kfc::KxuFilePath(strMainFilePath).GetDirectory();
    if (pstrFileId != nullptr) *pstrFileId = strFileId;
    if (pstrPath != nullptr) *pstrPath = strDirectory + strFileId;
  }
  KXU_CATCH_RETHROW("KelXmlWriterCompRep::MakeSubFileName", kSrc)
}

std::string KelXmlWriterCompRep::MakeSubFleNameImpl(const kfc::KxmSmartPtr<kfc::KxmCompRep>& pzRep,
                                                    const char* acBaseName, const char* acFileExtension) {
  using namespace KelXmlWriterCompRep_cpp;
  try {
    return MakeSubFleNameForCompRep(pzRep, acBaseName, acFileExtension);
  }
  KXU_CATCH_RETHROW("KelXmlWriterCompRep::MakeSubFleNameImpl", kSrc)
}

std::string KelXmlWriterCompRep::MakeSubFleNameForCompRep(const kfc::KxmSmartPtr<kfc::KxmCompRep>& pzRep,
                                                          const char* acBaseName, const char* acFileExtension) {
  using namespace KelXmlWriterCompRep_cpp;
  try {
    if (pzRep.IsNull()) throw kfc::KxuRuntimeError("!pRep.IsNull()", kSrc, __LINE__);
    if (acBaseName == nullptr) throw kfc::KxuRuntimeError("pcBaseName != 0", kSrc, __LINE__);
    if (acFileExtension == nullptr) throw kfc::KxuRuntimeError("pcFileExtension != 0", kSrc, __LINE__);
    if (std::strlen(acBaseName) + std::strlen(acFileExtension) >= kMaxFileName)
      throw kfc::KxuRuntimeErrorWithMsg("File name is too long.", kSrc, __LINE__);
    const kfc::KxmSmartPtr<kfc::KxmComponent> pzComponent = pzRep->GetOwnerComponent();
    // Member files are named after the component; a representation outside one has no name.
    if (pzComponent.IsNull()) throw kfc::KxuRuntimeError("!pzComponent.IsNull()", kSrc, __LINE__);
    // Base and extension are below the limit, so the two numbers always fit.
    char acName[kMaxFileName + 64];
    kfx_sprintf(acName, "%sc%ldr%ld%s", acBaseName, static_cast<long>(pzComponent->GetElementId()),
                     static_cast<long>(pzRep->GetElementId()), acFileExtension);
    if (std::strlen(acName) >= kMaxFileName)
      throw kfc::KxuRuntimeErrorWithMsg("Created file name is too long.", kSrc, __LINE__);
    return acName;
  }
  KXU_CATCH_RETHROW("KelXmlWriterCompRep::MakeSubFleNameForCompRep", kSrc)
}

}  // namespace zuk
