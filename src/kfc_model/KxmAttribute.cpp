// The attribute element: type, version-2 data slots and properties, copying,
// deletion from its scope and the archive form.
#include "kfc_model/KxmAttribute.h"

#include <cstring>
#include <stdexcept>

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmComponent.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmModel.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmObjectHeader.h"
#include "kfc_model/KxmObjectPlugin.h"
#include "kfc_model/KxmVersion.h"
#include "kfc_utility/KxuAutoPtr.h"
#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"

namespace KxmAttribute_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmAttribute";
// Data bytes a raw record holds before its terminating zero.
constexpr int32_t kRecordDataBytes = kfc::KXM_LEN_EACH_RECORD_ALLOC - 1;
// The kernel's working attributes (secondary B-rep records and the like) carry
// no persistent id.
constexpr int64_t kFirstWorkingType = 1000000;
constexpr int64_t kLastWorkingType = 1000101;
// A slot count read from an archive reserves no more than this ahead; the
// rest grows only as the stream proves it holds that much.
constexpr uint32_t kMaxReserveSlots = 4096;
// The most data slots an archive may give an attribute. The neutral file's
// attributes use a handful (feature records a few hundred); this bound keeps a
// damaged length from sizing gigabytes of slots.
constexpr uint32_t kMaxDataSlots = 1u << 20;

void st_Check(bool bCondition, const char* acCondition, int iLine) {
  if (!bCondition) throw kfc::KxuRuntimeError(acCondition, kSrc, iLine);
}

std::string st_SlotKey(int32_t i) {
  char acIndex[32];
  kfx_snprintf(acIndex, sizeof(acIndex), "$%ld", static_cast<long>(i));
  return std::string("$YRF2Data/") + acIndex;
}

std::string st_Bytes(const kfc::KxuString& strText) {
  kfc::KxuString copy(strText);
  return copy.GetString();
}

std::unique_ptr<char[]> st_NewRecord() {
  return std::make_unique<char[]>(static_cast<std::size_t>(kfc::KXM_LEN_EACH_RECORD_ALLOC));  // zero-filled
}

// Frees what GetAllYrf2Property has handed out so far.
void st_FreeStrings(int32_t nCount, char*** pppcStrings) {
  if (*pppcStrings == nullptr) return;
  kfc::KfxFreeMemoryArray(nCount, reinterpret_cast<void***>(pppcStrings));
}

char* st_NewCString(const std::string& strText) {
  char* const pc = static_cast<char*>(kfc::KfxCallocMemory(strText.size() + 1, 1));
  std::memcpy(pc, strText.c_str(), strText.size() + 1);
  return pc;
}
}  // namespace KxmAttribute_cpp

namespace kfc {

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmAttribute, KxmElement, &KfxNewObjectOfClass<KxmAttribute>)

KxmAttribute::KxmAttribute() = default;

KxmAttribute::~KxmAttribute() = default;

// ---- type -------------------------------------------------------------------

bool KxmAttribute::IsObjectWithPersistId() const {
  using namespace KxmAttribute_cpp;
  const int64_t iType = m_nAttributeType;
  if (iType == 0) return false;
  return iType < kFirstWorkingType || iType > kLastWorkingType;
}

void KxmAttribute::SetAttributeType(int32_t iType) {
  using namespace KxmAttribute_cpp;
  try {
    NotifyChanged();
    m_nAttributeType = static_cast<uint32_t>(iType);
    if (IsObjectWithPersistId() && !KfxIsPersistIdDisabled() && !KxmObjectHeader::HasUuid(GetObjectHeader())) {
      KxmObjectHeader::AssignNewUuid(KxmObject::GetHeaderForPersistId(GetObjectHeader()));
      StorePersistIdFromObjHeaderToProperty(false);
    }
    if (GetObjectFamily() != nullptr) GetObjectPlugin()->OnChangeAttribute(KxmSmartPtr<KxmAttribute>(this));
  }
  KXU_CATCH_RETHROW("KxmAttribute::SetAttributeType", kSrc)
}

int32_t KxmAttribute::GetYrf2DataLenBase() const {
  using namespace KxmAttribute_cpp;
  try {
    const int32_t iBase = KxmEnumAttributeType(GetAttributeType()).GetYrf2DataLenBase();
    st_Check(iBase >= 0, "invalid attribute type", __LINE__);
    return iBase;
  }
  KXU_CATCH_RETHROW("KxmAttribute::GetYrf2DataLenBase", kSrc)
}

