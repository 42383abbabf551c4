// Kernel start-up and shut-down: the defaults a started kernel has, the
// data-model session with the kernel's plug-ins, and a second start after shut-down.
#include "zuk_element/ax_inienv.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "kfc_assembly/KxmAsmInst.h"  // KxmBody.h needs it complete
#include "kfc_assembly/KxmBody.h"
#include "kfc_model/KxmBrepFace.h"
#include "kfc_model/KxmModel.h"
#include "kfc_model/KxmObjectFamily.h"
#include "platform/pf_Directory.h"
#include "support/ErTestSupport.h"
#include "zuk_access/ax_GetFileExtension.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_access/ax_ModelProperty.h"
#include "zuk_access/ax_ModelYrf3Link.h"
#include "zuk_element/ax_CreateYrf3Model.h"
#include "zuk_element/ax_clrall.h"
#include "zuk_env/KevAttributePlugin.h"
#include "zuk_env/KevObjectPlugin.h"
#include "zuk_env/ax_PrepareTempDirectory.h"
#include "zuk_list/ax_SetNumThreads.h"
#include "zuk_support/ax_ShowMessageString.h"

namespace ax_inienv_test {

// Starts the kernel for one test and shuts it down again, whatever happens.
struct StartedKernel {
  StartedKernel() { status = ax_inienv(nullptr); }
  ~StartedKernel() { ax_clrall(); }
  int status;
};


TEST(ax_inienv, StartedKernelHasItsDefaults) {
  const StartedKernel zKernel;
  ASSERT_EQ(zKernel.status, 0);
  const _AX_MODEL* const pzModel = ax_GetModel();
  ASSERT_NE(pzModel, nullptr);
  EXPECT_EQ(ax_IsKernelInitialized(), 1);
  int32_t iSource = 0, iTarget = 0, iProductId = 0;
  EXPECT_EQ(ax_GetModelOrgCadId(pzModel, &iSource), 0);
  EXPECT_EQ(ax_GetModelDstCadId(pzModel, &iTarget), 0);
  EXPECT_EQ(ax_GetModelProductId(pzModel, &iProductId), 0);
  EXPECT_EQ(iSource, 100);
  EXPECT_EQ(iTarget, 100);
  EXPECT_EQ(iProductId, 100001);
  double dUnit = 0.0, dTol = 0.0;
  EXPECT_EQ(ax_GetModelUnit(pzModel, &dUnit), 0);
  EXPECT_EQ(dUnit, 1.0);
  EXPECT_EQ(ax_GetModelTolerance(pzModel, 0, &dTol), 0);
  EXPECT_DOUBLE_EQ(dTol, 0.01);
  char acText[kAxFileNameSize] = {};
  EXPECT_EQ(ax_GetFileExtension(acText), 0);
  EXPECT_STREQ(acText, ".wyro");
  EXPECT_EQ(ax_GetFileExtensionForBody(acText), 0);
  EXPECT_STREQ(acText, ".yrf_bdy");
  EXPECT_STREQ(pzModel->acParamFileName, "ifcprm");
  int32_t aiVer[4] = {};
  EXPECT_EQ(ax_GetModelInputNutFileVer(pzModel, &aiVer[0], &aiVer[1], &aiVer[2], &aiVer[3]), 0);
  EXPECT_EQ(std::memcmp(aiVer, (const int32_t[4]){3, 4, 0, 0}, sizeof(aiVer)), 0);
  double dShortest = 0.0;
  // No shortest curve: the property is absent, which reads as 1e20.
  EXPECT_EQ(ax_GetModelShortestCurve(pzModel, &dShortest), 0);
  EXPECT_EQ(dShortest, 1e20);
}

TEST(ax_inienv, SecondStartChangesNothingAndRestartBuildsAFreshModel) {
  ASSERT_EQ(ax_inienv(nullptr), 0);
  _AX_MODEL* const pzFirst = ax_GetModel();
  ASSERT_NE(pzFirst, nullptr);
  EXPECT_EQ(ax_inienv(nullptr), 0);
  EXPECT_EQ(ax_GetModel(), pzFirst);

  EXPECT_EQ(ax_clrall(), 0);
  EXPECT_EQ(ax_GetModel(), nullptr);
  EXPECT_EQ(ax_IsKernelInitialized(), 0);
  EXPECT_EQ(ax_clrall(), 0);

  ASSERT_EQ(ax_inienv(nullptr), 0);
  ASSERT_NE(ax_GetModel(), nullptr);
  kfc::KxuRefCountPtr<kfc::KxmModelSession> pzSession;
  EXPECT_EQ(ax_GetModelYrf3Model(ax_GetModel(), &pzSession), 0);
  EXPECT_FALSE(pzSession.IsNull());
  pzSession.Reset();
  EXPECT_EQ(ax_clrall(), 0);
  EXPECT_EQ(ax_GetModel(), nullptr);
}

TEST(ax_inienv, ShutDownRemovesThePrivateTemporaryDirectory) {
  std::string strPrivate;
  {
    const StartedKernel zKernel;
    ASSERT_EQ(zKernel.status, 0);
    ASSERT_EQ(ax_GetPrivateTempDirectory(&strPrivate), 0);
    EXPECT_TRUE(pfIsPrivateDirectory(strPrivate.c_str()));
  }
  std::vector<std::string> vecNames;
  EXPECT_NE(pfListDirectory(strPrivate.c_str(), &vecNames), 0);
}

TEST(ax_inienv, EnvironmentAtStartUp) {
  {
    const test::ScopedEnvVar zDebug("AXDBG", std::string());
    const test::ScopedEnvVar zThreads("HOX_ZUK_NUM_THREADS", std::string("3"));
    const StartedKernel zKernel;
    ASSERT_EQ(zKernel.status, 0);
    EXPECT_EQ(ax_GetDebugLevel(), 0);
    EXPECT_EQ(ax_GetNumThreads(), 3);
  }
  const test::ScopedEnvVar zThreads("HOX_ZUK_NUM_THREADS", std::nullopt);
  const StartedKernel zKernel;
  ASSERT_EQ(zKernel.status, 0);
  EXPECT_EQ(ax_GetNumThreads(), ax_GetNumberOfCpuCore());
}

TEST(ax_CreateYrf3Model, SessionHasTheKernelPlugins) {
  kfc::KxuRefCountPtr<kfc::KxmModelSession> pzSession;
  ASSERT_EQ(ax_CreateYrf3Model(nullptr, &pzSession), 0);
  ASSERT_FALSE(pzSession.IsNull());
  const kfc::KxmObjectFamily* const pzFamily = pzSession->GetObjectFamily();
  kfc::KxmObjectPlugin* const pzFacePlugin = pzFamily->GetObjectPlugin(kfc::KxmBrepFace::StaticRuntimeClass());
  kfc::KxmObjectPlugin* const pzBodyPlugin = pzFamily->GetObjectPlugin(kfc::KxmBody::StaticRuntimeClass());
  ASSERT_NE(dynamic_cast<zuk::KevObjectPlugin*>(pzFacePlugin), nullptr);
  EXPECT_EQ(dynamic_cast<zuk::KevAttributePlugin*>(pzFacePlugin), nullptr);
  // One plug-in object serves every element class.
  EXPECT_EQ(pzBodyPlugin, pzFacePlugin);
  EXPECT_EQ(ax_CreateYrf3Model(nullptr, nullptr), 1);
}

}  // namespace ax_inienv_test
