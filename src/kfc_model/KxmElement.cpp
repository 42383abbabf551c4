// The element: deletion in order, owner lookup, model events, the generic
// relation list, typed properties, the persistent id and property copies.
#include "kfc_model/KxmElement.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nv_Volume.h"
#include "geometry_core/nw_Curve.h"
#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmAttribute.h"
#include "kfc_model/KxmAssyElement.h"
#include "kfc_model/KxmDefaultPolygonSet.h"
#include "kfc_model/KxmElementAlias.h"
#include "kfc_model/KxmElementOwner.h"
#include "kfc_model/KxmElementOwnerScope.h"
#include "kfc_model/KxmGenericRUHList.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmImportedElementBase.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmObjectHeader.h"
#include "kfc_model/KxmObjectPlugin.h"
#include "kfc_model/KxmSingleton.h"
#include "kfc_utility/KxuAutoPtr.h"
#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuUnicodeUtil.h"

namespace KxmElement_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmElement";
constexpr const char* kPersistIdKey = "$PersistId";

constexpr int32_t kEventPropertyModified = 6;
constexpr int32_t kEventDetached = 9;
constexpr int32_t kEventPostSerialize = 8;
// Archives whose "KxmElement" schema (top bit cleared) is below this carry no element id.
constexpr uint32_t kFirstSchemaWithElementId = 50;
constexpr int32_t kEventPersistIdChanged = 10;

// A null output or input of a typed accessor.
void st_Require(bool bCondition, const char* acCondition, int32_t iLine) {
  if (!bCondition) throw kfc::KxuRuntimeError(acCondition, kSrc, iLine);
}

kfc::KxuString st_DefaultText(const std::string& strText) {
  return kfc::KxuString(strText, kfc::KxuString::GetDefaultEncoding());
}

struct CurveFree {
  void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
struct SurfaceFree {
  void operator()(NF_SURFACE* p) const { nfFreNbf(&p); }
};
struct VolumeFree {
  void operator()(NV_VOLUME* p) const { nvFreNbv(&p); }
};
}  // namespace KxmElement_cpp

namespace kfc {

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmElement, KxmObject, nullptr)

KxmElement::KxmElement() = default;

KxmElement::~KxmElement() {
  using namespace KxmElement_cpp;
  try {
    DeleteGenericRUHList();
  }
  KXU_CATCH_LOG_FLUSH("KxmElement::~KxmElement", kSrc, "unexpected exception")
  // The alias link goes with its handler, after this body.
}

// ---- hooks of the object --------------------------------------------------

void KxmElement::OnFinalize() {
  using namespace KxmElement_cpp;
  try {
    KxmObject::OnFinalize();
    DeleteGenericRUHList();
  }
  KXU_CATCH_RETHROW("KxmElement::OnFinalize", kSrc)
}

void KxmElement::OnPreDeleteThisWithoutThrowEvent() {
  using namespace KxmElement_cpp;
  try {
    KxmObject::OnPreDeleteThisWithoutThrowEvent();
    SendModelEvent(KxmModelEvent{kEventDetached, this});
  }
  KXU_CATCH_RETHROW("KxmElement::OnPreDeleteThisWithoutThrowEvent", kSrc)
}

bool KxmElement::IsDeletedObject() const {
  using namespace KxmElement_cpp;
  try {
    // An element never placed in an owner has not been deleted from one.
    if (m_iElementId < 0) return false;
    return GetElementOwnerScope().IsNull();
  }
  KXU_CATCH_RETHROW("KxmElement::IsDeletedObject", kSrc)
}

void KxmElement::StorePersistIdFromObjHeaderToProperty(bool bSilent) {
  using namespace KxmElement_cpp;
  try {
    if (!UsesPersistId()) return;
    const KxmObjectHeader* const pzHeader = GetObjectHeader();
    const uint8_t* const acUuid = pzHeader != nullptr ? pzHeader->GetUuid() : nullptr;
    if (acUuid == nullptr) return;
    SetPersistIdProperty(KfxPersistIdFromBinary(acUuid), bSilent);
  }
  KXU_CATCH_RETHROW_AT("KxmElement::StorePersistIdFromObjHeaderToProperty", kSrc, 155)
}

// ---- operations added by the element --------------------------------------

void KxmElement::OnDeleteElement() { DeleteGenericRUHList(); }

bool KxmElement::IsKernelElementWrapper() const { return false; }

KxmEnumPropertyType KxmElement::OnGetPropertyTypeForZukInternalUse(const KxmPropertyKey& zKey) const {
  using namespace KxmElement_cpp;
  try {
    return GetPropertyType(zKey);
  }
  KXU_CATCH_RETHROW("KxmElement::OnGetPropertyTypeForZukInternalUse", kSrc)
}

bool KxmElement::OnRemovePropertyForZukInternalUse(const KxmPropertyKey& zKey) {
  using namespace KxmElement_cpp;
  try {
    return RemoveProperty(zKey);
  }
  KXU_CATCH_RETHROW("KxmElement::OnRemovePropertyForZukInternalUse", kSrc)
}

int32_t KxmElement::CopyPropertiesOutOfValueMapFrom(const KxmSmartPtr<KxmElement>&) { return 0; }

void KxmElement::OnPostTransformProperties(double, const double*) {}

// ---- hooks of the property container --------------------------------------

bool KxmElement::IsCopiablePropertyFrom(const KxmPropertyKey& zKey,
                                        const KxmPropertyContainer* pzSourceContainer) const {
  using namespace KxmElement_cpp;
  try {
    if (zKey.GetString() == kPersistIdKey) return GetModelSessionForPropertyContainer()->IsPersistIdCopyAllowed();
    return KxmPropertyContainer::IsCopiablePropertyFrom(zKey, pzSourceContainer);
  }
  KXU_CATCH_RETHROW_AT("KxmElement::IsCopiablePropertyFrom", kSrc, 210)
}

void KxmElement::OnPropertyModified(int32_t iMeaningCode) {
  using namespace KxmElement_cpp;
  try {
    KxmPropertyModifiedEvent zEvent;
    zEvent.m_iKind = kEventPropertyModified;
    zEvent.m_pObject = this;
    zEvent.m_iMeaningCode = iMeaningCode;
    SendModelEvent(zEvent);
  }
  KXU_CATCH_RETHROW("KxmElement::OnPropertyModified", kSrc)
}

void KxmElement::CachePersistIdFromPropertyToObjHeader(bool* pbDuplicated) {
  using namespace KxmElement_cpp;
  try {
    if (pbDuplicated != nullptr) *pbDuplicated = false;
    if (!UsesPersistId()) return;
    std::string strPersistId;
    if (!GetPersistIdProperty(&strPersistId) || strPersistId.empty()) return;
    const std::vector<uint8_t> vecUuid = KfxPersistIdToBinary(strPersistId);
    KxmObjectHeader::SetUuid(GetObjectHeader(), vecUuid.data(), pbDuplicated);
  }
  KXU_CATCH_RETHROW_AT("KxmElement::CachePersistIdFromPropertyToObjHeader", kSrc, 176)
}

void KxmElement::OnPersistIdChanged(const KxuString& strOldPersistId, const KxuString& strNewPersistId) {
  using namespace KxmElement_cpp;
  try {
    KxmPersistIdChangedEvent zEvent;
    zEvent.m_iKind = kEventPersistIdChanged;
    zEvent.m_pObject = this;
    zEvent.m_pzOldPersistId = &strOldPersistId;
    zEvent.m_pzNewPersistId = &strNewPersistId;
    SendModelEvent(zEvent);
  }
  KXU_CATCH_RETHROW("KxmElement::OnPersistIdChanged", kSrc)
}

// ---- archive hooks ---------------------------------------------------------

