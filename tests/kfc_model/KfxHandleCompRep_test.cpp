// Creating point and polyline sets in a component representation and listing
// them by class in the scope's order.
#include "kfc_model/KfxHandleCompRep.h"

#include <gtest/gtest.h>

#include <vector>

#include "kfc_model/KxmBrepVolume.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmCompRepScope.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmMultiPoint.h"
#include "kfc_model/KxmMultiPolyline.h"
#include "kfc_model/KxmTestObjects.h"
#include "kfc_utility/KxuRaisedCondition.h"

namespace KfxHandleCompRep_test {

using kfc::KxmCompRep;
using kfc::KxmMultiPoint;
using kfc::KxmMultiPolyline;
using kfc::KxmSmartPtr;
using kxu_test::RaisedCondition;

class HandleCompRep : public ::testing::Test {
 protected:
  KxmSmartPtr<KxmCompRep> MakeRep() const { return kfc::KfxCreateObject<KxmCompRep>(m_zSession.Family()); }
  kxm_test::SessionFixture m_zSession;
};

TEST_F(HandleCompRep, AnEmptyRepresentationListsNothingAndEmptiesTheOutput) {
  const KxmSmartPtr<KxmCompRep> pzRep = MakeRep();
  const KxmSmartPtr<KxmCompRep> pzOther = MakeRep();
  std::vector<KxmSmartPtr<KxmMultiPoint>> vecPoints = {kfc::KfxCreateMultiPoint(pzOther)};
  std::vector<KxmSmartPtr<KxmMultiPolyline>> vecPolylines = {kfc::KfxCreateMultiPolyline(pzOther)};
  EXPECT_EQ(kfc::KfxGetCompRepAllMultiPoint(pzRep, &vecPoints), 0);
  EXPECT_EQ(kfc::KfxGetCompRepAllMultiPolyline(pzRep, &vecPolylines), 0);
  EXPECT_TRUE(vecPoints.empty());
  EXPECT_TRUE(vecPolylines.empty());
}

TEST_F(HandleCompRep, CreatedElementsJoinTheScopeAndAreListedByClassInOrder) {
  const KxmSmartPtr<KxmCompRep> pzRep = MakeRep();
  const KxmSmartPtr<KxmMultiPolyline> pzLine1 = kfc::KfxCreateMultiPolyline(pzRep);
  const KxmSmartPtr<KxmMultiPoint> pzPoints = kfc::KfxCreateMultiPoint(pzRep);
  pzRep->GetCompRepScope()->AddChildElement(kfc::KfxCreateObject<kfc::KxmBrepVolume>(m_zSession.Family()));
  const KxmSmartPtr<KxmMultiPolyline> pzLine2 =
      kfc::KfxCreateMultiPolyline(pzRep, kfc::KXM_POLYLINE_SET_TYPE_INDEX_ARRAY);

  EXPECT_EQ(pzPoints->GetOwnerCompRep(), pzRep);
  EXPECT_EQ(pzLine2->GetOwnerCompRep(), pzRep);
  EXPECT_EQ(pzLine2->GetPolylineSetType(), kfc::KXM_POLYLINE_SET_TYPE_INDEX_ARRAY);
  EXPECT_EQ(pzRep->GetCompRepScope()->GetChildElementRUH().GetSize(), 4u);

  std::vector<KxmSmartPtr<KxmMultiPoint>> vecPoints;
  EXPECT_EQ(kfc::KfxGetCompRepAllMultiPoint(pzRep, &vecPoints), 1);
  EXPECT_EQ(vecPoints, (std::vector<KxmSmartPtr<KxmMultiPoint>>{pzPoints}));
  std::vector<KxmSmartPtr<KxmMultiPolyline>> vecPolylines;
  EXPECT_EQ(kfc::KfxGetCompRepAllMultiPolyline(pzRep, &vecPolylines), 2);
  EXPECT_EQ(vecPolylines, (std::vector<KxmSmartPtr<KxmMultiPolyline>>{pzLine1, pzLine2}));
  EXPECT_EQ(kfc::KfxGetCompRepAllMultiPolyline(pzRep, nullptr), 2) << "counting alone";
  EXPECT_EQ(kfc::KfxGetCompRepAllMultiPoint(pzRep, nullptr), 1);
}

TEST_F(HandleCompRep, ANullOwnerOrAnUnknownLayoutIsRefused) {
  const KxmSmartPtr<KxmCompRep> pzNone;
  std::vector<KxmSmartPtr<KxmMultiPoint>> vecPoints;
  EXPECT_EQ(RaisedCondition([&] { kfc::KfxCreateMultiPoint(pzNone); }), "!pzOwner.IsNull()");
  EXPECT_EQ(RaisedCondition([&] { kfc::KfxCreateMultiPolyline(pzNone); }), "!pzOwner.IsNull()");
  EXPECT_EQ(RaisedCondition([&] { kfc::KfxGetCompRepAllMultiPoint(pzNone, &vecPoints); }), "!pzOwner.IsNull()");
  EXPECT_EQ(RaisedCondition([&] { kfc::KfxGetCompRepAllMultiPolyline(pzNone, nullptr); }), "!pzOwner.IsNull()");

  const KxmSmartPtr<KxmCompRep> pzRep = MakeRep();
  EXPECT_EQ(RaisedCondition([&] { kfc::KfxCreateMultiPolyline(pzRep, static_cast<kfc::KxmPolylineSetType>(3)); }),
            "eType == KXM_POLYLINE_SET_TYPE_POINT_ARRAY || eType == KXM_POLYLINE_SET_TYPE_INDEX_ARRAY");
  EXPECT_EQ(kfc::KfxGetCompRepAllMultiPolyline(pzRep, nullptr), 0) << "nothing joined the representation";
}

}  // namespace KfxHandleCompRep_test
