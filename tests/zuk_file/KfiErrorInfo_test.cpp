// The general element log entity: reading both forms of an element, freezing,
// copying, identity and writing by log version.
#include "zuk_file/KfiErrorInfo.h"

#include <gtest/gtest.h>

#include <sstream>

#include "kfc_model/KxmCompRepScope.h"
#include "support/BrepWorld.h"
#include "support/ErTestSupport.h"
#include "zuk_element/ax_CreateAttribute.h"

namespace KfiErrorInfo_test {

using kfc::KxmElement;
using kfc::KxmSmartPtr;
using zuk::st_GeneralElementLogEntity;

struct GeneralEntity : ::testing::Test {
  std::string Written(st_GeneralElementLogEntity& zEntity, int32_t iVersion) {
    std::ostringstream zStream;
    EXPECT_EQ(zEntity.Serialize(zStream, iVersion), 0);
    return zStream.str();
  }
  test::ScopedErrorRecord errors;
  test::BrepWorld world;
  const KxmSmartPtr<KxmElement> pzVolume = world.pzVolume;
};

TEST_F(GeneralEntity, WrittenInTheKernelFormBeforeVersion3AndTheDataModelFormFrom3) {
  const auto pzEntity = st_GeneralElementLogEntity::CreateInstance(pzVolume);
  EXPECT_FALSE(pzEntity->GetYrf2Data().bValid) << "nothing read before writing";
  EXPECT_EQ(Written(*pzEntity, 2), "<ZukEntity entityType=\"Volume\" zukId=\"1\" />\n");
  EXPECT_EQ(Written(*pzEntity, 3), "<ZukEntity entityType=\"Unknown\" zukId=\"1\" />\n");
  std::ostringstream zNothing;
  EXPECT_EQ(st_GeneralElementLogEntity::CreateInstance({})->Serialize(zNothing, 3), 0);
  EXPECT_EQ(zNothing.str(), "") << "no element, no data: nothing written";
}

TEST_F(GeneralEntity, FreezingKeepsTheDataAndDropsTheKernelId) {
  const auto pzEntity = st_GeneralElementLogEntity::CreateInstance(pzVolume);
  EXPECT_TRUE(pzEntity->OnConvertPointerToData());
  EXPECT_TRUE(pzEntity->IsConverted());
  EXPECT_EQ(pzEntity->GetYrf2Data().eType, 9);
  EXPECT_EQ(pzEntity->GetYrf2Data().iId, -1);
  EXPECT_FALSE(pzEntity->IsOwnedByCompRep());

  // A copy without an image keeps the frozen data.
  const auto pzCopy = pzEntity->OnCopyElementLogEntity(nullptr);
  const auto& zCopy = static_cast<const st_GeneralElementLogEntity&>(*pzCopy);
  EXPECT_TRUE(zCopy.IsConverted());
  EXPECT_EQ(zCopy.GetYrf2Data().eType, 9);
  EXPECT_TRUE(zCopy.GetElement().IsNull());
}

TEST_F(GeneralEntity, ADeletedElementIsDroppedOnConversion) {
  const auto pzLive = st_GeneralElementLogEntity::CreateInstance(pzVolume);
  const auto pzFrozen = st_GeneralElementLogEntity::CreateInstance(pzVolume);
  ASSERT_TRUE(pzFrozen->OnConvertPointerToData());
  world.pzRep->ClearScope();  // deletes the volume
  EXPECT_FALSE(pzLive->OnConvertPointerToData()) << "never read: describes nothing";
  EXPECT_TRUE(pzLive->GetElement().IsNull());
  EXPECT_FALSE(pzLive->GetYrf2Data().bValid);
  EXPECT_TRUE(pzFrozen->OnConvertPointerToData()) << "frozen data stay";
  EXPECT_EQ(pzFrozen->GetYrf2Data().eType, 9);
}

TEST_F(GeneralEntity, SameElementMeansSameEntity) {
  const auto pzA = st_GeneralElementLogEntity::CreateInstance(pzVolume);
  const auto pzB = st_GeneralElementLogEntity::CreateInstance(pzVolume);
  const auto pzNone = st_GeneralElementLogEntity::CreateInstance({});
  EXPECT_TRUE(pzA->OnIsThisElement(pzB->GetElement()));
  EXPECT_FALSE(pzA->OnIsThisElement(world.pzShell));
  EXPECT_TRUE(pzNone->OnIsThisElement({}));
  EXPECT_FALSE(pzNone->OnIsThisElement(pzVolume));
}

TEST_F(GeneralEntity, AnAttributeOfARepresentationIsWrittenInItsKernelForm) {
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(ax_CreateAttribute(4, 23, world.pzBody, &pzAttr), 0);
  const auto vecAttributes = world.pzRep->GetCompRepScope()->GetAllAttribute();
  ASSERT_EQ(vecAttributes.size(), 1U);
  const auto pzEntity = st_GeneralElementLogEntity::CreateInstance(vecAttributes[0]);
  ASSERT_TRUE(pzEntity->OnConvertPointerToData());
  EXPECT_TRUE(pzEntity->IsOwnedByCompRep());
  EXPECT_EQ(pzEntity->GetYrf2Data().iId, -1) << "frozen without the id";
  // A live element is read again when written, so the id is back.
  EXPECT_EQ(Written(*pzEntity, 3), "<ZukEntity entityType=\"Attribute\" zukId=\"4\" />\n");
  const auto pzCopy = pzEntity->OnCopyElementLogEntity(nullptr);
  EXPECT_FALSE(static_cast<const st_GeneralElementLogEntity&>(*pzCopy).IsOwnedByCompRep()) << "not copied";
}

TEST(e3_LogErrorInfoInModel, NothingIsStoredWithoutAResultLog) {
  test::ScopedErrorRecord errors;
  test::AssemblyWorld world;
  EXPECT_EQ(zuk::e3_LogErrorInfoInModel(world.pzSession.Get(), 3, 0, nullptr, "message"), 0);
  EXPECT_EQ(zuk::e3_LogErrorInfoInModel(nullptr, 3, 0, nullptr, "message"), 99);
}

TEST(ax_ConvertEntityType2TypeString, TitlesAndTheModel) {
  char acText[17];
  EXPECT_EQ(zuk::ax_ConvertEntityType2TypeString(3, acText), 0);
  EXPECT_STREQ(acText, "Uv");
  EXPECT_EQ(zuk::ax_ConvertEntityType2TypeString(7, acText), 0);
  EXPECT_STREQ(acText, "Unknown");
  EXPECT_EQ(zuk::ax_ConvertEntityType2TypeString(11, acText), -1);
  EXPECT_STREQ(acText, "Unknown") << "untouched";
}

}  // namespace KfiErrorInfo_test
