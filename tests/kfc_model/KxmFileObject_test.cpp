// A file carried in the model: storing, writing out, clearing and the archive form.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmArchiveTestObjects.h"
#include "kfc_model/KxmDocArchiveMapper.h"
#include "kfc_model/KxmFileObject.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_utility/KxuMemFile.h"
#include "kfc_utility/KxuRaisedCondition.h"
#include "platform/pf_Directory.h"
#include "platform/pf_TempDir.h"

namespace KxmFileObject_test {

using kfc::KxmArchive;
using kfc::KxmFileObject;
using kfc::KxmSmartPtr;
using kfc::KxuString;

// Counts the change notifications that reach the object.
class CountingFileObject : public KxmFileObject {
 public:
  int m_nChanges = 0;
  void OnPreModify() override {
    ++m_nChanges;
    KxmFileObject::OnPreModify();
  }
};

class FileObject : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string strTemp;
    ASSERT_EQ(pfGetTempPath(&strTemp), 0);
    ASSERT_EQ(pfMakePrivateDirectory((strTemp + "kxm_fileobject_").c_str(), &m_strDirectory), 0);
  }
  void TearDown() override { EXPECT_EQ(pfRemoveTree(m_strDirectory.c_str()), 0); }

  std::string PathOf(const char* acName) const { return m_strDirectory + "/" + acName; }
  void WriteFile(const std::string& strPath, const std::string& strBytes) const {
    std::FILE* const pFile = std::fopen(strPath.c_str(), "wb");
    ASSERT_NE(pFile, nullptr);
    std::fwrite(strBytes.data(), 1, strBytes.size(), pFile);
    std::fclose(pFile);
  }
  static std::string ReadFile(const std::string& strPath) {
    std::string strBytes;
    std::FILE* const pFile = std::fopen(strPath.c_str(), "rb");
    if (pFile == nullptr) return "<missing>";
    for (int c = std::fgetc(pFile); c != EOF; c = std::fgetc(pFile)) strBytes.push_back(static_cast<char>(c));
    std::fclose(pFile);
    return strBytes;
  }
  static KxuString Text(const std::string& str) { return KxuString(str, KxuString::GetDefaultEncoding()); }

  kxm_test::Bytes Store(const KxmSmartPtr<KxmFileObject>& pzObject) const {
    kfc::KxuMemFile zFile(1024);
    {
      kfc::KxmDocArchiveMapper zMapper;
      KxmArchive ar(&zFile, KxmArchive::kModeStoring, &zMapper, m_zSession.Family(), 2, {}, 4096, true);
      ar << pzObject;
    }
    return kxm_test::FileBytes(zFile);
  }
  KxmSmartPtr<KxmFileObject> Load(const kxm_test::Bytes& vecBytes) const {
    kfc::KxuMemFile zFile(1024);
    kxm_test::FillFile(zFile, vecBytes);
    kfc::KxmDocArchiveMapper zMapper;
    KxmArchive ar(&zFile, KxmArchive::kModeLoading, &zMapper, m_zSession.Family(), 2, {}, 4096, false);
    KxmSmartPtr<KxmFileObject> pzObject;
    ar >> pzObject;
    return pzObject;
  }

  std::string m_strDirectory;
  kxm_test::ArchiveSession m_zSession;
};

TEST_F(FileObject, StoreCopyAndClear) {
  const KxmSmartPtr<CountingFileObject> pzObject(new CountingFileObject());
  pzObject->ClearFileData();
  EXPECT_EQ(pzObject->m_nChanges, 0);

  const std::string strBytes("attached\0file\nbytes", 19);
  WriteFile(PathOf("in.bin"), strBytes);
  pzObject->StoreFileData(Text(PathOf("in.bin")));
  EXPECT_EQ(pzObject->GetFileDataLength(), strBytes.size());
  pzObject->CopyFileDataTo(Text(PathOf("out.bin")));
  EXPECT_EQ(ReadFile(PathOf("out.bin")), strBytes);

  // A file that does not open leaves the data as it was.
  EXPECT_EQ(kxu_test::RaisedCondition([&] { pzObject->StoreFileData(Text(PathOf("missing.bin"))); }),
            "zSrcFile.IsOpened()");
  EXPECT_EQ(pzObject->GetFileDataLength(), strBytes.size());
  EXPECT_EQ(kxu_test::RaisedCondition([&] { pzObject->CopyFileDataTo(Text(PathOf("no/such/dir"))); }),
            "zDestFile.IsOpened()");

  pzObject->SetFileName(Text("name.bin"));
  const int nBefore = pzObject->m_nChanges;
  pzObject->ClearFileData();
  EXPECT_EQ(pzObject->m_nChanges, nBefore + 1);
  EXPECT_EQ(pzObject->GetFileData(), nullptr);
  EXPECT_EQ(pzObject->GetFileName().GetAcpString(), "name.bin");
}

TEST_F(FileObject, ArchiveRoundTripWithAndWithoutData) {
  for (const bool bWithData : {false, true}) {
    SCOPED_TRACE(bWithData ? "with data" : "without data");
    const KxmSmartPtr<KxmFileObject> pzObject = kfc::KfxCreateObject<KxmFileObject>(m_zSession.Family());
    ASSERT_FALSE(pzObject.IsNull());
    pzObject->SetFileName(Text("part.step"));
    // Larger than one copy piece, so that the data travels in several.
    const std::string strBytes(70000, 'x');
    if (bWithData) {
      WriteFile(PathOf("big.bin"), strBytes);
      pzObject->StoreFileData(Text(PathOf("big.bin")));
    }
    const KxmSmartPtr<KxmFileObject> pzRead = Load(Store(pzObject));
    ASSERT_FALSE(pzRead.IsNull());
    EXPECT_EQ(pzRead->GetFileName().GetAcpString(), "part.step");
    EXPECT_EQ(pzRead->GetFileDataLength(), bWithData ? strBytes.size() : 0u);
    EXPECT_EQ(pzRead->GetFileData() == nullptr, !bWithData);
    if (bWithData) {
      pzRead->CopyFileDataTo(Text(PathOf("back.bin")));
      EXPECT_EQ(ReadFile(PathOf("back.bin")), strBytes);
    }
  }
}

}  // namespace KxmFileObject_test
