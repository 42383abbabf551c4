// The memory counters and their text.
#include "zuk_support/ax_MemoryInfo.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace ax_MemoryInfo_test {

TEST(ax_GetMemoryInfoString2, FormatsThreeFigures) {
  std::string strText = "old";
  ax_GetMemoryInfoString2(&strText);
  EXPECT_TRUE(std::regex_match(
      strText, std::regex("wss: [0-9]+\\.[0-9]{3} MB pagefile: [0-9]+\\.[0-9]{3} MB peak_pagefile: [0-9]+\\.[0-9]{3} MB")))
      << strText;
  EXPECT_NE(strText.substr(0, 10), "wss: 0.000") << "a running process has a working set";
  ax_GetMemoryInfoString2(nullptr);  // logged, never thrown
}

TEST(st_GetMemoryInfo, CountersAndTheirPeaks) {
  uint64_t nWorkingSet = 0;
  uint64_t nPagefile = 0;
  uint64_t nPeakWorkingSet = 0;
  uint64_t nPeakPagefile = 0;
  ASSERT_EQ(st_GetMemoryInfoReported(&nWorkingSet, &nPagefile, &nPeakWorkingSet, &nPeakPagefile), 0);
  EXPECT_GT(nWorkingSet, 0u);
  EXPECT_GE(nPeakWorkingSet, nWorkingSet);
  EXPECT_GE(nPeakPagefile, nPagefile);
  EXPECT_EQ(st_GetMemoryInfo(nullptr, nullptr, nullptr, &nPeakPagefile, false), 0) << "each output is optional";

  int32_t lWorkingSet = 0;
  int32_t lPagefile = 0;
  st_GetMemoryInfoInt(&lWorkingSet, &lPagefile);
  EXPECT_NE(lWorkingSet, 0);
}

}  // namespace ax_MemoryInfo_test