void KxmElement::SerializeContents(KxmArchive& ar) {
  using namespace KxmElement_cpp;
  try {
    KxmObject::SerializeContents(ar);
    Serialize(ar);
    if (ar.IsStoring()) {
      ar.WriteCompactCount64(static_cast<uint64_t>(m_iAliasIndex));
    } else {
      m_iAliasIndex = static_cast<int64_t>(ar.ReadCompactCount64());
    }
    const uint32_t nSchema = ar.GetObjectSchema(KxmElement::StaticRuntimeClass()) & 0x7FFFFFFFu;
    if (ar.IsRawArchive() || nSchema >= kFirstSchemaWithElementId) {
      if (ar.IsStoring()) {
        ar.WriteCompactCount(static_cast<uint32_t>(m_iElementId));
      } else {
        m_iElementId = static_cast<int32_t>(ar.ReadCompactCount());
      }
    }
    if (ar.IsLoading()) ReconcileLoadedPersistId();
  }
  KXU_CATCH_RETHROW_AT("KxmElement::SerializeContents", kSrc, 84)
}

void KxmElement::ReconcileLoadedPersistId() {
  if (!IsPersistIdSupported()) return;
  std::string strStored;
  const bool bStored = GetPersistIdProperty(&strStored) && !strStored.empty();
  bool bDuplicated = false;
  CachePersistIdFromPropertyToObjHeader(&bDuplicated);
  if (bStored && !bDuplicated) return;
  if (!IsObjectWithPersistId()) return;
  if (!bDuplicated) KxmObjectHeader::AssignNewUuid(KxmObject::GetHeaderForPersistId(GetObjectHeader()));
  StorePersistIdFromObjHeaderToProperty(true);
}

void KxmElement::SerializeRelations(KxmArchive& ar) {
  using namespace KxmElement_cpp;
  try {
    KxmObject::SerializeRelations(ar);
    m_zAliasRUH.DelaySerialize(ar);
  }
  KXU_CATCH_RETHROW_AT("KxmElement::SerializeRelations", kSrc, 92)
}

void KxmElement::SerializeGenericRelations(KxmArchive& ar) {
  using namespace KxmElement_cpp;
  try {
    KxmObject::SerializeGenericRelations(ar);
    // A file archive first gathers its objects; nothing is written or read then.
    const bool bGatheringPass = !ar.IsRawArchive() && ar.IsSerializeContentsPhase();
    if (ar.IsStoring()) {
      if (bGatheringPass) {
        if (m_pGenericRUHList != nullptr) m_pGenericRUHList->Serialize(ar);
        return;
      }
      ar.WriteByte(m_pGenericRUHList != nullptr ? 1 : 0);
      if (m_pGenericRUHList != nullptr) m_pGenericRUHList->Serialize(ar);
      return;
    }
    if (bGatheringPass) return;
    if (ar.ReadByte() == 1) GetGenericRUHList()->Serialize(ar);
  }
  KXU_CATCH_RETHROW_AT("KxmElement::SerializeGenericRelations", kSrc, 128)
}

void KxmElement::OnPostSerialize(KxmArchive& ar) {
  using namespace KxmElement_cpp;
  try {
    KxmObject::OnPostSerialize(ar);
    SendModelEvent(KxmModelEvent{kEventPostSerialize, this});
  }
  KXU_CATCH_RETHROW_AT("KxmElement::OnPostSerialize", kSrc, 1433)
}

// ---- the element ----------------------------------------------------------

void KxmElement::DeleteElement() {
  using namespace KxmElement_cpp;
  try {
    // Keeps the element alive through its own removal, whoever else lets go.
    KxmSmartPtr<KxmElement> pzKeep(this);
    OnDeleteElement();
    KxmObjectHeader* const pzHeader = GetObjectHeader();
    if (pzHeader == nullptr) throw KxuRuntimeError("GetObjectHeader() != NULL", kSrc, 231);
    // A locked element gives up the lock's reference too; the object then goes
    // with the last reference, possibly the one taken above.
    pzHeader->Unlock();
    pzKeep.Release();
  }
  KXU_CATCH_RETHROW("KxmElement::DeleteElement", kSrc)
}

KxmSmartPtr<KxmElementOwner> KxmElement::GetElementOwner() const {
  using namespace KxmElement_cpp;
  try {
    const KxmSmartPtr<KxmElementOwnerScope> pzScope = GetElementOwnerScope();
    if (pzScope.IsNull()) return nullptr;
    return pzScope->OnGetOwnerElement();
  }
  KXU_CATCH_RETHROW("KxmElement::GetElementOwner", kSrc)
}

KxmSmartPtr<KxmElementAlias> KxmElement::PrepareElementAlias() {
  using namespace KxmElement_cpp;
  try {
    const KxmSmartPtr<KxmElementOwnerScope> pzScope = GetElementOwnerScope();
    if (pzScope.IsNull()) throw KxuRuntimeError("!pzScope.IsNull()", kSrc, 652);
    KxmSmartPtr<KxmElementAlias> pzAlias;
    m_zAliasRUH.GetPairElement(pzAlias);
    if (pzAlias.IsNull()) pzAlias = pzScope->CreateElementAliasWithSpecifiedIndex(m_iAliasIndex, this);
    const KxmSmartPtr<KxmElementOwner> pzOwner = pzScope->OnGetOwnerElement();
    if (!pzOwner.IsNull() && !pzOwner->GetElementOwner().IsNull()) {
      const KxmSmartPtr<KxmElementAlias> pzAliasTemp = pzOwner->PrepareElementAlias();
      if (pzAliasTemp.IsNull()) throw KxuRuntimeError("!pzAliasTemp.IsNull()", kSrc, 671);
    }
    return pzAlias;
  }
  KXU_CATCH_RETHROW_AT("KxmElement::PrepareElementAlias", kSrc, 675)
}

int64_t KxmElement::PrepareAliasIndex() {
  using namespace KxmElement_cpp;
  try {
    if (GetElementOwnerScope().IsNull()) throw KxuRuntimeError("!pzScope.IsNull()", kSrc, 633);
    return PrepareElementAlias()->GetAliasIndex();
  }
  KXU_CATCH_RETHROW_AT("KxmElement::PrepareAliasIndex", kSrc, 645)
}

void KxmElement::DetachElementAlias() {
  using namespace KxmElement_cpp;
  try {
    if (m_zAliasRUH.IsSet()) m_zAliasRUH.Attach(nullptr);  // notifies both ends
    NotifyChanged();
    m_iAliasIndex = 0;
  }
  KXU_CATCH_RETHROW("KxmElement::DetachElementAlias", kSrc)
}

void KxmElement::ClearRelationsInElementOwner() {
  using namespace KxmElement_cpp;
  try {
    const KxmSmartPtr<KxmElementOwner> pzOwner = GetElementOwner();
    if (pzOwner.IsNull()) throw KxuRuntimeError("!pzOwner.IsNull()", kSrc, 1393);
    const KxmSmartPtr<KxmElementAlias> pzAlias = pzOwner->LookupElementAliasFor(this);
    if (pzAlias.IsNull()) return;
    pzAlias->DeleteElement();
    NotifyChanged();
    m_iAliasIndex = 0;
  }
  KXU_CATCH_RETHROW_AT("KxmElement::ClearRelationsInElementOwner", kSrc, 1401)
}

