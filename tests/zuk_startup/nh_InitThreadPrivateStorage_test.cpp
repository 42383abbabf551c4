#include "zuk_startup/nh_InitThreadPrivateStorage.h"

#include <gtest/gtest.h>

#include <thread>

#include "geometry_core/nh_ThreadPrivate.h"
#include "geometry_core/nh_ThreadPrivateStorage.h"
#include "zuk_utility/st_DebugLevelValue.h"

namespace nh_InitThreadPrivateStorage_test {

// Runs before main: an ordinary static initialiser already has a record.
const bool g_bRecordBeforeMain = nhGetThreadPrivateStorage() != nullptr;

TEST(nh_InitThreadPrivateStorage, RecordsExistBeforeMainOnePerThread) {
  EXPECT_TRUE(g_bRecordBeforeMain);
  NhThreadPrivate* const mine = nhGetThreadPrivateStorage();
  NhThreadPrivate* theirs = nullptr;
  std::thread([&] { theirs = nhGetThreadPrivateStorage(); }).join();
  EXPECT_NE(theirs, nullptr);
  EXPECT_NE(theirs, mine);
  EXPECT_EQ(mine->iOwnerThreadId, -1) << "records of their own threads have no owner";
}

TEST(nh_InitThreadPrivateStorage, SecondCallKeepsTheInstalledStorage) {
  NhThreadPrivateStorageImpl* const impl = NhThreadPrivateStorage::Instance().GetImpl();
  NhThreadPrivate* const mine = nhGetThreadPrivateStorage();
  mine->iCptPassFlag = 9;
  nhInitThreadPrivateStorage();
  EXPECT_EQ(NhThreadPrivateStorage::Instance().GetImpl(), impl);
  EXPECT_EQ(nhGetThreadPrivateStorage(), mine);
  EXPECT_EQ(mine->iCptPassFlag, 9);
  mine->iCptPassFlag = 0;
}

TEST(st_DebugLevelValue, StoresAnySignedLevel) {
  const int32_t saved = st_GetDebugLevelValue();
  for (int32_t level : {3, -2, 0}) {
    st_SetDebugLevelValue(level);
    EXPECT_EQ(st_GetDebugLevelValue(), level);
  }
  st_SetDebugLevelValue(saved);
}

}  // namespace nh_InitThreadPrivateStorage_test
