// Test helper: a loaded body of an AssemblyWorld's model whose representation
// is a B-rep linked back to the body, as the B-rep tests' worlds set one up.
#pragma once

#include <gtest/gtest.h>

#include "kfc_model/KxmCompRep.h"
#include "support/AssemblyWorld.h"
#include "zuk_access/ax_BodyListData.h"
#include "zuk_access/ax_GetBodyData.h"
#include "zuk_env/ax_InitializeBody.h"

namespace test {

/// A new body in the model's body list, initialised and loaded, whose
/// representation (in *ppzRep) is a B-rep that names the body; elements go in
/// (*ppzRep)->GetCompRepScope(). Null (with a test failure) when a step fails.
inline _AX_BODY* NewBrepBody(AssemblyWorld& zWorld, kfc::KxmSmartPtr<kfc::KxmCompRep>* ppzRep) {
  _AX_BODY* const pzBody = zWorld.NewBody();
  if (pzBody == nullptr) return nullptr;
  const int iInit = ax_InitializeBody(pzBody, 1);
  EXPECT_EQ(iInit, 0);
  const int iLoad = iInit == 0 ? ax_SetBodyLoadF(pzBody, 1) : -1;
  EXPECT_EQ(iLoad, 0);
  const int iRep = iLoad == 0 ? ax_GetBodyYrf3CompRep(pzBody, ppzRep) : -1;
  EXPECT_EQ(iRep, 0);
  if (iRep != 0 || ppzRep->IsNull()) return nullptr;
  (*ppzRep)->SetCompRepTypeName("brep");
  (*ppzRep)->SetBodyForZukInternalUse(pzBody, nullptr);
  return pzBody;
}

}  // namespace test
