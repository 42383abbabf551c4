// The tessellator's vector: the kernel vector's growth and codes, with reports
// going to the installed report function.
#include "ts_utility/ts_QVector.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace ts_QVector_test {

std::vector<std::string>* s_pLines = nullptr;

void CaptureReport(const char* pszFunc, int32_t lCode, const char* pszMsg, const char*, int32_t) {
  if (s_pLines != nullptr) s_pLines->push_back(std::string(pszFunc) + "|" + std::to_string(lCode) + "|" + pszMsg);
}

// Installs the capture for one test and puts the previous report back.
class ScopedCapture {
 public:
  ScopedCapture() : m_fpPrevious(ts_SetErrorReport(CaptureReport)) { s_pLines = &m_vecLines; }
  ~ScopedCapture() {
    ts_SetErrorReport(m_fpPrevious);
    s_pLines = nullptr;
  }
  const std::vector<std::string>& Lines() const { return m_vecLines; }

 private:
  TsErrorReportFunc m_fpPrevious;
  std::vector<std::string> m_vecLines;
};

TEST(ts_QVector, GrowsKeepsOrderAndHandsOutItsStorage) {
  TsQVector* pVector = nullptr;
  ASSERT_EQ(ts_QVectorNew(&pVector, sizeof(double)), 0);
  for (int i = 0; i < 300; ++i) {
    const double d = i * 0.5;
    ASSERT_EQ(ts_QVectorPushBack(pVector, &d), 0);
    if (i == 0) EXPECT_EQ(pVector->nCapacity, 128u);
  }
  EXPECT_EQ(pVector->nCapacity, 512u);
  // Pushing an element of the full vector itself while its storage moves.
  while (pVector->nCount < pVector->nCapacity) ASSERT_EQ(ts_QVectorPushBack(pVector, pVector->pStorage), 0);
  void* pFirst = nullptr;
  ASSERT_EQ(ts_QVectorAt(pVector, 7, &pFirst), 0);
  ASSERT_EQ(ts_QVectorPushBack(pVector, pFirst), 0);
  void* pLast = nullptr;
  ASSERT_EQ(ts_QVectorAt(pVector, 512, &pLast), 0);
  EXPECT_EQ(*static_cast<double*>(pLast), 3.5);

  int32_t lCount = 0;
  void* pArray = nullptr;
  ASSERT_EQ(ts_QVectorUnwrap(pVector, &lCount, &pArray), 0);
  EXPECT_EQ(lCount, 513);
  EXPECT_EQ(static_cast<double*>(pArray)[299], 149.5);
  std::free(pArray);
  EXPECT_EQ(ts_QVectorSize(pVector, &lCount), 0);
  EXPECT_EQ(lCount, 0) << "the record no longer holds the elements";
  EXPECT_EQ(ts_QVectorDelete(&pVector), 0);
  EXPECT_EQ(pVector, nullptr);
}

TEST(ts_QVector, RefusalsReportToTheInstalledFunction) {
  ScopedCapture zCapture;
  TsQVector* pVector = nullptr;
  ASSERT_EQ(ts_QVectorNew(&pVector, 4), 0);
  const int32_t l = 1;
  void* p = nullptr;
  int32_t n = 0;
  EXPECT_EQ(ts_QVectorNew(nullptr, 4), 10);
  EXPECT_EQ(ts_QVectorPushBack(nullptr, &l), 10);
  EXPECT_EQ(ts_QVectorPushBack(pVector, nullptr), 20);
  EXPECT_EQ(ts_QVectorAt(pVector, 0, &p), 20);
  EXPECT_EQ(ts_QVectorSize(pVector, nullptr), 20);
  EXPECT_EQ(ts_QVectorUnwrap(pVector, &n, nullptr), 1);
  const std::vector<std::string> expected = {
      "ts_QVectorNew|10|NULL",        "ts_QVectorPushBack|10|NULL", "ts_QVectorPushBack|20|NULL",
      "ts_QVectorAt|20|over bound",   "ts_QVectorSize|20|NULL",     "ts_QVectorUnwrap|1|NULL pointer",
  };
  EXPECT_EQ(zCapture.Lines(), expected);

  TsQVector* pHuge = nullptr;
  ASSERT_EQ(ts_QVectorNew(&pHuge, -1), 0);  // an element size no block can hold
  EXPECT_EQ(ts_QVectorPushBack(pHuge, &l), 25);
  EXPECT_EQ(zCapture.Lines().back(), "ts_QVectorPushBack|25|ts_calloc");
  EXPECT_EQ(pHuge->pStorage, nullptr) << "a failed allocation leaves the vector as it was";

  ASSERT_EQ(ts_QVectorDelete(&pHuge), 0);
  pVector->bProtect = 1;
  TsQVector* const pKept = pVector;
  EXPECT_EQ(ts_QVectorDelete(&pVector), 0);
  EXPECT_EQ(pVector, pKept);
  pVector->bProtect = 0;
  EXPECT_EQ(ts_QVectorDelete(&pVector), 0);
}

}  // namespace ts_QVector_test