void KxmElement::CopyElementReferenceRelationFrom(const KxmSmartPtr<KxmElement>& pzSource) {
  using namespace KxmElement_cpp;
  try {
    if (pzSource.IsNull()) throw KxuRuntimeError("!pzSource.IsNull()", kSrc, 697);
    if (pzSource.GetPointer() == this) throw KxuRuntimeError("pzSource.GetPointer() != this", kSrc, 698);
    KxmSmartPtr<KxmElementAlias> pzSourceAlias;
    pzSource->m_zAliasRUH.GetPairElement(pzSourceAlias);
    if (pzSourceAlias.IsNull() || pzSourceAlias->GetReferringElementCount() == 0) return;
    const KxmSmartPtr<KxmElement> pzThis(this);
    if (GetElementOwner().IsNull()) throw KxuRuntimeError("!GetElementOwner().IsNull()", kSrc, 713);

    KxmSmartPtr<KxmElementAlias> pzAlias;  // prepared on first need only
    for (const KxmSmartPtr<KxmImportedElementBase>& pzReferring : pzSourceAlias->GetAllReferringElement()) {
      // An assembly reference is tied to its occurrence; the copy gets none.
      if (pzReferring->IsKindOf(KxmAssyElement::StaticRuntimeClass())) continue;
      if (pzAlias.IsNull()) pzAlias = PrepareElementAlias();
      const KxmSmartPtr<KxmElementOwner> pzOwner = pzReferring->GetElementOwner();
      if (pzOwner.IsNull()) throw KxuRuntimeError("!pzOwner.IsNull()", kSrc, __LINE__);
      const KxmSmartPtr<KxmElementOwnerScope> pzScope = pzOwner->OnGetChildScope();
      if (pzScope.IsNull()) throw KxuRuntimeError("!pzScope.IsNull()", kSrc, __LINE__);
      const KxmSmartPtr<KxmImportedElementBase> pzTwin = pzScope->CreateElementReference(pzAlias, nullptr);
      const KxmSmartPtr<KxmElement> pzReferringElement(pzReferring.GetPointer());
      pzTwin->CopyAttrUseFrom(pzReferringElement, false);
      pzTwin->CopyPropertiesFrom(pzReferringElement);
      pzTwin->CopyElementReferenceRelationFrom(pzReferringElement);
    }
  }
  KXU_CATCH_RETHROW_AT("KxmElement::CopyElementReferenceRelationFrom", kSrc, 742)
}

KxmGenericRUHList* KxmElement::GetGenericRUHList() {
  using namespace KxmElement_cpp;
  try {
    if (m_pGenericRUHList == nullptr) m_pGenericRUHList = std::make_unique<KxmGenericRUHList>(this);
    return m_pGenericRUHList.get();
  }
  KXU_CATCH_RETHROW_AT("KxmElement::GetGenericRUHList", kSrc, 753)
}

void KxmElement::DeleteGenericRUHList() {
  if (m_pGenericRUHList == nullptr) return;
  // The relations go while the field still names the list, so that the other
  // ends of the relations being removed still find it.
  m_pGenericRUHList->RemoveAllRelation();
  m_pGenericRUHList.reset();
}

int32_t KxmElement::GetPersistIdCode() const {
  return GetModelSessionForPropertyContainer()->GetPersistIdMeaningCode();
}

bool KxmElement::UsesPersistId() const { return !KfxIsPersistIdDisabled() && IsPersistIdSupported(); }

// ---- typed properties -----------------------------------------------------
//
// Getters: the output check, the stored value copied out (false when absent),
// the value's own type test through its reader, then the outputs. Setters build
// the value (which copies the data) and store it under the key.

bool KxmElement::GetTextProperty(const KxmPropertyKey& zKey, std::string* pstrValue) const {
  using namespace KxmElement_cpp;
  try {
    KxmPropertyValue zValue;
    if (!GetProperty(zKey, &zValue)) return false;
    if (pstrValue != nullptr) *pstrValue = zValue.GetText().GetUTF8String();
    return true;
  }
  KXU_CATCH_RETHROW_AT("KxmElement::GetTextProperty", kSrc, 959)
}

void KxmElement::SetTextProperty(const KxmPropertyKey& zKey, const std::string& strValue) {
  using namespace KxmElement_cpp;
  try {
    const int32_t iCode = GetMeaningCode(zKey);
    // The persist id has its own path, which checks the text before it is kept.
    if (iCode == GetPersistIdCode()) {
      SetPersistIdProperty(strValue, false);
      return;
    }
    SetProperty(iCode, KxmPropertyValue(st_DefaultText(strValue)));
  }
  KXU_CATCH_RETHROW_AT("KxmElement::SetTextProperty", kSrc, 966)
}

bool KxmElement::GetIntegerProperty(const KxmPropertyKey& zKey, int32_t* piValue) const {
  using namespace KxmElement_cpp;
  try {
    st_Require(piValue != nullptr, "piValue", 977);
    KxmPropertyValue zValue;
    if (!GetProperty(zKey, &zValue)) return false;
    *piValue = zValue.GetInteger();
    return true;
  }
  KXU_CATCH_RETHROW_AT("KxmElement::GetIntegerProperty", kSrc, 984)
}

void KxmElement::SetIntegerProperty(const KxmPropertyKey& zKey, int32_t iValue) {
  using namespace KxmElement_cpp;
  try {
    SetProperty(zKey, KxmPropertyValue(iValue));
  }
  KXU_CATCH_RETHROW_AT("KxmElement::SetIntegerProperty", kSrc, 991)
}

bool KxmElement::GetInteger64Property(const KxmPropertyKey& zKey, int64_t* piValue) const {
  using namespace KxmElement_cpp;
  try {
    st_Require(piValue != nullptr, "piValue", 1002);
    KxmPropertyValue zValue;
    if (!GetProperty(zKey, &zValue)) return false;
    *piValue = zValue.GetInteger64();
    return true;
  }
  KXU_CATCH_RETHROW_AT("KxmElement::GetInteger64Property", kSrc, 1009)
}

void KxmElement::SetInteger64Property(const KxmPropertyKey& zKey, int64_t iValue) {
  using namespace KxmElement_cpp;
  try {
    SetProperty(zKey, KxmPropertyValue(iValue));
  }
  KXU_CATCH_RETHROW_AT("KxmElement::SetInteger64Property", kSrc, 1016)
}

bool KxmElement::GetFloatingPointProperty(const KxmPropertyKey& zKey, double* pdValue) const {
  using namespace KxmElement_cpp;
  try {
    st_Require(pdValue != nullptr, "pdValue", 1027);
    KxmPropertyValue zValue;
    if (!GetProperty(zKey, &zValue)) return false;
    *pdValue = zValue.GetFloatingPoint();
    return true;
  }
  KXU_CATCH_RETHROW_AT("KxmElement::GetFloatingPointProperty", kSrc, 1034)
}

void KxmElement::SetFloatingPointProperty(const KxmPropertyKey& zKey, double dValue) {
  using namespace KxmElement_cpp;
  try {
    SetProperty(zKey, KxmPropertyValue(dValue, KXM_PROPTYPE_FLOATING_POINT));
  }
  KXU_CATCH_RETHROW_AT("KxmElement::SetFloatingPointProperty", kSrc, 1041)
}

bool KxmElement::GetFloatingPoint2Property(const KxmPropertyKey& zKey, double adValue[2]) const {
  using namespace KxmElement_cpp;
  try {
    st_Require(adValue != nullptr, "adValue", 1053);
    KxmPropertyValue zValue;
    if (!GetProperty(zKey, &zValue)) return false;
    std::memcpy(adValue, zValue.GetFloatingPoint2(), 2 * sizeof(double));
    return true;
  }
  KXU_CATCH_RETHROW_AT("KxmElement::GetFloatingPoint2Property", kSrc, 1062)
}

void KxmElement::SetFloatingPoint2Property(const KxmPropertyKey& zKey, const double adValue[2],
                                           KxmEnumPropertyType eType) {
  using namespace KxmElement_cpp;
  try {
    st_Require(adValue != nullptr, "adValue", 1068);
    st_Require(eType.GetMajorType() == KXM_PROPTYPE_FLOATING_POINT_2,
               "eType.GetMajorType() == KXM_PROPTYPE_FLOATING_POINT_2", 1069);
    SetProperty(zKey, KxmPropertyValue(adValue, eType.GetValue()));
  }
  KXU_CATCH_RETHROW_AT("KxmElement::SetFloatingPoint2Property", kSrc, 1071)
}

