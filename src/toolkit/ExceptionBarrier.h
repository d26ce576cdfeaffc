// The barrier of every procedure that the system calls: window, dialog, subclass and hook
// procedures and the replacements of system functions. An exception must not unwind through
// the system's frames, which are often a message loop of its own (a message box, a dialog,
// a menu) where the toolkit's loop does not catch it.
#pragma once

#include <exception>

enum class TExceptionReport {
  Now,    // the application's exception box, as for an exception from an event handler
  Later,  // the same box, shown from the message loop: for a caller the system waits for
  None,   // nothing: the caller goes on as if the call had not been made
};

void ReportException(std::exception_ptr error, TExceptionReport report) noexcept;

// The result of call. When call throws, the exception is reported as asked and the result of
// fallback (an answer of its own, or the system's handling) takes its place.
template <class TCall, class TFallback>
auto CallGuarded(TExceptionReport report, TCall&& call, TFallback&& fallback) noexcept -> decltype(call()) {
  try {
    return call();
  } catch (...) {
    ReportException(std::current_exception(), report);
  }
  return fallback();
}
