// Test helper: list objects for the owners' attribute lists (29 model, 30 body,
// 41 assembly) over the data-model owners' attribute order, registered while a
// test runs, so the kernel's attribute calls can be driven on data-model owners.
#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "kfc_model/KxmAttribute.h"
#include "kfc_model/KxmElementOwner.h"
#include "kfc_model/KxmElementOwnerScope.h"
#include "zuk_access/ax_GetAttrOwner.h"
#include "zuk_list/KliListInterface.h"
#include "zuk_list/ax_GetListInterface.h"
#include "kfc_attribute/KfxAttachAttribute.h"
#include "kfc_model/KxmModel.h"
#include "zuk_element/ax_ElementAttrUseList.h"
#include "zuk_list/BrepBodyWorld.h"
#include "zuk_list/ax_GetAllElement.h"

namespace test {

/// Members are attribute headers; owners are the kernel records given to the
/// constructor's caller through AddOwner. Order: the owner scope's order.
class AttributeOwnerList : public zuk::KliListInterface {
 public:
  AttributeOwnerList(int iType, std::vector<void*>* pvecOwners) : m_iType(iType), m_pvecOwners(pvecOwners) {}
  int GetListType() const override { return m_iType; }
  void* GetParentElement(void* pElement) const override {
    const kfc::KxmSmartPtr<kfc::KxmElementOwner> pzOwner = Attr(pElement)->GetElementOwner();
    for (void* pOwner : *m_pvecOwners)
      if (!pzOwner.IsNull() && OwnerOf(pOwner) == pzOwner) return pOwner;
    return nullptr;
  }
  void* GetNextElement(void* pElement) const override { return Step(pElement, 1); }
  void* GetPrevElement(void* pElement) const override { return Step(pElement, -1); }
  void* GetFirstElement(void* pOwner) const override {
    const std::vector<kfc::KxmSmartPtr<kfc::KxmAttribute>> vec = All(pOwner);
    return vec.empty() ? nullptr : vec.front().GetHeader();
  }
  int GetElementNumber(void* pOwner) const override { return static_cast<int>(All(pOwner).size()); }
  void PushFront(void* pElement, void* pOwner) const override {
    Scope(pOwner)->InsertAttribute(OwnerOf(pOwner)->GetFirstAttribute(), kfc::KxmSmartPtr<kfc::KxmAttribute>(Attr(pElement)));
  }
  void PushBack(void* pElement, void* pOwner) const override {
    Scope(pOwner)->InsertAttribute(nullptr, kfc::KxmSmartPtr<kfc::KxmAttribute>(Attr(pElement)));
  }
  void InsertBefore(void*, void*) const override { throw std::logic_error("not in this stand-in"); }
  void InsertAfter(void*, void*) const override { throw std::logic_error("not in this stand-in"); }
  void SetFirstElement(void*) const override {}
  bool RemoveFromList(void* pElement) const override {
    kfc::KxmAttribute* const pzAttr = Attr(pElement);
    void* const pOwner = GetParentElement(pElement);
    const bool bOnly = pOwner != nullptr && All(pOwner).size() == 1;
    pzAttr->DetachFromElementOwner();
    return bOnly;
  }
  int DoForAllWithDataPB(void*, int, zuk::KliElementFunc, int, void*, int, int) const override { return 99; }
  int DoForAllWithDataByTablePB(void*, int, zuk::KliElementFunc, int, void*, int, int) const override { return 99; }
  int DoForAllWithDataByTableCheckPB(void*, int, zuk::KliElementFunc, int, void*, int, int) const override {
    return 99;
  }

