/*
 * Checks Base64 by encoding and decoding back, by known encodings, and by a table of texts the
 * decoder must accept or refuse.
 */
#include "engine/sys/Base64.h"

#include <gtest/gtest.h>

namespace ze {
namespace {

TEST(Base64, RoundTripsEveryTailLengthAndBinaryBytes) {
  // The explicit length of 5 is needed because the sample starts with a zero byte, which would
  // otherwise end the string at once.
  const std::string samples[] = {"", "f", "fo", "foo", "foob", "fooba", "foobar", std::string("\0\xff\x80 z", 5),
                                 "https://example.org/remote.plist?x=1"};
  for (const std::string& s : samples) {
    SCOPED_TRACE(s);
    auto back = Base64::Decode(Base64::Encode(s));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, s);
  }
  EXPECT_EQ(Base64::Encode("foobar"), "Zm9vYmFy");
  EXPECT_EQ(Base64::Encode("fo"), "Zm8=");
}

TEST(Base64, DecodesLooseFormsAndRefusesBrokenOnes) {
  // Line breaks, outer spaces and absent padding are accepted; misplaced or surplus padding, a
  // lone character and the URL-safe alphabet are not.
  struct Case {
    const char* text;
    const char* decoded;  // nullptr: refused
  } cases[] = {
      {"Zm8=", "fo"},      {"Zm8", "fo"},        {"Zm9v\nYmFy\r\n", "foobar"}, {"  Zg==  ", "f"},
      {"Zm9v!mFy", nullptr}, {"Z", nullptr},     {"Zm=8", nullptr},           {"Zm8==", nullptr},
      {"====", nullptr},   {"Zm9vYg===", nullptr}, {"Zm-_", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto got = Base64::Decode(c.text);
    if (!c.decoded) {
      EXPECT_FALSE(got);
    } else {
      ASSERT_TRUE(got);
      EXPECT_EQ(*got, c.decoded);
    }
  }
}

}  // namespace
}  // namespace ze
