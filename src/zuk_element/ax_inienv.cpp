// Kernel start-up.
#include "zuk_element/ax_inienv.h"

#include <atomic>
#include <cstdlib>
#include <ctime>

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/gm_FittingLimits.h"
#include "geometry_core/nh_ThreadPrivate.h"
#include "kfc_model/KxmComponent.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "platform/pf_Time.h"
#include "zuk_access/ax_DoForAll.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_access/ax_IndexTable.h"
#include "zuk_access/ax_InitializeAutoSwitchEnv.h"
#include "zuk_access/ax_ModelProperty.h"
#include "zuk_access/ax_ModelYrf3Link.h"
#include "zuk_access/ax_SetFileExtension.h"
#include "zuk_access/ax_SetParamFileName.h"
#include "zuk_access/ax_SpecialTolerances.h"
#include "zuk_access/st_InitializeZukList.h"
#include "zuk_access/st_SetModelTolerance.h"
#include "zuk_element/ax_CreateYrf3Model.h"
#include "zuk_env/ax_AllocateElement.h"
#include "zuk_env/ax_AxFile.h"
#include "zuk_env/ax_CheckedModifyNum.h"
#include "zuk_env/ax_PrepareTempDirectory.h"
#include "zuk_list/ax_SetNumThreads.h"
#include "zuk_env/ax_SetTargetSystem.h"
#include "zuk_env/ax_SwitchValue.h"
#include "zuk_support/ax_ShowMessageString.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_inienv_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_inienv";

constexpr int32_t kNumSwitches = 326;
constexpr int kFailedModelData = 5001;
constexpr int32_t kDefaultSystem = 100;
constexpr int32_t kKernelVersion[4] = {20, 0, 0, 0};
constexpr int32_t kNutFileVersion[4] = {3, 4, 0, 0};

std::atomic<int32_t> g_iKernelInitialized{0};

void st_CurrentLocalTime(std::tm* pzTime) {
  *pzTime = std::tm{};
  pfGetLocalTime(std::time(nullptr), pzTime);
}

void st_CreateDataModel(_AX_MODEL* pzModel, kfc::KxuRefCountPtr<kfc::KxmRuntimeClassTable> pzTable) {
  kfc::KxuRefCountPtr<kfc::KxmModelSession> pzSession;
  if (ax_CreateYrf3Model(pzTable, &pzSession) != 0 || pzSession.IsNull())
    throw kfc::KxuRuntimeErrorWithMsg("ax_CreateYrf3Model", kSrc, __LINE__);
  {
    // Made here so that the model component exists from the start.
    kfc::KxmSmartPtr<kfc::KxmComponent> pzModelComp;
    st_GetModelComp(pzSession, &pzModelComp);
  }
  if (ax_SetModelYrf3Model(pzModel, pzSession) != 0)
    throw kfc::KxuRuntimeErrorWithMsg("ax_SetModelYrf3Model", kSrc, __LINE__);
}

// A failure is reported and start-up goes on: the model works without it.
void st_InitIndex(_AX_MODEL* pzModel) {
  constexpr const char* kName = "st_InitIndex";
  _AX_INDEX_TABLE* pzIndex = nullptr;
  if (ax_GetModelAttrIndex(pzModel, &pzIndex) != 0 || pzIndex == nullptr) {
    ax_ReportCalleeError(kName, 1, "ax_GetModelAttrIndex", kSrc, __LINE__);
    return;
  }
  if (ax_InitializeIndexTable(pzIndex) != 0) ax_ReportCalleeError(kName, 11, "ax_InitializeIndexTable", kSrc, __LINE__);
}

// Closes the status file left by an earlier run, opens it anew and, when
// errors are recorded, starts a fresh error dump.
void st_InitializeStatusFileAtStart() {
  ax_CloseStatusFile();
  ax_OpenStatusFile();
  if (ax_GetDebugLevel() > 0) erPrintString("", 1);
}

void st_InitializeDebugLevel() {
  const char* const acLevel = std::getenv("AXDBG");
  if (acLevel != nullptr) ax_InitializeDebugLevel(KxuStdAtoi(acLevel));
}

void st_ResetProcessStates() {
  ax_ClearCurrentBody();
  ax_ResetAxFile();
  ax_SetCheckedModifyNum(-1);
  ax_SetNumThreads(0);
}
}  // namespace ax_inienv_cpp

int32_t ax_IsKernelInitialized() { return ax_inienv_cpp::g_iKernelInitialized.load(); }
void ax_SetKernelInitialized(int32_t iFlag) { ax_inienv_cpp::g_iKernelInitialized.store(iFlag); }
void ax_ClearKernelInitialized() { ax_inienv_cpp::g_iKernelInitialized.store(0); }

void ax_GetCurrentDateAndTime(int32_t* piDate, int32_t* piTime) {
  std::tm zTime{};
  ax_inienv_cpp::st_CurrentLocalTime(&zTime);
  if (piDate != nullptr) *piDate = (zTime.tm_year + 1900) * 10000 + (zTime.tm_mon + 1) * 100 + zTime.tm_mday;
  if (piTime != nullptr) *piTime = zTime.tm_hour * 10000 + zTime.tm_min * 100 + zTime.tm_sec;
}

