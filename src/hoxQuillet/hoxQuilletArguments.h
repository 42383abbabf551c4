// The command line of Quillet: the product id that names the source and
// target systems, and the parameter file name.
#pragma once

#include <cstdint>

#include "zuk_access/ax_ModelRecord.h"

namespace hoxQuillet {

constexpr int kMessageStatus = 0;
constexpr int kMessageError = 3;

/// What the command line gives: the systems and the parameter file name.
struct Arguments {
  int32_t iSource = 0;
  int32_t iTarget = 0;
  char acParamFileName[kAxFileNameSize] = {};
};

/// Shows acText as an error message.
void st_ShowError(const char* acText);

/// Status: 0; -1 usage shown; 1 "NULL pointer"; 2 "Bad argument"; 3 "Too long
/// parameter file name"; 9 "Invalid argument"; 12 no product id; 13 no file
/// name; 21 the product id cannot be split; 99 exception.
int ParseArguments(int argc, char** argv, Arguments* pzArguments);

}  // namespace hoxQuillet
