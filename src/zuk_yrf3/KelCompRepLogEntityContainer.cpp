// Registration of the container class KelCompRepLogEntityContainer.
#include "zuk_yrf3/KelCompRepLogEntityContainer.h"

#include "zuk_yrf3/KutLibInfoUtil.h"

namespace zuk {

KUT_IMPLEMENT_ZUK_RUNTIME_CLASS(KelCompRepLogEntityContainer, KelLogEntityContainer,
                                &::kfc::KfxNewObjectOfClass<KelCompRepLogEntityContainer>)

KelCompRepLogEntityContainer::KelCompRepLogEntityContainer() = default;

KelCompRepLogEntityContainer::~KelCompRepLogEntityContainer() = default;

}  // namespace zuk

namespace KelCompRepLogEntityContainer_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegistration(&zuk::KelCompRepLogEntityContainer::StaticRuntimeClass);
}  // namespace KelCompRepLogEntityContainer_cpp
