// The attribute element: data slots in both forms, version-2 properties and their
// line form, element properties, transformation, and the archive round trip
// through an owner's scope.
#include "kfc_model/KxmAttribute.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmDocArchiveMapper.h"
#include "kfc_model/KxmElementMap.h"
#include "kfc_model/KxmGenericRUHList.h"
#include "kfc_model/KxmImportedElement.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmOwnerTestSupport.h"
#include "kfc_utility/KxuAutoPtr.h"
#include "kfc_utility/KxuMemFile.h"
#include "kfc_utility/KxuRaisedCondition.h"

namespace KxmAttribute_test {

using kfc::KxmArchive;
using kfc::KxmAttribute;
using kfc::KxmSmartPtr;
using kfc::KxuString;
using kxm_test::Bytes;
using kxu_test::RaisedCondition;

// A scope that archives can recreate; it has no owner element.
class AttrScope : public kfc::KxmElementOwnerScope {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  KxmSmartPtr<kfc::KxmElementOwner> OnGetOwnerElement() const override { return nullptr; }
};
}  // namespace KxmAttribute_test

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmAttribute_test::AttrScope, kfc::KxmElementOwnerScope,
                                &kfc::KfxNewObjectOfClass<KxmAttribute_test::AttrScope>)

namespace KxmAttribute_test {
const kfc::KxmRuntimeClassRegistration g_zRegisterAttrScope(&AttrScope::StaticRuntimeClass);

std::string Text(const KxuString& str) {
  KxuString copy(str);
  return copy.GetString();
}

class Attribute : public ::testing::Test {
 protected:
  Attribute() { m_zWorld.m_zSession.m_pzTable->AddRuntimeClass(AttrScope::StaticRuntimeClass()); }

  KxmSmartPtr<KxmAttribute> MakeAttribute(int32_t iType) const {
    const KxmSmartPtr<KxmAttribute> pzAttr = kfc::KfxCreateObject<KxmAttribute>(m_zWorld.m_zSession.Family());
    pzAttr->SetAttributeType(iType);
    return pzAttr;
  }
  KxmSmartPtr<AttrScope> MakeScope() const { return kfc::KfxCreateObject<AttrScope>(m_zWorld.m_zSession.Family()); }

  Bytes Store(const KxmSmartPtr<kfc::KxmObject>& pzTop) const {
    kfc::KxuMemFile zFile(1024);
    {
      kfc::KxmDocArchiveMapper zMapper;
      KxmArchive ar(&zFile, KxmArchive::kModeStoring, &zMapper, m_zWorld.m_zSession.Family(), 2, {}, 4096, true);
      ar << pzTop;
    }
    return kxm_test::FileBytes(zFile);
  }
  template <class T>
  KxmSmartPtr<T> Load(const Bytes& vecBytes) const {
    kfc::KxuMemFile zFile(1024);
    kxm_test::FillFile(zFile, vecBytes);
    kfc::KxmDocArchiveMapper zMapper;
    KxmArchive ar(&zFile, KxmArchive::kModeLoading, &zMapper, m_zWorld.m_zSession.Family(), 2, {}, 4096, false);
    KxmSmartPtr<T> pzRead;
    ar >> pzRead;
    return pzRead;
  }

