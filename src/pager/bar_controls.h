// The pager's reach into its bound controls: existence and kind checks, and the few combo-box,
// list and label operations it needs, each through the control's native handle.
#pragma once

#include <cstdint>
#include <string>

#include "pager/pager.h"

namespace pager {

// True when the reference names a control of its window (a live window and a known name).
bool 控件存在(const 控件引用& 控件);
// The toolkit does not tell kinds, so combo boxes and report lists are told by a message only
// they answer: an invalid entry index gives CB_ERR, a search past the last row gives -1, where
// every other window answers 0.
bool 是组合框(const 控件引用& 控件);
bool 是列表(const 控件引用& 控件);

void 置文本(const 控件引用& 控件, const std::string& 文本);
void 置可用(const 控件引用& 控件, bool 可用);

// Page-chooser entries.
void 组合框_清空(const 控件引用& 控件);
void 组合框_加入(const 控件引用& 控件, const std::string& 文本);
// Selects the entry whose text is exactly 文本 (none selected when there is no such entry).
void 组合框_选中文本(const 控件引用& 控件, const std::string& 文本);
void 组合框_选中(const 控件引用& 控件, int32_t 序号);
// Text of the selected entry; empty when none is selected.
std::string 组合框_选中项文本(const 控件引用& 控件);

// Rows now in a report list.
int32_t 列表_行数(const 控件引用& 控件);
int32_t 句柄(const 控件引用& 控件);

}  // namespace pager