bool KxmElement::GetFloatingPoint3Property(const KxmPropertyKey& zKey, double adValue[3]) const {
  using namespace KxmElement_cpp;
  try {
    st_Require(adValue != nullptr, "adValue", 1083);
    KxmPropertyValue zValue;
    if (!GetProperty(zKey, &zValue)) return false;
    std::memcpy(adValue, zValue.GetFloatingPoint3(), 3 * sizeof(double));
    return true;
  }
  KXU_CATCH_RETHROW_AT("KxmElement::GetFloatingPoint3Property", kSrc, 1093)
}

void KxmElement::SetFloatingPoint3Property(const KxmPropertyKey& zKey, const double adValue[3],
                                           KxmEnumPropertyType eType) {
  using namespace KxmElement_cpp;
  try {
    st_Require(adValue != nullptr, "adValue", 1099);
    st_Require(eType.GetMajorType() == KXM_PROPTYPE_FLOATING_POINT_3,
               "eType.GetMajorType() == KXM_PROPTYPE_FLOATING_POINT_3", 1100);
    SetProperty(zKey, KxmPropertyValue(adValue, eType.GetValue()));
  }
  KXU_CATCH_RETHROW_AT("KxmElement::SetFloatingPoint3Property", kSrc, 1102)
}

bool KxmElement::GetTransformationProperty(const KxmPropertyKey& zKey, double adValue[16]) const {
  using namespace KxmElement_cpp;
  try {
    st_Require(adValue != nullptr, "adValue", 1116);
    KxmPropertyValue zValue;
    if (!GetProperty(zKey, &zValue)) return false;
    std::memcpy(adValue, zValue.GetTransformation(), 16 * sizeof(double));
    return true;
  }
  KXU_CATCH_RETHROW_AT("KxmElement::GetTransformationProperty", kSrc, 1124)
}

void KxmElement::SetTransformationProperty(const KxmPropertyKey& zKey, const double adValue[16]) {
  using namespace KxmElement_cpp;
  try {
    st_Require(adValue != nullptr, "adValue", 1130);
    SetProperty(zKey, KxmPropertyValue(adValue, KXM_PROPTYPE_TRANSFORMATION));
  }
  KXU_CATCH_RETHROW_AT("KxmElement::SetTransformationProperty", kSrc, 1132)
}

bool KxmElement::GetBoolProperty(const KxmPropertyKey& zKey, bool* pbValue) const {
  using namespace KxmElement_cpp;
  try {
    st_Require(pbValue != nullptr, "pbValue", 1143);
    KxmPropertyValue zValue;
    if (!GetProperty(zKey, &zValue)) return false;
    *pbValue = zValue.GetBool();
    return true;
  }
  KXU_CATCH_RETHROW_AT("KxmElement::GetBoolProperty", kSrc, 1150)
}

void KxmElement::SetBoolProperty(const KxmPropertyKey& zKey, bool bValue) {
  using namespace KxmElement_cpp;
  try {
    SetProperty(zKey, KxmPropertyValue(bValue));
  }
  KXU_CATCH_RETHROW_AT("KxmElement::SetBoolProperty", kSrc, 1157)
}

bool KxmElement::GetMaterialColorProperty(const KxmPropertyKey& zKey, const KxmMaterialColor** ppzColor) const {
  using namespace KxmElement_cpp;
  try {
    st_Require(ppzColor != nullptr, "ppzColor", 1168);
    KxmPropertyValue zValue;
    if (!GetProperty(zKey, &zValue)) return false;
    *ppzColor = zValue.GetColor();
    return true;
  }
  KXU_CATCH_RETHROW_AT("KxmElement::GetMaterialColorProperty", kSrc, 1175)
}

void KxmElement::SetMaterialColorProperty(const KxmPropertyKey& zKey, const KxmMaterialColor* pzColor) {
  using namespace KxmElement_cpp;
  try {
    st_Require(pzColor != nullptr, "pzColor", 1181);
    SetProperty(zKey, KxmPropertyValue(pzColor));
  }
  KXU_CATCH_RETHROW_AT("KxmElement::SetMaterialColorProperty", kSrc, 1183)
}

void KxmElement::SetHatchingPatternProperty(const KxmPropertyKey& zKey,
                                            const KxuRefCountPtr<KxmHatchingPattern>& pzPattern) {
  using namespace KxmElement_cpp;
  try {
    st_Require(!pzPattern.IsNull(), "!pzPattern.IsNull()", 1202);
    SetProperty(zKey, KxmPropertyValue(pzPattern));
  }
  KXU_CATCH_RETHROW_AT("KxmElement::SetHatchingPatternProperty", kSrc, 1204)
}

// The geometry getters hand out copies: the stored records are shared with
// other values and must never reach a caller who may change or free them.

bool KxmElement::GetCurveProperty(const KxmPropertyKey& zKey, NW_CURVE** ppzCurve) const {
  using namespace KxmElement_cpp;
  try {
    st_Require(ppzCurve != nullptr, "ppzCurve", 1217);
    KxmPropertyValue zValue;
    if (!GetProperty(zKey, &zValue)) return false;
    NW_CURVE* pzRaw = nullptr;
    const int iRc = nwCpyNbs(zValue.GetCurve(), &pzRaw);
    std::unique_ptr<NW_CURVE, CurveFree> pzCopy(pzRaw);
    st_Require(iRc == 0 && pzCopy != nullptr, "nwCpyNbs", 1223);
    *ppzCurve = pzCopy.release();
    return true;
  }
  KXU_CATCH_RETHROW_AT("KxmElement::GetCurveProperty", kSrc, 1226)
}

void KxmElement::SetCurveProperty(const KxmPropertyKey& zKey, const NW_CURVE* pzCurve, KxmEnumPropertyType eType) {
  using namespace KxmElement_cpp;
  try {
    st_Require(pzCurve != nullptr, "pzCurve", 1232);
    st_Require(eType.GetMajorType() == KXM_PROPTYPE_CURVE, "eType.GetMajorType() == KXM_PROPTYPE_CURVE", 1233);
    SetProperty(zKey, KxmPropertyValue(pzCurve, eType.GetValue()));
  }
  KXU_CATCH_RETHROW_AT("KxmElement::SetCurveProperty", kSrc, 1235)
}

bool KxmElement::GetSurfaceProperty(const KxmPropertyKey& zKey, NF_SURFACE** ppzSurface) const {
  using namespace KxmElement_cpp;
  try {
    st_Require(ppzSurface != nullptr, "ppzSurface", 1248);
    KxmPropertyValue zValue;
    if (!GetProperty(zKey, &zValue)) return false;
    NF_SURFACE* pzRaw = nullptr;
    const int iRc = nfCpyNbf(zValue.GetSurface(), &pzRaw);
    std::unique_ptr<NF_SURFACE, SurfaceFree> pzCopy(pzRaw);
    st_Require(iRc == 0 && pzCopy != nullptr, "nfCpyNbf", 1254);
    *ppzSurface = pzCopy.release();
    return true;
  }
  KXU_CATCH_RETHROW_AT("KxmElement::GetSurfaceProperty", kSrc, 1257)
}

void KxmElement::SetSurfaceProperty(const KxmPropertyKey& zKey, const NF_SURFACE* pzSurface) {
  using namespace KxmElement_cpp;
  try {
    st_Require(pzSurface != nullptr, "pzSurface", 1263);
    SetProperty(zKey, KxmPropertyValue(pzSurface));
  }
  KXU_CATCH_RETHROW_AT("KxmElement::SetSurfaceProperty", kSrc, 1265)
}

