/*
 * Exercises the shim's window calls: which class names yield a window, how names are copied out,
 * how dead or unknown handles answer, and how redraw messages are tallied. Most tests create a
 * window through Control, then compare its replies to messages with direct queries on its handle.
 */
#include <gtest/gtest.h>

#include <string>

#include "control.h"

namespace {

std::string class_of(int32_t hwnd) {
  // Zero-filled, so the result is an empty string if the call writes nothing.
  char buf[32] = {};
  winshim_window_class(hwnd, buf, sizeof buf);
  return buf;
}

TEST(Windows, ClassNamesPickTheControl) {
  struct Case {
    const char* asked;
    const char* created;  // nullptr: refused.
  };
  // Matching ignores case, but the window reports the registered spelling: "COMBOBOX" comes back
  // as "ComboBox".
  const Case cases[] = {
      {"SysTreeView32", "SysTreeView32"},
      {"systreeview32", "SysTreeView32"},
      {"SysListView32", "SysListView32"},
      {"COMBOBOX", "ComboBox"},
      {"Edit", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    Control w(c.asked);
    if (c.created) {
      EXPECT_GT(w.hwnd(), 0) << c.asked;
      EXPECT_EQ(class_of(w.hwnd()), c.created);
    } else {
      EXPECT_EQ(w.hwnd(), 0) << c.asked;
    }
  }
  EXPECT_EQ(winshim_create_window(nullptr), 0);
}

TEST(Windows, ClassNameIsCutToTheBuffer) {
  Control combo("ComboBox");
  char buf[6] = "#####";
  // The size includes the terminator, so 4 leaves room for three letters, and the return value is
  // the length copied, not the full 8.
  EXPECT_EQ(winshim_window_class(combo.hwnd(), buf, 4), 3);
  EXPECT_STREQ(buf, "Com");
  EXPECT_EQ(buf[4], '#');
  EXPECT_EQ(winshim_window_class(combo.hwnd(), buf, 0), 0);
}

TEST(Windows, DestroyedHandlesAreDeadAndNotReused) {
  int32_t old;
  {
    Control combo("ComboBox");
    old = combo.hwnd();
    // With one item added, a later count of 0 means a dead handle, not an empty list.
    combo.send(CB_ADDSTRING, 0, "x");
  }
  Control fresh("ComboBox");
  EXPECT_NE(fresh.hwnd(), old);
  EXPECT_EQ(winshim_send_message(old, CB_GETCOUNT, 0, 0), 0);
  EXPECT_EQ(winshim_send_message(old, CB_GETCURSEL, 0, 0), 0);  // Not even CB_ERR.
  EXPECT_EQ(winshim_window_class(old, nullptr, 0), 0);
  winshim_destroy_window(old);  // Twice is harmless.
  winshim_destroy_window(0);
}

TEST(Windows, UnhandledMessagesAnswerZero) {
  Control combo("ComboBox");
  combo.send(CB_ADDSTRING, 0, "x");
  EXPECT_EQ(combo.send(TVM_GETCOUNT), 0);  // A tree message to a combo box.
  EXPECT_EQ(combo.send(0x7FFF), 0);
}

class Redraw : public ::testing::TestWithParam<const char*> {};

TEST_P(Redraw, EveryWindowRecordsWmSetRedraw) {
  Control w(GetParam());
  EXPECT_EQ(winshim_redraw_enabled(w.hwnd()), 1);
  EXPECT_EQ(w.send(WM_SETREDRAW, 0), 0);
  EXPECT_EQ(winshim_redraw_enabled(w.hwnd()), 0);
  w.send(WM_SETREDRAW, 0);
  w.send(WM_SETREDRAW, 1);
  // Messages are counted, not state changes: the second "off" arrives while redraw is already off,
  // yet raises the count to 2.
  EXPECT_EQ(winshim_redraw_off_count(w.hwnd()), 2);
  EXPECT_EQ(winshim_redraw_on_count(w.hwnd()), 1);
  EXPECT_EQ(winshim_redraw_enabled(w.hwnd()), 1);
}

INSTANTIATE_TEST_SUITE_P(AllClasses, Redraw,
                         ::testing::Values("SysTreeView32", "SysListView32", "ComboBox"));

TEST(Windows, RedrawOfAnUnknownWindowIsZero) {
  EXPECT_EQ(winshim_redraw_enabled(0), 0);
  EXPECT_EQ(winshim_redraw_off_count(-3), 0);
  EXPECT_EQ(winshim_redraw_on_count(INT32_MAX), 0);
}

}  // namespace
