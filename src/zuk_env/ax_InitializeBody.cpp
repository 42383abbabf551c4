// Body initialisation.
#include "zuk_env/ax_InitializeBody.h"

#include <atomic>
#include <string>

#include "kfc_assembly/KxmAsmInst.h"
#include "kfc_assembly/KxmBody.h"
#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "platform/pf_File.h"
#include "zuk_access/ax_BodyDataFileName.h"
#include "zuk_access/ax_BodyListData.h"
#include "zuk_access/ax_GetBodyData.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_access/ax_IndexTable.h"
#include "zuk_access/ax_ModelProperty.h"
#include "zuk_access/ax_SetBodyData.h"
#include "zuk_env/ax_PrepareTempDirectory.h"
#include "zuk_env/ax_SwitchValue.h"
#include "zuk_list/ax_SetListType.h"
#include "zuk_list/ax_getidx.h"
#include "zuk_support/ax_CheckFileStatus.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_InitializeBody_cpp {
constexpr const char* kSrc = "src/zuk_env/ax_InitializeBody";

using IndexGetter = int (*)(_AX_BODY*, _AX_INDEX_TABLE**);
struct IndexStep {
  IndexGetter pfnGet;
  const char* acName;
};
constexpr IndexStep kLiveIndex[kAxNumBodyIndexTable] = {
    {ax_GetBodyVertexIndex, "ax_GetBodyVertexIndex"}, {ax_GetBodyEdgeIndex, "ax_GetBodyEdgeIndex"},
    {ax_GetBodyTSurIndex, "ax_GetBodyTSurIndex"},     {ax_GetBodyLoopIndex, "ax_GetBodyLoopIndex"},
    {ax_GetBodyFaceIndex, "ax_GetBodyFaceIndex"},     {ax_GetBodyShellIndex, "ax_GetBodyShellIndex"},
    {ax_GetBodyVolumeIndex, "ax_GetBodyVolumeIndex"}, {ax_GetBodyAttrIndex, "ax_GetBodyAttrIndex"},
};
constexpr IndexStep kStoredIndex[kAxNumBodyIndexTable] = {
    {ax_GetBodyVertexIndexStored, "ax_GetBodyVertexIndexStored"},
    {ax_GetBodyEdgeIndexStored, "ax_GetBodyEdgeIndexStored"},
    {ax_GetBodyTSurIndexStored, "ax_GetBodyTSurIndexStored"},
    {ax_GetBodyLoopIndexStored, "ax_GetBodyLoopIndexStored"},
    {ax_GetBodyFaceIndexStored, "ax_GetBodyFaceIndexStored"},
    {ax_GetBodyShellIndexStored, "ax_GetBodyShellIndexStored"},
    {ax_GetBodyVolumeIndexStored, "ax_GetBodyVolumeIndexStored"},
    {ax_GetBodyAttrIndexStored, "ax_GetBodyAttrIndexStored"},
};

// Numbers names of data files whose plain name another body holds already.
std::atomic<long> g_nDataFileSequence{0};
constexpr int kMaxNameAttempts = 16;

int st_InitIndexTables(_AX_BODY* pzBody, const IndexStep (&azSteps)[kAxNumBodyIndexTable], const char* acName) {
  _AX_INDEX_TABLE* apzIndex[kAxNumBodyIndexTable] = {};
  for (int i = 0; i < kAxNumBodyIndexTable; ++i) {
    if (azSteps[i].pfnGet(pzBody, &apzIndex[i]) != 0 || apzIndex[i] == nullptr) {
      ax_ReportCalleeError(acName, i + 1, azSteps[i].acName, kSrc, __LINE__);
      return i + 1;
    }
  }
  for (int i = 0; i < kAxNumBodyIndexTable; ++i) {
    // A reused body still owns the containers of its tables; initialising over
    // them would lose them.
    if (ax_TerminateIndexTable(apzIndex[i]) != 0 || ax_InitializeIndexTable(apzIndex[i]) != 0) {
      ax_ReportCalleeError(acName, i + 10, "ax_InitializeIndexTable", kSrc, __LINE__);
      return i + 10;
    }
  }
  return 0;
}

