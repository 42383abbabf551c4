// Test helper: registrations of the test classes and the session fixture.
#include "kfc_model/KxmTestObjects.h"

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(kxm_test::CountedObject, kfc::KxmObject, &kfc::KfxNewObjectOfClass<kxm_test::CountedObject>)
KXM_IMPLEMENT_KFC_RUNTIME_CLASS(kxm_test::PersistentObject, kxm_test::CountedObject,
                                &kfc::KfxNewObjectOfClass<kxm_test::PersistentObject>)

namespace KxmTestObjects_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegisterCounted(&kxm_test::CountedObject::StaticRuntimeClass);
const kfc::KxmRuntimeClassRegistration g_zRegisterPersistent(&kxm_test::PersistentObject::StaticRuntimeClass);
}  // namespace KxmTestObjects_cpp

namespace kxm_test {

std::atomic<int> CountedObject::s_nLive{0};

SessionFixture::SessionFixture() : m_pzTable(new kfc::KxmRuntimeClassTable()) {
  kfc::KxmRuntimeClassTable::RegisterRuntimeClassOfKfcClass(m_pzTable);
  m_pzTable->AddRuntimeClass(CountedObject::StaticRuntimeClass());
  m_pzTable->AddRuntimeClass(PersistentObject::StaticRuntimeClass());
  m_pzSession = kfc::KxmModelSession::CreateModel(m_pzTable);
  m_pzSession->GetModelEventDispatcher().AddListener(&m_zEvents);
}

}  // namespace kxm_test
