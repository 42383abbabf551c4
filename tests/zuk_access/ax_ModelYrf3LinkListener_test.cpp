// The model's event listener follows the session it is given: it hears the
// session's element-owner events from then on.
#include <gtest/gtest.h>

#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmRuntimeClassTable.h"
#include "support/ModelRecordFixture.h"
#include "zuk_access/AxModelYrf3Entity.h"
#include "zuk_access/ax_ModelYrf3Link.h"

namespace ax_ModelYrf3LinkListener_test {

kfc::KxuRefCountPtr<kfc::KxmModelSession> NewSession() {
  const kfc::KxuRefCountPtr<kfc::KxmRuntimeClassTable> pzTable(new kfc::KxmRuntimeClassTable());
  kfc::KxmRuntimeClassTable::RegisterRuntimeClassOfKfcClass(pzTable);
  return kfc::KxmModelSession::CreateModel(pzTable);
}

using ModelYrf3Link = test::ModelRecordFixture;

TEST_F(ModelYrf3Link, TheModelsListenerJoinsTheSessionItIsGiven) {
  const kfc::KxuRefCountPtr<kfc::KxmModelSession> pzFirst = NewSession();
  const kfc::KxuRefCountPtr<kfc::KxmModelSession> pzSecond = NewSession();
  ASSERT_EQ(ax_SetModelYrf3Model(model, pzFirst), 0);
  EXPECT_FALSE(pzFirst->GetZukElementOwnerEventDispatcher().IsEmpty());

  // A listener has one dispatcher: moving to the second session leaves the first.
  ASSERT_EQ(ax_SetModelYrf3Model(model, pzSecond), 0);
  EXPECT_TRUE(pzFirst->GetZukElementOwnerEventDispatcher().IsEmpty());
  EXPECT_FALSE(pzSecond->GetZukElementOwnerEventDispatcher().IsEmpty());

  ASSERT_EQ(ax_SetModelYrf3Model(model, kfc::KxuRefCountPtr<kfc::KxmModelSession>()), 0);
  EXPECT_TRUE(model->pzYrf3Entity->pzSession.IsNull());
}

}  // namespace ax_ModelYrf3LinkListener_test
