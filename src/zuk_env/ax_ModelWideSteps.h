// Model-wide forms of per-body repair and clean-up steps: each takes the current
// model and runs the step's per-body operation on every loaded body.
#pragma once

#include <cstdint>

/// The plane-size record handed through to the per-trimmed-surface operation.
struct AxPlaneSizeRecord {
  uint64_t anWord[3];
};

/// The two hole selectors of the hole removal, opaque here.
struct AxHoleSelectors {
  void* pFirst;
  void* pSecond;
};

/// The per-body operations live in subsystems above this one; each registers
/// its entry at start-up. A form whose entry is still null fails with
/// kAxModelWideStepMissing ("<entry> is not registered") and runs nothing.
struct AxPerBodySteps {
  int (*pfValidateDegenEdge)(void* pEdge);
  int (*pfValidateNoDegenCrv)(void* pEdge);
  int (*pfConnectTangentCrvInBody2)(void* pBody, int iMode, int iKeepFree, int iFlag);
  int (*pfModifyPlaneSizeOfTSur)(const AxPlaneSizeRecord* pzRecord, void* pTSur, int iA, int iValue, int iFlag);
  int (*pfRemoveUnnecessaryCheckAttrInBody)(void* pBody);
  int (*pfExtendSurfPoleCutOff)(void* pFace, void* pModeData);  // data: {int32 mode}
  int (*pfRemoveHoleInBody)(void* pBody, int iFlag);
  void (*pfGetHoleSelectors)(AxHoleSelectors* pzSelectors);
  void (*pfSetHoleSelectors)(const AxHoleSelectors* pzSelectors);
  AxHoleSelectors azHoleAttrSelectors[2];  // feature types 513 and 512 with their callbacks
  int (*pfCheckSurfaceType)(void* pTSur, void* pData);  // data: AxCheckSurfaceTypeData
  int (*pfUpdateTolByOrgModel)(int iType, void* pModel, int iA, int iB);
  int (*pfConvertBodyAttributeMap)(void* pBody);
  int (*pfBreakGeometricCusp)(void* pEdge);
  int (*pfBreakFaceAtHoleSideFace)(void* pFace);
  int (*pfExtendSurfaceToIncludeUv)(void* pTSur);
  int (*pfExplodeVolumeInBody)(void* pBody);
  int (*pfPelloryPreProcessInBody)(void* pBody);
};

/// The data record of the surface-type check, in this order.
struct AxCheckSurfaceTypeData {
  double dTol;
  int32_t iMode;
  int32_t iKinds;
};

constexpr int kAxModelWideStepMissing = 98;

/// The process-wide entries; registration happens before any form runs.
AxPerBodySteps& ax_GetPerBodySteps();

// Each returns the loop's result unchanged unless said otherwise.
int ax_FixIllegalDegenCrvAll(int iMode);  // 1, 2: the edges of each body; else 0
int ax_ConnectTangentCrvAll();
int ax_ConnectTangentCrvAllKeepFree();
int ax_ConnectTangentCrvAllByMode(int iMode);
int ax_ModifyPlaneSizeAll(const AxPlaneSizeRecord* pzRecord, int iA, int iValue);
int ck_RemoveUnnecessaryCheckAttrAll();
int ax_ExtendSurfPoleCutOffAll(int iMode);
/// The hole removal with the selectors of feature type 513 (512 for the second
/// form) in place for each body's call; the previous selectors come back after it.
int sp_RemoveHoleAllWithHoleAttr();
int sp_RemoveHoleAllWithHoleAttr2();
int sp_RemoveHoleAllDefault();
int ap_CheckSurfaceTypeAll(double dTol, int iMode, int iKinds);
int ap_CheckSurfaceTypeAllDefault();  // {-1, 0, 127}
int ap_CheckSurfaceTypeAllByMode(int iMode);
int ap_CheckSurfaceTypeAllByModeAndKinds(int iMode, int iKinds);
int st_UpdateTolByOrgModelAll(int iA, int iB);
int st_UpdateTolByOrgModelAllDefault();
int e3_ConvertBodyAttributeMapAll();
int ax_BreakGeometricCuspAll();
int st_BreakFaceAtHoleSideFaceAll();
int ax_ExtendSurfaceToIncludeUvAll();
/// 1 when the walk reports any failure, else 0.
int ax_ExplodeVolumeAll();
int ax_PelloryPreProcessAll();
