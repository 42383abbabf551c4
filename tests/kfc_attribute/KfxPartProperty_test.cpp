// Element and part properties: notes created on first set, already-set
// reporting, multi-line values, element checks, the bounded 260-byte getter
// buffer, reading order, the accessors' own log names, and an archive round trip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kfc_attribute/KfxAddAttributeProperty.h"
#include "kfc_attribute/KfxAttachAttribute.h"
#include "kfc_attribute/KfxAttributeType.h"
#include "kfc_attribute/KfxAttributeWorld.h"
#include "kfc_attribute/KfxCreateAttribute.h"
#include "kfc_attribute/KfxCreateUserAttribute.h"
#include "kfc_attribute/KfxGetElementProperty.h"
#include "kfc_attribute/KfxGetElmRelatedAttribute.h"
#include "kfc_attribute/KfxGetUserAttributeData.h"
#include "kfc_attribute/KfxHandlePartProperty.h"
#include "kfc_attribute/KfxSetElementProperty.h"
#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmDocArchiveMapper.h"
#include "kfc_model/KxmModel.h"
#include "kfc_utility/KxuAutoPtr.h"
#include "kfc_utility/KxuLogCapture.h"
#include "kfc_utility/KxuMemFile.h"
#include "kfc_utility/KxuRaisedCondition.h"

