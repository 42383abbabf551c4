// Representation scopes: child elements finding their representation, the
// attached-file share (storage made once, files shared by a copy), placeholder
// volumes of unloaded data, and a scope stored to its own file and loaded back.
#include "kfc_model/KxmCompRepScope.h"

#include <gtest/gtest.h>

#include <string>

#include "kfc_model/KxmBrepVolume.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmCompRepScopeSerializer.h"
#include "kfc_model/KxmComponent.h"
#include "kfc_model/KxmComponentScope.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmModel.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmObjectPlugin.h"
#include "kfc_model/KxmOccTree.h"
#include "kfc_model/KxmOccurrence.h"
#include "kfc_model/KxmTestObjects.h"
#include "kfc_utility/KxuMemFile.h"
#include "kfc_utility/KxuRaisedCondition.h"

namespace KxmCompRepScope_test {

using kfc::KxmBrepVolume;
using kfc::KxmCompRep;
using kfc::KxmCompRepScope;
using kfc::KxmSmartPtr;
using kxu_test::RaisedCondition;

void AddBytes(KxmCompRepScope& zScope, const std::string& strId, const std::string& strBytes) {
  kfc::KxuMemFile zSource(64);
  zSource.OnWrite(strBytes.data(), strBytes.size());
  zSource.OnSeek(0, 0);
  zScope.ModifyAttachedFileMap().AddAttachedFile(strId, &zSource);
}

std::string BytesOf(const KxmCompRepScope& zScope, const std::string& strId) {
  const kfc::KxmStoredFilePtr pzFile = zScope.GetAttachedFileMap().GetAttachedFile(strId);
  if (pzFile.IsNull()) return "<none>";
  kfc::KxuMemFile zOut(64);
  pzFile->CopyTo(&zOut);
  std::string strBytes(static_cast<size_t>(zOut.OnGetLength()), '\0');
  zOut.OnSeek(0, 0);
  zOut.OnRead(strBytes.data(), strBytes.size());
  return strBytes;
}

class Scope : public ::testing::Test {
 protected:
  KxmSmartPtr<KxmCompRep> NewRep(const kxm_test::SessionFixture& zSession) const {
    KxmSmartPtr<KxmCompRep> pzRep = kfc::KfxCreateObject<KxmCompRep>(zSession.Family());
    pzRep->SetCompRepTypeName("brep");
    return pzRep;
  }
  KxmSmartPtr<KxmBrepVolume> NewVolume() const { return kfc::KfxCreateObject<KxmBrepVolume>(m_zSession.Family()); }

