#include "zuk_env/ax_SetSwitchByConfigFile.h"

#include <cstdint>
#include <utility>

#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_SpecialTolerances.h"
#include "zuk_env/ax_SwitchValue.h"

namespace ax_SetSwitchByConfigFile_cpp {
using namespace zuk;

using SwitchSetting = std::pair<int32_t, uint8_t>;

template <std::size_t N>
void st_Apply(const SwitchSetting (&azSettings)[N]) {
  for (const SwitchSetting& zSetting : azSettings) ax_SetSwitchValue(zSetting.first, zSetting.second);
}

constexpr SwitchSetting kHealCasual2[] = {
    {DIVIDE_SELFINT_FACE, 0}, {CLEAN_NON_MANIFOLD_EDGE, 0}, {CLEAN_NON_MANIFOLD_VERTEX, 0},
    {SKIP_EXTEND_SURF, 3},    {CHECK_TFACE_SENSE, 0},
};
constexpr SwitchSetting kHealCasual3[] = {
    {ADJUST_REVSRF_SEAM, 0},      {EXTEND_SURF_DEGEN, 0},     {TRIM_SURFACE, 1},
    {EXTEND_SURF_NEAR_EDGE, 0},   {CREATE_SKIN_GROUP, 0},     {RECALC_ILLEGAL_SURFACE, 130},
    {REMOVE_SMALL_FACE, 3},       {APP_CURVE_INTO_LINE, 1},   {CHECK_CRV_TYPE, 1},
    {ASSIGN_COLOR_TO_FACE, 17},   {REMOVE_ISO_PLANE, 1},
};
// Set after the special tolerances and the DIVIDE_SELFINT_CURVE bit.
constexpr SwitchSetting kHealCasual3Late[] = {
    {REMOVE_DEGEN_SURFACE, 0},      {MAX_PATCH_REV, 16},          {REVSRF_CPT_STYLE, 5},
    {CHECK_SRF_TYPE, 0},            {APP_SURFACE_INTO_ANALYTIC, 0}, {MODIFY_REV_SURFACE_NORMAL, 1},
    {AVOID_ANALYTIC_SURFACE, 1},    {CHANGE_FACE_DIR, 1},         {EXTEND_SURF_UV_PARALLEL, 1},
};
constexpr SwitchSetting kZovedezuruNonNativeSource[] = {
    {DIVIDE_CREASE_CRV, 1},       {DIVIDE_CREASE_SRF, 1},          {APPROXIMATE_CRV, 1},
    {APPROXIMATE_SRF, 1},         {REMOVE_CRV_KNOT, 1},            {REMOVE_SRF_KNOT, 1},
    {REQUIRED_CRV_CONTINUITY, 2}, {REQUIRED_SRF_CONTINUITY, 2},    {NEED_APX_FOR_C2_CONTINUITY, 3},
    {CHECK_CRV_TYPE, 1},          {BREAK_HIGH_CURVATURE_CRV, 1},   {APPROXIMATE_RATIONAL_GENERAL_SURFACE, 1},
};
constexpr SwitchSetting kZovedezuruAlways[] = {
    {APX_LMT_CRV_ORD, 0}, {APX_LMT_SRF_ORD, 0}, {NURBS_CV_BEZIER, 0}, {NURBS_SF_BEZIER, 0}, {AVOID_CPT_CONCENTRATED, 3},
};
constexpr SwitchSetting kProeSimplificationOff[] = {
    {MAX_PATCH_REV, 16},          {MAKE_UV_NON_RATIONAL, 1},          {REVSRF_CPT_STYLE, 5},
    {CHANGE_FACE_DIR, 0},         {CHECK_SRF_TYPE, 0},                {APP_SURFACE_INTO_ANALYTIC, 0},
    {MODIFY_REV_SURFACE_NORMAL, 1}, {AVOID_ANALYTIC_SURFACE, 1},      {APPROXIMATE_RATIONAL_GENERAL_SURFACE, 1},
    {LMT_UVC_ORD, 4},             {UV_WRITE_SWITCH, 2},
};
}  // namespace ax_SetSwitchByConfigFile_cpp


void ax_ApplyPerformanceModePreset() {
  using namespace ax_SetSwitchByConfigFile_cpp;
  const int iHealCasual = ax_GetSwitchValue(HEAL_CASUAL, nullptr);
  if (iHealCasual == 2) {
    st_Apply(kHealCasual2);
    return;
  }
  if (iHealCasual != 3) return;
  st_Apply(kHealCasual3);
  _AX_MODEL* const pzModel = ax_GetModel();
  ax_SetRemoveSliverFaceSafeRatio(pzModel, 1.11);
  ax_SetFlagToSkipShellInterfereInSeparatingOuterShell(pzModel, 1);
  ax_SetSwitchValue(DIVIDE_SELFINT_CURVE,
                    static_cast<uint8_t>(ax_GetSwitchValue(DIVIDE_SELFINT_CURVE, nullptr) | 1));
  st_Apply(kHealCasual3Late);
}

void ax_ApplyZovedezuruNurbsPreset(int iSourceSystem, int /*iTargetSystem*/) {
  using namespace ax_SetSwitchByConfigFile_cpp;
  if (ax_GetSwitchValue(CONVERT_INTO_ZOVEDEZURU_AS_NURBS, nullptr) != 1) return;
  // Sources of the same family already write the NURBS forms these switches make.
  if (iSourceSystem != 121 && iSourceSystem != 167) st_Apply(kZovedezuruNonNativeSource);
  st_Apply(kZovedezuruAlways);
}

void ax_ApplyProeSimplificationOffPreset() {
  using namespace ax_SetSwitchByConfigFile_cpp;
  if (ax_GetSwitchValue(CONVERT_INTO_PROE_WITH_SIMP_OFF, nullptr) != 1) return;
  st_Apply(kProeSimplificationOff);
}
