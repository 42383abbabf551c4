// The special tolerances that operators set through environment variables.
#include "zuk_env/st_SetToleranceByEnv.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_SpecialTolerances.h"
#include "zuk_support/ax_ShowMessageString.h"

namespace st_SetToleranceByEnv_cpp {

using RealSetter = void (*)(_AX_MODEL*, double);
using IntSetter = void (*)(_AX_MODEL*, int32_t);

enum class Condition {
  kPositive,       // > 0
  kNotNegative,    // >= 0
  kZeroOrOne,      // 0 or 1
  kBelowTwo,       // > 0 and < 2
  kAlwaysOrUnset,  // always stored: the value when > 0, else -1
};

struct Variable {
  const char* acName;
  RealSetter pfnReal;  // exactly one of the two setters is given
  IntSetter pfnInt;
  Condition eCondition;
  const char* acMessage;  // "%lf" for real variables, "%ld" for integer ones
};

constexpr Variable Real(const char* acName, RealSetter pfnSet, const char* acMessage,
                        Condition eCondition = Condition::kPositive) {
  return {acName, pfnSet, nullptr, eCondition, acMessage};
}
constexpr Variable Int(const char* acName, IntSetter pfnSet, const char* acMessage,
                       Condition eCondition = Condition::kPositive) {
  return {acName, nullptr, pfnSet, eCondition, acMessage};
}

// In the order they are read; later variables may depend on earlier ones.
const std::array<Variable, 34> kVariables = {{
    Real("HOX_TOL_MERGE_IN_REMOVE_EDGE", ax_SetTol4ConnectingShortEdge,
         "Tol for merge edge in removing short curves = (%lf)"),
    Real("HOX_TOL_MERGE_IN_REMOVE_FACE", ax_SetTol4MergingSmallFace,
         "Tol for merge face in removing sliver faces = (%lf)"),
    Real("HOX_TOL_MERGE_IN_REMOVE_EDGE_EXTENDED", ax_SetTol4ConnectingShortEdgeExtended,
         "Tol for merge edge in removing short curves extended = (%lf)"),
    Real("HOX_TOL_MERGE_FACE_IN_REMOVING_EDGE", ax_SetTolMergeFaceConnectingShortEdge,
         "Tol for merge face in removing short curves = (%lf)"),
    Real("HOX_TOL_FACTOR_FOR_CALCULATE_UV", ax_SetTolFactor4CalculatingUvGeometry,
         "Tol factor to calculate UV geometry = (%lf)"),
    Real("HOX_TOL_FOR_CALCULATE_UV3D", ax_SetTol4CalculatingUv3dGeometry,
         "Tol calculate UV3D geometry = (%lf)"),
    Real("HOX_TOL_FACT_SURFACE_APPROX", ax_SetTolFactor4ApproximatingSurface,
         "Tol factor for approximating surfaces = (%lf)"),
    Real("HOX_AVOID_MIN_CURVATURE_RADIUS_SRF_ORG", ax_SetAvoidMinCurvatureRadiusSrfOrg,
         "Check original surface curvature to validate replacement = (%lf)"),
    Real("HOX_AVOID_MIN_CURVATURE_RADIUS_SRF_NEW", ax_SetAvoidMinCurvatureRadiusSrfNew,
         "Check new surface curvature to validate replacement = (%lf)"),
    Real("HOX_AVOID_MIN_CURVATURE_RADIUS_CRV_ORG", ax_SetAvoidMinCurvatureRadiusCrvOrg,
         "Check original curve curvature to validate replacement = (%lf)"),
    Real("HOX_AVOID_MIN_CURVATURE_RADIUS_CRV_NEW", ax_SetAvoidMinCurvatureRadiusCrvNew,
         "Check new curve curvature to validate replacement = (%lf)"),
    Real("HOX_TOL_MAX_VERTEX_MOVE", ax_SetMaxVertexMovement, "Tol for vertex move limitation = (%lf)"),
    Real("HOX_REMOVE_SHORT_EDGE_SAFE_RATIO", ax_SetRemoveShortEdgeSafeRatio,
         "Safe margin for removing short edges = (%lf)"),
    Real("HOX_REMOVE_SLIVER_FACE_SAFE_RATIO", ax_SetRemoveSliverFaceSafeRatio,
         "Safe margin for removing sliver faces = (%lf)"),
    Real("HOX_DIVIDE_SELFINT_FACE_SAFE_RATIO", ax_SetDivideSelfIntFaceSafeRatio,
         "Safe margin for dividing self-intersecting faces = (%lf)"),
    Real("HOX_LENGTH_FOR_DIVIDE_EDGE", ax_SetLength4DivideEdge, "length of dividing edge = (%lf)"),
    Real("HOX_TOL_DIVIDE_SPECIFIC_LEN_EDGE", ax_SetTolDivideSpecificLenEdge,
         "tolerance for dividing specific length edge = (%lf)"),
    Real("HOX_TOL_DEGEN_SURF", ax_SetTol4RemoveDegenSurface, "Tol for degenerate surface = (%lf)"),
    Real("HOX_TOL_FIT_SURF_NEARLY_FULL_BND", ax_SetTolFitSurfNearlyFullBnd,
         "loose Tol for fitting nearly boundaries of surfaces = (%lf)"),
    Real("HOX_TOL_AVOID_SMALL_PATCH_BOUNDARY", ax_SetTolAvoidSmallPatchBoundary,
         "Tol for narrow patch width = (%lf)"),
    Real("TIMEOUT_TO_MERGE_FACES_AROUND_SHOUT_EDGES", ax_SetTimeoutMinuteToMergeFacesAroundShortEdges,
         "Timeout minute to merge faces around short edges = (%lf)"),
    Int("MAXNUM_CPT_SF", ax_SetMaxNumSrfCpt, "Limit number of surface control points = (%ld)"),
    Int("MAXNUM_CPT_CV", ax_SetMaxNumCrvCpt, "Limit number of curve control points = (%ld)"),
    Int("EXTEND_ERROR_INFO", ax_SetSwitchExtendErrorInfo, "Switch EXTEND_ERROR_INFO = (%ld)",
        Condition::kNotNegative),
    Real("HOX_TOL_CHECK_CLOSED_FACE", ax_SetTolCheckClosedFace,
         "tolerance for checking whether face is closed or not = (%lf)"),
    Real("HOX_TOL_APX_TINY_EDGE", ax_SetTol4ApxTinyEdge,
         "tolerance for approximating short edge into line = (%lf)"),
    Real("HOX_TOL_APX_CURVE_INTO_ANALYTIC", ax_SetTol4ApxCurveIntoAnalytic,
         "tolerance for approximating curve into analytic = (%lf)"),
    Real("HOX_ANGLE_TOL_CHECK_NEARLY_CLOSED_SURF", ax_SetAngleTolCheckNearlyClosedSurf,
         "angle tolerance to check nearly closed surface [deg] = (%lf)"),
    Real("HOX_ANGLE_LIMIT_TO_DIVIDE_REVOLUTION", ax_SetAngleLimitToDivideRevolution,
         "rotation angle limit to divide revolutional surface [deg] = (%lf)"),
    Real("HOX_TOL_APX_CRV_FOR_DATA_REDUCTION", ax_SetTolApxCrvForDataReduction,
         "tolerance to approximate curves for data reduction = (%lf)"),
    Real("HOX_TOL_APX_SRF_FOR_DATA_REDUCTION", ax_SetTolApxSrfForDataReduction,
         "tolerance to approximate surfaces for data reduction = (%lf)"),
    Real("HOX_TOL_GAP_IN_DATA_REDUCTION", ax_SetTolGapAvoidInDataReduction,
         "tolerance to check gaps in data reduction = (%lf)", Condition::kAlwaysOrUnset),
    Int("HOX_SKIP_SHELL_INTERFERE_IN_SEPARATING_OUTERSHELL", ax_SetFlagToSkipShellInterfereInSeparatingOuterShell,
        "flag to skip check of shell interfere in separating outer shell = (%ld)", Condition::kZeroOrOne),
    Real("HOX_TOL_MIN_G2_GAP_SURFACE_PATCH", ax_SetMinG2GapSrfPatch,
         "tolerance for checking G2 gap between surface patches = (%lf)", Condition::kBelowTwo),
}};

// Large enough for "%lf" of the largest double (over 300 digits) after any
// message of the table; the bounded format cuts anything longer all the same.
constexpr int kMessageSize = 512;

bool st_Passes(Condition eCondition, double dValue) {
  switch (eCondition) {
    case Condition::kPositive:
      return dValue > 0.0;
    case Condition::kNotNegative:
      return dValue >= 0.0;
    case Condition::kZeroOrOne:
      return dValue == 0.0 || dValue == 1.0;  // integer values, exact on purpose
    case Condition::kBelowTwo:
      return dValue > 0.0 && dValue < 2.0;
    case Condition::kAlwaysOrUnset:
      return true;
  }
  return false;
}

void st_ApplyReal(const Variable& zVar, const char* acText) {
  double dValue = -1.0;
  if (kfx_sscanf1(acText, "%lf", &dValue) != 1) dValue = -1.0;
  char acMessage[kMessageSize] = {};
  kfx_sprintf(acMessage, zVar.acMessage, dValue);
  ax_ShowMessageString(1, 2, acMessage);
  if (!st_Passes(zVar.eCondition, dValue)) return;
  const double dStored = zVar.eCondition == Condition::kAlwaysOrUnset && !(dValue > 0.0) ? -1.0 : dValue;
  zVar.pfnReal(ax_GetModel(), dStored);
}

void st_ApplyInt(const Variable& zVar, const char* acText) {
  long lValue = -1;
  // The setters take 32 bits: a value beyond them counts as not parsed.
  if (kfx_sscanf1(acText, "%ld", &lValue) != 1 || lValue < std::numeric_limits<int32_t>::min() ||
      lValue > std::numeric_limits<int32_t>::max())
    lValue = -1;
  char acMessage[kMessageSize] = {};
  kfx_sprintf(acMessage, zVar.acMessage, lValue);
  ax_ShowMessageString(1, 2, acMessage);
  if (!st_Passes(zVar.eCondition, static_cast<double>(lValue))) return;
  zVar.pfnInt(ax_GetModel(), static_cast<int32_t>(lValue));
}
}  // namespace st_SetToleranceByEnv_cpp

void st_SetToleranceByEnv() {
  using namespace st_SetToleranceByEnv_cpp;
  for (const Variable& zVar : kVariables) {
    const char* const acText = std::getenv(zVar.acName);
    if (acText == nullptr || acText[0] == '\0') continue;
    if (zVar.pfnReal != nullptr)
      st_ApplyReal(zVar, acText);
    else
      st_ApplyInt(zVar, acText);
  }
}
