// The model's attached files, kept in memory by the session: a second add
// under an id keeps the first bytes, an absent id leaves the destination alone.
#include "kfc_model/KxmModelSession.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kfc_model/KxmTestObjects.h"
#include "kfc_utility/KxuMemFile.h"
#include "kfc_utility/KxuRaisedCondition.h"

namespace KxmModelSessionAttachedFile_test {

using kxu_test::RaisedCondition;

void Add(kfc::KxmModelSession& zSession, const std::string& strId, const std::string& strBytes) {
  kfc::KxuMemFile zSource(64);
  zSource.OnWrite(strBytes.data(), strBytes.size());
  zSource.OnSeek(0, 0);
  zSession.AddModelAttachedFile(strId, &zSource);
}

std::string Get(const kfc::KxmModelSession& zSession, const std::string& strId, bool* pbFound) {
  kfc::KxuMemFile zOut(64);
  zOut.OnWrite("untouched", 9);
  zOut.OnSeek(0, 0);
  *pbFound = zSession.GetModelAttachedFile(strId, &zOut);
  std::string strBytes(static_cast<size_t>(zOut.OnGetLength()), '\0');
  zOut.OnSeek(0, 0);
  zOut.OnRead(strBytes.data(), strBytes.size());
  return strBytes;
}

TEST(KxmModelSessionAttachedFile, AddGetAndList) {
  kxm_test::SessionFixture zFixture;
  kfc::KxmModelSession& zSession = *zFixture.m_pzSession.Get();
  EXPECT_TRUE(zSession.IsModelAttachedFileEmpty());
  bool bFound = true;
  EXPECT_EQ(Get(zSession, "none", &bFound), "untouched");
  EXPECT_FALSE(bFound);

  Add(zSession, "logo", "first");
  Add(zSession, "logo", "other");
  EXPECT_EQ(Get(zSession, "logo", &bFound), "firstched");  // written over the start of the destination
  EXPECT_TRUE(bFound);
  EXPECT_TRUE(zSession.IsAttachedFileId("logo"));
  EXPECT_FALSE(zSession.IsModelAttachedFileEmpty());
  std::vector<kfc::KxuString> vecIds;
  zSession.CollectAllAttachedFileId(vecIds);
  ASSERT_EQ(vecIds.size(), 1u);
  EXPECT_EQ(vecIds[0].GetUTF8String(), "logo");

  EXPECT_EQ(RaisedCondition([&] { zSession.AddModelAttachedFile("x", nullptr); }), "pzSource != NULL");
  EXPECT_EQ(RaisedCondition([&] { zSession.GetModelAttachedFile("logo", nullptr); }), "pzDestination != NULL");
  EXPECT_FALSE(zSession.IsOnDemandLoadingEnabled());
}

}  // namespace KxmModelSessionAttachedFile_test
