// The archive exception's causes and serial numbers.
#include "kfc_model/KxmArchiveException.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "kfc_model/KxmArchive.h"
#include "kfc_utility/KxuLogCapture.h"
#include "kfc_utility/KxuMemFile.h"

namespace KxmArchiveException_test {

TEST(KxmArchiveException, CausesAndCopiesKeepTheSerialNumber) {
  const char* const kNames[] = {"none",     "generic",  "readOnly", "endOfFile",
                                "writeOnly", "badIndex", "badClass", "badSchema"};
  for (int32_t i = 0; i < 8; ++i) EXPECT_STREQ(kfc::KxmArchiveException::GetCauseText(i), kNames[i]);
  EXPECT_STREQ(kfc::KxmArchiveException::GetCauseText(8), "unknown");
  EXPECT_STREQ(kfc::KxmArchiveException::GetCauseText(-1), "unknown");

  const kfc::KxmArchiveException e(kfc::KxmArchiveException::badSchema, "model.yrf", nullptr);
  const kfc::KxmArchiveException copy(e);
  EXPECT_EQ(copy.GetSerialNumber(), e.GetSerialNumber());
  EXPECT_EQ(copy.GetCause(), 7);
  EXPECT_EQ(copy.GetName(), "model.yrf");
  EXPECT_EQ(copy.GetSecondText(), "");
  EXPECT_STREQ(kfc::KxuException::GetMessage(copy), "KxuException");
}

// The archive's file path travels in the exception and in a second log entry.
class NamedFile : public kfc::KxuMemFile {
 public:
  NamedFile() : KxuMemFile(64) {}
  std::string OnGetFilePath() const override { return "scope.bin"; }
};

TEST(KxmArchiveException, TheThrowFunctionLogsTheCauseAndThePath) {
  NamedFile zFile;
  kfc::KxmArchive ar(&zFile, kfc::KxmArchive::kModeLoading | kfc::KxmArchive::kModeRaw, nullptr, nullptr, 2, {},
                     4096, false);
  const kxu_test::LogCapture zCapture;
  try {
    kfc::KfxThrowArchiveException(9, ar);
    ADD_FAILURE() << "nothing thrown";
  } catch (const kfc::KxmArchiveException& e) {
    EXPECT_EQ(e.GetCause(), 9);
    EXPECT_EQ(e.GetName(), "scope.bin");
    EXPECT_EQ(e.GetSecondText(), "");
  }
  const std::vector<kxu_test::LogEntry> vecLog = kxu_test::LogCapture::Take();
  ASSERT_EQ(vecLog.size(), 2u);
  EXPECT_EQ(vecLog[0].name, "KfxThrowArchiveException");
  EXPECT_EQ(vecLog[0].code, 9);
  EXPECT_EQ(vecLog[0].comment.substr(0, vecLog[0].comment.find(",[")), "unknown");
  EXPECT_EQ(vecLog[1].comment.substr(0, vecLog[1].comment.find(",[")), "scope.bin");
}

}  // namespace KxmArchiveException_test