namespace KfxPartProperty_test {

using kfc::KxmAttribute;
using kfc::KxmElement;
using kfc::KxmSmartPtr;
using kxu_test::RaisedCondition;

class PartProperty : public ::testing::Test {
 protected:
  std::string PartName(const KxmSmartPtr<KxmElement>& pzElement, bool* pbExist) {
    char acValue[kfc::KFX_PART_PROPERTY_BUFFER_SIZE] = "stale";
    kfc::KfxGetPartNameProperty(pzElement, acValue, pbExist);
    return acValue;
  }
  kfx_test::World m_zWorld;
};

TEST_F(PartProperty, SameValueIsSilentAndAnotherIsReportedWithItsNote) {
  const KxmSmartPtr<KxmElement> pzComp = m_zWorld.m_zPartA.pzComp;
  bool bAlreadySet = true;
  KxmSmartPtr<KxmAttribute> pzNote;
  kfc::KfxSetPartNameProperty(pzComp, "A", &bAlreadySet, &pzNote);
  EXPECT_FALSE(bAlreadySet);
  ASSERT_FALSE(pzNote.IsNull());
  EXPECT_EQ(pzNote->GetAttributeType(), kfc::AX_NOTE);
  EXPECT_TRUE(pzNote->GetElementOwner() == m_zWorld.m_pzSession->GetModel()->GetModelComponentForZukInternalUse());

  KxmSmartPtr<KxmAttribute> pzAgain;
  kfc::KfxSetPartNameProperty(pzComp, "A", &bAlreadySet, &pzAgain);
  EXPECT_FALSE(bAlreadySet);
  EXPECT_TRUE(pzAgain.IsNull());

  kfc::KfxSetPartNameProperty(pzComp, "B", &bAlreadySet, &pzAgain);
  EXPECT_TRUE(bAlreadySet);
  EXPECT_TRUE(pzAgain == pzNote);
  bool bExist = false;
  EXPECT_EQ(PartName(pzComp, &bExist), "A");
  EXPECT_TRUE(bExist);

  std::vector<KxmSmartPtr<KxmAttribute>> vecNotes;
  kfc::KfxGetElmRelatedAttribute(pzComp, kfc::AX_NOTE, &vecNotes);
  EXPECT_EQ(vecNotes.size(), 1u);
}

TEST_F(PartProperty, MissingPropertyLeavesExistFalse) {
  bool bExist = true;
  char acValue[kfc::KFX_PART_PROPERTY_BUFFER_SIZE] = "stale";
  kfc::KfxGetPartNumberProperty(m_zWorld.m_zPartA.pzComp, acValue, &bExist);
  EXPECT_FALSE(bExist);
}

TEST_F(PartProperty, DescriptionOnTheModelComponentKeepsItsLines) {
  bool bAlreadySet = true;
  KxmSmartPtr<KxmAttribute> pzNote;
  kfc::KfxSetDescription(m_zWorld.m_pzModelComp, "first\nsecond", &bAlreadySet, &pzNote);
  EXPECT_FALSE(bAlreadySet);
  EXPECT_EQ(kfx_test::Properties(*pzNote),
            (std::vector<std::pair<std::string, std::string>>{{"DESCRIPTION", "first"}, {"DESCRIPTION", "second"}}));
  char* acValue = nullptr;
  bool bExist = false;
  kfc::KfxGetDescription(m_zWorld.m_pzModelComp, &acValue, &bExist);
  EXPECT_TRUE(bExist);
  EXPECT_STREQ(acValue, "first\nsecond");
  kfc::KfxFreeMemory(&acValue);
}

TEST_F(PartProperty, ElementChecks) {
  bool bFlag = false;
  const KxmSmartPtr<KxmElement> pzModel = m_zWorld.m_pzModelComp;
  const KxmSmartPtr<KxmElement> pzFace = m_zWorld.m_zPartA.vecFaces[0];
  char acValue[kfc::KFX_PART_PROPERTY_BUFFER_SIZE] = {};
  EXPECT_EQ(RaisedCondition([&] { kfc::KfxSetPartComment(pzModel, "c", &bFlag, nullptr); }),
            "Illegal element to attach part_property");
  EXPECT_EQ(RaisedCondition([&] { kfc::KfxGetMaterialProperty(pzModel, acValue, &bFlag); }),
            "Illegal element to attach part_property");
  EXPECT_EQ(RaisedCondition([&] { kfc::KfxSetNativeFileName(pzFace, "n", &bFlag, nullptr); }),
            "Illegal element to attach part_property");
  EXPECT_EQ(RaisedCondition([&] { kfc::KfxGetPartLayer(nullptr, acValue, &bFlag); }), "!pzElement.IsNull()");
  EXPECT_EQ(RaisedCondition([&] { kfc::KfxSetBinName(pzModel, "b", nullptr, nullptr); }),
            "!pzElement.IsNull() && pbAlreadySet != NULL");
  kfc::KfxSetTargetFileName(pzModel, "t", &bFlag, nullptr);  // allowed on the model component
}

TEST_F(PartProperty, KeyLengthIsCheckedInBothDirections) {
  const std::string strKey(21, 'K');
  const KxmSmartPtr<KxmElement> pzComp = m_zWorld.m_zPartA.pzComp;
  char acLabel[8] = {};
  char* acText = nullptr;
  bool bFlag = false;
  EXPECT_EQ(RaisedCondition([&] { kfc::KfxGetElementProperty(pzComp, strKey.c_str(), acLabel, 8, &bFlag); }),
            "invalid key pointer");
  EXPECT_EQ(RaisedCondition([&] { kfc::KfxGetElementProperty2(pzComp, strKey.c_str(), &acText, &bFlag); }),
            "invalid key pointer");
  EXPECT_EQ(RaisedCondition([&] { kfc::KfxSetElementProperty(pzComp, strKey.c_str(), "v", &bFlag, nullptr); }),
            "Too long key");
  EXPECT_EQ(RaisedCondition([&] { kfc::KfxSetElementProperty2(pzComp, strKey.c_str(), "v", &bFlag, nullptr); }),
            "Too long key");
}

// The stored label may be longer than any buffer; the getter's copy stops at
// its 260 bytes and on a character boundary, then drops trailing blanks.
TEST_F(PartProperty, SingleLineGetterIsBoundedToItsBuffer) {
  struct Case {
    const char* what;
    std::string stored;
    std::string expected;
  };
  const std::string strUtf8 = std::string(258, 'a') + "\xC3\xA9" + "tail";  // e-acute across byte 259
  const Case cases[] = {
      {"300 graphic characters", std::string(300, 'g'), std::string(259, 'g')},
      {"letters then blanks", "abc      ", "abc"},
      {"character across the cut", strUtf8, std::string(258, 'a')},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const KxmSmartPtr<kfc::KxmComponent> pzComp =
        m_zWorld.m_pzSession->GetModel()->CreateComponent(kfx_test::kPartType);
    bool bAlreadySet = false;
    kfc::KfxSetPartComment(pzComp, k.stored.c_str(), &bAlreadySet, nullptr);
    char acValue[kfc::KFX_PART_PROPERTY_BUFFER_SIZE + 8];
    std::fill(std::begin(acValue), std::end(acValue), '#');
    bool bExist = false;
    kfc::KfxGetPartComment(pzComp, acValue, &bExist);
    EXPECT_TRUE(bExist);
    EXPECT_EQ(std::string(acValue), k.expected);
    EXPECT_EQ(acValue[kfc::KFX_PART_PROPERTY_BUFFER_SIZE], '#');  // nothing written past the buffer
  }
}

TEST_F(PartProperty, FirstRelatedNoteWins) {
  const KxmSmartPtr<KxmElement> pzComp = m_zWorld.m_zPartA.pzComp;
  for (const char* acName : {"first", "second"}) {
    KxmSmartPtr<KxmAttribute> pzNote;
    kfc::KfxCreateAttribute(kfc::AX_NOTE, m_zWorld.m_pzModelComp, &pzNote);
    kfc::KfxAddNoteProperty(pzNote, "PART_NAME", acName);
    kfc::KfxAttachAttribute(pzComp, pzNote, nullptr, nullptr);
  }
  bool bExist = false;
  EXPECT_EQ(PartName(pzComp, &bExist), "first");
}

TEST_F(PartProperty, AccessorsReportUnderTheirOwnNames) {
  const kxu_test::LogCapture zCapture;
  char acValue[kfc::KFX_PART_PROPERTY_BUFFER_SIZE] = {};
  bool bFlag = false;
  EXPECT_ANY_THROW(kfc::KfxGetBinName(m_zWorld.m_pzModelComp, acValue, &bFlag));
  bool bOwnName = false;
  for (const kxu_test::LogEntry& e : kxu_test::LogCapture::Take()) bOwnName = bOwnName || e.name == "KfxGetBinName";
  EXPECT_TRUE(bOwnName);
}

// Model-level part properties and user attributes live in the model
// component's attributes, so they come back with the model from a file archive.
TEST_F(PartProperty, PropertiesSurviveAnArchiveRoundTrip) {
  bool bFlag = false;
  kfc::KfxSetDescription(m_zWorld.m_pzModelComp, "line 1\nline 2", &bFlag, nullptr);
  kfc::KfxCreateModelUserAttribute(m_zWorld.m_pzModelComp, 1, "K", "a\nb", nullptr);
  m_zWorld.Family()->SetDefaultObjectPlugin(new kfx_test::ModelPlugin());

  kfc::KxuMemFile zFile(1024);
  {
    kfc::KxmDocArchiveMapper zMapper;
    kfc::KxmArchive ar(&zFile, kfc::KxmArchive::kModeStoring, &zMapper, m_zWorld.Family(), 2, {}, 4096, true);
    m_zWorld.m_pzSession->Serialize(ar);
  }
  const kfc::KxuRefCountPtr<kfc::KxmModelSession> pzReader = kfc::KxmModelSession::CreateModel(m_zWorld.m_pzTable);
  pzReader->GetObjectFamily()->SetDefaultObjectPlugin(new kfx_test::ModelPlugin());
  zFile.OnSeek(0, 0);
  {
    kfc::KxmDocArchiveMapper zMapper;
    kfc::KxmArchive ar(&zFile, kfc::KxmArchive::kModeLoading, &zMapper, pzReader->GetObjectFamily(), 2, {}, 4096,
                       false);
    pzReader->Serialize(ar);
  }
  const kfc::KxmSmartPtr<kfc::KxmModel> pzModel = pzReader->GetModel();
  bool bExist = false;

  const KxmSmartPtr<kfc::KxmComponent> pzModelComp = pzModel->GetModelComponentForZukInternalUse();
  char* acText = nullptr;
  kfc::KfxGetDescription(pzModelComp, &acText, &bExist);
  EXPECT_TRUE(bExist);
  EXPECT_STREQ(acText, "line 1\nline 2");
  kfc::KfxFreeMemory(&acText);

  std::vector<KxmSmartPtr<KxmAttribute>> vecUser;
  kfc::KfxGetElmRelatedAttribute(pzModelComp, kfc::AX_USER_ATTR, &vecUser);
  ASSERT_EQ(vecUser.size(), 1u);
  char* acKey = nullptr;
  char* acUserValue = nullptr;
  int32_t iType = 0;
  kfc::KfxGetUserAttributeData(vecUser[0], &iType, &acKey, &acUserValue);
  EXPECT_EQ(iType, 1);
  EXPECT_STREQ(acKey, "K");
  EXPECT_STREQ(acUserValue, "a\nb");
  kfc::KfxFreeMemory(&acKey);
  kfc::KfxFreeMemory(&acUserValue);
}

}  // namespace KfxPartProperty_test
