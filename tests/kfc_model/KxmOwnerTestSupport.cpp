// Test helper: the owner tree of the alias and reference tests.
#include "kfc_model/KxmOwnerTestSupport.h"

namespace kxm_test {

TestOwner::TestOwner() = default;

TestOwner::~TestOwner() {
  if (!m_pzScope.IsNull()) m_pzScope->m_pzOwner = nullptr;
}

kfc::KxmSmartPtr<kfc::KxmElementOwnerScope> TestOwner::OnGetChildScope() { return m_pzScope; }

kfc::KxmSmartPtr<TestOwner> OwnerWorld::MakeOwner(TestOwner* pzUpper) const {
  kfc::KxmSmartPtr<TestOwner> pzOwner(new TestOwner());
  pzOwner->SetObjectFamily(m_zSession.Family());
  pzOwner->m_pzScope = new OwnerScope();
  pzOwner->m_pzScope->SetObjectFamily(m_zSession.Family());
  pzOwner->m_pzScope->m_pzOwner = pzOwner.GetPointer();
  if (pzUpper != nullptr) {
    pzOwner->m_pzUpScope = pzUpper->m_pzScope.GetPointer();
    pzOwner->SetElementId(1);
  }
  return pzOwner;
}

kfc::KxmSmartPtr<PlacedChild> OwnerWorld::MakeChild(TestOwner* pzOwner) const {
  kfc::KxmSmartPtr<PlacedChild> pzChild(new PlacedChild());
  pzChild->SetObjectFamily(m_zSession.Family());
  pzChild->m_pzScope = pzOwner->m_pzScope.GetPointer();
  pzChild->SetElementId(1);
  return pzChild;
}

}  // namespace kxm_test
