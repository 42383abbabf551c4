// The general element log entity.
#include "zuk_file/KfiErrorInfo.h"

#include <array>
#include <string>

#include "kfc_model/KxmAttribute.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmComponent.h"
#include "kfc_model/KxmElementMap.h"
#include "kfc_model/KxmElementOwner.h"
#include "kfc_model/KxmModel.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/AxYrf3ElementSlot.h"
#include "zuk_element/ax_GetIdentification.h"
#include "zuk_element/e3_ConvertEntity2TypeString.h"
#include "zuk_env/KacElementCast.h"
#include "zuk_env/ax_SwitchValue.h"
#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_list/ax_getidx.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace KfiErrorInfo_cpp {
constexpr const char* kSrc = "src/zuk_file/KfiErrorInfo";
constexpr size_t kTitleBytes = 17;

// The text by which other systems know the element; empty when it has none.
std::string st_Identification(void* pElement) {
  std::array<char, kAxIdentificationSize> acText{};
  // Switch value 2 takes the identification from the element's id note.
  const int iStatus = ax_GetSwitchValue(zuk::CREATE_ID_ATTRIBUTE, nullptr) == 2
                          ? ax_GetAttributeIdentification(pElement, acText.data(), nullptr)
                          : ax_GetIdentification(pElement, acText.data());
  if (iStatus > 0) ax_ReportCalleeErrorNoSrc("st_Yrf2ElementData::InitData", iStatus, "ax_GetIdentification");
  if (iStatus != 0) return {};
  return acText.data();
}

std::string st_Escaped(const std::string& strText) {
  std::string strOut;
  for (const char c : strText) {
    switch (c) {
      case '"': strOut += "&quot;"; break;
      case '&': strOut += "&amp;"; break;
      case '\'': strOut += "&apos;"; break;
      case '<': strOut += "&lt;"; break;
      case '>': strOut += "&gt;"; break;
      default: strOut += c;
    }
  }
  return strOut;
}

void st_WriteAttribute(std::ostream& zStream, const char* acName, const std::string& strValue) {
  zStream << ' ' << acName << "=\"" << st_Escaped(strValue) << '"';
}

bool st_IsAttributeOfCompRep(const kfc::KxmSmartPtr<kfc::KxmElement>& pzElement) {
  if (!pzElement->IsKindOf(kfc::KxmAttribute::StaticRuntimeClass())) return false;
  const kfc::KxmSmartPtr<kfc::KxmElementOwner> pzOwner = pzElement->GetElementOwner();
  return !pzOwner.IsNull() && pzOwner->IsKindOf(kfc::KxmCompRep::StaticRuntimeClass());
}
}  // namespace KfiErrorInfo_cpp

