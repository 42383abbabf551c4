// Test helper: an element that counts its live instances and the change
// notifications it receives, for the relation-handler tests.
#pragma once

#include <atomic>

#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmElementOwnerScope.h"
#include "kfc_model/KxmObjectHeader.h"

namespace kxm_test {

/// Relation tests derive their element classes from this one; Live() counts
/// every instance of all of them.
class TestElement : public kfc::KxmElement {
 public:
  TestElement() { s_nLive.fetch_add(1); }
  static int Live() { return s_nLive.load(); }

  /// KxmObject::NotifyChanged calls received.
  int m_nNotified = 0;
  void OnPreModify() override { ++m_nNotified; }

  /// Held by no scope.
  kfc::KxmSmartPtr<kfc::KxmElementOwnerScope> GetElementOwnerScope() const override { return nullptr; }
  void OnDeleteElement() override { KxmElement::OnDeleteElement(); }

  /// References on the object header (0 without a header).
  uint32_t References() const {
    const kfc::KxmObjectHeader* const pzHeader = GetObjectHeader();
    return pzHeader != nullptr ? pzHeader->GetReferenceCount() : 0;
  }

 protected:
  ~TestElement() override { s_nLive.fetch_sub(1); }

 private:
  static std::atomic<int> s_nLive;
};

}  // namespace kxm_test
