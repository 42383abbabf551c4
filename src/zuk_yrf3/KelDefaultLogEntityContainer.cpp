// Registration of the container class KelDefaultLogEntityContainer.
#include "zuk_yrf3/KelDefaultLogEntityContainer.h"

#include "zuk_yrf3/KutLibInfoUtil.h"

namespace zuk {

KUT_IMPLEMENT_ZUK_RUNTIME_CLASS(KelDefaultLogEntityContainer, KelLogEntityContainer,
                                &::kfc::KfxNewObjectOfClass<KelDefaultLogEntityContainer>)

KelDefaultLogEntityContainer::KelDefaultLogEntityContainer() = default;

KelDefaultLogEntityContainer::~KelDefaultLogEntityContainer() = default;

}  // namespace zuk

namespace KelDefaultLogEntityContainer_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegistration(&zuk::KelDefaultLogEntityContainer::StaticRuntimeClass);
}  // namespace KelDefaultLogEntityContainer_cpp