void ax_GetCurrentDateTimeFields(int32_t* piYear, int32_t* piMonth, int32_t* piDay, int32_t* piHour,
                                 int32_t* piMinute, int32_t* piSecond) {
  std::tm zTime{};
  ax_inienv_cpp::st_CurrentLocalTime(&zTime);
  if (piYear != nullptr) *piYear = zTime.tm_year + 1900;
  if (piMonth != nullptr) *piMonth = zTime.tm_mon + 1;
  if (piDay != nullptr) *piDay = zTime.tm_mday;
  if (piHour != nullptr) *piHour = zTime.tm_hour;
  if (piMinute != nullptr) *piMinute = zTime.tm_min;
  if (piSecond != nullptr) *piSecond = zTime.tm_sec;
}

int st_InitializeModelData(_AX_MODEL* pzModel, kfc::KxuRefCountPtr<kfc::KxmRuntimeClassTable> pzTable) {
  using namespace ax_inienv_cpp;
  try {
    st_CreateDataModel(pzModel, pzTable);
  } catch (...) {
    if (ax_GetDebugLevel() >= 1) ax_ShowMessageString(3, 1, "(ax_inienv) Failed to allocate YRF3 Model !!\n");
    return kFailedModelData;
  }
  pzModel->zBodyList = AxListControl{};
  pzModel->zAssemblyList = AxListControl{};
  st_InitIndex(pzModel);
  ax_SetModelFilePtrToRead(pzModel, nullptr);
  ax_SetModelFilePtrToWrite(pzModel, nullptr);
  ax_SetModelInputNutFileVer(pzModel, kNutFileVersion[0], kNutFileVersion[1], kNutFileVersion[2], kNutFileVersion[3]);
  ax_SetModelOutputNutFileVer(pzModel, kNutFileVersion[0], kNutFileVersion[1], kNutFileVersion[2], kNutFileVersion[3]);
  ax_SetModelUnit(pzModel, 1.0);
  ax_SetModelWeightUnit(pzModel, 1.0);
  ax_InitializeModelTolerance(pzModel);
  ax_SetModelKernelVer(pzModel, kKernelVersion[0], kKernelVersion[1], kKernelVersion[2], kKernelVersion[3]);
  if (ax_GetModel() != nullptr) st_SaveModelTolerances();
  ax_SetModelUnit(pzModel, 1.0);
  ax_SetModelOrgUnit(pzModel, 1.0);
  ax_SetModelOrgCadId(ax_GetModel(), kDefaultSystem);
  ax_SetTargetSystem(kDefaultSystem);
  // A shortest curve this long means none: the property goes.
  ax_SetModelShortestCurve(pzModel, 1e20);
  ax_InitializeAutoSwitchEnv(pzModel);
  ax_InitializeSpecialToleranceAndFlag(pzModel);
  gm_ResetAllLimits4FittingSurface();
  ax_SetModelTolFitPreProcess(pzModel, -1.0);
  int32_t iDate = 0;
  int32_t iTime = 0;
  ax_GetCurrentDateAndTime(&iDate, &iTime);
  ax_SetModelExecutionTime(pzModel, iDate, iTime);
  return 0;
}

int ax_inienv(kfc::KxuRefCountPtr<kfc::KxmRuntimeClassTable> pzTable) {
  using namespace ax_inienv_cpp;
  constexpr const char* kName = "ax_inienv";
  try {
    if (ax_IsKernelInitialized() > 0) return 0;
    nhSetThreadPrivate(nullptr, nhGetThreadPrivateStorage());
    st_ResetSwitchTables();

    _AX_MODEL* pzModel = nullptr;
    int iStatus = ax_AllocateModel(&pzModel);
    if (iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_AllocateModel", kSrc, __LINE__);
      return iStatus;
    }
    ax_SetModel(pzModel);

    iStatus = st_InitializeModelData(pzModel, pzTable);
    if (iStatus != 0) {
      ax_ReportError(kName, iStatus, "st_InitializeModelData", kSrc, __LINE__);
      return iStatus;
    }
    st_InitializeZukList();
    if (ax_GetSwitchCount() != kNumSwitches) {
      ax_ReportError(kName, 11, "internal error", kSrc, __LINE__);
      return 11;
    }
    struct Step {
      int (*pfnStep)(const char*);
      const char* acArgument;
      const char* acCallee;
    };
    const Step azSteps[] = {
        {ax_SetFileExtension, ".wyro", "ax_SetFileExtension"},
        {ax_SetFileExtensionForBody, ".yrf_bdy", "ax_SetFileExtensionForBody"},
        {ax_SetParamFileName, "ifcprm", "ax_SetParamFileName"},
        {ax_PrepareTempDirectory, nullptr, "ax_PrepareTempDirectory"},
    };
    for (const Step& zStep : azSteps) {
      iStatus = zStep.pfnStep(zStep.acArgument);
      if (iStatus != 0) {
        ax_ReportError(kName, iStatus, zStep.acCallee, kSrc, __LINE__);
        return iStatus;
      }
    }
    st_InitializeDebugLevel();
    st_InitializeStatusFileAtStart();
    st_ResetProcessStates();
    ax_SetNumThreadsByEnvironment();
    ax_SetKernelInitialized(1);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