bool KxmElement::GetVolumeNurbsProperty(const KxmPropertyKey& zKey, NV_VOLUME** ppzVolume) const {
  using namespace KxmElement_cpp;
  try {
    st_Require(ppzVolume != nullptr, "ppzVolume", 1272);
    KxmPropertyValue zValue;
    if (!GetProperty(zKey, &zValue)) return false;
    NV_VOLUME* pzRaw = nullptr;
    const int iRc = nvCpyNbv(zValue.GetVolumeNurbs(), &pzRaw);
    std::unique_ptr<NV_VOLUME, VolumeFree> pzCopy(pzRaw);
    st_Require(iRc == 0 && pzCopy != nullptr, "nvCpyNbv", 1278);
    *ppzVolume = pzCopy.release();
    return true;
  }
  KXU_CATCH_RETHROW_AT("KxmElement::GetVolumeNurbsProperty", kSrc, 1281)
}

void KxmElement::SetVolumeNurbsProperty(const KxmPropertyKey& zKey, const NV_VOLUME* pzVolume) {
  using namespace KxmElement_cpp;
  try {
    st_Require(pzVolume != nullptr, "pzVolume", 1287);
    SetProperty(zKey, KxmPropertyValue(pzVolume));
  }
  KXU_CATCH_RETHROW_AT("KxmElement::SetVolumeNurbsProperty", kSrc, 1289)
}

bool KxmElement::GetPolygonSetProperty(const KxmPropertyKey& zKey, KxmDefaultPolygonSet** ppzPolygonSet) const {
  using namespace KxmElement_cpp;
  try {
    st_Require(ppzPolygonSet != nullptr, "ppzPolygonSet", 1296);
    KxmPropertyValue zValue;
    if (!GetProperty(zKey, &zValue)) return false;
    const KxmDefaultPolygonSet* const pzStored = zValue.GetDefaultPolygonSet();
    st_Require(pzStored != nullptr, "pzPolygonSet != NULL", __LINE__);
    *ppzPolygonSet = pzStored->CreateClone().release();
    return true;
  }
  KXU_CATCH_RETHROW_AT("KxmElement::GetPolygonSetProperty", kSrc, 1303)
}

void KxmElement::SetPolygonSetProperty(const KxmPropertyKey& zKey, const KxmDefaultPolygonSet* pzPolygonSet,
                                       KxmEnumPropertyType eType) {
  using namespace KxmElement_cpp;
  try {
    st_Require(pzPolygonSet != nullptr, "pzPolygonSet", 1309);
    SetProperty(zKey, KxmPropertyValue(pzPolygonSet, eType.GetValue()));
  }
  KXU_CATCH_RETHROW_AT("KxmElement::SetPolygonSetProperty", kSrc, 1311)
}

bool KxmElement::GetFloatingPointArrayProperty(const KxmPropertyKey& zKey, double** ppdPoints, int32_t* pnLength,
                                               KxmEnumPropertyType* peType) const {
  using namespace KxmElement_cpp;
  try {
    st_Require(ppdPoints != nullptr, "ppdPoints != NULL", 1321);
    st_Require(pnLength != nullptr, "pnLength != NULL", 1322);
    KxmPropertyValue zValue;
    if (!GetProperty(zKey, &zValue)) return false;
    if (peType != nullptr) *peType = zValue.GetEnumPropertyType();
    const uint32_t nCount = zValue.GetFloatingArraySize();
    if (nCount == 0) return false;
    // The caller's length is signed 32-bit.
    st_Require(nCount <= static_cast<uint32_t>(INT32_MAX), "nCount <= INT32_MAX", __LINE__);
    auto* const adPoints = static_cast<double*>(KfxCallocMemory(nCount, sizeof(double)));
    std::memcpy(adPoints, zValue.GetFloatingArray(), nCount * sizeof(double));
    *ppdPoints = adPoints;
    *pnLength = static_cast<int32_t>(nCount);
    return true;
  }
  KXU_CATCH_RETHROW_AT("KxmElement::GetFloatingPointArrayProperty", kSrc, 1349)
}

void KxmElement::SetFloatingPointArrayProperty(const KxmPropertyKey& zKey, const double* adPoints, int32_t nLength,
                                               KxmEnumPropertyType eType) {
  using namespace KxmElement_cpp;
  try {
    // A negative length would become a count of some four billion doubles.
    st_Require(nLength >= 0, "nLength >= 0", __LINE__);
    SetProperty(zKey, KxmPropertyValue(adPoints, static_cast<uint32_t>(nLength), eType.GetValue()));
  }
  KXU_CATCH_RETHROW_AT("KxmElement::SetFloatingPointArrayProperty", kSrc, 1362)
}

// ---- the persistent id ----------------------------------------------------

bool KxmElement::GetPersistIdProperty(std::string* pstrPersistId) const {
  using namespace KxmElement_cpp;
  try {
    KxmPropertyValue zValue;
    if (!GetProperty(GetPersistIdCode(), &zValue)) return false;
    if (pstrPersistId != nullptr) *pstrPersistId = zValue.GetText().GetUTF8String();
    return true;
  }
  KXU_CATCH_RETHROW_AT("KxmElement::GetPersistIdProperty", kSrc, 1377)
}

void KxmElement::SetPersistIdProperty(const std::string& strPersistId, bool bSilent) {
  using namespace KxmElement_cpp;
  try {
    // Checked before it is stored: a text that cannot reach the header must
    // not stay in the property, out of step with the header's id.
    if (UsesPersistId() && !strPersistId.empty()) KfxPersistIdToBinary(strPersistId);
    SetProperty_Impl(GetPersistIdCode(), KxmPropertyValue(st_DefaultText(strPersistId)), bSilent);
  }
  KXU_CATCH_RETHROW_AT("KxmElement::SetPersistIdProperty", kSrc, 1385)
}

// ---- copying properties ---------------------------------------------------

int32_t KxmElement::CopyPropertiesImpl(const KxmSmartPtr<KxmElement>& pzSourceElement, bool bOverwrite) {
  using namespace KxmElement_cpp;
  constexpr const char* kName = "KxmElement::CopyPropertiesFrom";
  try {
    st_Require(!pzSourceElement.IsNull(), "!pzSourceElement.IsNull()", 760);
    const KxmElement* const pzSource = pzSourceElement.GetPointer();
    if (pzSource == this) return 0;
    KeySet setKeys;
    pzSource->OnCollectAllPropertyKey(&setKeys);
    int32_t nCopied = 0;
    for (const std::string& strKey : setKeys) {
      try {
        const KxmPropertyKey zKey(strKey);
        if (!bOverwrite && OnGetPropertyTypeForZukInternalUse(zKey).GetMajorType() != KXM_PROPTYPE_UNKNOWN) continue;
        if (SetPropertyFrom(zKey, pzSource)) ++nCopied;
      } catch (KxuException& e) {
        erLog(kName, e.GetSerialNumber(), "unexpected KxmException", kSrc, 781);
      } catch (...) {
        erLog(kName, 0, "unexpected exception", kSrc, 783);
      }
    }
    return nCopied + CopyPropertiesOutOfValueMapFrom(pzSourceElement);
  }
  KXU_CATCH_RETHROW_AT(kName, kSrc, 790)
}

int32_t KxmElement::CopyPropertiesFrom(const KxmSmartPtr<KxmElement>& pzSourceElement) {
  using namespace KxmElement_cpp;
  try {
    return CopyPropertiesImpl(pzSourceElement, true);
  }
  KXU_CATCH_RETHROW_AT("KxmElement::CopyPropertiesFrom", kSrc, 797)
}

int32_t KxmElement::CopyPropertiesWithoutOverwritingFrom(const KxmSmartPtr<KxmElement>& pzSourceElement) {
  using namespace KxmElement_cpp;
  try {
    return CopyPropertiesImpl(pzSourceElement, false);
  }
  KXU_CATCH_RETHROW_AT("KxmElement::CopyPropertiesWithoutOverwritingFrom", kSrc, 804)
}

}  // namespace kfc