  kxm_test::OwnerWorld m_zWorld;
};

TEST_F(Attribute, DataSlotsHoldATextOrARawRecordNeverBoth) {
  const KxmSmartPtr<KxmAttribute> pzAttr = MakeAttribute(1);
  pzAttr->ReserveYrf2Data(3);
  pzAttr->ResizeYrf2Data(3);
  const std::string str88(88, 'x');
  pzAttr->SetYrf2DataBinaryAt(0, str88.data(), 88);
  EXPECT_EQ(RaisedCondition([&] { pzAttr->SetYrf2DataBinaryAt(0, str88.data(), 89); }),
            "nChar < KXM_LEN_EACH_RECORD_ALLOC");
  EXPECT_EQ(RaisedCondition([&] { pzAttr->SetYrf2DataAt(3, "a"); }), "i < GetYrf2DataAllocationLength()");

  pzAttr->SetYrf2DataAt(0, "text");  // the record goes
  EXPECT_EQ(pzAttr->GetYrf2DataBinaryAt(0), nullptr);
  EXPECT_EQ(pzAttr->GetYrf2DataAt(0), "text");
  pzAttr->SetYrf2DataBinaryAt(0, "ab", 2);  // the text goes
  EXPECT_EQ(RaisedCondition([&] { pzAttr->GetYrf2DataAt(0); }), "bFound");
  EXPECT_STREQ(pzAttr->GetYrf2DataBinaryAt(0), "ab");
  pzAttr->SetYrf2DataBinaryAt(1, "", 0);
  EXPECT_TRUE(pzAttr->HasYrf2DataAt(1));
  EXPECT_FALSE(pzAttr->HasYrf2DataAt(2));

  pzAttr->SetYrf2DataAt(2, "c");
  pzAttr->AddYrf2Data({"d", "e"});
  EXPECT_EQ(pzAttr->GetYrf2DataLength(), 5);
  EXPECT_EQ(pzAttr->GetYrf2DataAt(3), "d");
  EXPECT_EQ(pzAttr->GetYrf2DataAt(4), "e");

  pzAttr->ResizeYrf2Data(0);  // the slot texts leave the properties
  std::string strLeft;
  EXPECT_FALSE(pzAttr->GetTextProperty("$YRF2Data/$3", &strLeft));
  EXPECT_EQ(pzAttr->GetYrf2DataBinaryAt(0), nullptr);
}

TEST_F(Attribute, PropertiesKeepOrderAndTravelInTheLineForm) {
  const KxmSmartPtr<KxmAttribute> pzAttr = MakeAttribute(7);
  EXPECT_EQ(RaisedCondition([&] { pzAttr->AddYrf2Property("KEY_OF_21_CHARACTERS_", "1", 1); }), "Too long key");
  pzAttr->AddYrf2Property("KEY_OF_20_CHARACTERS", "1", 1);
  pzAttr->AddYrf2Property("POSI", "1 2 3", 1);
  pzAttr->AddYrf2Property("POSI", "4 5 6", 1);
  EXPECT_EQ(pzAttr->FindYrf2Property("POSI"), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(RaisedCondition([&] { pzAttr->SetYrf2PropertyAt(1, "DIREC", "0", 1); }), "zProp.first == strKey");

  std::vector<std::string> vecLines;
  pzAttr->GetAllYrf2PropertyAsYrf2DataFormat(&vecLines);
  ASSERT_EQ(vecLines.size(), 6u);
  EXPECT_EQ(vecLines[2], "POSI                       1");

  const KxmSmartPtr<KxmAttribute> pzCopy = MakeAttribute(7);
  pzCopy->SetAllYrf2PropertyByYrf2DataFormat(vecLines);
  ASSERT_EQ(pzCopy->GetYrf2PropertyCount(), 3);
  KxuString strKey("", 1), strContent("", 1);
  pzCopy->GetYrf2PropertyRawDataAtForZukInternalUse(2, &strKey, &strContent);
  EXPECT_EQ(Text(strKey), "POSI");
  EXPECT_EQ(Text(strContent), "4 5 6");

  // Type 7 joins a property's lines with line feeds, type 1 without anything.
  const std::vector<std::string> vecTwoLines = {"POSI                       2", "1 2", "3"};
  pzCopy->SetAllYrf2PropertyByYrf2DataFormat(vecTwoLines);
  pzCopy->GetYrf2PropertyRawDataAtForZukInternalUse(0, nullptr, &strContent);
  EXPECT_EQ(Text(strContent), "1 2\n3");
  const KxmSmartPtr<KxmAttribute> pzType1 = MakeAttribute(1);
  pzType1->SetAllYrf2PropertyByYrf2DataFormat(vecTwoLines);
  pzType1->GetYrf2PropertyRawDataAtForZukInternalUse(0, nullptr, &strContent);
  EXPECT_EQ(Text(strContent), "1 23");

  int32_t nCount = 0;
  char** ppcKeys = nullptr;
  char** ppcContents = nullptr;
  pzAttr->GetAllYrf2Property(0, &nCount, &ppcKeys, &ppcContents);
  ASSERT_EQ(nCount, 3);
  EXPECT_STREQ(ppcKeys[1], "POSI");
  EXPECT_STREQ(ppcContents[2], "4 5 6");
  kfc::KfxFreeMemoryArray(nCount, reinterpret_cast<void***>(&ppcKeys));
  kfc::KfxFreeMemoryArray(nCount, reinterpret_cast<void***>(&ppcContents));
}

// A file's line count sizes nothing before its lines are there.
TEST_F(Attribute, ALineCountBeyondTheLinesOrNegativeIsRefused) {
  const KxmSmartPtr<KxmAttribute> pzAttr = MakeAttribute(1);
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    const char* condition;
  };
  const Case cases[] = {
      {"count past the end", {"POSI                2000000000", "1"}, "it != itEnd"},
      {"negative count", {"POSI                      -5", "1"}, "nLine >= 0"},
      {"no count", {"POSI                    ", "1"}, "iRcF == 1"},
      {"short header", {"POSI"}, "strAcpLine.size() > KXMKW_KW_MAX_LEN"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(RaisedCondition([&] { pzAttr->SetAllYrf2PropertyByYrf2DataFormat(k.lines); }), k.condition);
  }
}

TEST_F(Attribute, PersistIdsAndDependencyFollowTheType) {
  struct Case {
    int32_t type;
    bool persist;
  };
  for (const Case& k : {Case{0, false}, Case{1000000, false}, Case{1000101, false}, Case{501, true},
                        Case{1000102, true}}) {
    SCOPED_TRACE(k.type);
    EXPECT_EQ(MakeAttribute(k.type)->IsObjectWithPersistId(), k.persist);
  }
  bool bFlag = false;
  EXPECT_TRUE(kfc::KxmEnumAttributeType(516).IsDependentOnElement(&bFlag));
  EXPECT_FALSE(bFlag);
  EXPECT_TRUE(kfc::KxmEnumAttributeType(517).IsDependentOnElement(&bFlag));
  EXPECT_TRUE(bFlag);
  EXPECT_FALSE(kfc::KxmEnumAttributeType(30000).IsDependentOnElement(&bFlag));
  EXPECT_TRUE(bFlag);
}

TEST_F(Attribute, ScopeNumbersInsertedAttributesAndDeletionLeavesIt) {
  const KxmSmartPtr<AttrScope> pzScope = MakeScope();
  const KxmSmartPtr<KxmAttribute> pzFirst = MakeAttribute(6);
  const KxmSmartPtr<KxmAttribute> pzSecond = MakeAttribute(6);
  const KxmSmartPtr<KxmAttribute> pzThird = MakeAttribute(6);
  pzScope->InsertAttribute(nullptr, pzFirst);
  pzScope->InsertAttribute(nullptr, pzSecond);
  pzScope->InsertAttribute(pzFirst, pzThird);
  EXPECT_EQ(pzFirst->GetElementId(), 1);
  EXPECT_EQ(pzSecond->GetElementId(), 2);
  EXPECT_EQ(pzThird->GetElementId(), 3);
  EXPECT_EQ(pzScope->GetAllAttribute(), (std::vector<KxmSmartPtr<KxmAttribute>>{pzThird, pzFirst, pzSecond}));
  EXPECT_EQ(pzFirst->GetElementOwnerScope().GetPointer(), pzScope.GetPointer());

  pzFirst->DeleteElement();
  EXPECT_EQ(pzScope->GetAttributeCount(), 2u);
  EXPECT_TRUE(pzFirst->GetElementOwnerScope().IsNull());
  pzScope->OnDeleteElement();
  EXPECT_EQ(pzScope->GetAttributeCount(), 0u);
}

// Attributes created, put into a scope, given data and properties, written to a
// file archive with their scope and read back equal; raw records stay behind.
TEST_F(Attribute, AScopeWithItsAttributesComesBackFromAFileArchive) {
  const KxmSmartPtr<AttrScope> pzScope = MakeScope();
  const KxmSmartPtr<KxmAttribute> pzAttr = MakeAttribute(7);
  pzScope->InsertAttribute(nullptr, pzAttr);
  pzScope->InsertAttribute(nullptr, MakeAttribute(23));
  pzAttr->AddYrf2Data({"slot 0", "slot 1"});
  pzAttr->ReserveYrf2Data(3);
  pzAttr->ResizeYrf2Data(3);
  pzAttr->SetYrf2DataBinaryAt(2, "raw", 3);
  pzAttr->AddYrf2Property("POSI", "1 2 3", 1);
  pzAttr->AddYrf2Property("NAME", "a\nb", 2);
  pzAttr->SetIntegerProperty("$Count", 42);
  std::string strPersistId;
  ASSERT_TRUE(pzAttr->GetPersistIdProperty(&strPersistId));

  const KxmSmartPtr<AttrScope> pzRead = Load<AttrScope>(Store(KxmSmartPtr<kfc::KxmObject>(pzScope.GetPointer())));
  ASSERT_FALSE(pzRead.IsNull());
  const std::vector<KxmSmartPtr<KxmAttribute>> vecRead = pzRead->GetAllAttribute();
  ASSERT_EQ(vecRead.size(), 2u);
  const KxmSmartPtr<KxmAttribute>& pzBack = vecRead[0];
  EXPECT_EQ(pzBack->GetElementOwnerScope().GetPointer(), pzRead.GetPointer());
  EXPECT_EQ(pzBack->GetAttributeType(), 7);
  EXPECT_EQ(vecRead[1]->GetAttributeType(), 23);
  EXPECT_EQ(pzBack->GetElementId(), 1);
  EXPECT_EQ(pzRead->GetElementIdCounter(), 2);
  EXPECT_EQ(pzBack->GetYrf2DataLength(), 3);
  EXPECT_EQ(pzBack->GetYrf2DataAt(1), "slot 1");
  EXPECT_FALSE(pzBack->HasYrf2DataAt(2));
  ASSERT_EQ(pzBack->GetYrf2PropertyCount(), 2);
  KxuString strKey("", 1), strContent("", 1);
  pzBack->GetYrf2PropertyRawDataAtForZukInternalUse(1, &strKey, &strContent);
  EXPECT_EQ(Text(strKey), "NAME");
  EXPECT_EQ(Text(strContent), "a\nb");
  int32_t iCount = 0;
  EXPECT_TRUE(pzBack->GetIntegerProperty("$Count", &iCount));
  EXPECT_EQ(iCount, 42);
  std::string strReadId;
  EXPECT_TRUE(pzBack->GetPersistIdProperty(&strReadId));
  EXPECT_FALSE(strReadId.empty());
}

TEST_F(Attribute, ARawArchiveKeepsTheRawRecords) {
  const KxmSmartPtr<KxmAttribute> pzAttr = MakeAttribute(1);
  pzAttr->ReserveYrf2Data(2);
  pzAttr->ResizeYrf2Data(2);
  pzAttr->SetYrf2DataBinaryAt(1, "record", 6);
  pzAttr->SetYrf2DataAt(0, "text");

  kfc::KxuMemFile zFile(1024);
  {
    KxmArchive ar(&zFile, KxmArchive::kModeStoring | KxmArchive::kModeRaw, nullptr, m_zWorld.m_zSession.Family(), 2,
                  {}, 4096, true);
    pzAttr->SerializeContents(ar);
  }
  const KxmSmartPtr<KxmAttribute> pzCopy = MakeAttribute(0);
  kxm_test::FillFile(zFile, kxm_test::FileBytes(zFile));
  {
    KxmArchive ar(&zFile, KxmArchive::kModeLoading | KxmArchive::kModeRaw, nullptr, m_zWorld.m_zSession.Family(), 2,
                  {}, 4096, true);
    pzCopy->SerializeContents(ar);
  }
  EXPECT_EQ(pzCopy->GetAttributeType(), 1);
  EXPECT_EQ(pzCopy->GetYrf2DataLength(), 2);
  EXPECT_STREQ(pzCopy->GetYrf2DataBinaryAt(1), "record");
  EXPECT_EQ(pzCopy->GetYrf2DataAt(0), "text");
}

TEST_F(Attribute, TransformRewritesNumbersByTypeAndAFailedStepEndsOnlyItself) {
  const double adShift[16] = {1, 0, 0, 10, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  // Type 1: slot 2 is a raw record, which its step reports; slots 3 to 5 still turn.
  const KxmSmartPtr<KxmAttribute> pzType1 = MakeAttribute(1);
  pzType1->AddYrf2Data({"0 0 0", "0 0 0", "x", "1 0 0", "0 1 0", "0 0 1"});
  pzType1->SetYrf2DataBinaryAt(2, "1 2 3", 5);
  pzType1->OnPostTransformProperties(1e-9, adShift);
  EXPECT_EQ(pzType1->GetYrf2DataAt(3),
            "   1.0000000000000000E+00   0.0000000000000000E+00   0.0000000000000000E+00");

  // Type 7: only the first POSI moves.
  const KxmSmartPtr<KxmAttribute> pzType7 = MakeAttribute(7);
  pzType7->AddYrf2Property("POSI", "1 2 3", 0);
  pzType7->AddYrf2Property("POSI", "1 2 3", 0);
  pzType7->OnPostTransformProperties(1e-9, adShift);
  KxuString strContent("", 1);
  pzType7->GetYrf2PropertyRawDataAtForZukInternalUse(0, nullptr, &strContent);
  EXPECT_EQ(Text(strContent), "   1.1000000000000000E+01   2.0000000000000000E+00   3.0000000000000000E+00");
  pzType7->GetYrf2PropertyRawDataAtForZukInternalUse(1, nullptr, &strContent);
  EXPECT_EQ(Text(strContent), "1 2 3");
}

// Same-owner elements are linked directly, once; another owner's element goes
// through an imported element of the attribute's owner.
TEST_F(Attribute, ElementPropertiesLinkDirectlyOrThroughAnImportedElement) {
  const KxmSmartPtr<kxm_test::TestOwner> pzHere = m_zWorld.MakeOwner();
  const KxmSmartPtr<kxm_test::TestOwner> pzThere = m_zWorld.MakeOwner();
  const KxmSmartPtr<kxm_test::PlacedChild> pzNear = m_zWorld.MakeChild(pzHere.GetPointer());
  const KxmSmartPtr<kxm_test::PlacedChild> pzFar = m_zWorld.MakeChild(pzThere.GetPointer());
  const KxmSmartPtr<KxmAttribute> pzAttr = pzHere->CreateAttribute();
  pzAttr->SetAttributeType(501);
  EXPECT_EQ(pzHere->GetAllAttributeOfType(501, nullptr), 1);

  EXPECT_NE(pzAttr->InsertElementProperty("$Faces", pzNear), nullptr);
  EXPECT_EQ(pzAttr->InsertElementProperty("$Faces", pzNear), nullptr);
  EXPECT_NE(pzAttr->InsertElementProperty("$Faces", pzFar), nullptr);
  EXPECT_EQ(pzHere->m_pzScope->GetImportedElementCount(), 1u);

  int32_t nCount = 0;
  std::vector<KxmSmartPtr<kfc::KxmElement>> vecElements;
  EXPECT_TRUE(pzAttr->GetElementPropertyAsElement("$Faces", &nCount, &vecElements));
  EXPECT_EQ(nCount, 2);
  ASSERT_EQ(vecElements.size(), 2u);
  EXPECT_EQ(vecElements[0].GetPointer(), pzNear.GetPointer());
  EXPECT_EQ(vecElements[1].GetPointer(), pzFar.GetPointer());
  EXPECT_EQ(pzAttr->OnGetPropertyTypeForZukInternalUse("$Faces").GetValue(), kfc::KXM_PROPTYPE_REFERENCE);
  EXPECT_EQ(pzAttr->OnGetPropertyTypeForZukInternalUse("$Nothing").GetValue(), kfc::KXM_PROPTYPE_UNKNOWN);
  EXPECT_EQ(RaisedCondition([&] { pzAttr->InsertElementProperty("$Faces", nullptr); }), "pzElement.IsNull()");

  // A copy whose map drops the near element keeps only the far reference.
  const KxmSmartPtr<kxm_test::TestOwner> pzCopyOwner = m_zWorld.MakeOwner();
  kfc::KxmElementMap zMap;
  pzCopyOwner->CopyAllAttributeFrom(KxmSmartPtr<kfc::KxmElementOwner>(pzHere.GetPointer()), &zMap);
  const KxmSmartPtr<KxmAttribute> pzCopy = pzCopyOwner->GetFirstAttributeOfType(501);
  ASSERT_FALSE(pzCopy.IsNull());
  EXPECT_TRUE(pzCopy->GetElementPropertyAsElement("$Faces", &nCount, &vecElements));
  ASSERT_EQ(vecElements.size(), 1u);
  EXPECT_EQ(vecElements[0].GetPointer(), pzFar.GetPointer());

  EXPECT_TRUE(pzAttr->OnRemovePropertyForZukInternalUse("$Faces"));
  EXPECT_FALSE(pzAttr->GetElementProperty("$Faces", &nCount, nullptr));
  pzCopy->DeleteElement();
  pzAttr->DeleteElement();
}

}  // namespace KxmAttribute_test
