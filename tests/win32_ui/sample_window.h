// A declared window with a control of every kind; the journal of the events its handlers see is
// the one both backends' tests share.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "event_journal.h"
#include "platform/ui/toolkit.h"

namespace uitest {

// "窗口_样例", caption "样例", 420 by 330 outside. The pager button "超级按钮_首页" and the label
// "标签_页" sit in the shape box "外形框_外形" at (8, 218).
const ui::Window& sample_window();

// The native control of a declared window by name (its dialog-item id); nullptr when none.
HWND control(HWND window, const ui::Window& declaration, const std::string& name);
// The same for the sample window.
HWND control(HWND window, const std::string& name);

using toolkit_test::EventJournal;
using toolkit_test::Lines;

}  // namespace uitest
