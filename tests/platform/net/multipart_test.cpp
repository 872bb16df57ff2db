/*
 * Checks that quotes and line breaks in names are percent-escaped, so that a name cannot start a
 * header, while the file's bytes go through unchanged.
 */
#include "platform/net/multipart.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::Not;

TEST(MultipartTest, NamesCannotEndTheirHeaderAndBytesStayWhole) {
    // The s suffix keeps the zero byte in the string; the line break and dashes resemble the start
    // of a boundary line.
    const std::string bytes = "PK\3\4\0\r\n--x"s;
    const MultipartFile form = MultipartFile::Make("a\"\r\nX-Injected: 1", "a\".zip", "application/zip", bytes);
    const std::string boundary = form.contentType.substr(form.contentType.find("boundary=") + 9);
    EXPECT_THAT(form.body, HasSubstr("name=\"a%22%0D%0AX-Injected: 1\"; filename=\"a%22.zip\""));
    EXPECT_THAT(form.body, Not(HasSubstr("\r\nX-Injected")));
    EXPECT_EQ(form.body.find("--" + boundary), 0U);
    EXPECT_THAT(form.body, HasSubstr("\r\n\r\n" + bytes + "\r\n--" + boundary + "--\r\n"));
}

}  // namespace
}  // namespace engine
