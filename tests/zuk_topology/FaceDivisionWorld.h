// Test helper: a square face on a real plane surface whose UV curves carry 2D
// geometry, for the face division and the side tests of the breaking.
#pragma once

#include <gtest/gtest.h>

#include <array>

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_Surface.h"
#include "kfc_model/KxmBrepUVGeom.h"
#include "support/BrepWorld.h"
#include "support/SurfaceFixtures.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/st_SetModelTolerance.h"

namespace test {

/// The plane z = 0 with u along x and v along y over [0, 1]²; the square's
/// corners are the surface points of aUv, so 3D and UV coordinates agree.
struct FaceDivisionWorld : ::testing::Test {
  using Xyz = BrepWorld::Xyz;

  void TearDown() override { erClear(); }

  /// The square with the given corners (z 0), in loop order.
  void MakeFace(const std::array<Xyz, 4>& aUv) {
    ax_InitializeModelTolerance(ax_GetModel());  // a cut parameter t gets the band t +- 0.01
    sq = w.MakeSquare(aUv);
    NF_SURFACE* const pzPlane = test::UnitPlaneSurface();
    ASSERT_NE(pzPlane, nullptr);
    sq.pzTSur->GetSurface()->ModifySurface().Attach(pzPlane);
    for (int k = 0; k < 4; ++k) {
      const auto pzUvg = w.Make<kfc::KxmBrepUVGeom>();
      pzUvg->ModifyCurve(0).Attach(BrepWorld::Line(aUv[k], aUv[(k + 1) % 4]));
      sq.aUvcs[k]->SetUVGeom(pzUvg);
      sq.aUvcs[k]->SetGeometryStatus(1);
    }
  }

  _AX_FACE* Face() const { return BrepWorld::Handle(sq.pzFace); }

  BrepWorld w;
  BrepWorld::Square sq;
};

}  // namespace test
