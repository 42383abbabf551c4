// Attributes created in a body and the model, their ids, data items appended in
// each storing mode, registration of data-model attributes, relations and copies.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "kfc_assembly/KxmBody.h"
#include "kfc_attribute/KfxAttachAttribute.h"
#include "kfc_model/KxmAttribute.h"
#include "kfc_model/KxmBrepFace.h"
#include "kfc_model/KxmCompRepScope.h"
#include "kfc_model/KxmRUHObserverForBackNet.h"
#include "support/AssemblyWorld.h"
#include "zuk_access/ax_GetAttributeData.h"
#include "zuk_access/ax_IndexTable.h"
#include "zuk_access/ax_SetAttributeData.h"
#include "zuk_element/ax_CreateAttribute.h"
#include "zuk_env/ax_InitializeBody.h"
#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_list/ax_getidx.h"
#include "zuk_utility/ax_free.h"

namespace ax_CreateAttribute_test {

using kfc::KxmSmartPtr;

/// A body whose representation holds three faces.
struct BodyWithFaces : ::testing::Test {
  test::AssemblyWorld world;
  _AX_BODY* pzBody = nullptr;
  KxmSmartPtr<kfc::KxmCompRep> pzRep;
  KxmSmartPtr<kfc::KxmBrepFace> apzFaces[3];