namespace KxmElement_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegisterElement(&kfc::KxmElement::StaticRuntimeClass);
}  // namespace KxmElement_cpp

// ---- generic relation pairs -------------------------------------------------

namespace KxmElement_cpp {
// Category 0 of the meaning-code registry is reserved for generic relation keys.
constexpr int32_t kGruhKeyCategory = 0;
}  // namespace KxmElement_cpp

namespace kfc {

int32_t KxmElement::PrepareGruhMeaningCode(const KxuString& strKey) const {
  using namespace KxmElement_cpp;
  try {
    KxmModelSession* const pzSession = GetModelSessionRaw();
    if (pzSession == nullptr) throw KxuRuntimeError("pzSession != NULL", kSrc, 259);
    return pzSession->PrepareMeaningCode(kGruhKeyCategory, strKey);
  }
  KXU_CATCH_RETHROW_AT("KxmElement::PrepareGruhMeaningCode", kSrc, 260)
}

int32_t KxmElement::PrepareGruhMeaningCodeFromText(const char* acKey) const {
  using namespace KxmElement_cpp;
  try {
    if (acKey == nullptr) throw KxuRuntimeError("acKey != NULL", kSrc, 259);
    const std::string strKey(acKey);
    const int32_t iEncoding =
        KxuUnicodeUtil::IsProcessableAsUTF8String(strKey) ? kKxuEncodingUTF8 : KxuString::GetDefaultEncoding();
    return PrepareGruhMeaningCode(KxuString(strKey, iEncoding));
  }
  KXU_CATCH_RETHROW_AT("KxmElement::PrepareGruhMeaningCode", kSrc, 260)
}

KxuString KxmElement::GetGruhKeyStringFromMeaningCode(int32_t iMeaningCode) const {
  using namespace KxmElement_cpp;
  try {
    return KxmSingleton::GetInstance()->GetKeyFromMeaningCodeForKfcInternalUse(kGruhKeyCategory, iMeaningCode);
  }
  KXU_CATCH_RETHROW_AT("KxmElement::GetGruhKeyStringFromMeaningCode", kSrc, 268)
}

KxmGenericRUHListRelation* KxmElement::AddSlaveGruhPair(const KxmSmartPtr<KxmElement>& pzSlaveElem,
                                                        int32_t iMeaningCode, bool bHoldMaster, bool bHoldSlave) {
  return AddSlaveGruhPair(pzSlaveElem, iMeaningCode, bHoldMaster, bHoldSlave, KxmSmartPtr<KxmElement>());
}

KxmGenericRUHListRelation* KxmElement::AddSlaveGruhPair(const KxmSmartPtr<KxmElement>& pzSlaveElem,
                                                        int32_t iMeaningCode, bool bHoldMaster, bool bHoldSlave,
                                                        const KxmSmartPtr<KxmElement>& pzPosElem) {
  using namespace KxmElement_cpp;
  try {
    if (pzSlaveElem.IsNull()) throw KxuRuntimeError("!pzSlaveElem.IsNull()", kSrc, 283);
    KxmObjectPlugin* const pzPlugin = GetObjectPlugin();
    if (!pzPlugin->OnCanLinkToGenericRUHList(KxmSmartPtr<KxmElement>(this), pzSlaveElem)) return nullptr;
    KxmGenericRUHList* const pzList = GetGenericRUHList();
    KxmGenericRUHListRelation* const pzPos =
        pzPosElem.IsNull() ? nullptr : pzList->FindMasterRelation(pzPosElem, iMeaningCode);
    return pzList->MakeRelation(pzSlaveElem, iMeaningCode, bHoldMaster, bHoldSlave, pzPos, nullptr, true, true);
  }
  KXU_CATCH_RETHROW_AT("KxmElement::AddSlaveGruhPair", kSrc, 292)
}

bool KxmElement::RemoveSlaveGruhPair(const KxmSmartPtr<KxmElement>& pzSlaveElem, int32_t iMeaningCode) {
  using namespace KxmElement_cpp;
  try {
    if (pzSlaveElem.IsNull()) throw KxuRuntimeError("!pzSlaveElem.IsNull()", kSrc, 301);
    return GetGenericRUHList()->RemoveRelation(pzSlaveElem, iMeaningCode);
  }
  KXU_CATCH_RETHROW_AT("KxmElement::RemoveSlaveGruhPair", kSrc, 303)
}

void KxmElement::RemoveAllMasterGruhPairByMeaningCode(int32_t iMeaningCode) {
  using namespace KxmElement_cpp;
  try {
    if (m_pGenericRUHList != nullptr) m_pGenericRUHList->RemoveMasterRelationByMeaningCode(iMeaningCode);
  }
  KXU_CATCH_RETHROW_AT("KxmElement::RemoveAllMasterGruhPairByMeaningCode", kSrc, 311)
}

void KxmElement::RemoveAllSlaveGruhPairByMeaningCode(int32_t iMeaningCode) {
  using namespace KxmElement_cpp;
  try {
    if (m_pGenericRUHList != nullptr) m_pGenericRUHList->RemoveSlaveRelationByMeaningCode(iMeaningCode);
  }
  KXU_CATCH_RETHROW_AT("KxmElement::RemoveAllSlaveGruhPairByMeaningCode", kSrc, 320)
}

void KxmElement::RemoveAllGruhPair() {
  using namespace KxmElement_cpp;
  try {
    if (m_pGenericRUHList != nullptr) m_pGenericRUHList->RemoveAllRelation();
  }
  KXU_CATCH_RETHROW_AT("KxmElement::RemoveAllGruhPair", kSrc, 329)
}

uint64_t KxmElement::GetGruhListSize(int32_t iMeaningCode, bool bIncludeMaster, bool bIncludeSlave) const {
  using namespace KxmElement_cpp;
  try {
    if (m_pGenericRUHList == nullptr) return 0;
    return m_pGenericRUHList->GetListSize(iMeaningCode, bIncludeMaster, bIncludeSlave);
  }
  KXU_CATCH_RETHROW_AT("KxmElement::GetGruhListSize", kSrc, 531)
}

uint64_t KxmElement::GetGruhWholeListSize(bool bIncludeMaster, bool bIncludeSlave) const {
  using namespace KxmElement_cpp;
  try {
    if (m_pGenericRUHList == nullptr) return 0;
    return m_pGenericRUHList->GetWholeListSize(bIncludeMaster, bIncludeSlave);
  }
  KXU_CATCH_RETHROW_AT("KxmElement::GetGruhWholeListSize", kSrc, 460)
}

KxmGenericRUHListRelation* KxmElement::FindConnectingRelation(const char* acKey,
                                                              const KxmSmartPtr<KxmElement>& pzOther) const {
  using namespace KxmElement_cpp;
  try {
    return FindConnectingRelation(PrepareGruhMeaningCodeFromText(acKey), pzOther);
  }
  KXU_CATCH_RETHROW_AT("KxmElement::FindConnectingRelation", kSrc, 341)
}

KxmGenericRUHListRelation* KxmElement::FindConnectingRelation(int32_t iMeaningCode,
                                                              const KxmSmartPtr<KxmElement>& pzOther) const {
  using namespace KxmElement_cpp;
  try {
    if (pzOther.IsNull() || m_pGenericRUHList == nullptr) return nullptr;
    const KxmGenericRUHList* const pzOtherList = pzOther->GetGenericRUHListIfAny();
    if (pzOtherList == nullptr) return nullptr;
    const KxmGenericRUHListRelationHook* const pzMasterHook = m_pGenericRUHList->FindRelationHook(iMeaningCode);
    const KxmGenericRUHListRelationHook* const pzSlaveHook = pzOtherList->FindRelationHook(iMeaningCode);
    if (pzMasterHook == nullptr || pzSlaveHook == nullptr) return nullptr;
    const uint64_t nSteps = std::min(pzMasterHook->GetMasterCount(), pzSlaveHook->GetSlaveCount());
    if (nSteps == 0) return nullptr;
    // Keeps this element alive should a caller hold it only through a relation.
    const KxmSmartPtr<KxmElement> pzThis(const_cast<KxmElement*>(this));
    KxmGenericRUHListRelation* pzM = pzMasterHook->GetFirstMasterRelation();
    KxmGenericRUHListRelation* pzS = pzSlaveHook->GetFirstSlaveRelation();
    for (uint64_t i = 0; i < nSteps; ++i) {
      if (pzM->GetSlaveElement() == pzOther.GetPointer()) return pzM;
      if (pzS->GetMasterElement() == this) return pzS;
      pzM = pzM->KxmGenericRUHListMasterNode::GetNextAsRing();
      pzS = pzS->KxmGenericRUHListSlaveNode::GetNextAsRing();
    }
    return nullptr;
  }
  KXU_CATCH_RETHROW_AT("KxmElement::FindConnectingRelation", kSrc, 380)
}

void KxmElement::CollectAllGruhPairMasterAttributeOfType(int32_t iMeaningCode, int32_t iType,
                                                         std::vector<KxmSmartPtr<KxmAttribute>>& vecAttributes) const {
  using namespace KxmElement_cpp;
  try {
    if (m_pGenericRUHList == nullptr) return;
    const KxmGenericRUHListRelationHook* const pzHook = m_pGenericRUHList->FindRelationHook(iMeaningCode);
    if (pzHook == nullptr) return;
    const uint64_t nSlave = pzHook->GetSlaveCount();
    KxmGenericRUHListRelation* pzRel = pzHook->GetFirstSlaveRelation();
    for (uint64_t i = 0; i < nSlave; ++i, pzRel = pzRel->KxmGenericRUHListSlaveNode::GetNextAsRing()) {
      KxmAttribute* const pzAttr = KfxDynamicCast<KxmAttribute>(pzRel->GetMasterElement());
      if (pzAttr == nullptr || pzAttr->GetAttributeType() != iType) continue;
      vecAttributes.emplace_back(pzAttr);
    }
  }
  KXU_CATCH_RETHROW_AT("KxmElement::CollectAllGruhPairMasterAttributeOfType", kSrc, 624)
}

}  // namespace kfc

