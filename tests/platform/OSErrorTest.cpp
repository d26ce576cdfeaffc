// The system error's message carries the code and the system's text.
#include <gtest/gtest.h>

#include "platform/OSError.h"

namespace {

TEST(OSError, MessageCarriesCodeAndText) {
  const TOSError error(5, "Access is denied.");
  EXPECT_EQ(error.Code(), 5u);
  EXPECT_STREQ(error.what(), "System error, (OS Code 5):\r\nAccess is denied.");
}

TEST(OSError, LargeCodesPrintAsSigned32Bit) {
  EXPECT_EQ(OSErrorMessage(0x80070005u, "x"), "System error, (OS Code -2147024891):\r\nx");
  EXPECT_EQ(OSErrorMessage(1409, ""), "System error, (OS Code 1409):\r\n");
}

}  // namespace
