// The scope of a component representation: child elements, back net,
// attached files and the element counter.
#include "kfc_model/KxmCompRepScope.h"

#include <climits>
#include <vector>

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmBrepEdge.h"
#include "kfc_model/KxmBrepFace.h"
#include "kfc_model/KxmBrepLoop.h"
#include "kfc_model/KxmBrepShell.h"
#include "kfc_model/KxmBrepTSurface.h"
#include "kfc_model/KxmBrepVertex.h"
#include "kfc_model/KxmBrepVolume.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmOccTree.h"
#include "kfc_model/KxmOccurrence.h"
#include "kfc_model/KxmElementOwner.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmTempFileController.h"
#include "kfc_utility/KxuException.h"

namespace KxmCompRepScope_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmCompRepScope";
constexpr uint32_t kBackNetSchema = 50;
constexpr uint32_t kAttachedFileSchema = 40;  // older archives carry no attached files

// The older back-net form of one kind: storing writes the list, loading moves
// every element read to the end of this scope's list of its kind.
template <class Element, class List>
void st_SerializeBackNetList(kfc::KxmArchive& ar, List& zList) {
  if (ar.IsStoring()) {
    zList.Serialize(ar);
    return;
  }
  const uint64_t nCount = ar.ReadCompactCount64();
  // Each entry takes at least one byte: a damaged count ends at the end of the data.
  for (uint64_t i = 0; i < nCount; ++i) {
    kfc::KxmSmartPtr<kfc::KxmObject> pObject;
    ar.ReadXmObject(pObject, Element::StaticRuntimeClass());
    Element* const pzElement = pObject.IsNull() ? nullptr : kfc::KfxDynamicCast<Element>(pObject.GetPointer());
    if (pzElement == nullptr) continue;
    auto& zNode = pzElement->GetBackNetRUH();
    if (zNode.IsPairSet()) zNode.Detach(false);
    zList.QuietAppend(&zNode);
  }
}

// The largest element id in one list, or iLargest when none is larger.
template <class List>
int32_t st_LargestId(List& zList, int32_t iLargest) {
  for (auto it = zList.Begin(); !(it == zList.End()); ++it) {
    const auto pzElement = *it;
    if (!pzElement.IsNull() && pzElement->GetElementId() > iLargest) iLargest = pzElement->GetElementId();
  }
  return iLargest;
}
}  // namespace KxmCompRepScope_cpp

namespace kfc {

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmCompRepScope, KxmElementOwnerScope, &KfxNewObjectOfClass<KxmCompRepScope>)

KxmCompRepScope::KxmCompRepScope() : KxmCompRepBackNet(this) {}

KxmCompRepScope::~KxmCompRepScope() = default;

KxmSmartPtr<KxmCompRep> KxmCompRepScope::GetOwnerCompRep() const {
  KxmSmartPtr<KxmCompRep> pzRep;
  m_zOwnerCompRepRUH.GetPairElement(pzRep);
  return pzRep;
}

KxmSmartPtr<KxmElementOwner> KxmCompRepScope::OnGetOwnerElement() const {
  using namespace KxmCompRepScope_cpp;
  try {
    return KxmSmartPtr<KxmElementOwner>(GetOwnerCompRep().GetPointer());
  }
  KXU_CATCH_RETHROW_AT("KxmCompRepScope::OnGetOwnerElement", kSrc, 329)
}

bool KxmCompRepScope::HasSerializableExtraElements() const { return false; }

void KxmCompRepScope::OnPreChange() {
  using namespace KxmCompRepScope_cpp;
  try {
    const KxmCompRep* const pzRep = m_zOwnerCompRepRUH.IsSet() ? m_zOwnerCompRepRUH.GetPair()->GetOwner() : nullptr;
    if (pzRep != nullptr && pzRep->IsLoaded()) KxmObject::OnPreChange();
  }
  KXU_CATCH_RETHROW_AT("KxmCompRepScope::OnPreChange", kSrc, 285)
}

void KxmCompRepScope::AddChildElement(const KxmSmartPtr<KxmCompRepChildElement>& pzChild) {
  using namespace KxmCompRepScope_cpp;
  try {
    if (pzChild.IsNull()) throw KxuRuntimeError("!pzChild.IsNull()", kSrc, 293);
    m_zChildElementRUH.Add(&pzChild->GetOwnerScopeRUH());
  }
  KXU_CATCH_RETHROW_AT("KxmCompRepScope::AddChildElement", kSrc, 293)
}