// ---- data slots -------------------------------------------------------------

void KxmAttribute::CheckSlotIndex(int32_t i, int iLine) const {
  using namespace KxmAttribute_cpp;
  st_Check(0 <= i, "0 <= i", iLine);
  st_Check(i < GetYrf2DataAllocationLength(), "i < GetYrf2DataAllocationLength()", iLine);
}

bool KxmAttribute::RemoveSlotText(int32_t i) {
  return OnRemovePropertyForZukInternalUse(KxmPropertyKey(KxmAttribute_cpp::st_SlotKey(i)));
}

void KxmAttribute::ReserveYrf2Data(int32_t n) {
  using namespace KxmAttribute_cpp;
  try {
    if (m_nDataAllocLength >= n) return;
    NotifyChanged();
    m_vecData.resize(static_cast<std::size_t>(n));
    m_nDataAllocLength = n;
  }
  KXU_CATCH_RETHROW("KxmAttribute::ReserveYrf2Data", kSrc)
}

void KxmAttribute::ResizeYrf2Data(int32_t iNewDataLength) {
  using namespace KxmAttribute_cpp;
  try {
    st_Check(0 <= iNewDataLength, "0 <= iNewDataLength", __LINE__);
    NotifyChanged();
    for (int32_t i = iNewDataLength; i < m_nDataLength; ++i) {
      std::unique_ptr<char[]>& pRecord = m_vecData[static_cast<std::size_t>(i)];
      if (pRecord != nullptr)
        pRecord.reset();
      else
        RemoveSlotText(i);
    }
    m_nDataLength = iNewDataLength;
  }
  KXU_CATCH_RETHROW("KxmAttribute::ResizeYrf2Data", kSrc)
}

void KxmAttribute::AllocYrf2DataAt(int32_t i) {
  using namespace KxmAttribute_cpp;
  try {
    CheckSlotIndex(i, __LINE__);
    std::unique_ptr<char[]>& pRecord = m_vecData[static_cast<std::size_t>(i)];
    st_Check(pRecord == nullptr, "m_ppcData[i] == NULL", __LINE__);
    NotifyChanged();
    pRecord = st_NewRecord();
  }
  KXU_CATCH_RETHROW("KxmAttribute::AllocYrf2DataAt", kSrc)
}

void KxmAttribute::FreeYrf2Data() {
  using namespace KxmAttribute_cpp;
  try {
    NotifyChanged();
    for (int32_t i = 0; i < m_nDataLength; ++i) RemoveSlotText(i);
    std::vector<std::unique_ptr<char[]>>().swap(m_vecData);
    m_nDataLength = 0;
    m_nDataAllocLength = 0;
  }
  KXU_CATCH_RETHROW("KxmAttribute::FreeYrf2Data", kSrc)
}

void KxmAttribute::SetYrf2DataAt(int32_t i, const std::string& strText) {
  using namespace KxmAttribute_cpp;
  try {
    CheckSlotIndex(i, __LINE__);
    SetTextProperty(KxmPropertyKey(st_SlotKey(i)), strText);
    m_vecData[static_cast<std::size_t>(i)].reset();
  }
  KXU_CATCH_RETHROW("KxmAttribute::SetYrf2DataAt", kSrc)
}

void KxmAttribute::SetYrf2DataBinaryAt(int32_t i, const char* pcData, int32_t nChar) {
  using namespace KxmAttribute_cpp;
  try {
    st_Check(pcData != nullptr, "pcData != NULL", __LINE__);
    CheckSlotIndex(i, __LINE__);
    st_Check(0 <= nChar, "0 <= nChar", __LINE__);
    st_Check(nChar < KXM_LEN_EACH_RECORD_ALLOC, "nChar < KXM_LEN_EACH_RECORD_ALLOC", __LINE__);
    RemoveSlotText(i);
    NotifyChanged();
    std::unique_ptr<char[]>& pRecord = m_vecData[static_cast<std::size_t>(i)];
    if (pRecord == nullptr) pRecord = st_NewRecord();
    std::memcpy(pRecord.get(), pcData, static_cast<std::size_t>(nChar));
    pRecord[static_cast<std::size_t>(nChar)] = '\0';
  }
  KXU_CATCH_RETHROW("KxmAttribute::SetYrf2DataBinaryAt", kSrc)
}

