// Test helper: the cube body of the element tests with builders of attributes
// in the body and the model, and counts of attribute uses.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "kfc_attribute/KfxAttachAttribute.h"
#include "kfc_model/KxmAttribute.h"
#include "kfc_model/KxmElementOwner.h"
#include "kfc_model/KxmModel.h"
#include "zuk_element/ax_ElementAttrUseList.h"
#include "zuk_list/BrepBodyWorld.h"
#include "zuk_list/ax_GetAllElement.h"

namespace test {

/// The cube body of BrepBodyWorld, whose attributes and the model's are on the
/// kernel's attribute lists (29, 30), and builders of attributes in both owners.
struct AttributeBodyWorld : ::testing::Test {
  BrepBodyWorld w;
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