// Frees whatever preview blocks a reused body still owns, so the slots can be emptied.
int st_initPreview(_AX_BODY* pzBody) {
  const int iStatus = ax_FreePreviewInBody(pzBody);
  if (iStatus != 0) ax_ReportCalleeError("st_initPreview", iStatus, "ax_FreePreviewInBody", kSrc, __LINE__);
  return iStatus;
}

bool st_NameIsFree(const std::string& strPath) { return ax_CheckFileStatus(strPath.c_str()) == 1; }

// A free name in the private directory: the plain one, else one numbered by
// the process-wide sequence. Empty when no free name fits the record.
std::string st_ChooseDataFileName(const std::string& strDirectory, const char* acStem, long iId) {
  std::string strPath = strDirectory + "/" + acStem + "_" + std::to_string(iId) + ".dat";
  for (int iAttempt = 0; iAttempt < kMaxNameAttempts; ++iAttempt) {
    if (strPath.size() >= static_cast<std::size_t>(kAxFileNameSize)) return {};
    if (st_NameIsFree(strPath)) return strPath;
    strPath = strDirectory + "/" + acStem + "_" + std::to_string(iId) + "_" +
              std::to_string(g_nDataFileSequence.fetch_add(1, std::memory_order_relaxed) + 1) + ".dat";
  }
  return {};
}

// One data file: name chosen, stored, file created empty and exclusively.
int st_CreateDataFile(_AX_BODY* pzBody, const std::string& strDirectory, const char* acStem, long iId,
                      int (*pfnSetName)(_AX_BODY*, const char*), const char* acSetName, int iNameCode) {
  constexpr const char* kName = "st_InitTempDataFile";
  const std::string strPath = st_ChooseDataFileName(strDirectory, acStem, iId);
  if (strPath.empty()) {
    ax_ReportError(kName, iNameCode, "Too long file name", kSrc, __LINE__);
    return iNameCode;
  }
  if (pfnSetName(pzBody, strPath.c_str()) != 0) {
    ax_ReportCalleeError(kName, iNameCode, acSetName, kSrc, __LINE__);
    return iNameCode;
  }
  PfFileHandle hFile = kPfInvalidFile;
  if (pfCreateScratchFile(strPath.c_str(), false, &hFile) != 0) {
    ax_ReportError(kName, iNameCode + 1, "open file failed", kSrc, __LINE__);
    return iNameCode + 1;
  }
  pfCloseFile(hFile);
  return 0;
}

// Sub-codes of the unit copy, reported under the step's name and returned.
int st_CopyUnitFromModelToBody(_AX_BODY* pzBody) {
  constexpr const char* kName = "st_CopyUnitFromModelToBody";
  const _AX_MODEL* const pzModel = ax_GetModel();
  if (pzModel == nullptr) {
    ax_ReportError(kName, 5, "Model is NULL", kSrc, __LINE__);
    return 5;
  }
  double dUnit = 0.0;
  if (ax_GetModelUnit(pzModel, &dUnit) != 0) return ax_ReportCalleeError(kName, 11, "ax_GetModelUnit", kSrc, __LINE__), 11;
  if (ax_SetBodyUnit(pzBody, dUnit) != 0) return ax_ReportCalleeError(kName, 12, "ax_SetBodyUnit", kSrc, __LINE__), 12;
  double dWeightUnit = 0.0;
  if (ax_GetModelWeightUnit(pzModel, &dWeightUnit) != 0)
    return ax_ReportCalleeError(kName, 13, "ax_GetModelWeightUnit", kSrc, __LINE__), 13;
  if (ax_SetBodyWeightUnit(pzBody, dWeightUnit) != 0)
    return ax_ReportCalleeError(kName, 14, "ax_SetBodyWeightUnit", kSrc, __LINE__), 14;
  double dLengthUnit = 0.0;
  if (ax_GetModelOrgUnit(pzModel, &dLengthUnit) != 0)
    return ax_ReportCalleeError(kName, 15, "ax_GetModelOrgUnit", kSrc, __LINE__), 15;
  if (ax_SetBodyOrgUnit(pzBody, dLengthUnit) != 0)
    return ax_ReportCalleeError(kName, 16, "ax_SetBodyOrgUnit", kSrc, __LINE__), 16;
  return 0;
}

}  // namespace ax_InitializeBody_cpp

