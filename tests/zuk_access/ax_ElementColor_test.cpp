// The colour id by element kind: each kind reaches the element that holds its
// colour, and kinds without one are refused.
#include <gtest/gtest.h>

#include "AccessTestSupport.h"
#include "geometry_core/er_ErrorStack.h"
#include "support/BrepWorld.h"
#include "support/ErTestSupport.h"
#include "zuk_access/ax_getcol.h"
#include "zuk_access/ax_setcol.h"

namespace ax_ElementColor_test {

using test::BrepWorld;

class ElementColor : public access_test::LoggedSquare {};

TEST_F(ElementColor, EachKindKeepsItsColourOnItsHolder) {
  constexpr int32_t kGrey = 515250;
  struct Case {
    const char* what;
    void* pElement;
    kfc::KxmElement* pHolder;
  };
  const Case cases[] = {
      {"vertex on its point", BrepWorld::Handle(sq.aVertices[0]), sq.aVertices[0]->GetPoint().GetPointer()},
      {"edge on its curve", BrepWorld::Handle(sq.aEdges[1]), sq.aEdges[1]->GetCurve().GetPointer()},
      {"TSur on its surface", BrepWorld::Handle(sq.pzTSur), sq.pzTSur->GetSurface().GetPointer()},
      {"face", BrepWorld::Handle(sq.pzFace), sq.pzFace.GetPointer()},
      {"volume", BrepWorld::Handle(w.pzVolume), w.pzVolume.GetPointer()},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    int32_t iColorId = 0;
    ASSERT_EQ(ax_getcol(k.pElement, &iColorId), 0);
    EXPECT_EQ(iColorId, -1) << "no colour yet";
    ASSERT_EQ(ax_setcol(k.pElement, kGrey), 0);
    ASSERT_EQ(ax_getcol(k.pElement, &iColorId), 0);
    EXPECT_EQ(iColorId, kGrey);
    const kfc::KxmMaterialColor* pzColor = nullptr;
    EXPECT_TRUE(k.pHolder->GetMaterialColorProperty("$Color", &pzColor));
  }
}

// The transparency kept beside the id reads 0, not negative, so -1 leaves the
// default colour rather than removing "$Color"; either way no id reads back.
TEST_F(ElementColor, MinusOneOnAFaceClearsItsColourId) {
  int32_t iColorId = 0;
  ASSERT_EQ(ax_setcol(BrepWorld::Handle(sq.pzFace), 200), 0);
  ASSERT_EQ(ax_setcol(BrepWorld::Handle(sq.pzFace), -1), 0);
  ASSERT_EQ(ax_getcol(BrepWorld::Handle(sq.pzFace), &iColorId), 0);
  EXPECT_EQ(iColorId, -1);
}

TEST_F(ElementColor, KindsWithoutAColourAreRefused) {
  int32_t iColorId = 42;
  EXPECT_EQ(ax_getcol(BrepWorld::Handle(w.pzShell), &iColorId), 2);
  EXPECT_EQ(iColorId, 42);
  EXPECT_EQ(ax_setcol(BrepWorld::Handle(sq.pzLoop), 7), 2);
  const std::vector<std::string> vecLines = test::PopAllMessages();
  EXPECT_TRUE(test::HasLine(vecLines, "ax_getcol|2|Illegal elemenmt type"));
  EXPECT_TRUE(test::HasLine(vecLines, "ax_setcol|2|Illegal elemenmt type"));
}

}  // namespace ax_ElementColor_test
