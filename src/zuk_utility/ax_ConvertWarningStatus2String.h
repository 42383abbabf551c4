// The text of one warning status of the checks and repairs.
#pragma once

#include <string>

/// The text of a single-bit warning status (1 "Ignored" ... 32 "Modified");
/// any other value, several bits together included, gives "".
std::string ax_ConvertWarningStatus2String(int iStatus);