int st_InitList2(_AX_BODY* pzBody, int bDetach) {
  using namespace ax_InitializeBody_cpp;
  constexpr const char* kName = "st_InitList2";
  try {
    AxListControl* pzList = nullptr;
    if (ax_GetBodyPrimitiveList(pzBody, &pzList) != 0) {
      ax_ReportCalleeError(kName, 15, "ax_GetBodyPrimitiveList", kSrc, __LINE__);
      return 15;
    }
    if (ax_SetListType(pzList, nullptr) != 0) {
      ax_ReportCalleeError(kName, 16, "ax_SetListType", kSrc, __LINE__);
      return 16;
    }
    if (ax_GetBodyHistoryList(pzBody, &pzList) != 0) {
      ax_ReportCalleeError(kName, 17, "ax_GetBodyHistoryList", kSrc, __LINE__);
      return 17;
    }
    if (ax_SetListType(pzList, nullptr) != 0) {
      ax_ReportCalleeError(kName, 18, "ax_SetListType", kSrc, __LINE__);
      return 18;
    }
    if (!bDetach) return 0;
    kfc::KxmSmartPtr<kfc::KxmBody> pzKxmBody;
    if (ax_GetBodyKxmBody(pzBody, &pzKxmBody) != 0) {
      ax_ReportCalleeError(kName, 19, "ax_GetBodyKxmBody", kSrc, __LINE__);
      return 19;
    }
    if (!pzKxmBody.IsNull()) pzKxmBody->RemoveAllAsmInst();
    return 0;
  }
  KXU_CATCH_STATUS("st_InitList", kSrc)
}

int st_InitIndex(_AX_BODY* pzBody) {
  using namespace ax_InitializeBody_cpp;
  return st_InitIndexTables(pzBody, kLiveIndex, "st_InitIndex");
}

int st_InitIndexStored(_AX_BODY* pzBody) {
  using namespace ax_InitializeBody_cpp;
  return st_InitIndexTables(pzBody, kStoredIndex, "st_InitIndexStored");
}

int st_InitTempDataFile(_AX_BODY* pzBody) {
  using namespace ax_InitializeBody_cpp;
  constexpr const char* kName = "st_InitTempDataFile";
  if (ax_SetBodyCrvDataFileName(pzBody, "") != 0) return ax_ReportCalleeError(kName, 12, "ax_SetBodyCrvDataFileName", kSrc, __LINE__), 12;
  if (ax_SetBodySrfDataFileName(pzBody, "") != 0) return ax_ReportCalleeError(kName, 14, "ax_SetBodySrfDataFileName", kSrc, __LINE__), 14;
  if (ax_GetSwitchValue(zuk::LESS_MEMORY_MODE, nullptr) == 0) return 0;

  int iId = 0;
  ax_getidx(pzBody, &iId);
  // The files live in the process's own directory, never in a shared one
  // where another user could plant or read them.
  std::string strDirectory;
  if (ax_GetPrivateTempDirectory(&strDirectory) != 0) {
    ax_ReportCalleeError("ax_GetBodyCrvDataFile", 11, "ax_GetPrivateTempDirectory", kSrc, __LINE__);
    return 11;
  }
  const long iFileId = iId;
  if (const int iStatus = st_CreateDataFile(pzBody, strDirectory, "CrvData", iFileId, ax_SetBodyCrvDataFileName,
                                            "ax_SetBodyCrvDataFileName", 12);
      iStatus != 0)
    return iStatus;
  return st_CreateDataFile(pzBody, strDirectory, "SrfData", iFileId, ax_SetBodySrfDataFileName,
                           "ax_SetBodySrfDataFileName", 14);
}

