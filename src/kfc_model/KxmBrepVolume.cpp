// The B-rep volume: its shells, its back-net node and its values.
#include "kfc_model/KxmBrepVolume.h"

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmBrepBackNetMember.h"
#include "kfc_model/KxmBrepShell.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmCompRepScope.h"
#include "kfc_utility/KxuException.h"

namespace KxmBrepVolume_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmBrepVolume";
}  // namespace KxmBrepVolume_cpp

namespace kfc {

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmBrepVolume, KxmCompRepChildElement, &KfxNewObjectOfClass<KxmBrepVolume>)

KxmBrepVolume::KxmBrepVolume() = default;

KxmBrepVolume::~KxmBrepVolume() = default;

void KxmBrepVolume::SerializeContents(KxmArchive& ar) {
  using namespace KxmBrepVolume_cpp;
  try {
    KxmCompRepChildElement::SerializeContents(ar);
    if (ar.IsStoring())
      ar.WriteValue<int32_t>(m_iUnloadedVolumeNumber);
    else
      m_iUnloadedVolumeNumber = ar.ReadValue<int32_t>();
  }
  KXU_CATCH_RETHROW_AT("KxmBrepVolume::SerializeContents", kSrc, 31)
}

void KxmBrepVolume::SetUnloadedVolumeNumber(int32_t iNumber) {
  NotifyChanged();
  m_iUnloadedVolumeNumber = iNumber;
}

void KxmBrepVolume::SerializeRelations(KxmArchive& ar) {
  using namespace KxmBrepVolume_cpp;
  try {
    KxmCompRepChildElement::SerializeRelations(ar);
    m_zShellRing.DelaySerialize(ar);
    if (KxmBrepBackNetLink::HasBackNetInArchive(ar, StaticRuntimeClass())) m_zBackNetRUH.DelaySerialize(ar);
  }
  KXU_CATCH_RETHROW_AT("KxmBrepVolume::SerializeRelations", kSrc, 46)
}

void KxmBrepVolume::OnDeleteElement() {
  using namespace KxmBrepVolume_cpp;
  try {
    m_zShellRing.DeleteAllChildren();
    KxmBrepBackNetLink::LeaveBackNet(this);
    KxmCompRepChildElement::OnDeleteElement();
  }
  KXU_CATCH_RETHROW("KxmBrepVolume::OnDeleteElement", kSrc)
}

KxmSmartPtr<KxmCompRepScope> KxmBrepVolume::FindBelongingCompRepScope() const {
  using namespace KxmBrepVolume_cpp;
  try {
    return GetOwnerCompRepScope();
  }
  KXU_CATCH_RETHROW_AT("KxmBrepVolume::FindBelongingCompRepScope", kSrc, 109)
}

void KxmBrepVolume::OnPostSerialize(KxmArchive& ar) {
  KxmBrepBackNetMember::OnPostSerialize<KxmCompRepChildElement>(
      this, ar, "KxmBrepVolume::OnPostSerialize", KxmBrepVolume_cpp::kSrc, __LINE__);
}

void KxmBrepVolume::OnPreDeleteThisWithoutThrowEvent() {
  KxmBrepBackNetMember::OnPreDeleteThisWithoutThrowEvent<KxmCompRepChildElement>(
      this, "KxmBrepVolume::OnPreDeleteThisWithoutThrowEvent", KxmBrepVolume_cpp::kSrc, __LINE__);
}

KxmCompRepBackNet* KxmBrepVolume::GetCompRepBackNet() const {
  return KxmBrepBackNetMember::GetCompRepBackNet(
      m_zBackNetRUH, "KxmBrepVolume::GetCompRepBackNet", KxmBrepVolume_cpp::kSrc, __LINE__);
}

KxmSmartPtr<KxmCompRep> KxmBrepVolume::FindBelongingCompRep() const {
  return KxmBrepBackNetMember::FindBelongingCompRep(
      *this, "KxmBrepVolume::FindBelongingCompRep", KxmBrepVolume_cpp::kSrc, __LINE__);
}

int32_t KxmBrepVolume::GetReservedValue(int32_t iIndex) const {
  return KxmBrepBackNetMember::ReservedValue(m_aiReserved, iIndex, KxmBrepVolume_cpp::kSrc, __LINE__);
}

void KxmBrepVolume::SetReservedValue(int32_t iIndex, int32_t iValue) {
  KxmBrepBackNetMember::ReservedValue(m_aiReserved, iIndex, KxmBrepVolume_cpp::kSrc, __LINE__) = iValue;
}

void KxmBrepVolume::InsertShell(const KxmSmartPtr<KxmBrepShell>& pzPos, const KxmSmartPtr<KxmBrepShell>& pzShell) {
  using namespace KxmBrepVolume_cpp;
  try {
    if (pzShell.IsNull()) throw KxuRuntimeError("!pzShell.IsNull()", kSrc, __LINE__);
    m_zShellRing.Insert(pzPos.IsNull() ? nullptr : &pzPos->GetVolumeRUH(), &pzShell->GetVolumeRUH());
  }
  KXU_CATCH_RETHROW("KxmBrepVolume::InsertShell", kSrc)
}

void KxmBrepVolume::AddShell(const KxmSmartPtr<KxmBrepShell>& pzShell) {
  using namespace KxmBrepVolume_cpp;
  try {
    InsertShell(nullptr, pzShell);
  }
  KXU_CATCH_RETHROW("KxmBrepVolume::AddShell", kSrc)
}

void KxmBrepVolume::RemoveShell(const KxmSmartPtr<KxmBrepShell>& pzShell) {
  using namespace KxmBrepVolume_cpp;
  try {
    if (!IsSetShell(pzShell)) throw KxuRuntimeError("IsSetShell(pzShell)", kSrc, __LINE__);
    pzShell->GetVolumeRUH().Detach(true);
  }
  KXU_CATCH_RETHROW("KxmBrepVolume::RemoveShell", kSrc)
}

void KxmBrepVolume::RemoveAllShell() {
  using namespace KxmBrepVolume_cpp;
  try {
    m_zShellRing.RemoveAll(true);
  }
  KXU_CATCH_RETHROW("KxmBrepVolume::RemoveAllShell", kSrc)
}

bool KxmBrepVolume::IsSetShell(const KxmSmartPtr<KxmBrepShell>& pzShell) const {
  using namespace KxmBrepVolume_cpp;
  try {
    if (pzShell.IsNull()) throw KxuRuntimeError("!pzShell.IsNull()", kSrc, __LINE__);
    return m_zShellRing.IsSet(&pzShell->GetVolumeRUH());
  }
  KXU_CATCH_RETHROW("KxmBrepVolume::IsSetShell", kSrc)
}

void KxmBrepVolume::SetFirstShellAsRing(const KxmSmartPtr<KxmBrepShell>& pzShell) {
  using namespace KxmBrepVolume_cpp;
  try {
    if (!IsSetShell(pzShell)) throw KxuRuntimeError("IsSetShell(pzShell)", kSrc, __LINE__);
    m_zShellRing.SetFirstAsRing(&pzShell->GetVolumeRUH());
  }
  KXU_CATCH_RETHROW("KxmBrepVolume::SetFirstShellAsRing", kSrc)
}

}  // namespace kfc

namespace KxmBrepVolume_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegistration(&kfc::KxmBrepVolume::StaticRuntimeClass);
}  // namespace KxmBrepVolume_cpp
