// Tolerance variables of the environment: parsing, the echo message, the
// conditions under which a value is stored.
#include "zuk_env/st_SetToleranceByEnv.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/ErTestSupport.h"
#include "support/ModelRecordFixture.h"
#include "zuk_access/ax_SpecialTolerances.h"
#include "zuk_support/ax_ShowMessageString.h"

namespace st_SetToleranceByEnv_test {

std::vector<std::string> g_vecMessages;

void CollectMessage(int iKind, int iLevel, const char* acText) {
  g_vecMessages.push_back(std::to_string(iKind) + "/" + std::to_string(iLevel) + " " + acText);
}

struct st_SetToleranceByEnvTest : test::ModelRecordFixture {
  void SetUp() override {
    test::ModelRecordFixture::SetUp();
    ax_InitializeSpecialToleranceAndFlag(model);
    g_vecMessages.clear();
    previousCallback = ax_SetShowMessageCallback(CollectMessage);
  }
  void TearDown() override {
    ax_SetShowMessageCallback(previousCallback);
    test::ModelRecordFixture::TearDown();
  }
  AxShowMessageCallback previousCallback = nullptr;
};


TEST_F(st_SetToleranceByEnvTest, ValuesAreShownAndStoredByTheirCondition) {
  struct Case {
    const char* acWhat;
    const char* acName;
    const char* acValue;
    const char* acMessage;  // empty: nothing shown
    double (*pfnGet)(const _AX_MODEL*);
    double dExpected;
  };
  const auto fnVertexMove = [](const _AX_MODEL* pzModel) { return ax_GetMaxVertexMovementDirectly(pzModel); };
  const auto fnG2Gap = [](const _AX_MODEL* pzModel) { return ax_GetMinG2GapSrfPatch(pzModel); };
  const auto fnGap = [](const _AX_MODEL* pzModel) { return ax_GetTolGapAvoidInDataReduction(pzModel); };
  const auto fnCrvCpt = [](const _AX_MODEL* pzModel) { return static_cast<double>(ax_GetMaxNumCrvCpt(pzModel)); };
  const auto fnExtend = [](const _AX_MODEL* pzModel) { return static_cast<double>(ax_GetSwitchExtendErrorInfo(pzModel)); };
  const Case azCases[] = {
      {"a positive value is stored", "HOX_TOL_MAX_VERTEX_MOVE", "0.25",
       "1/2 Tol for vertex move limitation = (0.250000)", fnVertexMove, 0.25},
      {"text that is no number shows -1", "HOX_TOL_MAX_VERTEX_MOVE", "abc",
       "1/2 Tol for vertex move limitation = (-1.000000)", fnVertexMove, -1.0},
      {"an empty value is not read", "HOX_TOL_MAX_VERTEX_MOVE", "", "", fnVertexMove, -1.0},
      {"G2 gap of 2 is shown, not stored", "HOX_TOL_MIN_G2_GAP_SURFACE_PATCH", "2",
       "1/2 tolerance for checking G2 gap between surface patches = (2.000000)", fnG2Gap, 0.01},
      {"gap tolerance 0 is stored as -1", "HOX_TOL_GAP_IN_DATA_REDUCTION", "0",
       "1/2 tolerance to check gaps in data reduction = (0.000000)", fnGap, -1.0},
      {"integer variable", "MAXNUM_CPT_CV", "1200", "1/2 Limit number of curve control points = (1200)", fnCrvCpt,
       1200},
      {"integer beyond 32 bits is not stored", "MAXNUM_CPT_CV", "99999999999",
       "1/2 Limit number of curve control points = (-1)", fnCrvCpt, 750},
      {"zero passes a not-negative condition", "EXTEND_ERROR_INFO", "0", "1/2 Switch EXTEND_ERROR_INFO = (0)",
       fnExtend, 0},
  };
  for (const Case& zCase : azCases) {
    SCOPED_TRACE(zCase.acWhat);
    ax_InitializeSpecialToleranceAndFlag(model);
    g_vecMessages.clear();
    const test::ScopedEnvVar zVar(zCase.acName, std::string(zCase.acValue));
    st_SetToleranceByEnv();
    const std::vector<std::string> vecExpected =
        zCase.acMessage[0] == '\0' ? std::vector<std::string>{} : std::vector<std::string>{zCase.acMessage};
    EXPECT_EQ(g_vecMessages, vecExpected);
    EXPECT_EQ(zCase.pfnGet(model), zCase.dExpected);
  }
}

TEST_F(st_SetToleranceByEnvTest, HugeValueIsFormattedWithinItsBuffer) {
  const test::ScopedEnvVar zVar("HOX_TOL_DEGEN_SURF", std::string("1e300"));
  st_SetToleranceByEnv();
  ASSERT_EQ(g_vecMessages.size(), 1u);
  EXPECT_EQ(g_vecMessages[0].rfind("1/2 Tol for degenerate surface = (1000000000", 0), 0u);
  EXPECT_EQ(ax_GetTol4RemoveDegenSurface(model), 1e300);
}

}  // namespace st_SetToleranceByEnv_test
