// The module's fixed texts: the two lists for the host's combo boxes and the texts of the file
// transfer result codes (GBK through the including file's execution character set).
#pragma once

#include <cstdint>
#include <vector>

namespace scenarios {

inline constexpr const char* kInvoiceKinds = "收据,普通发票,增值税发票";
inline constexpr const char* kPriceNames =
    "出厂价,零售价,批发价,进货价,优惠价,最惠价,最低价,最高价";

struct TransferCase {
  int32_t flag;  // 1 upload, any other value download
  const char* code;
  const char* text;
};

// Both tables at their ends and in the middle, where the two differ, and inputs that match no
// code (exact comparison: no trimming, no numeric reading).
inline const std::vector<TransferCase>& transfer_cases() {
  static const std::vector<TransferCase> cases = {
      {1, "-1", "MYSQL句柄不能为0"},
      {2, "-1", "MYSQL句柄不能为0"},
      {1, "-2", "员工编号不能为空"},
      {2, "-2", "员工编号为空"},
      {1, "-9", "本地文件名与服务器文件名数目不等"},
      {0, "-9", "取FTP服务器配置失败"},
      {1, "-13", "取FTP服务器配置信息失败"},
      {2, "-13", "增加下载任务失败"},
      {2, "-14", "文件存在且被使用，无法覆盖"},
      {1, "-14", "未知错误"},
      {1, "0", "未知错误"},
      {2, "0", "未知错误"},
      {1, " -1", "未知错误"},
      {2, "-01", "未知错误"},
      {1, "", "未知错误"},
  };
  return cases;
}

}  // namespace scenarios
