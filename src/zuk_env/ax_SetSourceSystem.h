// Setting the global model's source system and, with it, its product id.
#pragma once

#include <cstdint>

/// Stores iSource (100..499) as the model's original CAD id and the product id
/// of (source, target). Status: 0; 11 the id was refused (model unchanged); 12
/// the target cannot be read; 13 "invalid target CADID" (the source stays
/// stored, the product id keeps its value); 14 the product id cannot be stored.
int ax_SetSourceSystem(int32_t iSource);
