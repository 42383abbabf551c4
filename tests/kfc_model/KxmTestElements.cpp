// Test helper: the live-instance counter of the test elements.
#include "kfc_model/KxmTestElements.h"

namespace kxm_test {

std::atomic<int> TestElement::s_nLive{0};

}  // namespace kxm_test