  void SetUp() override {
    pzBody = world.NewBody();
    ASSERT_EQ(ax_InitializeBody(pzBody, 1), 0);
    ASSERT_EQ(ax_InitializeIndexTable(world.pzModel->pzAttrIndexTable), 0);
    pzRep = pzBody->pzYrf3Link->pzKxmBody->GetPairCompRep();
    pzRep->SetCompRepTypeName("brep");
    pzRep->SetBodyForZukInternalUse(pzBody, nullptr);
    for (KxmSmartPtr<kfc::KxmBrepFace>& pzFace : apzFaces) {
      pzFace = kfc::KfxCreateObject<kfc::KxmBrepFace>(world.Family());
      kfc::KxmRUHObserverForBackNet::SetBackNetUpToDown(pzFace.GetPointer(), pzRep->GetCompRepScope().GetPointer());
    }
  }
  void TearDown() override { pzRep->SetBodyForZukInternalUse(nullptr, nullptr); }
  void* Face(int i) const { return apzFaces[i].GetHeader(); }
  std::vector<kfc::KxmObjectHeader*> ModelAttributes() const {
    std::vector<kfc::KxmObjectHeader*> vecOut;
    const KxmSmartPtr<kfc::KxmComponent> pzModelComp = world.pzSession->GetModel()->GetModelComponentForZukInternalUse();
    for (const KxmSmartPtr<kfc::KxmAttribute>& pzAttr : pzModelComp->OnGetChildScope()->GetAllAttribute())
      vecOut.push_back(pzAttr.GetHeader());
    return vecOut;
  }
  std::vector<kfc::KxmObjectHeader*> BodyAttributes() const {
    std::vector<kfc::KxmObjectHeader*> vecOut;
    for (const KxmSmartPtr<kfc::KxmAttribute>& pzAttr : pzRep->GetCompRepScope()->GetAllAttribute())
      vecOut.push_back(pzAttr.GetHeader());
    return vecOut;
  }
  static int Id(const void* pElement) {
    int iId = -999;
    EXPECT_EQ(ax_getidx(pElement, &iId), 0);
    return iId;
  }
  static std::string Item(const _AX_ATTRIBUTE* pzAttr, int i) {
    char* acText = nullptr;
    EXPECT_EQ(ax_GetAttrData(pzAttr, i, &acText), 0);
    std::string strText = acText == nullptr ? "<none>" : acText;
    ax_free(&acText);
    return strText;
  }
  static int DataLen(const _AX_ATTRIBUTE* pzAttr) {
    int n = -1;
    EXPECT_EQ(ax_GetAttrDataLen(pzAttr, &n), 0);
    return n;
  }
  static int AllocLen(const _AX_ATTRIBUTE* pzAttr) {
    int n = -1;
    EXPECT_EQ(ax_GetAttrAllocLen(pzAttr, &n), 0);
    return n;
  }
  std::vector<void*> Elements(_AX_ATTRIBUTE* pzAttr) const {
    int nCount = 0;
    void** apElements = nullptr;
    EXPECT_EQ(ax_GetAttrAllElements(pzAttr, &nCount, &apElements), 0);
    std::vector<void*> vecOut(apElements, apElements + nCount);
    ax_free(&apElements);
    return vecOut;
  }
};

TEST_F(BodyWithFaces, CreatedInCreationOrderWithTheirIdsAndTypes) {
  _AX_ATTRIBUTE* pzFirst = nullptr;
  _AX_ATTRIBUTE* pzSecond = nullptr;
  ASSERT_EQ(ax_CreateAttribute(4, 23, pzBody, &pzFirst), 0);
  ASSERT_EQ(ax_CreateAttribute(-3, 6, pzBody, &pzSecond), 0) << "an id is taken as given, even a negative one";
  EXPECT_EQ(Id(pzFirst), 4);
  EXPECT_EQ(Id(pzSecond), -3);
  int iType = 0;
  EXPECT_EQ(ax_GetAttrType(pzSecond, &iType), 0);
  EXPECT_EQ(iType, 6);
  EXPECT_EQ(DataLen(pzFirst), 0);
  EXPECT_EQ(AllocLen(pzFirst), 5) << "every new attribute has room for five items";
  const std::vector<kfc::KxmObjectHeader*> vecExpected = {pzFirst, pzSecond};
  EXPECT_EQ(BodyAttributes(), vecExpected);
  void* pFound = nullptr;
  EXPECT_EQ(ax_CheckIndexTable(pzBody, kfc::AX_ATTRIBUTE_TYPE, 4, &pFound, nullptr), 0);
  EXPECT_EQ(pFound, pzFirst) << "entered in the body's index table";

  _AX_ATTRIBUTE* pzModelAttr = nullptr;
  ASSERT_EQ(ax_CreateAttribute(1, 23, world.pzModel, &pzModelAttr), 0);
  EXPECT_EQ(BodyAttributes().size(), 2u) << "a model attribute is not the body's";
  pFound = nullptr;
  EXPECT_EQ(ax_CheckIndexTable(world.pzModel, kfc::AX_ATTRIBUTE_TYPE, 1, &pFound, nullptr), 0);
  EXPECT_EQ(pFound, pzModelAttr);
}

TEST_F(BodyWithFaces, RefusalsCreateNothing) {
  struct Case { const char* what; int iType; void* pOwner; bool bOut; int iStatus; };
  const Case cases[] = {
      {"no output", 23, pzBody, false, 1},
      {"log attribute 31", 31, pzBody, true, 2},
      {"log attribute 33", 33, pzBody, true, 2},
      {"a face as owner", 23, Face(0), true, 11},
      {"no owner", 23, nullptr, true, 11},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    _AX_ATTRIBUTE* pzAttr = apzFaces[0].GetHeader();  // anything not null: it must be cleared
    EXPECT_EQ(ax_CreateAttribute(1, k.iType, k.pOwner, k.bOut ? &pzAttr : nullptr), k.iStatus);
    if (k.bOut) {
      EXPECT_EQ(pzAttr, nullptr);
    }
    EXPECT_TRUE(BodyAttributes().empty());
  }
}

TEST_F(BodyWithFaces, TextItemsInEachMode) {
  const char* const aacTexts[] = {"first  ", "second   "};
  struct Case { const char* what; int iMode; const char* acFirst; const char* acSecond; };
  const Case cases[] = {
      {"mode 0 cuts every item", 0, "first", "second"},
      {"mode 1 cuts the last only", 1, "first  ", "second"},
      {"mode 2 keeps them as given", 2, "first  ", "second   "},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    _AX_ATTRIBUTE* pzAttr = nullptr;
    ASSERT_EQ(ax_CreateAttribute(1, 23, pzBody, &pzAttr), 0);
    ASSERT_EQ(ax_addatr2(pzAttr, 2, aacTexts, k.iMode), 0);
    EXPECT_EQ(DataLen(pzAttr), 2);
    EXPECT_EQ(Item(pzAttr, 0), k.acFirst);
    EXPECT_EQ(Item(pzAttr, 1), k.acSecond);
  }
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(ax_CreateAttribute(2, 23, pzBody, &pzAttr), 0);
  const char* const aacMore[] = {"  ", "\tA B\t ", ""};
  ASSERT_EQ(ax_addatr(pzAttr, 3, aacMore), 0);
  EXPECT_EQ(Item(pzAttr, 0), "") << "blanks only";
  EXPECT_EQ(Item(pzAttr, 1), "\tA B\t") << "only spaces are cut";
  EXPECT_EQ(Item(pzAttr, 2), "");
  EXPECT_EQ(ax_addatr(pzAttr, 0, nullptr), 0) << "nothing to append";
  EXPECT_EQ(DataLen(pzAttr), 3);
  EXPECT_EQ(ax_addatr(nullptr, 1, aacMore), 1);
}

TEST_F(BodyWithFaces, FailedStoreGivesTheModesCodeAndKeepsEarlierItems) {
  // The raw store reads 87 bytes, so the first item is a full record.
  const char acKept[88] = "kept";
  struct Case { const char* what; int iMode; int nItems; int iStatus; };
  const Case cases[] = {
      {"mode 0", 0, 2, 5},
      {"mode 1, an item as given", 1, 3, 6},
      {"mode 1, the last item", 1, 2, 7},
      {"mode 2", 2, 2, 8},
      {"raw", 3, 2, 9},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const char* const aacItems[] = {acKept, nullptr, "after"};
    _AX_ATTRIBUTE* pzAttr = nullptr;
    ASSERT_EQ(ax_CreateAttribute(1, 23, pzBody, &pzAttr), 0);
    EXPECT_EQ(ax_addatr2(pzAttr, k.nItems, aacItems, k.iMode), k.iStatus);
    EXPECT_EQ(DataLen(pzAttr), 1) << "the item stored before stays";
  }
}

TEST_F(BodyWithFaces, RawItemKeepsItsZeroBytes) {
  // The raw store reads 87 bytes from the address; the 24 that matter carry zeros.
  char acRecord[88] = {};
  const unsigned char abData[24] = {1, 0, 0, 0, 0xff, 0x7f, 0, 0x80, 'a', 0, 'b', 0,
                                    0, 0, 0, 0, 0x10, 0x20, 0, 0x30, 0, 0, 0, 9};
  std::memcpy(acRecord, abData, sizeof abData);
  const char* const aacRecords[] = {acRecord};
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(ax_CreateAttribute(1, 1000003, pzBody, &pzAttr), 0);
  const char* const aacText[] = {"head"};
  ASSERT_EQ(ax_addatr(pzAttr, 1, aacText), 0);
  ASSERT_EQ(ax_addatr2(pzAttr, 1, aacRecords, 3), 0);
  EXPECT_EQ(DataLen(pzAttr), 2);
  char acOut[25];
  std::memset(acOut, '#', sizeof acOut);
  ASSERT_EQ(ax_GetAttrData2(pzAttr, 1, 24, acOut), 0);
  EXPECT_EQ(std::memcmp(acOut, abData, sizeof abData), 0);
  EXPECT_EQ(Item(pzAttr, 0), "head");
}

TEST_F(BodyWithFaces, ReservationGrowsOnlyWhenNeeded) {
  const char* const aacTexts[] = {"a", "b", "c", "d", "e", "f"};
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(ax_CreateAttribute(1, 23, pzBody, &pzAttr), 0);
  ASSERT_EQ(ax_addatr(pzAttr, 5, aacTexts), 0);
  EXPECT_EQ(AllocLen(pzAttr), 5) << "five items fit the five reserved";
  KxmSmartPtr<kfc::KxmAttribute> pzYrf3Attr;
  ASSERT_EQ(ax_GetAttrYrf3Attribute(pzAttr, &pzYrf3Attr), 0);
  pzYrf3Attr->ReserveYrf2Data(6);
  ASSERT_EQ(ax_addatr(pzAttr, 3, aacTexts + 3), 0);
  EXPECT_EQ(AllocLen(pzAttr), 18) << "5 items + 3 + 10";
  EXPECT_EQ(DataLen(pzAttr), 8);
  EXPECT_EQ(Item(pzAttr, 7), "f");
}

TEST_F(BodyWithFaces, RegisteringADataModelAttributeAlreadyInTheOwner) {
  const KxmSmartPtr<kfc::KxmAttribute> pzYrf3Attr = pzRep->CreateAttribute();
  pzYrf3Attr->SetAttributeType(23);
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(ax_CreateAttributeForYrf3Attribute(7, pzYrf3Attr, pzBody, &pzAttr), 0);
  EXPECT_EQ(pzAttr, pzYrf3Attr.GetHeader());
  EXPECT_EQ(Id(pzAttr), 7);
  ASSERT_EQ(ax_CreateAttributeForYrf3Attribute(9, pzYrf3Attr, pzBody, nullptr), 0);
  EXPECT_EQ(Id(pzAttr), 9);
  EXPECT_EQ(BodyAttributes().size(), 1u) << "no second list entry";

  EXPECT_EQ(ax_CreateAttributeForYrf3Attribute(1, nullptr, pzBody, &pzAttr), 99);
  EXPECT_EQ(ax_CreateAttributeForYrf3Attribute(1, pzYrf3Attr, nullptr, &pzAttr), 99);
}

TEST_F(BodyWithFaces, RelatedAtCreationWithTheNextFreeId) {
  _AX_ATTRIBUTE* pzSeven = nullptr;
  ASSERT_EQ(ax_CreateAttribute(7, 23, pzBody, &pzSeven), 0);
  void* const apFaces[] = {Face(1), Face(0)};
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(ax_CreateAttributeWithRelElm2(23, -1, pzBody, 2, apFaces, &pzAttr), 0);
  EXPECT_EQ(Id(pzAttr), 8);
  const std::vector<void*> vecExpected = {Face(1), Face(0)};
  EXPECT_EQ(Elements(pzAttr), vecExpected);
  EXPECT_EQ(BodyAttributes().back(), pzAttr);

  _AX_ATTRIBUTE* pzGiven = nullptr;
  ASSERT_EQ(ax_CreateAttributeWithRelElm2(23, 20, pzBody, 0, nullptr, &pzGiven), 0);
  EXPECT_EQ(Id(pzGiven), 20);
  EXPECT_TRUE(Elements(pzGiven).empty());
}

TEST_F(BodyWithFaces, CopyTakesDataButNoRelations) {
  _AX_ATTRIBUTE* pzSource = nullptr;
  ASSERT_EQ(ax_CreateAttribute(3, 23, pzBody, &pzSource), 0);
  const char* const aacTexts[] = {"one", "two"};
  ASSERT_EQ(ax_addatr(pzSource, 2, aacTexts), 0);
  KxmSmartPtr<kfc::KxmAttribute> pzYrf3Source;
  ASSERT_EQ(ax_GetAttrYrf3Attribute(pzSource, &pzYrf3Source), 0);
  kfc::KfxAttachAttribute(KxmSmartPtr<kfc::KxmElement>(apzFaces[0]), pzYrf3Source, nullptr, nullptr);
  ASSERT_EQ(Elements(pzSource).size(), 1u);

  _AX_ATTRIBUTE* pzCopy = nullptr;
  ASSERT_EQ(ax_CopyAttribute(pzSource, world.pzModel, nullptr, &pzCopy), 0);
  ASSERT_NE(pzCopy, nullptr);
  EXPECT_NE(pzCopy, pzSource);
  int iType = 0;
  EXPECT_EQ(ax_GetAttrType(pzCopy, &iType), 0);
  EXPECT_EQ(iType, 23);
  EXPECT_EQ(DataLen(pzCopy), 2);
  EXPECT_EQ(Item(pzCopy, 1), "two");
  EXPECT_TRUE(Elements(pzCopy).empty());

  const double adShift[16] = {1, 0, 0, 5, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  _AX_ATTRIBUTE* pzMoved = nullptr;
  ASSERT_EQ(ax_CopyAttribute(pzSource, pzBody, adShift, &pzMoved), 0);
  EXPECT_EQ(Item(pzMoved, 0), "one");
  EXPECT_EQ(Id(pzMoved), -1) << "a copy is not numbered";

  _AX_ATTRIBUTE* pzNone = nullptr;
  EXPECT_EQ(ax_CopyAttribute(nullptr, pzBody, nullptr, &pzNone), 99);
  EXPECT_EQ(pzNone, nullptr);
}

}  // namespace ax_CreateAttribute_test

namespace ax_CreateAttribute_test {
TEST_F(BodyWithFaces, OrderModeZeroPutsANewAttributeFirst) {
  _AX_ATTRIBUTE* pzFirst = nullptr;
  ASSERT_EQ(ax_CreateAttribute(1, 23, pzBody, &pzFirst), 0);
  ax_SetAttributeOrderMode(0);
  _AX_ATTRIBUTE* pzFront = nullptr;
  const int iStatus = ax_CreateAttribute(2, 23, pzBody, &pzFront);
  const KxmSmartPtr<kfc::KxmAttribute> pzYrf3Attr = pzRep->CreateAttribute();
  _AX_ATTRIBUTE* pzRegistered = nullptr;
  const int iRegistered = ax_CreateAttributeForYrf3Attribute(5, pzYrf3Attr, world.pzModel, &pzRegistered);
  ax_SetAttributeOrderMode(1);
  ASSERT_EQ(iStatus, 0);
  const std::vector<kfc::KxmObjectHeader*> vecExpected = {pzFront, pzFirst};
  EXPECT_EQ(BodyAttributes(), vecExpected);
  void* pOwner = nullptr;
  EXPECT_EQ(ax_GetParentElement(pzFront, 30, &pOwner), 0);
  EXPECT_EQ(pOwner, pzBody);
  EXPECT_EQ(Id(pzFront), 2);

  // Registered in another owner, the attribute moves there, first in mode 0.
  ASSERT_EQ(iRegistered, 0);
  EXPECT_EQ(ModelAttributes().front(), pzRegistered);
  EXPECT_EQ(BodyAttributes(), vecExpected) << "it left the body";
  EXPECT_EQ(Id(pzRegistered), 5);
  EXPECT_EQ(ax_GetParentElement(pzRegistered, 29, &pOwner), 0);
  EXPECT_EQ(pOwner, world.pzModel);
}

TEST_F(BodyWithFaces, RegisteringMovesAnAttributeToTheEndOfAnotherOwner) {
  _AX_ATTRIBUTE* pzModelAttr = nullptr;
  ASSERT_EQ(ax_CreateAttribute(1, 23, world.pzModel, &pzModelAttr), 0);
  _AX_ATTRIBUTE* pzBodyAttr = nullptr;
  ASSERT_EQ(ax_CreateAttribute(6, 23, pzBody, &pzBodyAttr), 0);
  KxmSmartPtr<kfc::KxmAttribute> pzYrf3Attr;
  ASSERT_EQ(ax_GetAttrYrf3Attribute(pzBodyAttr, &pzYrf3Attr), 0);
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(ax_CreateAttributeForYrf3Attribute(3, pzYrf3Attr, world.pzModel, &pzAttr), 0);
  EXPECT_EQ(pzAttr, pzBodyAttr);
  const std::vector<kfc::KxmObjectHeader*> vecExpected = {pzModelAttr, pzAttr};
  EXPECT_EQ(ModelAttributes(), vecExpected);
  EXPECT_TRUE(BodyAttributes().empty());
  void* pFound = nullptr;
  EXPECT_EQ(ax_CheckIndexTable(world.pzModel, kfc::AX_ATTRIBUTE_TYPE, 3, &pFound, nullptr), 0);
  EXPECT_EQ(pFound, pzAttr);
  pFound = nullptr;
  EXPECT_EQ(ax_CheckIndexTable(pzBody, kfc::AX_ATTRIBUTE_TYPE, 3, &pFound, nullptr), -1) << "gone from the body's table";
  EXPECT_EQ(ax_CheckIndexTable(pzBody, kfc::AX_ATTRIBUTE_TYPE, 6, &pFound, nullptr), -1);
}

TEST_F(BodyWithFaces, RelatedAtCreationInTheOwnerTheElementsChoose) {
  _AX_ATTRIBUTE* pzSeven = nullptr;
  ASSERT_EQ(ax_CreateAttribute(7, 23, pzBody, &pzSeven), 0);
  int iMax = 0;
  ASSERT_EQ(ax_MaxAttrIdOwner(pzBody, &iMax), 0);
  EXPECT_EQ(iMax, 7);
  void* const apFaces[] = {Face(2), Face(1)};
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(ax_CreateAttributeWithRelElm(23, 2, apFaces, &pzAttr), 0);
  EXPECT_EQ(BodyAttributes().back(), pzAttr) << "the faces' body owns it";
  EXPECT_EQ(Id(pzAttr), 8);
  const std::vector<void*> vecFaces = {Face(2), Face(1)};
  EXPECT_EQ(Elements(pzAttr), vecFaces);

  _AX_ATTRIBUTE* pzLoose = nullptr;
  ASSERT_EQ(ax_CreateAttributeWithRelElm(23, 0, nullptr, &pzLoose), 0);
  EXPECT_EQ(ModelAttributes().back(), pzLoose) << "without elements the model owns it";
  EXPECT_EQ(Id(pzLoose), 1);
  EXPECT_TRUE(Elements(pzLoose).empty());

  _AX_ATTRIBUTE* pzNone = pzSeven;
  EXPECT_EQ(ax_CreateAttributeWithRelElm(23, 1, nullptr, &pzNone), 99);
  EXPECT_EQ(pzNone, nullptr);
}

TEST(ax_CreateAttribute, FailedRegistrationLeavesNoAttribute) {
  test::AssemblyWorld world;
  _AX_BODY* const pzBody = world.NewBody();  // index tables not initialised
  const KxmSmartPtr<kfc::KxmCompRep> pzRep = pzBody->pzYrf3Link->pzKxmBody->GetPairCompRep();
  _AX_ATTRIBUTE* pzAttr = nullptr;
  EXPECT_EQ(ax_CreateAttribute(1, 23, pzBody, &pzAttr), 22);
  EXPECT_EQ(pzAttr, nullptr);
  EXPECT_TRUE(pzRep->GetCompRepScope()->GetAllAttribute().empty());
}
}  // namespace ax_CreateAttribute_test