std::string KxmAttribute::GetYrf2DataAt(int32_t i) const {
  using namespace KxmAttribute_cpp;
  try {
    std::string strText;
    const bool bFound = GetTextProperty(KxmPropertyKey(st_SlotKey(i)), &strText);
    st_Check(bFound, "bFound", __LINE__);
    return strText;
  }
  KXU_CATCH_RETHROW("KxmAttribute::GetYrf2DataAt", kSrc)
}

const char* KxmAttribute::GetYrf2DataBinaryAt(int32_t i) const {
  if (i < 0 || i >= m_nDataAllocLength) return nullptr;
  return m_vecData[static_cast<std::size_t>(i)].get();
}

bool KxmAttribute::HasYrf2DataAt(int32_t i) const {
  using namespace KxmAttribute_cpp;
  try {
    if (GetYrf2DataBinaryAt(i) != nullptr) return true;
    return GetTextProperty(KxmPropertyKey(st_SlotKey(i)), nullptr);
  }
  KXU_CATCH_RETHROW("KxmAttribute::HasYrf2DataAt", kSrc)
}

void KxmAttribute::AddYrf2Data(const std::vector<std::string>& vecTexts) {
  using namespace KxmAttribute_cpp;
  try {
    st_Check(vecTexts.size() <= static_cast<std::size_t>(INT32_MAX - m_nDataLength),
             "m_nDataLength + nTexts <= INT_MAX", __LINE__);
    ReserveYrf2Data(m_nDataLength + static_cast<int32_t>(vecTexts.size()));
    for (const std::string& strText : vecTexts) {
      SetYrf2DataAt(m_nDataLength, strText);
      ++m_nDataLength;
    }
  }
  KXU_CATCH_RETHROW("KxmAttribute::AddYrf2Data", kSrc)
}

// ---- version-2 properties -----------------------------------------------------

void KxmAttribute::AddYrf2Property(const char* acKey, const char* acContent, int32_t iMode) {
  using namespace KxmAttribute_cpp;
  try {
    st_Check(acKey != nullptr, "acKey != NULL", __LINE__);
    st_Check(acContent != nullptr, "acContent != NULL", __LINE__);
    st_Check(std::strlen(acKey) <= KXMKW_KW_MAX_LEN, "Too long key", __LINE__);
    const int32_t iEncoding = KxuString::GetDefaultEncoding();
    KxuString strContent =
        KxmAttributeYrf2PropertyUtil::Convert1LineToMemory(KxuString(acContent, iEncoding), iMode);
    NotifyChanged();
    m_vecYrf2Properties.emplace_back(KxuString(acKey, iEncoding), std::move(strContent));
  }
  KXU_CATCH_RETHROW("KxmAttribute::AddYrf2Property", kSrc)
}

void KxmAttribute::AddYrf2PropertyRawDataForZukInternalUse(const KxuString& strKey, const KxuString& strContent) {
  using namespace KxmAttribute_cpp;
  try {
    NotifyChanged();
    m_vecYrf2Properties.emplace_back(strKey, strContent);
  }
  KXU_CATCH_RETHROW("KxmAttribute::AddYrf2PropertyRawDataForZukInternalUse", kSrc)
}

std::vector<int32_t> KxmAttribute::FindYrf2Property(const char* acKey) const {
  using namespace KxmAttribute_cpp;
  try {
    st_Check(acKey != nullptr, "acKey != NULL", __LINE__);
    std::vector<int32_t> vecFound;
    for (std::size_t i = 0; i < m_vecYrf2Properties.size(); ++i) {
      if (st_Bytes(m_vecYrf2Properties[i].first) == acKey) vecFound.push_back(static_cast<int32_t>(i));
    }
    return vecFound;
  }
  KXU_CATCH_RETHROW("KxmAttribute::FindYrf2Property", kSrc)
}

void KxmAttribute::GetYrf2PropertyRawDataAtForZukInternalUse(int32_t i, KxuString* pstrKey,
                                                            KxuString* pstrContent) const {
  using namespace KxmAttribute_cpp;
  try {
    const Yrf2Property& zProp = m_vecYrf2Properties.at(static_cast<std::size_t>(i));
    if (pstrKey != nullptr) *pstrKey = zProp.first;
    if (pstrContent != nullptr) *pstrContent = zProp.second;
  }
  KXU_CATCH_RETHROW("KxmAttribute::GetYrf2PropertyRawDataAtForZukInternalUse", kSrc)
}