namespace zuk {

void st_Yrf2ElementData::InitData(void* pElement, bool bTakeId) {
  using namespace KfiErrorInfo_cpp;
  if (pElement == nullptr) {
    bValid = false;
    return;
  }
  if (ax_GetElementType(pElement, &eType) != 0) throw kfc::KxuRuntimeErrorWithMsg("ax_GetElementType", kSrc, __LINE__);
  zIdentification = kfc::KxuString(st_Identification(pElement), kfc::kKxuEncodingAcp);
  iId = -1;
  if (bTakeId) {
    int iIndex = -1;
    ax_getidx(pElement, &iIndex);
    iId = iIndex;
  }
  bValid = true;
}

void st_Yrf2ElementData::Serialize(std::ostream& zStream) const {
  using namespace KfiErrorInfo_cpp;
  if (!bValid) return;
  std::array<char, kTitleBytes> acTitle{};
  if (ax_ConvertEntityType2TypeString(eType, acTitle.data()) != 0)
    throw kfc::KxuRuntimeErrorWithMsg("ax_ConvertEntityType2TypeString", kSrc, __LINE__);
  zStream << "<ZukEntity";
  st_WriteAttribute(zStream, "entityType", acTitle.data());
  if (iId > 0) st_WriteAttribute(zStream, "zukId", std::to_string(iId));
  if (const std::string strId = zIdentification.GetAcpString(); !strId.empty()) st_WriteAttribute(zStream, "cadId", strId);
  zStream << " />\n";
}

void st_Yrf3ElementData::InitData(const kfc::KxmSmartPtr<kfc::KxmElement>& pzElement) {
  using namespace KfiErrorInfo_cpp;
  std::array<char, kTitleBytes> acType{};
  if (e3_ConvertEntity2TypeString(pzElement.GetPointer(), acType.data()) != 0)
    throw kfc::KxuRuntimeErrorWithMsg("e3_ConvertEntity2TypeString", kSrc, __LINE__);
  zType = kfc::KxuString(acType.data(), kfc::kKxuEncodingAcp);
  iId = pzElement->GetElementId();
  bValid = true;
}

void st_Yrf3ElementData::Serialize(std::ostream& zStream) const {
  using namespace KfiErrorInfo_cpp;
  if (!bValid) return;
  zStream << "<ZukEntity";
  st_WriteAttribute(zStream, "entityType", zType.GetAcpString());
  st_WriteAttribute(zStream, "zukId", std::to_string(iId));
  zStream << " />\n";
}

std::unique_ptr<st_GeneralElementLogEntity> st_GeneralElementLogEntity::CreateInstance(
    const kfc::KxmSmartPtr<kfc::KxmElement>& pzElement) {
  auto pzEntity = std::make_unique<st_GeneralElementLogEntity>();
  pzEntity->m_pzElement = pzElement;
  return pzEntity;
}

void st_GeneralElementLogEntity::DropDeletedElement() { AxDropDeletedYrf3Element(m_pzElement); }

void st_GeneralElementLogEntity::UpdateElementData(const kfc::KxmSmartPtr<kfc::KxmElement>& pzElement) {
  using namespace KfiErrorInfo_cpp;
  try {
    if (!(m_pzElement == pzElement)) m_pzElement = pzElement;
    if (m_pzElement.IsNull()) return;
    if (void* const pRecord = KacElementCast::GetYrf2PointerForAttrUse(m_pzElement); pRecord != nullptr)
      m_zYrf2Data.InitData(pRecord, true);
    m_zYrf3Data.InitData(m_pzElement);
  }
  KXU_CATCH_RETHROW("st_GeneralElementLogEntity::UpdateElementData", kSrc)
}

int32_t st_GeneralElementLogEntity::OnSerialize(std::ostream& zStream, int32_t iLogVersion) {
  using namespace KfiErrorInfo_cpp;
  try {
    DropDeletedElement();
    if (!m_pzElement.IsNull()) UpdateElementData(m_pzElement);
    if (iLogVersion < 3 || m_bOwnedByCompRep)
      m_zYrf2Data.Serialize(zStream);
    else
      m_zYrf3Data.Serialize(zStream);
    return 0;
  }
  KXU_CATCH_STATUS("st_GeneralElementLogEntity::OnSerialize", kSrc)
}

bool st_GeneralElementLogEntity::OnConvertPointerToData() {
  using namespace KfiErrorInfo_cpp;
  try {
    DropDeletedElement();
    if (m_pzElement.IsNull()) return m_bConverted;
    if (!m_bConverted) {
      UpdateElementData(m_pzElement);
      m_zYrf2Data.iId = -1;
      m_bConverted = true;
      m_bOwnedByCompRep = st_IsAttributeOfCompRep(m_pzElement);
    }
    return true;
  }
  KXU_CATCH_RETHROW("st_GeneralElementLogEntity::ConvertPointerToData", kSrc)
}

std::unique_ptr<KfiElementLogEntity> st_GeneralElementLogEntity::OnCopyElementLogEntity(
    const kfc::KxmElementMap* pzElementMap) {
  using namespace KfiErrorInfo_cpp;
  try {
    std::unique_ptr<st_GeneralElementLogEntity> pzCopy = CreateInstance({});
    DropDeletedElement();
    if (!m_pzElement.IsNull()) {
      const kfc::KxmSmartPtr<kfc::KxmElement> pzImage =
          pzElementMap != nullptr ? pzElementMap->FindElement(m_pzElement) : kfc::KxmSmartPtr<kfc::KxmElement>();
      if (pzImage.IsNull() && !m_bConverted) UpdateElementData(m_pzElement);
      pzCopy->m_pzElement = pzImage;
    }
    pzCopy->m_zYrf2Data = m_zYrf2Data;
    pzCopy->m_zYrf3Data = m_zYrf3Data;
    pzCopy->m_bConverted = m_bConverted;
    return pzCopy;
  }
  KXU_CATCH_RETHROW("st_GeneralElementLogEntity::OnCopyElementLogEntity", kSrc)
}

void st_GeneralElementLogEntity::OnTransform(double, const double[16]) {}

bool st_GeneralElementLogEntity::OnIsThisElement(const kfc::KxmSmartPtr<kfc::KxmElement>& pzElement) {
  using namespace KfiErrorInfo_cpp;
  try {
    return m_pzElement.GetHeader() == pzElement.GetHeader();
  }
  KXU_CATCH_RETHROW("st_GeneralElementLogEntity::OnIsThisElement", kSrc)
}

int e3_LogErrorInfoInModel(kfc::KxmModelSession* pzSession, int32_t /*iErrorCode*/, int32_t /*nElement*/,
                           const kfc::KxmSmartPtr<kfc::KxmElement>* /*apzElement*/, const char* /*acMessage*/) {
  using namespace KfiErrorInfo_cpp;
  try {
    if (!(pzSession != 0)) throw kfc::KxuRuntimeError("pzSession != 0", kSrc, __LINE__);
    const kfc::KxmSmartPtr<kfc::KxmModel> pzModel = pzSession->GetModel();
    if (pzModel.IsNull()) throw kfc::KxuRuntimeError("!pzModel.IsNull()", kSrc, __LINE__);
    // The record would go under the model component; without a result log
    // there is nothing to store it into.
    return 0;
  }
  KXU_CATCH_STATUS("e3_LogErrorInfoInModel", kSrc)
}

}  // namespace zuk