namespace KxmElement_cpp {
// The keys of the codes whose hook has relations on the chosen side.
void st_CollectKeys(const kfc::KxmElement& zElement, bool bMasterSide, std::set<kfc::KxuString>& setKeys) {
  const kfc::KxmGenericRUHList* const pzList = zElement.GetGenericRUHListIfAny();
  if (pzList == nullptr) return;
  std::vector<int32_t> vecCodes;
  kfc::KxmGenericRUHList::GetAllMeaningCodes(&zElement, vecCodes);
  for (const int32_t iCode : vecCodes) {
    const kfc::KxmGenericRUHListRelationHook* const pzHook = pzList->FindRelationHook(iCode);
    if (pzHook == nullptr) throw kfc::KxuRuntimeError("pzFirstHook != NULL", kSrc, bMasterSide ? 562 : 583);
    const uint64_t nCount = bMasterSide ? pzHook->GetMasterCount() : pzHook->GetSlaveCount();
    if (nCount != 0) setKeys.insert(zElement.GetGruhKeyStringFromMeaningCode(iCode));
  }
}
}  // namespace KxmElement_cpp

namespace kfc {

KxmGenericRUHListIterator KxmElement::GetGruhMasterListBegin(int32_t iMeaningCode) const {
  using namespace KxmElement_cpp;
  try {
    if (m_pGenericRUHList == nullptr) return GetGruhMasterListEnd(iMeaningCode);
    return KxmGenericRUHListIterator(m_pGenericRUHList.get(), m_pGenericRUHList->GetFirstMasterRelation(iMeaningCode),
                                     true, true, false, iMeaningCode);
  }
  KXU_CATCH_RETHROW_AT("KxmElement::GetGruhMasterListBegin", kSrc, 478)
}

KxmGenericRUHListIterator KxmElement::GetGruhMasterListEnd(int32_t iMeaningCode) const {
  using namespace KxmElement_cpp;
  try {
    return KxmGenericRUHListIterator::GetEndIterator(m_pGenericRUHList.get(), true, false, iMeaningCode);
  }
  KXU_CATCH_RETHROW_AT("KxmElement::GetGruhMasterListEnd", kSrc, 490)
}

KxmGenericRUHListIterator KxmElement::GetGruhSlaveListBegin(int32_t iMeaningCode) const {
  using namespace KxmElement_cpp;
  try {
    if (m_pGenericRUHList == nullptr) return GetGruhSlaveListEnd(iMeaningCode);
    return KxmGenericRUHListIterator(m_pGenericRUHList.get(), m_pGenericRUHList->GetFirstSlaveRelation(iMeaningCode),
                                     false, false, true, iMeaningCode);
  }
  KXU_CATCH_RETHROW_AT("KxmElement::GetGruhSlaveListBegin", kSrc, 508)
}

KxmGenericRUHListIterator KxmElement::GetGruhSlaveListEnd(int32_t iMeaningCode) const {
  using namespace KxmElement_cpp;
  try {
    return KxmGenericRUHListIterator::GetEndIterator(m_pGenericRUHList.get(), false, true, iMeaningCode);
  }
  KXU_CATCH_RETHROW_AT("KxmElement::GetGruhSlaveListEnd", kSrc, 520)
}

KxmGenericRUHListIterator KxmElement::GetGruhMasterWholeListBegin() const {
  using namespace KxmElement_cpp;
  try {
    if (m_pGenericRUHList == nullptr) return GetGruhMasterWholeListEnd();
    return m_pGenericRUHList->GetWholeBeginIterator(true, false);
  }
  KXU_CATCH_RETHROW_AT("KxmElement::GetGruhMasterWholeListBegin", kSrc, 416)
}

KxmGenericRUHListIterator KxmElement::GetGruhMasterWholeListEnd() const {
  using namespace KxmElement_cpp;
  try {
    return KxmGenericRUHListIterator::GetEndIterator(m_pGenericRUHList.get(), true, false, 0);
  }
  KXU_CATCH_RETHROW_AT("KxmElement::GetGruhMasterWholeListEnd", kSrc, 426)
}

KxmGenericRUHListIterator KxmElement::GetGruhSlaveWholeListBegin() const {
  using namespace KxmElement_cpp;
  try {
    if (m_pGenericRUHList == nullptr) return GetGruhSlaveWholeListEnd();
    return m_pGenericRUHList->GetWholeBeginIterator(false, true);
  }
  KXU_CATCH_RETHROW_AT("KxmElement::GetGruhSlaveWholeListBegin", kSrc, 439)
}

KxmGenericRUHListIterator KxmElement::GetGruhSlaveWholeListEnd() const {
  using namespace KxmElement_cpp;
  try {
    return KxmGenericRUHListIterator::GetEndIterator(m_pGenericRUHList.get(), false, true, 0);
  }
  KXU_CATCH_RETHROW_AT("KxmElement::GetGruhSlaveWholeListEnd", kSrc, 449)
}

KxmGenericRUHListIterator KxmElement::GetGruhWholeListBegin() const {
  using namespace KxmElement_cpp;
  try {
    if (m_pGenericRUHList == nullptr) return GetGruhWholeListEnd();
    return m_pGenericRUHList->GetWholeBeginIterator(true, true);
  }
  KXU_CATCH_RETHROW_AT("KxmElement::GetGruhWholeListBegin", kSrc, 393)
}

KxmGenericRUHListIterator KxmElement::GetGruhWholeListEnd() const {
  using namespace KxmElement_cpp;
  try {
    return KxmGenericRUHListIterator::GetEndIterator(m_pGenericRUHList.get(), true, true, 0);
  }
  KXU_CATCH_RETHROW_AT("KxmElement::GetGruhWholeListEnd", kSrc, 403)
}

KxmReadableGruhList KxmElement::GetGruhMasterList(int32_t iMeaningCode) const {
  using namespace KxmElement_cpp;
  try {
    if (m_pGenericRUHList == nullptr) return KxmReadableGruhList();
    return m_pGenericRUHList->GetReadableGruhList(iMeaningCode, true);
  }
  KXU_CATCH_RETHROW_AT("KxmElement::GetGruhMasterList", kSrc, 542)
}

KxmReadableGruhList KxmElement::GetGruhSlaveList(int32_t iMeaningCode) const {
  using namespace KxmElement_cpp;
  try {
    if (m_pGenericRUHList == nullptr) return KxmReadableGruhList();
    return m_pGenericRUHList->GetReadableGruhList(iMeaningCode, false);
  }
  KXU_CATCH_RETHROW_AT("KxmElement::GetGruhSlaveList", kSrc, 553)
}

void KxmElement::CollectAllMasterListKey(std::set<KxuString>& setKeys) const {
  using namespace KxmElement_cpp;
  try {
    st_CollectKeys(*this, true, setKeys);
  }
  KXU_CATCH_RETHROW_AT("KxmElement::CollectAllMasterListKey", kSrc, 574)
}

void KxmElement::CollectAllSlaveListKey(std::set<KxuString>& setKeys) const {
  using namespace KxmElement_cpp;
  try {
    st_CollectKeys(*this, false, setKeys);
  }
  KXU_CATCH_RETHROW_AT("KxmElement::CollectAllSlaveListKey", kSrc, 595)
}

}  // namespace kfc

