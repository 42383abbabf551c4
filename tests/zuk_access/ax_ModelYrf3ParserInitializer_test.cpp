// The model record's XML platform guard: idle after allocation, set and read
// by state, and terminated once when the record is freed.
#include <gtest/gtest.h>

#include "support/ModelRecordFixture.h"
#include "zuk_access/AxModelYrf3Entity.h"
#include "zuk_access/ax_ModelYrf3Link.h"
#include "zuk_env/ax_AllocateElement.h"
#include "zuk_yrf3/KelXmlModule.h"

namespace ax_ModelYrf3ParserInitializer_test {

using zuk::KelXmlParserInitializer;

bool PlatformIsUp() { return zuk::KelXmlPlatformIsInitialized(); }

using ModelParserInitializer = test::ModelRecordFixture;

TEST_F(ModelParserInitializer, CallersGuardTakesTheModelsStateBothWays) {
  EXPECT_FALSE(model->pzYrf3Entity->zXmlParserInitializer.IsInitialized());
  {
    // An idle model terminates the caller's initialised guard.
    KelXmlParserInitializer zCaller;
    ASSERT_EQ(ax_GetModelYrf3ParserInitializer(model, &zCaller), 0);
    EXPECT_FALSE(zCaller.IsInitialized());
    EXPECT_FALSE(PlatformIsUp());

    ASSERT_EQ(ax_InitializeModelYrf3ParserInitializer(model), 0);
    ASSERT_EQ(ax_InitializeModelYrf3ParserInitializer(model), 0);
    ASSERT_EQ(ax_GetModelYrf3ParserInitializer(model, &zCaller), 0);
    EXPECT_TRUE(zCaller.IsInitialized());

    // An idle caller's guard set into the model terminates the model's.
    const KelXmlParserInitializer zIdle(false);
    ASSERT_EQ(ax_SetModelYrf3ParserInitializer(model, &zIdle), 0);
    EXPECT_FALSE(model->pzYrf3Entity->zXmlParserInitializer.IsInitialized());
    EXPECT_TRUE(PlatformIsUp());  // the caller's own initialisation
  }
  EXPECT_FALSE(PlatformIsUp());
}

TEST_F(ModelParserInitializer, NullArgumentsAreRefused) {
  KelXmlParserInitializer zIdle(false);
  EXPECT_EQ(ax_GetModelYrf3ParserInitializer(nullptr, &zIdle), 99);
  EXPECT_EQ(ax_GetModelYrf3ParserInitializer(model, nullptr), 99);
  EXPECT_EQ(ax_SetModelYrf3ParserInitializer(nullptr, &zIdle), 99);
  EXPECT_EQ(ax_SetModelYrf3ParserInitializer(model, nullptr), 99);
  EXPECT_EQ(ax_InitializeModelYrf3ParserInitializer(nullptr), 99);
  const auto lines = PopAll();
  EXPECT_TRUE(HasEntry(lines, "pzParserInitializer != 0"));
  EXPECT_TRUE(HasEntry(lines, "pzModel != 0"));
}

TEST(ModelParserInitializerRelease, FreeingTheModelTerminatesThePlatformOnce) {
  {
    const KelXmlParserInitializer zOuter;
    _AX_MODEL* pzModel = nullptr;
    ASSERT_EQ(ax_AllocateModel(&pzModel), 0);
    const KelXmlParserInitializer zSource;
    ASSERT_EQ(ax_SetModelYrf3ParserInitializer(pzModel, &zSource), 0);
    EXPECT_TRUE(pzModel->pzYrf3Entity->zXmlParserInitializer.IsInitialized());
    ASSERT_EQ(ax_FreeModel(&pzModel), 0);
    EXPECT_EQ(pzModel, nullptr);
    EXPECT_TRUE(PlatformIsUp());
  }
  // Outer, source and model each undid exactly their own initialisation.
  EXPECT_FALSE(PlatformIsUp());
}

}  // namespace ax_ModelYrf3ParserInitializer_test
