#include "toolkit/ExceptionBarrier.h"

#include "toolkit/Application.h"

void ReportException(std::exception_ptr error, TExceptionReport report) noexcept {
  try {
    switch (report) {
      case TExceptionReport::Now: Application().HandleException(error); break;
      // A queued call that raises is shown like any other.
      case TExceptionReport::Later:
        Application().QueueAsyncCall([error] { std::rethrow_exception(error); });
        break;
      case TExceptionReport::None: break;
    }
  } catch (...) {
    // Showing it failed too (no memory left for the box): nothing more can be done here.
  }
}
