// Relation references on object headers and the keep-alive guard of relation changes.
#include "kfc_model/KxmRelationReference.h"

#include "kfc_model/KxmObject.h"
#include "kfc_model/KxmObjectHeader.h"
#include "kfc_utility/KxuException.h"

namespace KxmRelationReference_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmRelationReference";

kfc::KxmObjectHeader* st_ExistingHeader(kfc::KxmObject* pzObject) {
  if (pzObject == nullptr) throw kfc::KxuRuntimeError("pzObject != NULL", kSrc, __LINE__);
  kfc::KxmObjectHeader* const pzHeader = pzObject->GetObjectHeader();
  if (pzHeader == nullptr) throw kfc::KxuRuntimeError("pzHeader != NULL", kSrc, __LINE__);
  return pzHeader;
}
}  // namespace KxmRelationReference_cpp

namespace kfc {

void KfxAddRelationReference(KxmObject* pzObject) {
  using namespace KxmRelationReference_cpp;
  if (pzObject == nullptr) throw KxuRuntimeError("pzObject != NULL", kSrc, __LINE__);
  KxmObjectHeader* pzHeader = pzObject->GetObjectHeader();
  if (pzHeader == nullptr) pzHeader = pzObject->CreateObjectHeader(false);
  if (pzHeader == nullptr) KfxThrowMemoryException();
  pzHeader->AddReference();
}

void KfxReleaseRelationReference(KxmObject* pzObject) {
  KxmRelationReference_cpp::st_ExistingHeader(pzObject)->ReleaseReference();
}

void KfxReleaseRelationReferenceOfDyingObject(KxmObject* pzObject) {
  KxmObjectHeader* const pzHeader = KxmRelationReference_cpp::st_ExistingHeader(pzObject);
  if (pzHeader->GetReferenceCount() > 1) pzHeader->ReleaseReference();
}

KxmRelationKeepAlive::KxmRelationKeepAlive(KxmObject* pzObject) {
  if (pzObject == nullptr) return;
  KxmObjectHeader* const pzHeader = pzObject->GetObjectHeader();
  if (pzHeader == nullptr || pzHeader->GetObject() != pzObject || pzHeader->GetReferenceCount() == 0) return;
  pzHeader->AddReference();
  m_pzHeader = pzHeader;
}

KxmRelationKeepAlive::KxmRelationKeepAlive(const KxmRelationKeepAlive& other) : m_pzHeader(other.m_pzHeader) {
  if (m_pzHeader != nullptr) m_pzHeader->AddReference();
}

KxmRelationKeepAlive& KxmRelationKeepAlive::operator=(const KxmRelationKeepAlive& other) {
  if (other.m_pzHeader != nullptr) other.m_pzHeader->AddReference();
  KxmObjectHeader* const pzOld = m_pzHeader;
  m_pzHeader = other.m_pzHeader;
  if (pzOld != nullptr) pzOld->ReleaseReferenceBySmartPtr();
  return *this;
}

KxmRelationKeepAlive::~KxmRelationKeepAlive() {
  if (m_pzHeader != nullptr) m_pzHeader->ReleaseReferenceBySmartPtr();
}

}  // namespace kfc
