// The kernel side of data-model attribute owners.
#include "zuk_env/KacElementCast.h"

#include <gtest/gtest.h>

#include "kfc_model/KxmElementOwner.h"
#include "zuk_access/ax_GetAttrOwner.h"
#include "zuk_list/BrepBodyWorld.h"

namespace KacElementCast_test {

using OwnerPtr = kfc::KxmSmartPtr<kfc::KxmElementOwner>;

TEST(KacElementCast, AttributeOwnersLeadToTheirKernelRecords) {
  test::BrepBodyWorld w;
  EXPECT_EQ(zuk::KacElementCast::GetAttributeYrf2Owner(w.pzRep), w.pzBody) << "a representation: its body";

  _AX_ASSEMBLY* const pzAssembly = w.zWorld.NewAssembly();
  OwnerPtr pzTree;
  ASSERT_EQ(ax_GetAttrOwnerYrf3AttributeOwner(pzAssembly, &pzTree), 0);
  EXPECT_EQ(zuk::KacElementCast::GetAttributeYrf2Owner(pzTree), pzAssembly) << "a tree: its root's assembly";

  // Every component stands for the model on the kernel side.
  const test::FormPair zForm = w.zWorld.NewForm();
  EXPECT_EQ(zuk::KacElementCast::GetAttributeYrf2Owner(zForm.pzComponent), w.zWorld.pzModel);
  const OwnerPtr pzModelComponent = w.zWorld.pzSession->GetModel()->GetModelComponentForZukInternalUse();
  EXPECT_EQ(zuk::KacElementCast::GetAttributeYrf2Owner(pzModelComponent), w.zWorld.pzModel);

  // A representation without body has no kernel record to check.
  EXPECT_THROW(zuk::KacElementCast::GetAttributeYrf2Owner(zForm.pzCompRep), kfc::KxuException);
  EXPECT_THROW(zuk::KacElementCast::GetAttributeYrf2Owner(OwnerPtr()), kfc::KxuException) << "invalid owner type";
}

}  // namespace KacElementCast_test
