#include "zuk_element/KelCompareIdElementPtr.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_IndexTable.h"
#include "zuk_element/TwoBodyWorld.h"

namespace KelCompareIdElementPtr_test {

TEST(KelCompareIdElementPtr, OrdersByIdThenByBodyAndIdInTheQualifiedForm) {
  test::TwoBodyWorld t;
  ASSERT_EQ(ax_setidx(t.w.pzBody, 2), 0);
  ASSERT_EQ(ax_setidx(t.pzBody2, 1), 0);
  // Vertex 1 of the square's body and a vertex 1 of the other body.
  void* const pFirst = t.sq.aVertices[0].GetHeader();
  const auto pzTwin = t.w.Make<kfc::KxmBrepVertex>();
  pzTwin.GetHeader()->SetElementId(1);
  t.pzRep2->GetCompRepScope()->AddChildElement(pzTwin);
  void* const pTwin = pzTwin.GetHeader();
  void* const pThird = t.sq.aVertices[2].GetHeader();

  const zuk::KelCompareIdElementPtr zById;
  EXPECT_FALSE(zById(pFirst, pTwin));
  EXPECT_FALSE(zById(pTwin, pFirst)) << "equal ids are equivalent";
  EXPECT_TRUE(zById(pTwin, pThird));
  EXPECT_TRUE(zById(nullptr, pFirst)) << "a null handle sorts first";
  EXPECT_FALSE(zById(pFirst, nullptr));
  const std::set<void*, zuk::KelCompareIdElementPtr> setById = {pThird, pFirst, pTwin};
  EXPECT_EQ(setById.size(), 2u);

  const zuk::KelCompareBodyIdElementPtr zByBody;
  EXPECT_TRUE(zByBody(pTwin, pFirst)) << "body 1 before body 2";
  EXPECT_FALSE(zByBody(pFirst, pTwin));
  EXPECT_TRUE(zByBody(pFirst, pThird));
  EXPECT_TRUE(zByBody(nullptr, pTwin));
  const std::set<void*, zuk::KelCompareBodyIdElementPtr> setByBody = {pThird, pFirst, pTwin};
  EXPECT_EQ(std::vector<void*>(setByBody.begin(), setByBody.end()), (std::vector<void*>{pTwin, pFirst, pThird}));

  // A B-rep element outside every body cannot be placed.
  const auto pzLoose = t.w.Make<kfc::KxmBrepVertex>();
  EXPECT_THROW(zByBody(pzLoose.GetHeader(), pFirst), kfc::KxuException);
}

}  // namespace KelCompareIdElementPtr_test