 private:
  static kfc::KxmAttribute* Attr(void* pElement) {
    kfc::KxmObject* const pzObject = static_cast<kfc::KxmObjectHeader*>(pElement)->GetObject();
    if (pzObject == nullptr || !pzObject->IsKindOf(kfc::KxmAttribute::StaticRuntimeClass()))
      throw std::invalid_argument("no attribute");
    return static_cast<kfc::KxmAttribute*>(pzObject);
  }
  static kfc::KxmSmartPtr<kfc::KxmElementOwner> OwnerOf(void* pOwner) {
    kfc::KxmSmartPtr<kfc::KxmElementOwner> pzOwner;
    if (ax_GetAttrOwnerYrf3AttributeOwner(pOwner, &pzOwner) != 0 || pzOwner.IsNull())
      throw std::invalid_argument("no attribute owner");
    return pzOwner;
  }
  static kfc::KxmSmartPtr<kfc::KxmElementOwnerScope> Scope(void* pOwner) { return OwnerOf(pOwner)->OnGetChildScope(); }
  static std::vector<kfc::KxmSmartPtr<kfc::KxmAttribute>> All(void* pOwner) { return Scope(pOwner)->GetAllAttribute(); }
  void* Step(void* pElement, int iStep) const {
    void* const pOwner = GetParentElement(pElement);
    if (pOwner == nullptr) return nullptr;
    const std::vector<kfc::KxmSmartPtr<kfc::KxmAttribute>> vec = All(pOwner);
    const int n = static_cast<int>(vec.size());
    for (int i = 0; i < n; ++i)
      if (vec[static_cast<std::size_t>(i)].GetHeader() == pElement)
        return vec[static_cast<std::size_t>((i + iStep + n) % n)].GetHeader();
    return nullptr;
  }
  int m_iType;
  std::vector<void*>* m_pvecOwners;
};

/// Registers the three lists for its lifetime; the test adds its owner records.
struct AttributeOwnerLists {
  AttributeOwnerLists() {
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ax_SetListInterface(kTypes[i], &azList[i], &apzPrevious[i]), 0);
  }
  ~AttributeOwnerLists() {
    for (int i = 0; i < 3; ++i) ax_SetListInterface(kTypes[i], apzPrevious[i], nullptr);
  }
  void AddOwner(void* pOwner) { vecOwners.push_back(pOwner); }

  static constexpr int kTypes[3] = {29, 30, 41};
  std::vector<void*> vecOwners;
  AttributeOwnerList azList[3] = {{29, &vecOwners}, {30, &vecOwners}, {41, &vecOwners}};
  const zuk::KliListInterface* apzPrevious[3] = {nullptr, nullptr, nullptr};
};

/// The cube body of BrepBodyWorld with the attribute lists of the body and the
/// model in place, and builders of attributes in both owners.
struct AttributeBodyWorld : ::testing::Test {
  BrepBodyWorld w;
  AttributeOwnerLists lists;
  void SetUp() override {
    lists.AddOwner(w.pzBody);
    lists.AddOwner(w.zWorld.pzModel);
  }
  kfc::KxmSmartPtr<kfc::KxmElementOwner> ModelOwner() const {
    return w.zWorld.pzSession->GetModel()->GetModelComponentForZukInternalUse();
  }
  /// A new attribute of the type at the end of the body's (or the model's) list.
  Ptr<kfc::KxmAttribute> NewAttr(int32_t iType, bool bInModel = false) const {
    const Ptr<kfc::KxmAttribute> pzAttr = bInModel ? ModelOwner()->CreateAttribute() : w.pzRep->CreateAttribute();
    pzAttr->SetAttributeType(iType);
    return pzAttr;
  }
  template <class T>
  static void Relate(const Ptr<kfc::KxmAttribute>& pzAttr, const Ptr<T>& pzElement) {
    kfc::KfxAttachAttribute(Ptr<kfc::KxmElement>(pzElement), pzAttr, nullptr, nullptr);
  }
  static _AX_ATTRIBUTE* A(const Ptr<kfc::KxmAttribute>& pzAttr) { return pzAttr.GetHeader(); }
  /// The number of attribute uses of an element.
  static int Uses(void* pElement) {
    int iListType = 0;
    int nUse = -1;
    EXPECT_EQ(ax_GetElementAttrUseListType(pElement, &iListType), 0);
    EXPECT_EQ(ax_GetAllElement(pElement, iListType, &nUse, nullptr), 0);
    return nUse;
  }
  static int Uses(const Ptr<kfc::KxmAttribute>& pzAttr) {
    int nUse = -1;
    EXPECT_EQ(ax_GetAllElement(A(pzAttr), 28, &nUse, nullptr), 0);
    return nUse;
  }
};

}  // namespace test