  kxm_test::SessionFixture m_zSession;
  kxm_test::SessionFixture m_zReader;
};

TEST_F(Scope, ChildElementsFindTheirRepresentationWhileInTheScope) {
  const KxmSmartPtr<KxmCompRep> pzRep = NewRep(m_zSession);
  const KxmSmartPtr<KxmBrepVolume> pzVolume = NewVolume();
  EXPECT_TRUE(pzVolume->FindBelongingCompRep().IsNull());
  pzRep->GetCompRepScope()->AddChildElement(pzVolume);
  EXPECT_TRUE(pzVolume->GetOwnerCompRep() == pzRep);
  EXPECT_TRUE(pzVolume->FindBelongingCompRep() == pzRep);
  EXPECT_GT(pzVolume->GetElementId(), 0);
  pzVolume->RemoveFromOwnerCompRepScope();
  pzVolume->RemoveFromOwnerCompRepScope();  // the second call does nothing
  EXPECT_TRUE(pzVolume->GetOwnerCompRep().IsNull());
  EXPECT_EQ(pzRep->GetCompRepScope()->GetChildElementRUH().GetSize(), 0u);
}

TEST_F(Scope, ModifyInstallsOneStorageAndACopySharesTheFiles) {
  const KxmSmartPtr<KxmCompRepScope> pzScope = NewRep(m_zSession)->GetCompRepScope();
  EXPECT_TRUE(pzScope->GetAttachedFileMap().GetFileStorage().IsNull());
  kfc::KxmAttachedFileMap* const pzMap = &pzScope->ModifyAttachedFileMap();
  const kfc::KxmFileStorage* const pzStorage = pzMap->GetFileStorage().Get();
  ASSERT_NE(pzStorage, nullptr);
  EXPECT_EQ(&pzScope->ModifyAttachedFileMap(), pzMap);
  EXPECT_EQ(pzScope->GetAttachedFileMap().GetFileStorage().Get(), pzStorage);

  const KxmSmartPtr<KxmCompRepScope> pzEmptyCopy = NewRep(m_zSession)->GetCompRepScope();
  pzEmptyCopy->CopyAttachedFileMap(pzScope);
  EXPECT_TRUE(pzEmptyCopy->GetAttachedFileMap().GetFileStorage().IsNull());

  AddBytes(*pzScope, "b.png", "bee");
  AddBytes(*pzScope, "a.png", "ay");
  const KxmSmartPtr<KxmCompRepScope> pzCopy = NewRep(m_zSession)->GetCompRepScope();
  pzCopy->CopyAttachedFileMap(pzScope);
  EXPECT_EQ(BytesOf(*pzCopy, "a.png"), "ay");
  EXPECT_EQ(BytesOf(*pzCopy, "b.png"), "bee");
  EXPECT_NE(pzCopy->GetAttachedFileMap().GetFileStorage().Get(), pzStorage);
}

TEST_F(Scope, UnloadedVolumesRaiseTheCounterAndRefuseTakenIds) {
  const KxmSmartPtr<KxmCompRepScope> pzScope = NewRep(m_zSession)->GetCompRepScope();
  for (int i = 0; i < 3; ++i) pzScope->AddChildElement(NewVolume());
  ASSERT_EQ(pzScope->GetLastElementId(), 3);
  struct Case {
    int32_t id;
    int32_t last;
    const char* raised;
  };
  const Case cases[] = {{5, 5, nullptr}, {2, 5, "pzOtherVolume.IsNull()"}, {4, 5, nullptr}, {5, 5, "pzOtherVolume.IsNull()"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    if (k.raised != nullptr) {
      EXPECT_EQ(RaisedCondition([&] { pzScope->CreateUnloadedVolume(k.id); }), k.raised);
    } else {
      const KxmSmartPtr<KxmBrepVolume> pzVolume = pzScope->CreateUnloadedVolume(k.id);
      EXPECT_EQ(pzVolume->GetElementId(), k.id);
      EXPECT_EQ(pzVolume->GetUnloadedVolumeNumber(), k.id);
      EXPECT_TRUE(pzVolume->GetOwnerCompRepScope() == pzScope);
    }
    EXPECT_EQ(pzScope->GetLastElementId(), k.last);
  }
  EXPECT_EQ(pzScope->GetChildElementRUH().GetSize(), 5u);
}

// A scope with volumes and an attached file goes into a file of its own and
// comes back into another session's representation, whole.
TEST_F(Scope, TheSerializerStoresAndLoadsAScope) {
  const KxmSmartPtr<KxmCompRep> pzRep = NewRep(m_zSession);
  const KxmSmartPtr<KxmCompRepScope> pzScope = pzRep->GetCompRepScope();
  pzScope->AddChildElement(NewVolume());
  pzScope->CreateUnloadedVolume(7);
  AddBytes(*pzScope, "tex.png", std::string("\x89PNG\0\x01", 6));

  kfc::KxuMemFile zFile(1024);
  kfc::KxmCompRepScopeSerializer zSerializer(kfc::KxmLibInfoTable(), 2);
  const auto pzSymbols = zSerializer.Store(pzRep, &zFile, 1);
  EXPECT_FALSE(pzSymbols.IsNull());
  EXPECT_EQ(RaisedCondition([&] { zSerializer.Store(nullptr, &zFile, 1); }), "!pzRep.IsNull()");
  EXPECT_EQ(RaisedCondition([&] { zSerializer.Store(pzRep, nullptr, 1); }), "pzFile != NULL");

  const KxmSmartPtr<KxmCompRep> pzLoaded = NewRep(m_zReader);
  pzLoaded->SetIntegerProperty("$PreprocessedFlags", 3);
  zFile.OnSeek(0, 0);
  zSerializer.Load(pzLoaded, &zFile, nullptr, 1);
  EXPECT_TRUE(pzLoaded->IsScopeSerializedForKfcInternalUse());
  int32_t iFlags = 0;
  EXPECT_TRUE(pzLoaded->GetIntegerProperty("$PreprocessedFlags", &iFlags));
  EXPECT_EQ(iFlags, 1);
  const KxmSmartPtr<KxmCompRepScope> pzRead = pzLoaded->GetCompRepScope();
  EXPECT_TRUE(pzRead->GetOwnerCompRep() == pzLoaded);
  ASSERT_EQ(pzRead->GetChildElementRUH().GetSize(), 2u);
  auto it = pzRead->GetChildElementRUH().Begin();
  EXPECT_EQ((*it)->GetElementId(), 1);
  ++it;
  EXPECT_EQ((*it)->GetElementId(), 7);
  EXPECT_EQ(pzRead->GetLastElementId(), 7);
  EXPECT_EQ(pzRead->GetVolumeList().GetSize(), 2u);
  EXPECT_EQ(BytesOf(*pzRead, "tex.png"), std::string("\x89PNG\0\x01", 6));
  // The loaded files live in the reader's own storage, apart from the writer's.
  EXPECT_NE(pzRead->GetAttachedFileMap().GetFileStorage().Get(), pzScope->GetAttachedFileMap().GetFileStorage().Get());
}

}  // namespace KxmCompRepScope_test