void KxmAttribute::GetYrf2PropertyAt(int32_t i, int32_t iPad, KxuString* pstrKey, KxuString* pstrContent) const {
  using namespace KxmAttribute_cpp;
  try {
    const Yrf2Property& zProp = m_vecYrf2Properties.at(static_cast<std::size_t>(i));
    if (pstrKey != nullptr) *pstrKey = zProp.first;
    if (pstrContent != nullptr) *pstrContent = KxmAttributeYrf2PropertyUtil::ConvertMemoryTo1line(zProp.second, iPad != 0);
  }
  KXU_CATCH_RETHROW("KxmAttribute::GetYrf2PropertyAt", kSrc)
}

void KxmAttribute::SetYrf2PropertyAt(int32_t i, const char* acKey, const char* acContent, int32_t iMode) {
  using namespace KxmAttribute_cpp;
  try {
    st_Check(acKey != nullptr, "acKey != NULL", __LINE__);
    st_Check(acContent != nullptr, "acContent != NULL", __LINE__);
    Yrf2Property& zProp = m_vecYrf2Properties.at(static_cast<std::size_t>(i));
    const std::string strKey = acKey;
    st_Check(st_Bytes(zProp.first) == strKey, "zProp.first == strKey", __LINE__);
    KxuString strContent = KxmAttributeYrf2PropertyUtil::Convert1LineToMemory(
        KxuString(acContent, KxuString::GetDefaultEncoding()), iMode);
    NotifyChanged();
    zProp.second = std::move(strContent);
  }
  KXU_CATCH_RETHROW("KxmAttribute::SetYrf2PropertyAt", kSrc)
}

void KxmAttribute::GetAllYrf2Property(int32_t iPad, int32_t* pnCount, char*** pppcKeys, char*** pppcContents) const {
  using namespace KxmAttribute_cpp;
  const int32_t nCount = static_cast<int32_t>(m_vecYrf2Properties.size());
  char** ppcKeys = nullptr;
  char** ppcContents = nullptr;
  try {
    if (pnCount != nullptr) *pnCount = 0;
    if (pppcKeys != nullptr) *pppcKeys = nullptr;
    if (pppcContents != nullptr) *pppcContents = nullptr;
    if (nCount == 0) return;
    if (pppcKeys != nullptr) ppcKeys = static_cast<char**>(KfxCallocMemory(static_cast<uint64_t>(nCount), sizeof(char*)));
    if (pppcContents != nullptr)
      ppcContents = static_cast<char**>(KfxCallocMemory(static_cast<uint64_t>(nCount), sizeof(char*)));
    for (int32_t i = 0; i < nCount; ++i) {
      const Yrf2Property& zProp = m_vecYrf2Properties[static_cast<std::size_t>(i)];
      if (ppcKeys != nullptr) ppcKeys[i] = st_NewCString(st_Bytes(zProp.first));
      if (ppcContents != nullptr)
        ppcContents[i] = st_NewCString(st_Bytes(KxmAttributeYrf2PropertyUtil::ConvertMemoryTo1line(zProp.second, iPad != 0)));
    }
    if (pnCount != nullptr) *pnCount = nCount;
    if (pppcKeys != nullptr) *pppcKeys = ppcKeys;
    if (pppcContents != nullptr) *pppcContents = ppcContents;
  } catch (...) {
    // Unfilled entries are null, which the array free passes over.
    st_FreeStrings(nCount, &ppcKeys);
    st_FreeStrings(nCount, &ppcContents);
    try {
      throw;
    }
    KXU_CATCH_RETHROW("KxmAttribute::GetAllYrf2Property", kSrc)
  }
}

void KxmAttribute::GetAllYrf2PropertyAsYrf2DataFormat(std::vector<std::string>* pvecAcpText) const {
  using namespace KxmAttribute_cpp;
  try {
    st_Check(pvecAcpText != nullptr, "pvecAcpText != NULL", __LINE__);
    pvecAcpText->clear();
    std::vector<std::string> vecLines;
    for (const Yrf2Property& zProp : m_vecYrf2Properties) {
      KxmAttributeYrf2PropertyUtil::ConvertMemoryToAcpAttrData(zProp.first, zProp.second, &vecLines);
      pvecAcpText->insert(pvecAcpText->end(), vecLines.begin(), vecLines.end());
    }
  }
  KXU_CATCH_RETHROW("KxmAttribute::GetAllYrf2PropertyAsYrf2DataFormat", kSrc)
}

