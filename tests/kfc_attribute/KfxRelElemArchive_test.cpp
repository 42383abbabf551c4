// Generic relations come back from a file archive under their own keys: a part
// number, kept in a model-component note related to a part component by
// "$RelElem", survives a save and a load.
#include <gtest/gtest.h>

#include "kfc_attribute/KfxAttributeWorld.h"
#include "kfc_attribute/KfxHandlePartProperty.h"
#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmDocArchiveMapper.h"
#include "kfc_model/KxmModel.h"
#include "kfc_utility/KxuMemFile.h"

namespace KfxRelElemArchive_test {

using kfc::KxmElement;
using kfc::KxmSmartPtr;

/// Stores every relation: which links may cross owners is the kernel
/// plug-ins' business, not this test's.
class LinkAllPlugin : public kfx_test::ModelPlugin {
 public:
  bool OnCanLinkToGenericRUHList(KxmSmartPtr<KxmElement>, KxmSmartPtr<KxmElement>) override { return true; }
};

std::string PartNumber(const KxmSmartPtr<KxmElement>& pzPart, bool* pbExist) {
  char acValue[kfc::KFX_PART_PROPERTY_BUFFER_SIZE] = {};
  kfc::KfxGetPartNumberProperty(pzPart, acValue, pbExist);
  return acValue;
}

TEST(RelElemArchive, PartNumberOnAPartComponentSurvivesAFileRoundTrip) {
  kfx_test::World zWorld;
  zWorld.Family()->SetDefaultObjectPlugin(new LinkAllPlugin());
  bool bAlreadySet = true;
  kfc::KfxSetPartNumberProperty(zWorld.m_zPartA.pzComp, "PN-7", &bAlreadySet, nullptr);
  // A relation of another key between the two parts comes back under that key.
  const int32_t iOtherCode = zWorld.m_zPartA.pzComp->PrepareGruhMeaningCodeFromText("$OtherKey");
  ASSERT_TRUE(zWorld.m_zPartA.pzComp->AddSlaveGruhPair(KxmSmartPtr<KxmElement>(zWorld.m_zPartB.pzComp), iOtherCode,
                                                       false, false) != nullptr);

  kfc::KxuMemFile zFile(1024);
  {
    kfc::KxmDocArchiveMapper zMapper;
    kfc::KxmArchive ar(&zFile, kfc::KxmArchive::kModeStoring, &zMapper, zWorld.Family(), 2, {}, 4096, true);
    zWorld.m_pzSession->Serialize(ar);
  }
  const kfc::KxuRefCountPtr<kfc::KxmModelSession> pzReader = kfc::KxmModelSession::CreateModel(zWorld.m_pzTable);
  pzReader->GetObjectFamily()->SetDefaultObjectPlugin(new LinkAllPlugin());
  zFile.OnSeek(0, 0);
  {
    kfc::KxmDocArchiveMapper zMapper;
    kfc::KxmArchive ar(&zFile, kfc::KxmArchive::kModeLoading, &zMapper, pzReader->GetObjectFamily(), 2, {}, 4096,
                       false);
    pzReader->Serialize(ar);
  }
  const KxmSmartPtr<kfc::KxmModel> pzModel = pzReader->GetModel();
  const KxmSmartPtr<kfc::KxmComponent> pzPartA = pzModel->LookupComponentByID(zWorld.m_zPartA.pzComp->GetComponentID());
  const KxmSmartPtr<kfc::KxmComponent> pzPartB = pzModel->LookupComponentByID(zWorld.m_zPartB.pzComp->GetComponentID());
  ASSERT_FALSE(pzPartA.IsNull());
  ASSERT_FALSE(pzPartB.IsNull());
  bool bExist = false;
  EXPECT_EQ(PartNumber(KxmSmartPtr<KxmElement>(pzPartA), &bExist), "PN-7");
  EXPECT_TRUE(bExist);
  EXPECT_TRUE(pzPartA->FindConnectingRelation("$OtherKey", KxmSmartPtr<KxmElement>(pzPartB)) != nullptr);
}

}  // namespace KfxRelElemArchive_test
