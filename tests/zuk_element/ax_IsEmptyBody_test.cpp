// Body emptiness: elements, attributes with and without a meaning of their
// own, the load flag, and the levels of ax_IsEmptyBody2.
#include "zuk_access/ax_IsEmptyBody.h"

#include <gtest/gtest.h>

#include "support/BrepWorld.h"
#include "support/ErTestSupport.h"
#include "zuk_element/ax_CreateAttribute.h"

namespace ax_IsEmptyBody_test {

struct Emptiness : ::testing::Test {
  int Answer(int (*pfTest)(_AX_BODY*, int, int*), _AX_BODY* pzBody, int iArg) {
    int bEmpty = -1;
    EXPECT_EQ(pfTest(pzBody, iArg, &bEmpty), 0);
    return bEmpty;
  }
  test::ScopedErrorRecord errors;
  test::AssemblyWorld world;
  kfc::KxmSmartPtr<kfc::KxmCompRep> pzRep;
  _AX_BODY* pzBody = test::NewBrepBody(world, &pzRep);
};

TEST_F(Emptiness, AttributesCountUnlessTheyHaveNoMeaningOfTheirOwn) {
  EXPECT_EQ(Answer(st_IsEmptyBody, pzBody, 0), 1) << "a new body";
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(ax_CreateAttribute(1, 23, pzBody, &pzAttr), 0);
  EXPECT_EQ(Answer(st_IsEmptyBody, pzBody, 0), 0) << "any attribute, without the test";
  EXPECT_EQ(Answer(st_IsEmptyBody, pzBody, 1), 1) << "type 23 means nothing alone";
  EXPECT_EQ(Answer(st_IsEmptyBody, pzBody, 0x100), 0) << "only the low byte turns the test on";
  EXPECT_EQ(Answer(ax_IsEmptyBody2, pzBody, 1), 1) << "levels look at no attribute";
  ASSERT_EQ(ax_CreateAttribute(2, 1, pzBody, &pzAttr), 0);
  EXPECT_EQ(Answer(st_IsEmptyBody, pzBody, 1), 0) << "type 1 means something";
}

TEST_F(Emptiness, AnUnloadedBodyIsNeverEmpty) {
  ASSERT_EQ(ax_SetBodyLoadF(pzBody, 0), 0);
  EXPECT_EQ(Answer(st_IsEmptyBody, pzBody, 0), 0);
  EXPECT_EQ(Answer(ax_IsEmptyBody2, pzBody, 3), 0);
  EXPECT_EQ(Answer(st_IsEmptyBodyElement, pzBody, 0), 1) << "the element test alone ignores the flag";
}

TEST_F(Emptiness, LevelsStartAtTheirListAndRefuseOthers) {
  test::BrepWorld brep;  // a body with a volume and a shell only
  EXPECT_EQ(Answer(ax_IsEmptyBody2, brep.pzBody, 0), 0);
  EXPECT_EQ(Answer(ax_IsEmptyBody2, brep.pzBody, 4), 0) << "the volume";
  int bEmpty = -1;
  EXPECT_EQ(ax_IsEmptyBody2(pzBody, 5, &bEmpty), 99);
  EXPECT_EQ(bEmpty, 1) << "the answer is set first";
  EXPECT_EQ(ax_IsEmptyBody2(pzBody, 1, nullptr), 1);
  EXPECT_EQ(ax_IsEmptyBody(nullptr, &bEmpty), 99);
  EXPECT_EQ(ax_IsEmptyBody(pzBody, nullptr), 99);
}

}  // namespace ax_IsEmptyBody_test
