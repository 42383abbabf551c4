// The simplification control environment: process-wide numbers, modes and two
// texts that the simplification passes read, with their setters and the reset.
#pragma once

#include <cstdint>

#include "kfc_utility/KxuString.h"

// Setters: 0 stored; 1 refused without a report (the setting keeps its value).
// Ranges taken as unsigned refuse negative values too. The text setters copy
// the text (default encoding; null reads as empty) and return 99 after logging
// an exception.
int sp_SetRibUserAttrKeyForExtractCapFace(const char* acKey);
int sp_SetRibUserAttrValueForExtractCapFace(const char* acValue);
int sp_SetAddFacesToHoleMethod(int32_t iMethod);   // 0 or 1
int sp_SetStepRemovalMode(int32_t iMode);          // 0 to 3
int sp_SetStepLikeFeatureOptions(int32_t iBits);   // 0 or more
int sp_SetControlReal1(double dValue);
int sp_SetControlReal2(double dValue);
int sp_SetControlInt1(int32_t iValue);
int sp_SetControlInt2(int32_t iValue);             // 0 or more
int sp_SetControlInt3(int32_t iValue);             // 0 to 3
int sp_SetControlInt4(int32_t iValue);             // 0 or more
int sp_SetControlInt5(int32_t iValue);             // 0 or more
int sp_SetControlInt6(int32_t iValue);             // 0 or more

kfc::KxuString sp_GetRibUserAttrKeyForExtractCapFace();
kfc::KxuString sp_GetRibUserAttrValueForExtractCapFace();
int32_t sp_GetAddFacesToHoleMethod();
int32_t sp_GetStepRemovalMode();
int32_t sp_GetStepLikeFeatureOptions();
double sp_GetControlReal1();
double sp_GetControlReal2();
int32_t sp_GetControlInt1();
int32_t sp_GetControlInt2();
int32_t sp_GetControlInt3();
int32_t sp_GetControlInt4();
int32_t sp_GetControlInt5();
int32_t sp_GetControlInt6();

/// The defaults: empty texts, hole method 1, real 2 -1.0, integer 1 1, integers
/// 2 to 5 and the step-like options 0. The step-removal mode, real 1 and
/// integer 6 keep their values. Returns 0.
int sp_ResetControlEnvironment();
