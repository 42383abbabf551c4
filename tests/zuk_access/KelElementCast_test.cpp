// Casts between the kernel handles and the data-model elements of bodies,
// assemblies and instances, and the read of a many-to-one relation.
#include <gtest/gtest.h>

#include "kfc_model/KxmAttribute.h"
#include "kfc_utility/KxuException.h"
#include "support/AssemblyWorld.h"
#include "zuk_access/KelElementCast.h"
#include "zuk_access/ax_ReadRelatedObject.h"

namespace KelElementCast_test {

using kfc::KxmSmartPtr;
using zuk::KelElementCast;

struct ElementCast : ::testing::Test {
  test::AssemblyWorld world;
  static KxmSmartPtr<kfc::KxmElement> Yrf3(const void* pHandle) {
    KxmSmartPtr<kfc::KxmElement> pzElement;
    KelElementCast::GetYrf3Element(pHandle, &pzElement);
    return pzElement;
  }
};

TEST_F(ElementCast, RoundTripsOfBodyAssemblyAndInstance) {
  _AX_BODY* const pzBody = world.NewBody();
  _AX_ASSEMBLY* const pzAssembly = world.NewAssembly();
  _AX_INSTANCE* const pzInstance = world.Place(pzAssembly, pzBody);
  ASSERT_EQ(*reinterpret_cast<const uint8_t*>(pzInstance), AX_INSTANCE_TYPE);
  struct Case { const char* what; void* pHandle; kfc::KxmObject* pObject; };
  const Case cases[] = {
      {"body", pzBody, pzBody->pzYrf3Link->pzKxmBody.GetPointer()},
      {"assembly", pzAssembly, pzAssembly->pzKxmAssembly.GetPointer()},
      {"instance", pzInstance, pzInstance->GetObject()},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    KxmSmartPtr<kfc::KxmElement> pzElement = Yrf3(k.pHandle);
    ASSERT_EQ(pzElement.GetPointer(), k.pObject);
    const uint32_t nBefore = pzElement.GetHeader()->GetReferenceCount();
    EXPECT_EQ(KelElementCast::GetYrf2Element(pzElement), k.pHandle);
    EXPECT_EQ(pzElement.GetHeader()->GetReferenceCount(), nBefore) << "the by-value argument is released";
  }
}

TEST_F(ElementCast, OtherKindsAndEmptyInputsGiveNothing) {
  const KxmSmartPtr<kfc::KxmElement> pzAttribute(kfc::KfxCreateObject<kfc::KxmAttribute>(world.Family()));
  EXPECT_TRUE(Yrf3(pzAttribute.GetHeader()).IsNull()) << "an attribute handle has no element here";
  EXPECT_EQ(KelElementCast::GetYrf2Element(pzAttribute), nullptr);
  EXPECT_EQ(KelElementCast::GetYrf2Attribute(pzAttribute), pzAttribute.GetHeader());
  EXPECT_EQ(KelElementCast::GetYrf2Attribute(world.NewForm().pzCompRep), nullptr);
  KxmSmartPtr<kfc::KxmElement> pzOut = pzAttribute;
  KelElementCast::GetYrf3Element(nullptr, &pzOut);
  EXPECT_TRUE(pzOut.IsNull()) << "a null handle empties the output";
  EXPECT_EQ(KelElementCast::GetYrf2Element(nullptr), nullptr);
  EXPECT_THROW(KelElementCast::GetYrf3Element(world.NewBody(), nullptr), kfc::KxuException);

  KxmSmartPtr<kfc::KxmBody> pzBody;
  st_SetSmartPtrFromObject(static_cast<const AxBodyYrf3Link*>(nullptr), &pzBody);
  EXPECT_TRUE(pzBody.IsNull());
}

TEST_F(ElementCast, RelatedObjectOfAManyToOneRelation) {
  _AX_ASSEMBLY* const pzParent = world.NewAssembly();
  _AX_INSTANCE* const pzInstance = world.Place(pzParent, nullptr);
  auto* const pzAsmInst = static_cast<kfc::KxmAsmInst*>(pzInstance->GetObject());
  KxmSmartPtr<kfc::KxmElement> pzRelated;
  ASSERT_EQ(ax_ReadRelatedObject(&pzAsmInst->GetParentAssemblyRUH(), &pzRelated), 0);
  EXPECT_EQ(pzRelated.GetPointer(), pzParent->pzKxmAssembly.GetPointer());
  ASSERT_EQ(ax_ReadRelatedObject(&pzAsmInst->GetChildBodyRUH(), &pzRelated), 0);
  EXPECT_TRUE(pzRelated.IsNull()) << "an unlinked relation gives an empty pointer";
  EXPECT_EQ(ax_ReadRelatedObject(&pzAsmInst->GetChildBodyRUH(), static_cast<KxmSmartPtr<kfc::KxmElement>*>(nullptr)), 1);
}

}  // namespace KelElementCast_test
