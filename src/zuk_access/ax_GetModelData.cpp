// Accessors of the model record's own fields.
#include "zuk_access/ax_GetModelData.h"

#include <cstring>
#include <string>

#include "geometry_core/er_ErrorStack.h"
#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuString.h"
#include "zuk_access/ax_AccessFrame.h"
#include "zuk_access/ax_GetFileExtension.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_utility/ax_CopyMbcsString.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_GetModelData_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_GetModelData";
constexpr const char* kNullInput = "NULL input";
constexpr const char* kOutOfRange = "Index is out of range";
constexpr int32_t kRecordCapacity = 88;
constexpr int32_t kTopAssemblyNameCapacity = 80;
constexpr int kSlotNewTopAssemblyName = 0;
constexpr int kSlotNameToAvoid = 1;
constexpr int kSlotKernelRecord = 2;
constexpr int kSlotCadRecord = 12;
// A name is a model file for writing when it carries this, whatever the
// configured extension.
constexpr const char* kNeutralFileMark = ".yrf";

int Fail(const char* acName, int iCode, const char* acMessage, int iLine) {
  ax_ReportError(acName, iCode, acMessage, kSrc, iLine);
  return iCode;
}

// Unsigned index test: a negative index is out of range too.
bool IsIndexInRange(int32_t iIndex, int32_t nCount) { return static_cast<uint32_t>(iIndex) < static_cast<uint32_t>(nCount); }

int GetInt(const char* acName, const _AX_MODEL* pzModel, int32_t* piOut, int32_t iValue, int iLine) {
  if (pzModel == nullptr) return Fail(acName, 1, kNullInput, iLine);
  if (piOut == nullptr) return Fail(acName, 2, kNullInput, iLine);
  *piOut = iValue;
  return 0;
}

int GetDouble(const char* acName, const _AX_MODEL* pzModel, double* pdOut, double dValue, int iLine) {
  if (pzModel == nullptr) return Fail(acName, 1, kNullInput, iLine);
  if (pdOut == nullptr) return Fail(acName, 2, kNullInput, iLine);
  *pdOut = dValue;
  return 0;
}

int GetPair(const char* acName, const _AX_MODEL* pzModel, const int32_t* aiPair, int32_t* piOut0, int32_t* piOut1,
            int iLine) {
  if (pzModel == nullptr) return Fail(acName, 1, kNullInput, iLine);
  if (piOut0 == nullptr) return Fail(acName, 2, kNullInput, iLine);
  if (piOut1 == nullptr) return Fail(acName, 3, kNullInput, iLine);
  *piOut0 = aiPair[0];
  *piOut1 = aiPair[1];
  return 0;
}

int GetQuad(const char* acName, const _AX_MODEL* pzModel, const int32_t* aiQuad, int32_t* piOut0, int32_t* piOut1,
            int32_t* piOut2, int32_t* piOut3, int iLine) {
  if (pzModel == nullptr) return Fail(acName, 1, kNullInput, iLine);
  int32_t* const apiOut[4] = {piOut0, piOut1, piOut2, piOut3};
  for (int i = 0; i < 4; ++i)
    if (apiOut[i] != nullptr) *apiOut[i] = aiQuad[i];
  return 0;
}

kfc::KxuString& NameText(const _AX_MODEL* pzModel, int iSlot) {
  if (!(pzModel->pzNameTexts != 0)) throw kfc::KxuRuntimeError("pzModel->pzNameTexts != 0", kSrc, __LINE__);
  return (*pzModel->pzNameTexts)[static_cast<size_t>(iSlot)];
}

