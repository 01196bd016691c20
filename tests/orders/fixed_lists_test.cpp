// The fixed lists and the texts of file-transfer result codes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "module.h"
#include "recorders.h"

namespace {

using ReasonFn = const char* (*)(int32_t, const char*);

// Calls exports that need no database and compares the texts they return in full. The two fixed
// lists are single comma-separated strings, so the order of their entries is checked along with
// the words. The failure texts are checked by running a table of flag and code pairs through one
// export; each test loads the module for itself.
TEST(FixedLists, InvoiceKindsAndPriceNames) {
  dytest::Module module;
  EXPECT_EQ(std::string(module.fn<dytest::TextFn0>("外部接口_返回发票类别")()),
            "收据,普通发票,增值税发票");
  EXPECT_EQ(std::string(module.fn<dytest::TextFn0>("外部接口_取价格名")()),
            "出厂价,零售价,批发价,进货价,优惠价,最惠价,最低价,最高价");
}

TEST(TransferFailure, TextOfEachCode) {
  struct Case {
    int32_t flag;
    // Plain pointers rather than std::string, because some cases pass a null code, from which no
    // std::string can be built.
    const char *code, *expected;
  };
  // The flag picks the table first, then the code: "-10" is a failed connection for flag 1 but a
  // manual stop for flag 2. Codes match as exact text and are not parsed as numbers, so " -1" and
  // "-1 " get the unknown-error text, as do "0", an empty code and null.
  const std::vector<Case> cases = {
      {1, "-1", "MYSQL句柄不能为0"},
      {1, "-2", "员工编号不能为空"},
      {1, "-3", "服务器IP不能为空"},
      {1, "-4", "用户名不能为空"},
      {1, "-5", "本地文件不能为空文本"},
      {1, "-6", "服务器文件不能为空文本"},
      {1, "-7", "窗口标题不能为空文本"},
      {1, "-8", "提示文本不能为空文本"},
      {1, "-9", "本地文件名与服务器文件名数目不等"},
      {1, "-10", "连接服务器失败"},
      {1, "-11", "服务器文件名不正确"},
      {1, "-12", "手动停止"},
      {1, "-13", "取FTP服务器配置信息失败"},
      {1, "-14", "未知错误"},
      {2, "-1", "MYSQL句柄不能为0"},
      {2, "-2", "员工编号为空"},
      {2, "-3", "本地文件为空"},
      {2, "-4", "服务器文件为空"},
      {2, "-5", "窗口标题为空"},
      {2, "-6", "提示文本为空"},
      {2, "-7", "服务器文件关键字错误"},
      {2, "-8", "本地文件数目与服务器文件数目不等"},
      {2, "-9", "取FTP服务器配置失败"},
      {2, "-10", "手动停止下载"},
      {2, "-11", "连接服务器失败"},
      {2, "-12", "取文件尺寸失败或者文件不存在"},
      {2, "-13", "增加下载任务失败"},
      {2, "-14", "文件存在且被使用，无法覆盖"},
      {0, "-14", "文件存在且被使用，无法覆盖"},  // any flag but 1 is a download
      {-1, "-2", "员工编号为空"},
      {1, "0", "未知错误"},
      {2, "0", "未知错误"},
      {1, " -1", "未知错误"},
      {2, "-1 ", "未知错误"},
      {1, "", "未知错误"},
      {1, nullptr, "未知错误"},
      {2, nullptr, "未知错误"},
  };
  dytest::Module module;
  auto reason = module.fn<ReasonFn>("外部接口_上传下载失败原因");
  for (const Case& k : cases) {
    // Wrapping the result in std::string compares characters, not addresses; the message prints
    // "null" itself because streaming a null char pointer is undefined.
    EXPECT_EQ(std::string(reason(k.flag, k.code)), k.expected)
        << k.flag << " [" << (k.code ? k.code : "null") << "]";
  }
}

}  // namespace
