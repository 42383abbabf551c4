// The B-rep shell: its volume link, its T-faces, its back-net node and values.
#include "kfc_model/KxmBrepShell.h"

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmBrepBackNetMember.h"
#include "kfc_model/KxmBrepTFace.h"
#include "kfc_model/KxmBrepVolume.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmCompRepScope.h"
#include "kfc_utility/KxuException.h"

namespace KxmBrepShell_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmBrepShell";
}  // namespace KxmBrepShell_cpp

namespace kfc {

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmBrepShell, KxmElement, &KfxNewObjectOfClass<KxmBrepShell>)

KxmBrepShell::KxmBrepShell() = default;

KxmBrepShell::~KxmBrepShell() = default;

void KxmBrepShell::SerializeContents(KxmArchive& ar) {
  using namespace KxmBrepShell_cpp;
  try {
    KxmElement::SerializeContents(ar);
    for (int32_t* const piValue : {&m_iClosureCode, &m_iStoredValue1, &m_iStoredValue2}) {
      if (ar.IsStoring())
        ar.WriteValue<int32_t>(*piValue);
      else
        *piValue = ar.ReadValue<int32_t>();
    }
  }
  KXU_CATCH_RETHROW("KxmBrepShell::SerializeContents", kSrc)
}

void KxmBrepShell::SerializeRelations(KxmArchive& ar) {
  using namespace KxmBrepShell_cpp;
  try {
    KxmElement::SerializeRelations(ar);
    m_zVolumeRUH.DelaySerialize(ar);
    m_zTFaceRing.DelaySerialize(ar);
    if (KxmBrepBackNetLink::HasBackNetInArchive(ar, StaticRuntimeClass())) m_zBackNetRUH.DelaySerialize(ar);
  }
  KXU_CATCH_RETHROW_AT("KxmBrepShell::SerializeRelations", kSrc, 54)
}

void KxmBrepShell::OnDeleteElement() {
  using namespace KxmBrepShell_cpp;
  try {
    m_zTFaceRing.DeleteAllChildren();
    m_zVolumeRUH.Detach(true);
    KxmBrepBackNetLink::LeaveBackNet(this);
    KxmElement::OnDeleteElement();
  }
  KXU_CATCH_RETHROW("KxmBrepShell::OnDeleteElement", kSrc)
}

KxmSmartPtr<KxmCompRepScope> KxmBrepShell::FindBelongingCompRepScope() const {
  using namespace KxmBrepShell_cpp;
  try {
    KxmSmartPtr<KxmCompRepScope> pzScope;
    m_zBackNetRUH.GetPairElement(pzScope);
    if (!pzScope.IsNull()) return pzScope;
    const KxmSmartPtr<KxmBrepVolume> pzVolume = GetVolume();
    return pzVolume.IsNull() ? KxmSmartPtr<KxmCompRepScope>() : pzVolume->FindBelongingCompRepScope();
  }
  KXU_CATCH_RETHROW("KxmBrepShell::FindBelongingCompRepScope", kSrc)
}

KxmSmartPtr<KxmBrepVolume> KxmBrepShell::GetVolume() const {
  KxmSmartPtr<KxmBrepVolume> pzVolume;
  m_zVolumeRUH.GetPairElement(pzVolume);
  return pzVolume;
}

void KxmBrepShell::SetClosureCode(int32_t iValue) {
  NotifyChanged();
  m_iClosureCode = iValue;
}

void KxmBrepShell::SetStoredValue1(int32_t iValue) {
  NotifyChanged();
  m_iStoredValue1 = iValue;
}

void KxmBrepShell::SetStoredValue2(int32_t iValue) {
  NotifyChanged();
  m_iStoredValue2 = iValue;
}

void KxmBrepShell::OnPostSerialize(KxmArchive& ar) {
  KxmBrepBackNetMember::OnPostSerialize<KxmElement>(
      this, ar, "KxmBrepShell::OnPostSerialize", KxmBrepShell_cpp::kSrc, __LINE__);
}

void KxmBrepShell::OnPreDeleteThisWithoutThrowEvent() {
  KxmBrepBackNetMember::OnPreDeleteThisWithoutThrowEvent<KxmElement>(
      this, "KxmBrepShell::OnPreDeleteThisWithoutThrowEvent", KxmBrepShell_cpp::kSrc, __LINE__);
}