void KxmAttribute::SetAllYrf2PropertyByYrf2DataFormat(const std::vector<std::string>& vecAcpText) {
  using namespace KxmAttribute_cpp;
  try {
    NotifyChanged();
    m_vecYrf2Properties.clear();
    if (vecAcpText.empty()) return;
    const bool bJoinWithLF = KxmEnumAttributeType(GetAttributeType()).GetYrf2PropertyRightCutFlag() != 1;
    KxmAttributeYrf2PropertyUtil::LineIterator it = vecAcpText.begin();
    while (it != vecAcpText.end()) {
      KxuString strKey("", kKxuEncodingAcp);
      KxuString strContent("", kKxuEncodingAcp);
      KxmAttributeYrf2PropertyUtil::ConvertAcpAttrDataToMemory(&it, vecAcpText.end(), bJoinWithLF, &strKey,
                                                               &strContent);
      m_vecYrf2Properties.emplace_back(std::move(strKey), std::move(strContent));
    }
  }
  KXU_CATCH_RETHROW("KxmAttribute::SetAllYrf2PropertyByYrf2DataFormat", kSrc)
}

// ---- copying, owner, deletion ---------------------------------------------------

int32_t KxmAttribute::CopyPropertiesOutOfValueMapFrom(const KxmSmartPtr<KxmElement>& pzSourceElement) {
  using namespace KxmAttribute_cpp;
  try {
    const KxmAttribute* const pzSource = KfxDynamicCast<KxmAttribute>(pzSourceElement.GetPointer());
    if (pzSource == nullptr) return 0;
    if (pzSource == this) return 0;
    ResizeYrf2Data(0);
    ReserveYrf2Data(pzSource->m_nDataAllocLength);
    int32_t nCopied = 0;
    for (int32_t i = 0; i < pzSource->m_nDataLength; ++i) {
      const char* const pcRecord = pzSource->GetYrf2DataBinaryAt(i);
      if (pcRecord == nullptr) continue;
      std::unique_ptr<char[]> pRecord = st_NewRecord();
      std::memcpy(pRecord.get(), pcRecord, static_cast<std::size_t>(kRecordDataBytes));
      m_vecData[static_cast<std::size_t>(i)] = std::move(pRecord);
      ++nCopied;
    }
    m_nDataLength = pzSource->m_nDataLength;
    m_vecYrf2Properties = pzSource->m_vecYrf2Properties;
    return nCopied + static_cast<int32_t>(m_vecYrf2Properties.size());
  }
  KXU_CATCH_RETHROW("KxmAttribute::CopyPropertiesOutOfValueMapFrom", kSrc)
}

KxmSmartPtr<KxmElementOwnerScope> KxmAttribute::GetElementOwnerScope() const {
  using namespace KxmAttribute_cpp;
  try {
    KxmSmartPtr<KxmElementOwnerScope> pzScope;
    m_zScopeRUH.GetPairElement(pzScope);
    return pzScope;
  }
  KXU_CATCH_RETHROW("KxmAttribute::GetElementOwnerScope", kSrc)
}

void KxmAttribute::OnDeleteElement() {
  using namespace KxmAttribute_cpp;
  try {
    const KxmSmartPtr<KxmAttribute> pzKeep(this);
    m_zScopeRUH.Detach(false);
    KxmElement::OnDeleteElement();
  }
  KXU_CATCH_RETHROW("KxmAttribute::OnDeleteElement", kSrc)
}

void KxmAttribute::DetachFromElementOwner() {
  using namespace KxmAttribute_cpp;
  try {
    m_zScopeRUH.Detach(false);
  }
  KXU_CATCH_RETHROW("KxmAttribute::DetachFromElementOwner", kSrc)
}

