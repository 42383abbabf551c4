// Attributes moved up to a new owner: a volume's user attributes and material
// to its body, a body's attributes to the assembly that takes its place.
#include "zuk_element/ax_PromoteVolumeRelatedAttrToBodyRelated.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kfc_model/KxmComponent.h"
#include "support/ErTestSupport.h"
#include "support/SwitchTableGuard.h"
#include "zuk_access/ax_GetAttrOwner.h"
#include "zuk_element/AttributeBodyWorld.h"
#include "zuk_element/ax_AttachAttribute.h"
#include "zuk_element/ax_GetElmRelatedAttribute.h"
#include "zuk_env/ax_SwitchValue.h"
#include "zuk_utility/ax_free.h"

namespace ax_PromoteVolumeRelatedAttrToBodyRelated_test {

using test::H;
using test::Ptr;
using Promotion = test::AttributeBodyWorld;

constexpr int kUser = 23;
constexpr int kOther = 24;

std::vector<_AX_ATTRIBUTE*> RelatedTo(void* pElement) {
  int n = 0;
  _AX_ATTRIBUTE** ap = nullptr;
  EXPECT_EQ(ax_GetElmRelatedAttribute(pElement, -1, &n, &ap), 0);
  std::vector<_AX_ATTRIBUTE*> vec(ap, ap + n);
  ax_free(&ap);
  return vec;
}

void* OwnerOf(_AX_ATTRIBUTE* pzAttr) {
  void* pOwner = nullptr;
  EXPECT_EQ(ax_GetAttrOwner(pzAttr, nullptr, &pOwner), 0);
  return pOwner;
}

TEST_F(Promotion, UserAttributesOfTheVolumeBecomeTheBodys) {
  const Ptr<kfc::KxmAttribute> pzUser = NewAttr(kUser);
  const Ptr<kfc::KxmAttribute> pzOther = NewAttr(kOther);
  Relate(pzUser, w.pzVolume);
  Relate(pzUser, w.vecFaces[0]);
  Relate(pzOther, w.pzVolume);

  ASSERT_EQ(ax_PromoteVolumeRelatedAttrToBodyRelated(w.pzBody), 0);
  EXPECT_EQ(OwnerOf(A(pzUser)), static_cast<void*>(w.zWorld.pzModel)) << "held by the model";
  EXPECT_EQ(RelatedTo(w.pzBody), (std::vector<_AX_ATTRIBUTE*>{A(pzUser)}));
  EXPECT_EQ(RelatedTo(H(w.pzVolume)), (std::vector<_AX_ATTRIBUTE*>{A(pzOther)})) << "others stay";
  EXPECT_TRUE(RelatedTo(H(w.vecFaces[0])).empty());
  EXPECT_EQ(OwnerOf(A(pzOther)), static_cast<void*>(w.pzBody));
}

// A user attribute of the model on the volume moves its relation only: the
// model's list must not take it a second time.
TEST_F(Promotion, ModelUserAttributeKeepsItsPlace) {
  const Ptr<kfc::KxmAttribute> pzFirst = NewAttr(kUser, true);
  const Ptr<kfc::KxmAttribute> pzUser = NewAttr(kUser, true);
  const Ptr<kfc::KxmAttribute> pzLast = NewAttr(kOther, true);
  Relate(pzUser, w.pzVolume);
  ASSERT_EQ(ax_PromoteVolumeRelatedAttrToBodyRelated(w.pzBody), 0);
  EXPECT_EQ(RelatedTo(w.pzBody), (std::vector<_AX_ATTRIBUTE*>{A(pzUser)}));
  EXPECT_EQ(ModelOwner()->OnGetChildScope()->GetAllAttribute(),
            (std::vector<Ptr<kfc::KxmAttribute>>{pzFirst, pzUser, pzLast}));
}

TEST_F(Promotion, MaterialFollowsOnlyWhenTheSwitchAsks) {
  test::SwitchTableGuard zSwitches;
  w.pzVolume->SetTextProperty("$Material", "steel");
  const Ptr<kfc::KxmComponent> pzComponent = w.pzRep->GetOwnerComponent();
  ASSERT_FALSE(pzComponent.IsNull());

  ASSERT_EQ(ax_PromoteVolumeRelatedAttrToBodyRelated(w.pzBody), 0);
  EXPECT_FALSE(pzComponent->GetTextProperty("$Material", nullptr));

  ax_SetSwitchValue(zuk::VOLUME_PROPERTY_TO_BODY_PROPERTY, 1);
  ASSERT_EQ(ax_PromoteVolumeRelatedAttrToBodyRelated(w.pzBody), 0);
  std::string strMaterial;
  EXPECT_TRUE(pzComponent->GetTextProperty("$Material", &strMaterial));
  EXPECT_EQ(strMaterial, "steel");
}

TEST_F(Promotion, BodyAttributesMoveToTheAssembly) {
  _AX_ASSEMBLY* const pzAssembly = w.zWorld.NewAssembly();
  const Ptr<kfc::KxmAttribute> pzAttr = NewAttr(kUser);
  ASSERT_EQ(ax_AttachAttribute(w.pzBody, A(pzAttr)), 0);

  ASSERT_EQ(ax_PromoteBodyRelatedAttrToAssmRelated(pzAssembly, w.pzBody), 0);
  EXPECT_TRUE(RelatedTo(w.pzBody).empty());
  EXPECT_EQ(RelatedTo(pzAssembly), (std::vector<_AX_ATTRIBUTE*>{A(pzAttr)}));

  test::ScopedErrorRecord zErrors;
  EXPECT_EQ(ax_PromoteBodyRelatedAttrToAssmRelated(nullptr, w.pzBody), 99);
  EXPECT_EQ(st_PromoteUserAttributeToBodyRelated(A(NewAttr(kOther)), w.pzBody), 99) << "user attributes only";
}

}  // namespace ax_PromoteVolumeRelatedAttrToBodyRelated_test