KxmCompRepBackNet* KxmBrepShell::GetCompRepBackNet() const {
  return KxmBrepBackNetMember::GetCompRepBackNet(
      m_zBackNetRUH, "KxmBrepShell::GetCompRepBackNet", KxmBrepShell_cpp::kSrc, __LINE__);
}

KxmSmartPtr<KxmCompRep> KxmBrepShell::FindBelongingCompRep() const {
  return KxmBrepBackNetMember::FindBelongingCompRep(
      *this, "KxmBrepShell::FindBelongingCompRep", KxmBrepShell_cpp::kSrc, __LINE__);
}

KxmSmartPtr<KxmElementOwnerScope> KxmBrepShell::GetElementOwnerScope() const {
  return KxmBrepBackNetMember::GetElementOwnerScope(
      *this, "KxmBrepShell::GetElementOwnerScope", KxmBrepShell_cpp::kSrc, __LINE__);
}

int32_t KxmBrepShell::GetReservedValue(int32_t iIndex) const {
  return KxmBrepBackNetMember::ReservedValue(m_aiReserved, iIndex, KxmBrepShell_cpp::kSrc, __LINE__);
}

void KxmBrepShell::SetReservedValue(int32_t iIndex, int32_t iValue) {
  KxmBrepBackNetMember::ReservedValue(m_aiReserved, iIndex, KxmBrepShell_cpp::kSrc, __LINE__) = iValue;
}

void KxmBrepShell::InsertTFace(const KxmSmartPtr<KxmBrepTFace>& pzPos, const KxmSmartPtr<KxmBrepTFace>& pzTFace) {
  using namespace KxmBrepShell_cpp;
  try {
    if (pzTFace.IsNull()) throw KxuRuntimeError("!pzTFace.IsNull()", kSrc, __LINE__);
    m_zTFaceRing.Insert(pzPos.IsNull() ? nullptr : &pzPos->GetShellRUH(), &pzTFace->GetShellRUH());
  }
  KXU_CATCH_RETHROW("KxmBrepShell::InsertTFace", kSrc)
}

void KxmBrepShell::AddTFace(const KxmSmartPtr<KxmBrepTFace>& pzTFace) {
  using namespace KxmBrepShell_cpp;
  try {
    InsertTFace(nullptr, pzTFace);
  }
  KXU_CATCH_RETHROW("KxmBrepShell::AddTFace", kSrc)
}

void KxmBrepShell::RemoveTFace(const KxmSmartPtr<KxmBrepTFace>& pzTFace) {
  using namespace KxmBrepShell_cpp;
  try {
    if (!IsSetTFace(pzTFace)) throw KxuRuntimeError("IsSetTFace(pzTFace)", kSrc, __LINE__);
    pzTFace->GetShellRUH().Detach(true);
  }
  KXU_CATCH_RETHROW("KxmBrepShell::RemoveTFace", kSrc)
}

void KxmBrepShell::RemoveAllTFace() {
  using namespace KxmBrepShell_cpp;
  try {
    m_zTFaceRing.RemoveAll(true);
  }
  KXU_CATCH_RETHROW("KxmBrepShell::RemoveAllTFace", kSrc)
}

bool KxmBrepShell::IsSetTFace(const KxmSmartPtr<KxmBrepTFace>& pzTFace) const {
  using namespace KxmBrepShell_cpp;
  try {
    if (pzTFace.IsNull()) throw KxuRuntimeError("!pzTFace.IsNull()", kSrc, __LINE__);
    return m_zTFaceRing.IsSet(&pzTFace->GetShellRUH());
  }
  KXU_CATCH_RETHROW("KxmBrepShell::IsSetTFace", kSrc)
}

void KxmBrepShell::SetFirstTFaceAsRing(const KxmSmartPtr<KxmBrepTFace>& pzTFace) {
  using namespace KxmBrepShell_cpp;
  try {
    if (!IsSetTFace(pzTFace)) throw KxuRuntimeError("IsSetTFace(pzTFace)", kSrc, __LINE__);
    m_zTFaceRing.SetFirstAsRing(&pzTFace->GetShellRUH());
  }
  KXU_CATCH_RETHROW("KxmBrepShell::SetFirstTFaceAsRing", kSrc)
}

}  // namespace kfc

namespace KxmBrepShell_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegistration(&kfc::KxmBrepShell::StaticRuntimeClass);
}  // namespace KxmBrepShell_cpp
