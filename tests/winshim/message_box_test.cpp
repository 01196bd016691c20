/*
 * Checks both ways a message box is answered without a person: the default, which prints to stderr
 * and picks an answer from the style, and an installed handler, which replaces it. The shown
 * helper captures stderr around one call, and the fixture puts the default back after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "winshim.h"

namespace {

class MessageBoxTest : public ::testing::Test {
 protected:
  // The handler is set without naming a window, so it would outlast the test and keep a pointer to
  // a dead local Seen.
  ~MessageBoxTest() override { winshim_set_message_box_handler(nullptr, nullptr); }

  // Runs a default message box and returns what it wrote to stderr.
  static std::string shown(const char* text, const char* title, uint32_t style,
                           int32_t* answer = nullptr) {
    ::testing::internal::CaptureStderr();
    const int32_t result = winshim_message_box(0, text, title, style);
    if (answer) *answer = result;
    return ::testing::internal::GetCapturedStderr();
  }
};

TEST_F(MessageBoxTest, DefaultAnswersWithoutWaiting) {
  struct Case {
    uint32_t style;
    int32_t answer;
  };
  // Boxes with a No button answer No, the others OK; icon bits must not affect the choice.
  const Case cases[] = {
      {MB_OK, IDOK},
      {MB_OKCANCEL, IDOK},
      {MB_OK | MB_ICONERROR, IDOK},
      {MB_YESNO, IDNO},
      {MB_YESNO | MB_ICONQUESTION, IDNO},
      {MB_YESNOCANCEL | MB_ICONEXCLAMATION, IDNO},
  };
  for (const Case& c : cases) {
    int32_t answer = 0;
    shown("text", "title", c.style, &answer);
    EXPECT_EQ(answer, c.answer) << "style 0x" << std::hex << c.style;
  }
}

TEST_F(MessageBoxTest, DefaultPrintsTitleAndTextAsUtf8) {
  // The literals are GBK here; the expected output is spelled in UTF-8 bytes.
  const std::string out = shown("确定删除吗", "提示", MB_YESNO);
  // Each character takes three bytes in UTF-8 but two in GBK, so unconverted text could not match.
  EXPECT_NE(out.find("\xe6\x8f\x90\xe7\xa4\xba"), std::string::npos) << out;  // 提示
  EXPECT_NE(out.find("\xe7\xa1\xae\xe5\xae\x9a\xe5\x88\xa0\xe9\x99\xa4\xe5\x90\x97"),
            std::string::npos)
      << out;  // 确定删除吗
}

TEST_F(MessageBoxTest, DefaultSurvivesBrokenGbkAndNulls) {
  // 0xff cannot start a GBK character and 0x81 lacks its second byte; at least one '?' must follow
  // the readable part.
  const std::string out = shown("ok\xff\x81", nullptr, MB_OK);
  EXPECT_NE(out.find("ok?"), std::string::npos) << out;
  int32_t answer = 0;
  shown(nullptr, nullptr, MB_YESNO, &answer);
  EXPECT_EQ(answer, IDNO);
}

struct Seen {
  std::string text;
  std::string title;
  uint32_t style = 0;
  int calls = 0;
};

// Copies the strings, so the test can compare them after the call has returned.
int32_t answer_yes(void* user, const char* text, const char* title, uint32_t style) {
  auto* seen = static_cast<Seen*>(user);
  seen->text = text;
  seen->title = title;
  seen->style = style;
  ++seen->calls;
  return IDYES;
}

TEST_F(MessageBoxTest, HandlerAnswersInsteadOfTheDefault) {
  Seen seen;
  winshim_set_message_box_handler(answer_yes, &seen);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(winshim_message_box(7, "delete?", "confirm", MB_YESNO | MB_ICONQUESTION), IDYES);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(seen.calls, 1);
  EXPECT_EQ(seen.text, "delete?");
  EXPECT_EQ(seen.title, "confirm");
  EXPECT_EQ(seen.style, static_cast<uint32_t>(MB_YESNO | MB_ICONQUESTION));

  // A null handler restores the default even with a user pointer; calls staying at 1 proves it.
  winshim_set_message_box_handler(nullptr, &seen);  // Back to the default.
  int32_t answer = 0;
  shown("delete?", "confirm", MB_YESNO, &answer);
  EXPECT_EQ(answer, IDNO);
  EXPECT_EQ(seen.calls, 1);
}

}  // namespace