// ---- attribute uses -----------------------------------------------------------

namespace KxmElement_cpp {
// The relation of the attribute's master list of the code whose slave is the element.
kfc::KxmGenericRUHListRelation* st_GetAttachedAttrUseFromAttribute(const kfc::KxmGenericRUHListRelationHook& zAttrHook,
                                                                    const kfc::KxmElement* pzElement) {
  try {
    kfc::KxmGenericRUHListRelation* pzRel = zAttrHook.GetFirstMasterRelation();
    for (uint64_t i = 0; i < zAttrHook.GetMasterCount();
         ++i, pzRel = pzRel->kfc::KxmGenericRUHListMasterNode::GetNextAsRing()) {
      if (pzRel->GetSlaveElement() == pzElement) return pzRel;
    }
    return nullptr;
  }
  KXU_CATCH_RETHROW_AT("st_GetAttachedAttrUseFromAttribute", kSrc, 848)
}

// The relation of the element's slave list of the code whose master is the attribute.
kfc::KxmGenericRUHListRelation* st_GetAttachedAttrUseFromElement(const kfc::KxmElement& zElement, int32_t iCode,
                                                                  const kfc::KxmElement* pzAttribute) {
  try {
    const kfc::KxmGenericRUHList* const pzList = zElement.GetGenericRUHListIfAny();
    const kfc::KxmGenericRUHListRelationHook* const pzHook =
        pzList != nullptr ? pzList->FindRelationHook(iCode) : nullptr;
    if (pzHook == nullptr) return nullptr;
    kfc::KxmGenericRUHListRelation* pzRel = pzHook->GetFirstSlaveRelation();
    for (uint64_t i = 0; i < pzHook->GetSlaveCount(); ++i, pzRel = pzRel->kfc::KxmGenericRUHListSlaveNode::GetNextAsRing()) {
      if (pzRel->GetMasterElement() == pzAttribute) return pzRel;
    }
    return nullptr;
  }
  KXU_CATCH_RETHROW_AT("st_GetAttachedAttrUseFromElement", kSrc, 872)
}

// The relation between the master of zAttrUse and the element under zAttrUse's
// code, searched from whichever side has fewer relations of that code.
kfc::KxmGenericRUHListRelation* st_GetAttachedAttrUse(const kfc::KxmGenericRUHListRelation& zAttrUse,
                                                       const kfc::KxmElement& zElement) {
  try {
    const int32_t iCode = zAttrUse.GetMeaningCode();
    const kfc::KxmGenericRUHListRelationHook* const pzAttrHook = zAttrUse.GetMasterHook();
    if (pzAttrHook == nullptr) return nullptr;
    if (pzAttrHook->GetMasterCount() < zElement.GetGruhListSize(iCode, false, true))
      return st_GetAttachedAttrUseFromAttribute(*pzAttrHook, &zElement);
    return st_GetAttachedAttrUseFromElement(zElement, iCode, zAttrUse.GetMasterElement());
  }
  KXU_CATCH_RETHROW_AT("st_GetAttachedAttrUse", kSrc, 898)
}
}  // namespace KxmElement_cpp

namespace kfc {

void KxmElement::CopyAttrUseFrom(const KxmSmartPtr<KxmElement>& pzSource, bool bReuse) {
  using namespace KxmElement_cpp;
  try {
    if (pzSource.IsNull()) throw KxuRuntimeError("!pzSource.IsNull()", kSrc, 811);
    if (pzSource.GetPointer() == this) return;
    // The copies change only the attributes' master lists, but the walk is
    // taken first so that it never depends on that.
    std::vector<KxmGenericRUHListRelation*> vecUses;
    const KxmGenericRUHListIterator itEnd = pzSource->GetGruhSlaveWholeListEnd();
    for (KxmGenericRUHListIterator it = pzSource->GetGruhSlaveWholeListBegin(); !(it == itEnd); ++it)
      vecUses.push_back(it.GetCurrentRelation());
    for (KxmGenericRUHListRelation* const pzUse : vecUses) CopyOneAttrUseForZukInternalUse(pzUse, bReuse);
  }
  KXU_CATCH_RETHROW_AT("KxmElement::CopyAttrUseFrom", kSrc, 823)
}

KxmGenericRUHListRelation* KxmElement::CopyOneAttrUseForZukInternalUse(KxmGenericRUHListRelation* pzOrgAttrUse,
                                                                       bool bReuse) {
  using namespace KxmElement_cpp;
  try {
    if (pzOrgAttrUse == nullptr) throw KxuRuntimeError("pzOrgAttrUse", kSrc, 906);
    if (bReuse) {
      KxmGenericRUHListRelation* const pzFound = st_GetAttachedAttrUse(*pzOrgAttrUse, *this);
      if (pzFound != nullptr) return pzFound;
    }
    KxmElement* const pzMaster = pzOrgAttrUse->GetMasterElement();
    if (pzMaster == nullptr || !pzMaster->IsKindOf(KxmAttribute::StaticRuntimeClass())) return nullptr;
    // A use of this element is its own copy; re-adding it would only move it,
    // and it cannot be placed before itself.
    if (pzOrgAttrUse->GetSlaveElement() == this) return pzOrgAttrUse;
    // Moving the copy's master node gives up and retakes a held reference.
    const KxmSmartPtr<KxmElement> pzAttribute(pzMaster);
    const int32_t iCode = pzOrgAttrUse->GetMeaningCode();
    KxmGenericRUHListRelation* const pzNew = pzAttribute->AddSlaveGruhPair(
        KxmSmartPtr<KxmElement>(this), iCode, pzOrgAttrUse->m_bHoldMaster, pzOrgAttrUse->m_bHoldSlave);
    KxmGenericRUHListRelationHook* const pzHook = pzOrgAttrUse->GetMasterHook();
    pzHook->DetachMasterRelation(pzNew);
    pzHook->InsertMasterRelation(pzOrgAttrUse, pzNew);
    return pzNew;
  }
  KXU_CATCH_RETHROW_AT("KxmElement::CopyOneAttrUseForZukInternalUse", kSrc, 936)
}

}  // namespace kfc
