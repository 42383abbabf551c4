// Member-file names of representations: named after the main document, the
// shared main document and names that would need coding, and the length limits.
#include "zuk_yrf3/KelXmlWriterCompRep.h"

#include <gtest/gtest.h>

#include <string>

#include "kfc_model/KxmComponent.h"
#include "kfc_model/KxmComponentScope.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmModel.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmRuntimeClassTable.h"
#include "kfc_utility/KxuRaisedCondition.h"
#include "platform/pf_TempDir.h"
#include "zuk_yrf3/KelXmlWriter.h"

namespace KelXmlWriterCompRep_test {

using kfc::KxmCompRep;
using kfc::KxmSmartPtr;
using kxu_test::RaisedCondition;
using zuk::KelXmlWriterCompRep;

// Representation 3 of component 12.
class MemberFileName : public ::testing::Test {
 protected:
  MemberFileName() : m_pzTable(new kfc::KxmRuntimeClassTable()) {
    kfc::KxmRuntimeClassTable::RegisterRuntimeClassOfKfcClass(m_pzTable);
    m_pzSession = kfc::KxmModelSession::CreateModel(m_pzTable);
    const KxmSmartPtr<kfc::KxmComponent> pzComponent = m_pzSession->GetModel()->CreateComponent(1);
    pzComponent->SetComponentID(12);
    for (int i = 0; i < 3; ++i) {
      m_pzRep = kfc::KfxCreateObject<KxmCompRep>(m_pzSession->GetObjectFamily());
      pzComponent->GetComponentScope()->AddRepresentation(m_pzRep);
    }
  }

  kfc::KxuRefCountPtr<kfc::KxmRuntimeClassTable> m_pzTable;
  kfc::KxuRefCountPtr<kfc::KxmModelSession> m_pzSession;
  KxmSmartPtr<KxmCompRep> m_pzRep;
};

TEST_F(MemberFileName, TheBaseNameComesFromTheMainDocument) {
  char acTemp[64];
  std::snprintf(acTemp, sizeof acTemp, "temp%ld%p", static_cast<long>(pfGetCurrentProcessId()),
                static_cast<const void*>(m_pzSession.Get()));
  struct Case {
    const char* what;
    std::string strMain;
    std::string strFileId;
    std::string strPath;
  };
  const Case cases[] = {
      {"beside the main file", "/models/data.xml", "datac12r3.yrf_comprep", "/models/datac12r3.yrf_comprep"},
      {"no directory", "data.xml", "datac12r3.yrf_comprep", "datac12r3.yrf_comprep"},
      {"shared main document", "/t/CommonMain.rep_xml", "Repc12r3.yrf_comprep", "/t/Repc12r3.yrf_comprep"},
      {"case counts", "/t/commonmain.rep_xml", "commonmainc12r3.yrf_comprep", "/t/commonmainc12r3.yrf_comprep"},
      {"a name that needs coding", "/t/Teil\xC3\xA4.xml", std::string(acTemp) + "c12r3.yrf_comprep",
       "/t/" + std::string(acTemp) + "c12r3.yrf_comprep"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    std::string strFileId, strPath;
    KelXmlWriterCompRep::MakeSubFileName(k.strMain, m_pzRep, ".yrf_comprep", &strFileId, &strPath);
    EXPECT_EQ(strFileId, k.strFileId);
    EXPECT_EQ(strPath, k.strPath);
  }
  std::string strOnlyId;
  KelXmlWriterCompRep::MakeSubFileName("/m/a.xml", m_pzRep, ".yrf_poly", &strOnlyId, nullptr);
  EXPECT_EQ(strOnlyId, "ac12r3.yrf_poly");
}

TEST_F(MemberFileName, NamesReachingTheLimitAreRefusedAndTheOutputsKept) {
  struct Case {
    const char* what;
    std::string strMain;
    const char* acExtension;
    std::string strFailure;
  };
  const Case cases[] = {
      {"base and extension 260 bytes", "/t/" + std::string(248, 'b') + ".xml", ".yrf_comprep",
       "File name is too long."},
      {"name with the numbers 260 bytes", "/t/" + std::string(243, 'b') + ".xml", ".yrf_comprep",
       "Created file name is too long."},
      {"no extension", "/t/data.xml", nullptr, "pcFileExtension != 0"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    std::string strFileId = "kept", strPath = "kept";
    EXPECT_EQ(RaisedCondition([&] {
                KelXmlWriterCompRep::MakeSubFileName(k.strMain, m_pzRep, k.acExtension, &strFileId, &strPath);
              }),
              k.strFailure);
    EXPECT_EQ(strFileId, "kept");
    EXPECT_EQ(strPath, "kept");
  }
  // 242 bytes of base give a name of 259 bytes, the longest allowed.
  std::string strFileId;
  KelXmlWriterCompRep::MakeSubFileName("/t/" + std::string(242, 'b') + ".xml", m_pzRep, ".yrf_comprep", &strFileId,
                                       nullptr);
  EXPECT_EQ(strFileId.size(), 259u);
  EXPECT_EQ(RaisedCondition([&] { KelXmlWriterCompRep::MakeSubFleNameForCompRep(nullptr, "a", ".x"); }),
            "!pRep.IsNull()");
}

TEST(KelXmlWriter, IsNeedEncodeAllowsTabLineFeedAndPrintableAsciiOnly) {
  EXPECT_FALSE(zuk::KelXmlWriter::IsNeedEncode(""));
  EXPECT_FALSE(zuk::KelXmlWriter::IsNeedEncode("a b~\t\n"));
  EXPECT_TRUE(zuk::KelXmlWriter::IsNeedEncode("a\rb"));
  EXPECT_TRUE(zuk::KelXmlWriter::IsNeedEncode("\x7F"));
  EXPECT_TRUE(zuk::KelXmlWriter::IsNeedEncode("\xC3\xA4"));
}

}  // namespace KelXmlWriterCompRep_test
