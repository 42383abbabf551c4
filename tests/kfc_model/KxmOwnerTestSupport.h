// Test helper: a small owner tree for alias and reference tests. An owner keeps
// its own scope; children and sub-owners are placed in a scope by pointer.
#pragma once

#include "kfc_model/KxmArchiveTestObjects.h"
#include "kfc_model/KxmElementOwner.h"
#include "kfc_model/KxmElementOwnerScope.h"
#include "kfc_model/KxmTestElements.h"

namespace kxm_test {

class OwnerScope;

/// An element owner; m_pzUpScope (may be null) is the scope that holds it.
class TestOwner : public kfc::KxmElementOwner {
 public:
  TestOwner();
  kfc::KxmSmartPtr<kfc::KxmElementOwnerScope> GetElementOwnerScope() const override { return m_pzUpScope; }
  void OnDeleteElement() override {
    m_pzUpScope = nullptr;
    KxmElement::OnDeleteElement();
  }
  kfc::KxmSmartPtr<kfc::KxmElementOwnerScope> OnGetChildScope() override;
  bool IsAliasLoaded() const override { return m_bAliasLoaded; }

  kfc::KxmSmartPtr<OwnerScope> m_pzScope;
  kfc::KxmElementOwnerScope* m_pzUpScope = nullptr;
  bool m_bAliasLoaded = true;

 protected:
  ~TestOwner() override;
};

/// The scope of one TestOwner, which points back at it without a reference.
class OwnerScope : public kfc::KxmElementOwnerScope {
 public:
  kfc::KxmSmartPtr<kfc::KxmElementOwner> OnGetOwnerElement() const override { return m_pzOwner; }
  kfc::KxmElementOwner* m_pzOwner = nullptr;
};

/// A plain element placed in a scope.
class PlacedChild : public TestElement {
 public:
  kfc::KxmSmartPtr<kfc::KxmElementOwnerScope> GetElementOwnerScope() const override { return m_pzScope; }
  void OnDeleteElement() override {
    m_pzScope = nullptr;
    KxmElement::OnDeleteElement();
  }
  kfc::KxmElementOwnerScope* m_pzScope = nullptr;
};

/// A session whose family creates the library's classes.
struct OwnerWorld {
  ArchiveSession m_zSession;

  /// An owner with its scope, placed in pzUpper's scope when given.
  kfc::KxmSmartPtr<TestOwner> MakeOwner(TestOwner* pzUpper = nullptr) const;
  kfc::KxmSmartPtr<PlacedChild> MakeChild(TestOwner* pzOwner) const;
};

}  // namespace kxm_test