int32_t KxmCompRepScope::MakeNewElementId() {
  using namespace KxmCompRepScope_cpp;
  if (m_nLastElementId == INT32_MAX) throw KxuRuntimeError("m_nLastElementId < INT32_MAX", kSrc, __LINE__);
  return ++m_nLastElementId;
}

void KxmCompRepScope::OnDeleteElement() {
  using namespace KxmCompRepScope_cpp;
  try {
    // The scope may go with the representation's reference; it must outlive this call.
    const KxmSmartPtr<KxmCompRepScope> pzKeep(this);
    std::vector<KxmSmartPtr<KxmCompRepChildElement>> vecChildren;
    for (auto it = m_zChildElementRUH.Begin(); it != m_zChildElementRUH.End(); ++it) vecChildren.push_back(*it);
    for (const auto& pzChild : vecChildren) pzChild->DeleteElement();
    if (m_zOwnerCompRepRUH.IsSet()) {
      NotifyChanged();
      m_zOwnerCompRepRUH.GetPair()->GetOwner()->NotifyChanged();
      m_zOwnerCompRepRUH.SetPair(nullptr);
    }
    KxmElementOwnerScope::OnDeleteElement();
  }
  KXU_CATCH_RETHROW_AT("KxmCompRepScope::OnDeleteElement", kSrc, 273)
}

void KxmCompRepScope::TransformCompRepScope(double dZeroTol, const double adTransform[16]) {
  using namespace KxmCompRepScope_cpp;
  try {
    if (!(dZeroTol > 0)) throw KxuRuntimeError("dZeroTol > 0", kSrc, __LINE__);
    if (adTransform == nullptr) throw KxuRuntimeError("adTransform != NULL", kSrc, __LINE__);
    TransformElementOwnerScope(dZeroTol, adTransform);
    std::vector<KxmSmartPtr<KxmCompRepChildElement>> vecChildren;
    for (auto it = m_zChildElementRUH.Begin(); it != m_zChildElementRUH.End(); ++it) vecChildren.push_back(*it);
    for (const auto& pzChild : vecChildren) pzChild->Transform(dZeroTol, adTransform);
  }
  KXU_CATCH_RETHROW_AT("KxmCompRepScope::TransformCompRepScope", kSrc, 308)
}

KxmAttachedFileMap& KxmCompRepScope::ModifyAttachedFileMap() {
  using namespace KxmCompRepScope_cpp;
  try {
    if (m_zAttachedFileMap.GetFileStorage().IsNull()) {
      const KxuRefCountPtr<KxmFileStorage> pzStorage(new KxmTempFileController());
      NotifyChanged();
      m_zAttachedFileMap.SetFileStorage(pzStorage);
    }
    NotifyChanged();
    return m_zAttachedFileMap;
  }
  KXU_CATCH_RETHROW("KxmCompRepScope::ModifyAttachedFileMap", kSrc)
}

void KxmCompRepScope::CopyAttachedFileMap(const KxmSmartPtr<KxmCompRepScope>& pzSource) {
  using namespace KxmCompRepScope_cpp;
  try {
    if (pzSource.IsNull()) throw KxuRuntimeError("!pzSource.IsNull()", kSrc, __LINE__);
    if (pzSource.GetPointer() == this) return;
    for (const auto& zEntry : pzSource->GetAttachedFileMap().GetFileMap())
      ModifyAttachedFileMap().AddAttachedFile(KxmAttachedFileMap::GetFileIdText(zEntry.first), zEntry.second);
  }
  KXU_CATCH_RETHROW("KxmCompRepScope::CopyAttachedFileMap", kSrc)
}

KxmSmartPtr<KxmCompRepChildElement> KxmCompRepScope::FindChildElementById(int32_t iElementId) {
  using namespace KxmCompRepScope_cpp;
  try {
    for (auto it = m_zChildElementRUH.Begin(); it != m_zChildElementRUH.End(); ++it) {
      KxmSmartPtr<KxmCompRepChildElement> pzChild = *it;
      if (!pzChild.IsNull() && pzChild->GetElementId() == iElementId) return pzChild;
    }
    return nullptr;
  }
  KXU_CATCH_RETHROW("KxmCompRepScope::FindChildElementById", kSrc)
}