KxmSmartPtr<KxmElement> KxmAttribute::GetModelComponentElement(KxmModelSession* pzModelSession) {
  using namespace KxmAttribute_cpp;
  try {
    if (pzModelSession == nullptr) return nullptr;
    const KxmSmartPtr<KxmModel> pzModel = pzModelSession->GetModel();
    if (pzModel.IsNull()) return nullptr;
    const KxmSmartPtr<KxmComponent> pzComponent = pzModel->GetModelComponentForZukInternalUse();
    return KxmSmartPtr<KxmElement>(pzComponent.GetPointer());
  }
  KXU_CATCH_RETHROW("KxmAttribute::GetModelComponentElement", kSrc)
}

// ---- archive ----------------------------------------------------------------------

void KxmAttribute::SerializeContents(KxmArchive& ar) {
  using namespace KxmAttribute_cpp;
  try {
    KxmElement::SerializeContents(ar);
    if (ar.IsStoring()) {
      ar.WriteCompactCount(m_nAttributeType);
      if (GetObjectFamily() != nullptr) GetObjectPlugin()->OnChangeAttribute(KxmSmartPtr<KxmAttribute>(this));
      ar.WriteCompactCount(static_cast<uint32_t>(m_vecYrf2Properties.size()));
      for (const Yrf2Property& zProp : m_vecYrf2Properties) ar << zProp.first << zProp.second;
      ar.WriteCompactCount(static_cast<uint32_t>(m_nDataLength));
      if (ar.IsRawArchive()) {
        for (int32_t i = 0; i < m_nDataLength; ++i) {
          const char* const pcRecord = GetYrf2DataBinaryAt(i);
          if (pcRecord == nullptr) continue;
          ar.WriteCompactCount(static_cast<uint32_t>(i));
          ar.Write(pcRecord, KXM_LEN_EACH_RECORD_ALLOC);
        }
        ar.WriteCompactCount(static_cast<uint32_t>(m_nDataLength));
      }
      return;
    }

    m_nAttributeType = ar.ReadCompactCount();
    if (GetObjectFamily() != nullptr) GetObjectPlugin()->OnChangeAttribute(KxmSmartPtr<KxmAttribute>(this));
    // The count is believed only as far as properties arrive.
    const uint32_t nProperties = ar.ReadCompactCount();
    std::vector<Yrf2Property> vecProperties;
    vecProperties.reserve(std::min(nProperties, kMaxReserveSlots));
    for (uint32_t i = 0; i < nProperties; ++i) {
      Yrf2Property& zProp = vecProperties.emplace_back(KxuString("", kKxuEncodingUTF8), KxuString("", kKxuEncodingUTF8));
      ar >> zProp.first >> zProp.second;
    }
    m_vecYrf2Properties = std::move(vecProperties);
    const uint32_t nDataLength = ar.ReadCompactCount();
    // The length sizes the slot array before any slot arrives.
    if (nDataLength > kMaxDataSlots) KfxThrowArchiveException(KxmArchiveException::badIndex, ar);
    ReserveYrf2Data(static_cast<int32_t>(nDataLength));
    m_nDataLength = static_cast<int32_t>(nDataLength);
    if (ar.IsRawArchive()) {
      while (true) {
        const uint32_t i = ar.ReadCompactCount();
        if (i >= nDataLength) break;
        char acRecord[KXM_LEN_EACH_RECORD_ALLOC];
        ar.ReadExact(acRecord, KXM_LEN_EACH_RECORD_ALLOC);
        SetYrf2DataBinaryAt(static_cast<int32_t>(i), acRecord, kRecordDataBytes);
      }
    }
    if (ar.IsLoading() && IsObjectWithPersistId() && !KfxIsPersistIdDisabled() &&
        !KxmObjectHeader::HasUuid(GetObjectHeader())) {
      KxmObjectHeader::AssignNewUuid(KxmObject::GetHeaderForPersistId(GetObjectHeader()));
      StorePersistIdFromObjHeaderToProperty(true);
    }
  }
  KXU_CATCH_RETHROW("KxmAttribute::SerializeContents", kSrc)
}

void KxmAttribute::SerializeRelations(KxmArchive& ar) {
  using namespace KxmAttribute_cpp;
  try {
    KxmElement::SerializeRelations(ar);
    m_zScopeRUH.DelaySerialize(ar);
  }
  KXU_CATCH_RETHROW("KxmAttribute::SerializeRelations", kSrc)
}

}  // namespace kfc

namespace KxmAttribute_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegisterAttribute(&kfc::KxmAttribute::StaticRuntimeClass);
}  // namespace KxmAttribute_cpp