int GetRecord(const char* acName, const _AX_MODEL* pzModel, int32_t iIndex, char* acComment, int iFirstSlot) {
  try {
    if (!(pzModel != 0)) throw kfc::KxuRuntimeError("pzModel != 0", kSrc, __LINE__);
    if (!(acComment != 0)) throw kfc::KxuRuntimeError("acComment != 0", kSrc, __LINE__);
    if (!IsIndexInRange(iIndex, kAxNumModelRecordText))
      throw kfc::KxuRuntimeErrorWithMsg("Invalid index", kSrc, __LINE__);
    zuk::CopyTextToBoundedBuffer(NameText(pzModel, iFirstSlot + iIndex).GetString(), kRecordCapacity, acComment,
                                 kSrc, __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS(acName, kSrc)
}

int SetRecord(const char* acName, _AX_MODEL* pzModel, int32_t iIndex, const char* acComment, int iFirstSlot) {
  try {
    if (!(pzModel != 0)) throw kfc::KxuRuntimeError("pzModel != 0", kSrc, __LINE__);
    if (!(acComment != 0)) throw kfc::KxuRuntimeError("acComment != 0", kSrc, __LINE__);
    if (!IsIndexInRange(iIndex, kAxNumModelRecordText))
      throw kfc::KxuRuntimeErrorWithMsg("Invalid index", kSrc, __LINE__);
    NameText(pzModel, iFirstSlot + iIndex) = acComment;
    return 0;
  }
  KXU_CATCH_STATUS(acName, kSrc)
}

int GetFileName(const char* acName, const _AX_MODEL* pzModel, char* acOut, bool bToWrite) {
  try {
    if (!(pzModel != 0)) throw kfc::KxuRuntimeError("pzModel != 0", kSrc, __LINE__);
    if (!(acOut != 0)) throw kfc::KxuRuntimeError("acName != 0", kSrc, __LINE__);
    const char* const acStored = bToWrite ? pzModel->acFileNameToWrite : pzModel->acFileNameToRead;
    kfc::KxuString strName(std::string(acStored, strnlen(acStored, kAxFileNameSize - 1)), kfc::kKxuEncodingAcp);
    zuk::CopyTextToBoundedBuffer(strName.GetString(), kAxFileNameSize, acOut, kSrc, __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS(acName, kSrc)
}

int SetFileName(const char* acName, _AX_MODEL* pzModel, const char* acIn, bool bToWrite) {
  try {
    if (!(pzModel != 0)) throw kfc::KxuRuntimeError("pzModel != 0", kSrc, __LINE__);
    if (!(acIn != 0)) throw kfc::KxuRuntimeError("acName != 0", kSrc, __LINE__);
    std::string strName = kfc::KxuString(acIn, kfc::KxuString::GetDefaultEncoding()).GetAcpString();
    const size_t nLength = strName.size();
    if (nLength >= static_cast<size_t>(kAxFileNameSize)) {
      char acMessage[64];
      std::snprintf(acMessage, sizeof(acMessage), "%dBytes_owerwrite",
                    static_cast<int>(nLength - (kAxFileNameSize - 1)));
      throw kfc::KxuRuntimeErrorWithMsg(acMessage, kSrc, __LINE__);
    }
    char acExtension[kAxFileNameSize] = {};
    if (ax_GetFileExtension(acExtension) != 0) throw kfc::KxuRuntimeErrorWithMsg("ax_GetFileExtension", kSrc, __LINE__);
    // A plain substring search, as files named "part.wyro.bak" are meant to
    // keep their name.
    bool bAppend = strName.find(acExtension) == std::string::npos;
    if (bToWrite && strName.find(kNeutralFileMark) != std::string::npos) bAppend = false;
    if (bAppend) {
      const size_t nWithExtension = nLength + std::strlen(acExtension);
      if (nWithExtension < static_cast<size_t>(kAxFileNameSize))
        strName += acExtension;
      else
        ax_ReportError(acName, static_cast<int>(nWithExtension - (kAxFileNameSize - 1)), "Bytes_owerwrite", kSrc,
                       __LINE__);
    }
    char* const acStored = bToWrite ? pzModel->acFileNameToWrite : pzModel->acFileNameToRead;
    std::memcpy(acStored, strName.c_str(), strName.size() + 1);
    return 0;
  }
  KXU_CATCH_STATUS(acName, kSrc)
}

int GetFilePtr(const char* acName, const _AX_MODEL* pzModel, FILE** ppFile, bool bToWrite, int iLine) {
  if (pzModel == nullptr) return Fail(acName, 1, kNullInput, iLine);
  if (ppFile == nullptr) return Fail(acName, 2, kNullInput, iLine);
  *ppFile = bToWrite ? pzModel->pFileToWrite : pzModel->pFileToRead;
  return 0;
}

int SetIndexedDouble(const char* acName, double* adValues, int32_t nCount, _AX_MODEL* pzModel, int32_t iIndex,
                     double dValue, int iLine) {
  if (pzModel == nullptr) return Fail(acName, 1, kNullInput, iLine);
  if (!IsIndexInRange(iIndex, nCount)) return Fail(acName, 3, kOutOfRange, iLine);
  adValues[iIndex] = dValue;
  return 0;
}

int CloseFile(bool bToWrite) {
  _AX_MODEL* const pzModel = ax_GetModel();
  FILE* pFile = nullptr;
  const int iStatus = bToWrite ? ax_GetModelFilePtrToWrite(pzModel, &pFile) : ax_GetModelFilePtrToRead(pzModel, &pFile);
  if (iStatus != 0) return iStatus;
  if (pFile == nullptr) return 0;
  std::fclose(pFile);
  return bToWrite ? ax_SetModelFilePtrToWrite(pzModel, nullptr) : ax_SetModelFilePtrToRead(pzModel, nullptr);
}
}  // namespace ax_GetModelData_cpp

// ---- identity --------------------------------------------------------------

int ax_GetModelOrgCadId(const _AX_MODEL* pzModel, int32_t* piCadId) {
  return ax_GetModelData_cpp::GetInt("ax_GetModelOrgCadId", pzModel, piCadId,
                                     pzModel == nullptr ? 0 : pzModel->iOrgCadId, __LINE__);
}

int ax_GetSourceSystem(int32_t* piCadId) { return ax_GetModelOrgCadId(ax_GetModel(), piCadId); }

int ax_GetCurrentModelDstCadId(int32_t* piCadId) { return ax_GetModelDstCadId(ax_GetModel(), piCadId); }

int ax_GetModelDstCadId(const _AX_MODEL* pzModel, int32_t* piCadId) {
  return ax_GetModelData_cpp::GetInt("ax_GetModelDstCadId", pzModel, piCadId,
                                     pzModel == nullptr ? 0 : pzModel->iDstCadId, __LINE__);
}

int ax_GetModelProductId(const _AX_MODEL* pzModel, int32_t* piProductId) {
  return ax_GetModelData_cpp::GetInt("ax_GetModelProductId", pzModel, piProductId,
                                     pzModel == nullptr ? 0 : pzModel->iProductId, __LINE__);
}

int ax_GetModelExecutionType(const _AX_MODEL* pzModel, int32_t* piType) {
  return ax_GetModelData_cpp::GetInt("ax_GetModelExecutionType", pzModel, piType,
                                     pzModel == nullptr ? 0 : pzModel->iExecutionType, __LINE__);
}

int ax_GetModelExecutionTime(const _AX_MODEL* pzModel, int32_t* piTime0, int32_t* piTime1) {
  return ax_GetModelData_cpp::GetPair("ax_GetModelExecutionTime", pzModel,
                                      pzModel == nullptr ? nullptr : pzModel->aiExecutionTime, piTime0, piTime1,
                                      __LINE__);
}

int ax_GetModelExecutionTimeZUK(const _AX_MODEL* pzModel, int32_t* piTime0, int32_t* piTime1) {
  return ax_GetModelData_cpp::GetPair("ax_GetModelExecutionTimeZUK", pzModel,
                                      pzModel == nullptr ? nullptr : pzModel->aiExecutionTimeZUK, piTime0, piTime1,
                                      __LINE__);
}

int ax_GetModelInputNutFileVer(const _AX_MODEL* pzModel, int32_t* piVer0, int32_t* piVer1, int32_t* piVer2,
                               int32_t* piVer3) {
  return ax_GetModelData_cpp::GetQuad("ax_GetModelInputNutFileVer", pzModel,
                                      pzModel == nullptr ? nullptr : pzModel->aiInputNutFileVer, piVer0, piVer1,
                                      piVer2, piVer3, __LINE__);
}

int ax_GetModelOutputNutFileVer(const _AX_MODEL* pzModel, int32_t* piVer0, int32_t* piVer1, int32_t* piVer2,
                                int32_t* piVer3) {
  return ax_GetModelData_cpp::GetQuad("ax_GetModelOutputNutFileVer", pzModel,
                                      pzModel == nullptr ? nullptr : pzModel->aiOutputNutFileVer, piVer0, piVer1,
                                      piVer2, piVer3, __LINE__);
}

int ax_GetModelKernelVer(const _AX_MODEL* pzModel, int32_t* piVer0, int32_t* piVer1, int32_t* piVer2,
                         int32_t* piVer3) {
  return ax_GetModelData_cpp::GetQuad("ax_GetModelKernelVer", pzModel,
                                      pzModel == nullptr ? nullptr : pzModel->aiKernelVer, piVer0, piVer1, piVer2,
                                      piVer3, __LINE__);
}

int ax_SetModelExecutionType(_AX_MODEL* pzModel, int32_t iType) {
  using namespace ax_GetModelData_cpp;
  if (pzModel == nullptr) return Fail("ax_SetModelExecutionType", 1, kNullInput, __LINE__);
  pzModel->iExecutionType = iType;
  return 0;
}

int ax_SetModelExecutionTime(_AX_MODEL* pzModel, int32_t iTime0, int32_t iTime1) {
  using namespace ax_GetModelData_cpp;
  if (pzModel == nullptr) return Fail("ax_SetModelExecutionTime", 1, kNullInput, __LINE__);
  pzModel->aiExecutionTime[0] = iTime0;
  pzModel->aiExecutionTime[1] = iTime1;
  return 0;
}

int ax_SetModelExecutionTimeZUK(_AX_MODEL* pzModel, int32_t iTime0, int32_t iTime1) {
  using namespace ax_GetModelData_cpp;
  if (pzModel == nullptr) return Fail("ax_SetModelExecutionTimeZUK", 1, kNullInput, __LINE__);
  pzModel->aiExecutionTimeZUK[0] = iTime0;
  pzModel->aiExecutionTimeZUK[1] = iTime1;
  return 0;
}

int ax_SetModelKernelVer(_AX_MODEL* pzModel, int32_t iVer0, int32_t iVer1, int32_t iVer2, int32_t iVer3) {
  using namespace ax_GetModelData_cpp;
  if (pzModel == nullptr) return Fail("ax_SetModelKernelVer", 1, kNullInput, __LINE__);
  pzModel->aiKernelVer[0] = iVer0;
  pzModel->aiKernelVer[1] = iVer1;
  pzModel->aiKernelVer[2] = iVer2;
  pzModel->aiKernelVer[3] = iVer3;
  return 0;
}

int ax_GetModelKernelRecord(const _AX_MODEL* pzModel, int32_t iIndex, char* acComment) {
  using namespace ax_GetModelData_cpp;
  return GetRecord("ax_GetModelKernelRecord", pzModel, iIndex, acComment, kSlotKernelRecord);
}

int ax_SetModelKernelRecord(_AX_MODEL* pzModel, int32_t iIndex, const char* acComment) {
  using namespace ax_GetModelData_cpp;
  return SetRecord("ax_SetModelKernelRecord", pzModel, iIndex, acComment, kSlotKernelRecord);
}

int ax_GetModelCadRecord(const _AX_MODEL* pzModel, int32_t iIndex, char* acComment) {
  using namespace ax_GetModelData_cpp;
  return GetRecord("ax_GetModelCadRecord", pzModel, iIndex, acComment, kSlotCadRecord);
}

int ax_SetModelCadRecord(_AX_MODEL* pzModel, int32_t iIndex, const char* acComment) {
  using namespace ax_GetModelData_cpp;
  return SetRecord("ax_SetModelCadRecord", pzModel, iIndex, acComment, kSlotCadRecord);
}

int ax_GetModelNewTopAssemblyName(const _AX_MODEL* pzModel, char* acTopAssmName) {
  using namespace ax_GetModelData_cpp;
  try {
    if (!(pzModel != 0)) throw kfc::KxuRuntimeError("pzModel != 0", kSrc, __LINE__);
    if (!(acTopAssmName != 0)) throw kfc::KxuRuntimeError("acTopAssmName != 0", kSrc, __LINE__);
    const std::string& strName = NameText(pzModel, kSlotNewTopAssemblyName).GetString();
    if (ax_CopyMbcsString(strName.c_str(), kTopAssemblyNameCapacity, acTopAssmName) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_CopyMbcsString", kSrc, __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetModelNewTopAssemblyName", kSrc)
}

int ax_SetModelNewTopAssemblyName(_AX_MODEL* pzModel, const char* acTopAssmName) {
  using namespace ax_GetModelData_cpp;
  try {
    if (!(pzModel != 0)) throw kfc::KxuRuntimeError("pzModel != 0", kSrc, __LINE__);
    if (!(acTopAssmName != 0)) throw kfc::KxuRuntimeError("acTopAssmName != 0", kSrc, __LINE__);
    NameText(pzModel, kSlotNewTopAssemblyName) = acTopAssmName;
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetModelNewTopAssemblyName", kSrc)
}

int ax_GetModelNameToAvoid(const _AX_MODEL* pzModel, kfc::KxuString* pstrNameToAboid) {
  using namespace ax_GetModelData_cpp;
  try {
    if (!(pzModel != 0)) throw kfc::KxuRuntimeError("pzModel != 0", kSrc, __LINE__);
    if (!(pstrNameToAboid != 0)) throw kfc::KxuRuntimeError("pstrNameToAboid != 0", kSrc, __LINE__);
    kfc::KxuString& strStored = NameText(pzModel, kSlotNameToAvoid);
    *pstrNameToAboid = kfc::KxuString(strStored.GetString(), kfc::KxuString::GetDefaultEncoding());
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetModelNameToAvoid", kSrc)
}

int ax_SetModelNameToAvoid(_AX_MODEL* pzModel, const kfc::KxuString& strNameToAvoid) {
  using namespace ax_GetModelData_cpp;
  try {
    if (!(pzModel != 0)) throw kfc::KxuRuntimeError("pzModel != 0", kSrc, __LINE__);
    NameText(pzModel, kSlotNameToAvoid) = strNameToAvoid;
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetModelNameToAvoid", kSrc)
}

int ax_GetModelTopFuncName(const _AX_MODEL* pzModel, char* acTopFuncName) {
  using namespace ax_GetModelData_cpp;
  try {
    if (!(pzModel != 0)) throw kfc::KxuRuntimeError("pzModel != 0", kSrc, __LINE__);
    if (!(acTopFuncName != 0)) throw kfc::KxuRuntimeError("acTopFuncName != 0", kSrc, __LINE__);
    std::strncpy(acTopFuncName, pzModel->acTopFuncName, kAxTopFuncNameSize);
    acTopFuncName[kAxTopFuncNameSize - 1] = '\0';
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetModelTopFuncName", kSrc)
}

int ax_SetModelTopFuncName(_AX_MODEL* pzModel, const char* acTopFuncName) {
  using namespace ax_GetModelData_cpp;
  try {
    if (!(pzModel != 0)) throw kfc::KxuRuntimeError("pzModel != 0", kSrc, __LINE__);
    if (!(acTopFuncName != 0)) throw kfc::KxuRuntimeError("acTopFuncName != 0", kSrc, __LINE__);
    // strnlen, not strncpy: the source may be shorter than the field and need
    // not be readable past its terminator.
    const size_t nCopy = strnlen(acTopFuncName, kAxTopFuncNameSize - 1);
    std::memcpy(pzModel->acTopFuncName, acTopFuncName, nCopy);
    std::memset(pzModel->acTopFuncName + nCopy, 0, kAxTopFuncNameSize - nCopy);
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetModelTopFuncName", kSrc)
}

// ---- file names and handles ---------------------------------------------------

int ax_GetModelFileNameToRead(const _AX_MODEL* pzModel, char* acName) {
  return ax_GetModelData_cpp::GetFileName("ax_GetModelFileNameToRead", pzModel, acName, false);
}

int ax_GetModelFileNameToWrite(const _AX_MODEL* pzModel, char* acName) {
  return ax_GetModelData_cpp::GetFileName("ax_GetModelFileNameToWrite", pzModel, acName, true);
}

int ax_SetModelFileNameToRead(_AX_MODEL* pzModel, const char* acName) {
  return ax_GetModelData_cpp::SetFileName("ax_SetModelFileNameToRead", pzModel, acName, false);
}

int ax_SetModelFileNameToWrite(_AX_MODEL* pzModel, const char* acName) {
  return ax_GetModelData_cpp::SetFileName("ax_SetModelFileNameToWrite", pzModel, acName, true);
}

int ax_GetModelFilePtrToRead(const _AX_MODEL* pzModel, FILE** ppFile) {
  return ax_GetModelData_cpp::GetFilePtr("ax_GetModelFilePtrToRead", pzModel, ppFile, false, __LINE__);
}

int ax_GetModelFilePtrToWrite(const _AX_MODEL* pzModel, FILE** ppFile) {
  return ax_GetModelData_cpp::GetFilePtr("ax_GetModelFilePtrToWrite", pzModel, ppFile, true, __LINE__);
}

int ax_ReplaceModelFilePtrToRead(_AX_MODEL* pzModel, FILE* pFile) {
  if (pzModel == nullptr) return erPushCode("ax_SetModelFilePtrToRead", 1, "NULL input");
  // The record owns its handle: the old file is closed before it is dropped.
  if (pzModel->pFileToRead != nullptr && pzModel->pFileToRead != pFile) std::fclose(pzModel->pFileToRead);
  pzModel->pFileToRead = pFile;
  return 0;
}

int st_CloseModelFileToRead() { return ax_GetModelData_cpp::CloseFile(false); }

int st_CloseModelFileToWrite() { return ax_GetModelData_cpp::CloseFile(true); }

int st_CloseModelFiles() {
  ax_GetModelData_cpp::CloseFile(false);
  return ax_GetModelData_cpp::CloseFile(true);
}

// ---- tolerances and units ------------------------------------------------------

int ax_GetModelUnit(const _AX_MODEL* pzModel, double* pdUnit) {
  return ax_GetModelData_cpp::GetDouble("ax_GetModelUnit", pzModel, pdUnit, pzModel == nullptr ? 0.0 : pzModel->dUnit,
                                        __LINE__);
}

int ax_SetModelUnit(_AX_MODEL* pzModel, double dUnit) {
  using namespace ax_GetModelData_cpp;
  if (pzModel == nullptr) return Fail("ax_SetModelUnit", 1, kNullInput, __LINE__);
  pzModel->dUnit = dUnit;
  return 0;
}

int st_GetModelTolerance(const _AX_MODEL* pzModel, int32_t iIndex, int32_t bRaw, double* pdTol) {
  using namespace ax_GetModelData_cpp;
  if (pzModel == nullptr) return Fail("st_GetModelTolerance", 1, kNullInput, __LINE__);
  if (pdTol == nullptr) return Fail("st_GetModelTolerance", 2, kNullInput, __LINE__);
  if (!IsIndexInRange(iIndex, kAxNumModelTolerance)) return Fail("ax_GetModelTolerance", 3, kOutOfRange, __LINE__);
  *pdTol = pzModel->adTolerance[iIndex];
  // Tolerances 5 and 6 are never meant to be finer than the coincidence tolerance.
  if (bRaw == 0 && (iIndex == 5 || iIndex == 6) && pzModel->adTolerance[0] > *pdTol) *pdTol = pzModel->adTolerance[0];
  return 0;
}

int ax_GetModelTolerance(const _AX_MODEL* pzModel, int32_t iIndex, double* pdTol) {
  return st_GetModelTolerance(pzModel, iIndex, 0, pdTol);
}

int ax_GetModelToleranceRaw(const _AX_MODEL* pzModel, int32_t iIndex, double* pdTol) {
  return st_GetModelTolerance(pzModel, iIndex, 1, pdTol);
}

int ax_GetModelToleranceDirect(const _AX_MODEL* pzModel, int32_t iIndex, double* pdTol) {
  using namespace ax_GetModelData_cpp;
  if (pzModel == nullptr) return Fail("ax_GetModelTolerance", 1, kNullInput, __LINE__);
  if (pdTol == nullptr) return Fail("ax_GetModelTolerance", 2, kNullInput, __LINE__);
  if (!IsIndexInRange(iIndex, kAxNumModelTolerance)) return Fail("ax_GetModelTolerance", 3, kOutOfRange, __LINE__);
  *pdTol = pzModel->adTolerance[iIndex];
  return 0;
}

int ax_GetModelCalcTolerances(const _AX_MODEL* pzModel, double adCalcTol[3]) {
  using namespace ax_GetModelData_cpp;
  // The geometry core's floor of the coincidence tolerance (model length).
  constexpr double kMinCoincidence = 1e-7;
  constexpr double kCoincidenceFactor = 0.01;
  if (pzModel == nullptr) return Fail("ax_GetModelCalcTolerances", 1, kNullInput, __LINE__);
  if (adCalcTol == nullptr) return Fail("ax_GetModelCalcTolerances", 2, kNullInput, __LINE__);
  double dCoinc = pzModel->adTolerance[0] * kCoincidenceFactor;
  if (dCoinc < kMinCoincidence) dCoinc = kMinCoincidence;
  double dUnderflow = pzModel->adTolerance[1];
  double dFit = pzModel->adTolerance[2];
  if (dCoinc > dFit) dFit = dCoinc;
  if (dUnderflow >= dCoinc * dCoinc) dUnderflow = dCoinc * dCoinc;
  adCalcTol[0] = dCoinc;
  adCalcTol[1] = dUnderflow;
  adCalcTol[2] = dFit;
  return 0;
}

int ax_GetModelUVTolerance(const _AX_MODEL* pzModel, int32_t iIndex, double* pdTol) {
  using namespace ax_GetModelData_cpp;
  if (pzModel == nullptr) return Fail("ax_GetModelUVTolerance", 1, kNullInput, __LINE__);
  if (pdTol == nullptr) return Fail("ax_GetModelUVTolerance", 2, kNullInput, __LINE__);
  if (!IsIndexInRange(iIndex, kAxNumModelUVTolerance)) return Fail("ax_GetModelUVTolerance", 3, kOutOfRange, __LINE__);
  *pdTol = pzModel->adUVTolerance[iIndex];
  return 0;
}

int ax_GetModelTolFitOrg(const _AX_MODEL* pzModel, double* pdTol) {
  return ax_GetModelData_cpp::GetDouble("ax_GetModelTolFitOrg", pzModel, pdTol,
                                        pzModel == nullptr ? 0.0 : pzModel->dTolFitOrg, __LINE__);
}

int ax_SetModelTolFitOrg(_AX_MODEL* pzModel, double dTol) {
  using namespace ax_GetModelData_cpp;
  if (pzModel == nullptr) return Fail("ax_SetModelTolFitOrg", 1, kNullInput, __LINE__);
  pzModel->dTolFitOrg = dTol;
  return 0;
}

int ax_GetModelTolFitPreProcess(const _AX_MODEL* pzModel, double* pdTol) {
  return ax_GetModelData_cpp::GetDouble("ax_GetModelTolFitPreProcess", pzModel, pdTol,
                                        pzModel == nullptr ? 0.0 : pzModel->dTolFitPreProcess, __LINE__);
}

int ax_SetModelTolFitPreProcess(_AX_MODEL* pzModel, double dTol) {
  using namespace ax_GetModelData_cpp;
  if (pzModel == nullptr) return Fail("ax_SetModelTolFitPreProcess", 1, kNullInput, __LINE__);
  pzModel->dTolFitPreProcess = dTol;
  return 0;
}