int ax_CopyTolFromModelToBody(_AX_BODY* pzBody) {
  using namespace ax_InitializeBody_cpp;
  constexpr const char* kName = "ax_CopyTolFromModelToBody";
  const _AX_MODEL* const pzModel = ax_GetModel();
  if (pzModel == nullptr) {
    ax_ReportError(kName, 0, "Model is NULL", kSrc, __LINE__);
    return 5;
  }
  struct Step {
    int32_t iTolerance;
    int (*pfnSet)(_AX_BODY*, double);
    const char* acSetName;
  };
  const Step azSteps[] = {
      {0, ax_SetBodyTolCoinc, "ax_SetBodyTolCoinc"},
      {1, ax_SetBodyTolZero, "ax_SetBodyTolZero"},
      {2, ax_SetBodyTolFit, "ax_SetBodyTolFit"},
  };
  int iCode = 13;
  for (const Step& zStep : azSteps) {
    double dTol = 0.0;
    if (ax_GetModelTolerance(pzModel, zStep.iTolerance, &dTol) != 0) {
      ax_ReportCalleeError(kName, iCode, "ax_GetModelTolerance", kSrc, __LINE__);
      return iCode;
    }
    if (zStep.pfnSet(pzBody, dTol) != 0) {
      ax_ReportCalleeError(kName, iCode + 1, zStep.acSetName, kSrc, __LINE__);
      return iCode + 1;
    }
    iCode += 2;
  }
  return 0;
}

int ax_SetBodyCounterPair(_AX_BODY* pzBody, int iIndex, int32_t iValue) {
  using namespace ax_InitializeBody_cpp;
  constexpr const char* kName = "ax_SetBodyCounterPair";
  if (pzBody == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  if (iIndex != 0 && iIndex != 1) {
    ax_ReportError(kName, 2, "Index is out of range", kSrc, __LINE__);
    return 2;
  }
  pzBody->aiDummy[iIndex] = iValue;
  return 0;
}

int ax_SetBodyUnit(_AX_BODY* pzBody, double dValue) { return ax_SetBodyOrgUnit(pzBody, dValue); }

int ax_InitializeBody(_AX_BODY* pzBody, int bPartial) {
  using namespace ax_InitializeBody_cpp;
  constexpr const char* kName = "ax_InitializeBody";
  if (st_InitList2(pzBody, bPartial == 0) != 0) {
    ax_ReportCalleeError(kName, 2, "st_InitList2", kSrc, __LINE__);
    return 2;
  }
  if (st_InitIndex(pzBody) != 0) {
    ax_ReportCalleeError(kName, 3, "st_InitIndex", kSrc, __LINE__);
    return 3;
  }
  if (st_InitIndexStored(pzBody) != 0) {
    ax_ReportCalleeError(kName, 3, "st_InitIndexStored", kSrc, __LINE__);
    return 3;
  }
  if (st_initPreview(pzBody) != 0) {
    ax_ReportCalleeError(kName, 4, "st_initPreview", kSrc, __LINE__);
    return 4;
  }
  if (bPartial != 0) return 0;

  ax_setidx(pzBody, 0);
  ax_SetBodyGeneration(pzBody, -1);
  ax_SetBodyLoadF(pzBody, 1);
  ax_SetBodyCounterPair(pzBody, 0, 0);
  ax_SetBodyCounterPair(pzBody, 1, 0);
  if (st_InitTempDataFile(pzBody) != 0) {
    ax_ReportCalleeError(kName, 5, "st_InitTempDataFile", kSrc, __LINE__);
    return 5;
  }
  if (const int iSubCode = st_CopyUnitFromModelToBody(pzBody); iSubCode != 0) {
    ax_ReportCalleeError(kName, iSubCode, "st_CopyUnitFromModelToBody", kSrc, __LINE__);
    return 11;
  }
  if (ax_CopyTolFromModelToBody(pzBody) != 0) {
    ax_ReportCalleeError(kName, 21, "ax_CopyTolFromModelToBody", kSrc, __LINE__);
    return 21;
  }
  if (ax_SetBodyShortestCurve(pzBody, -1.0) != 0) {
    ax_ReportCalleeError(kName, 31, "ax_SetBodyShortestCurve", kSrc, __LINE__);
    return 31;
  }
  return 0;
}
