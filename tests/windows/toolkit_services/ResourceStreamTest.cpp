/*
 * Looks up resources linked into the test program. The constructor throws when a name is missing,
 * while Find returns nullopt.
 */
#include <gtest/gtest.h>

#include "toolkit/ResourceStream.h"

namespace {

TEST(ResourceStreamTest, FindsTheCatalogue) {
  TResourceStream stream("LANGUAGES");
  EXPECT_EQ(stream.Bytes().size(), stream.Size());
  // The catalogue may be empty in a build, and then its pointer is not checked.
  if (stream.Size() > 0) {
    EXPECT_NE(stream.Memory(), nullptr);
  }
  // Asserted because the next line dereferences the optional.
  ASSERT_TRUE(TResourceStream::Find("languages").has_value());  // names ignore case
  EXPECT_EQ(TResourceStream::Find("languages")->Size(), stream.Size());
}

TEST(ResourceStreamTest, MissingResource) {
  EXPECT_THROW(TResourceStream("NO_SUCH_RESOURCE"), TResourceNotFound);
  EXPECT_FALSE(TResourceStream::Find("NO_SUCH_RESOURCE").has_value());
  // Another module: the catalogue is the program's own.
  EXPECT_FALSE(TResourceStream::Find("LANGUAGES", GetModuleHandleW(L"kernel32.dll")).has_value());
}

}  // namespace
