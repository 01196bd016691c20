/*
 * Reads the background colour and image-group names from the theme library, with 0 or an empty
 * text as the fallback.
 */
#include "host/tinsa.h"

#include "host/library.h"

namespace host {
namespace {

using ColourFn = int32_t(DY_STDCALL*)();
using GroupFn = const char*(DY_STDCALL*)();

std::string group(const char* function) {
  auto fn = theme().function<GroupFn>(function);
  // Null covers both a missing function and a null result, so one test below handles both.
  const char* name = fn != nullptr ? fn() : nullptr;
  return name != nullptr ? name : "";
}

}  // namespace

int32_t 外部接口_界面色_取背景颜色() {
  auto fn = theme().function<ColourFn>("外部接口_界面色_取背景颜色");
  return fn != nullptr ? fn() : 0;
}
std::string 外部接口_界面色_取工具条图片组() { return group("外部接口_界面色_取工具条图片组"); }
std::string 外部接口_界面色_取树型框小图片图片组() {
  return group("外部接口_界面色_取树型框小图片图片组");
}
std::string 外部接口_界面色_取超级按钮图片组() { return group("外部接口_界面色_取超级按钮图片组"); }

}  // namespace host
