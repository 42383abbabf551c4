// The attribute plug-in's link test: an attribute may relate to an element of
// another element owner only while forced.
#include <gtest/gtest.h>

#include "kfc_model/KxmAttribute.h"
#include "kfc_model/KxmBrepFace.h"
#include "kfc_model/KxmCompRepScope.h"
#include "kfc_model/KxmRUHObserverForBackNet.h"
#include "support/AssemblyWorld.h"
#include "zuk_env/KevAttributePlugin.h"

namespace KevAttributePlugin_test {

using kfc::KxmSmartPtr;

TEST(KevAttributePlugin, CrossOwnerLinksOnlyWhileForced) {
  test::AssemblyWorld world;
  const test::FormPair zHere = world.NewForm(), zThere = world.NewForm();
  const KxmSmartPtr<kfc::KxmElement> pzAttr(zHere.pzCompRep->CreateAttribute());
  auto NewFace = [&](const test::FormPair& zForm) {
    const KxmSmartPtr<kfc::KxmBrepFace> pzFace = kfc::KfxCreateObject<kfc::KxmBrepFace>(world.Family());
    kfc::KxmRUHObserverForBackNet::SetBackNetUpToDown(pzFace.GetPointer(),
                                                      zForm.pzCompRep->GetCompRepScope().GetPointer());
    return KxmSmartPtr<kfc::KxmElement>(pzFace);
  };
  const KxmSmartPtr<kfc::KxmElement> pzNear = NewFace(zHere), pzFar = NewFace(zThere);

  const kfc::KxuRefCountPtr<zuk::KevAttributePlugin> pzPlugin(new zuk::KevAttributePlugin());
  EXPECT_EQ(pzPlugin->IsLinkFree(), 0);
  EXPECT_TRUE(pzPlugin->OnCanLinkToGenericRUHList(pzAttr, pzNear));
  EXPECT_FALSE(pzPlugin->OnCanLinkToGenericRUHList(pzAttr, pzFar));
  pzPlugin->SetLinkFree(1);
  EXPECT_TRUE(pzPlugin->OnCanLinkToGenericRUHList(pzAttr, pzFar));
  pzPlugin->SetLinkFree(0);
  EXPECT_FALSE(pzPlugin->OnCanLinkToGenericRUHList(pzAttr, pzFar));
}

}  // namespace KevAttributePlugin_test