KxmSmartPtr<KxmBrepVolume> KxmCompRepScope::CreateUnloadedVolume(int32_t iVolumeId) {
  using namespace KxmCompRepScope_cpp;
  try {
    const KxmSmartPtr<KxmCompRepChildElement> pzOtherVolume = FindChildElementById(iVolumeId);
    if (!pzOtherVolume.IsNull()) throw KxuRuntimeError("pzOtherVolume.IsNull()", kSrc, __LINE__);
    KxmSmartPtr<KxmBrepVolume> pzVolume = KfxCreateObject<KxmBrepVolume>(GetObjectFamily());
    // Numbered before it joins, so that the scope's observer leaves the id alone.
    pzVolume->NotifyChanged();
    pzVolume->SetElementId(iVolumeId);
    AddChildElement(KxmSmartPtr<KxmCompRepChildElement>(pzVolume.GetPointer()));
    if (m_nLastElementId < iVolumeId) m_nLastElementId = iVolumeId;
    pzVolume->SetUnloadedVolumeNumber(iVolumeId);
    return pzVolume;
  }
  KXU_CATCH_RETHROW("KxmCompRepScope::CreateUnloadedVolume", kSrc)
}

void KxmCompRepScope::SerializeContents(KxmArchive& ar) {
  using namespace KxmCompRepScope_cpp;
  try {
    KxmElementOwnerScope::SerializeContents(ar);
    if (!ar.IsStoring() && m_zAttachedFileMap.GetFileStorage().IsNull())
      m_zAttachedFileMap.SetFileStorage(KxuRefCountPtr<KxmFileStorage>(new KxmTempFileController()));
    const uint32_t nSchema = ar.GetObjectSchema(StaticRuntimeClass()) & 0x7FFFFFFFu;
    if (!ar.IsRawArchive() && nSchema < kAttachedFileSchema) return;
    if (ar.IsStoring())
      ar << m_zAttachedFileMap;
    else
      ar >> m_zAttachedFileMap;
  }
  KXU_CATCH_RETHROW_AT("KxmCompRepScope::SerializeContents", kSrc, 73)
}

void KxmCompRepScope::SerializeRelations(KxmArchive& ar) {
  using namespace KxmCompRepScope_cpp;
  try {
    KxmElementOwnerScope::SerializeRelations(ar);
    const uint32_t nSchema = ar.GetObjectSchema(StaticRuntimeClass()) & 0x7FFFFFFFu;
    if (ar.IsRawArchive() || nSchema >= kBackNetSchema)
      DelaySerializeBackNet(ar);
    else if (!ar.IsSerializeContentsPhase())
      SerializeBackNet(ar);
    m_zOwnerCompRepRUH.DelaySerialize(ar);
    m_zChildElementRUH.DelaySerialize(ar);
    SerializeExtraElementRelation(ar);
  }
  KXU_CATCH_RETHROW_AT("KxmCompRepScope::SerializeRelations", kSrc, 96)
}

void KxmCompRepScope::OnPostSerialize(KxmArchive& ar) {
  using namespace KxmCompRepScope_cpp;
  try {
    KxmElementOwnerScope::OnPostSerialize(ar);
    if (ar.IsStoring()) return;
    int32_t iLargest = st_LargestId(m_zChildElementRUH, m_nLastElementId);
    iLargest = st_LargestId(GetVolumeList(), iLargest);
    iLargest = st_LargestId(GetShellList(), iLargest);
    iLargest = st_LargestId(GetFaceList(), iLargest);
    iLargest = st_LargestId(GetTSurfaceList(), iLargest);
    iLargest = st_LargestId(GetLoopList(), iLargest);
    iLargest = st_LargestId(GetEdgeList(), iLargest);
    iLargest = st_LargestId(GetVertexList(), iLargest);
    m_nLastElementId = iLargest;
  }
  KXU_CATCH_RETHROW("KxmCompRepScope::OnPostSerialize", kSrc)
}

void KxmCompRepScope::SerializeBackNet(KxmArchive& ar) {
  using namespace KxmCompRepScope_cpp;
  try {
    st_SerializeBackNetList<KxmBrepVertex>(ar, GetVertexList());
    st_SerializeBackNetList<KxmBrepEdge>(ar, GetEdgeList());
    st_SerializeBackNetList<KxmBrepTSurface>(ar, GetTSurfaceList());
    st_SerializeBackNetList<KxmBrepFace>(ar, GetFaceList());
    st_SerializeBackNetList<KxmBrepVolume>(ar, GetVolumeList());
  }
  KXU_CATCH_RETHROW_AT("KxmCompRepScope::SerializeBackNet", kSrc, 236)
}

}  // namespace kfc

namespace KxmCompRepScope_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegistration(&kfc::KxmCompRepScope::StaticRuntimeClass);
}  // namespace KxmCompRepScope_cpp
