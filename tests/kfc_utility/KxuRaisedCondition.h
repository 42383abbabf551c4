// Test helper: runs a callable that must throw a library exception and answers
// the condition text of the first runtime error that was logged on the way.
#pragma once

#include <string>

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuLogCapture.h"

namespace kxu_test {

/// "<nothing raised>" when the callable returns, "<no runtime error>" when it
/// throws a library exception without a runtime error being logged.
template <class Callable>
std::string RaisedCondition(Callable callable) {
  const LogCapture capture;
  try {
    callable();
  } catch (const kfc::KxuException&) {
    for (const LogEntry& e : LogCapture::Take()) {
      if (e.name == "KxuRuntimeError") return e.comment.substr(0, e.comment.find(",["));
    }
    return "<no runtime error>";
  }
  return "<nothing raised>";
}

}  // namespace kxu_test
