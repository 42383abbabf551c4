#include "zuk_access/ax_InitializeAutoSwitchEnv.h"

#include <gtest/gtest.h>

#include <memory>

#include "zuk_access/ax_ModelRecord.h"

namespace ax_InitializeAutoSwitchEnv_test {

// The flags only touch their two arrays, so a zeroed record is model enough.
struct AutoSwitchFixture : ::testing::Test {
  void SetUp() override { ax_InitializeAutoSwitchEnv(model.get()); }
  std::unique_ptr<_AX_MODEL> model = std::make_unique<_AX_MODEL>();
};

TEST_F(AutoSwitchFixture, StartValues) {
  const int pre[] = {1, 0, 1, 0, 0, 1};
  const int post[] = {1, 1, 1, 0, 0, 0, 0, 0, 0, 1};
  for (int i = 0; i < 6; ++i) {
    int value = -1;
    EXPECT_EQ(ax_GetModelPreProcessForAutoStitch(model.get(), i, &value), 0);
    EXPECT_EQ(value, pre[i]) << "pre " << i;
  }
  for (int i = 0; i < 10; ++i) {
    int value = -1;
    EXPECT_EQ(ax_GetModelPostProcessForAutoStitch(model.get(), i, &value), 0);
    EXPECT_EQ(value, post[i]) << "post " << i;
  }
  ax_InitializeAutoSwitchEnv(nullptr);  // ignored
}

TEST_F(AutoSwitchFixture, IndicesAreCheckedAfterTheOutput) {
  struct Case {
    const char* what;
    bool post;
    int index;
    bool nullOut;
    int status;
  };
  const Case cases[] = {
      {"pre 6", false, 6, false, 2},     {"pre -1", false, -1, false, 2},
      {"pre null out", false, 6, true, 1}, {"post 10", true, 10, false, 2},
      {"post -1", true, -1, false, 2},   {"post null out", true, 0, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int value = -7;
    int* const out = c.nullOut ? nullptr : &value;
    const int status = c.post ? ax_GetModelPostProcessForAutoStitch(model.get(), c.index, out)
                              : ax_GetModelPreProcessForAutoStitch(model.get(), c.index, out);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(value, -7);
  }
}

TEST_F(AutoSwitchFixture, SettersStoreValuesUnchangedWithinRangeOnly) {
  EXPECT_EQ(ax_SetModelPostProcessForAutoStitch(model.get(), 9, 7), 0);
  EXPECT_EQ(ax_SetModelPreProcessForAutoStitch(model.get(), 0, -3), 0);
  EXPECT_EQ(ax_SetModelPostProcessForAutoStitch(model.get(), 10, 5), 1);
  EXPECT_EQ(ax_SetModelPreProcessForAutoStitch(model.get(), 6, 5), 1);
  EXPECT_EQ(ax_SetModelPreProcessForAutoStitch(model.get(), -1, 5), 1);
  int value = 0;
  ax_GetModelPostProcessForAutoStitch(model.get(), 9, &value);
  EXPECT_EQ(value, 7);
  ax_GetModelPreProcessForAutoStitch(model.get(), 0, &value);
  EXPECT_EQ(value, -3);
  for (int i = 0; i < 6; ++i) EXPECT_NE(model->aiPreProcessForAutoStitch[i], 5) << i;
  for (int i = 0; i < 10; ++i) EXPECT_NE(model->aiPostProcessForAutoStitch[i], 5) << i;
}

}  // namespace ax_InitializeAutoSwitchEnv_test
