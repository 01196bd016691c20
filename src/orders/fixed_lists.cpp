/*
 * Supplies fixed texts: the invoice kinds and price names as comma-separated lists, and the reason
 * for a failed transfer, found by its code in one of two tables.
 */
#include "orders/fixed_lists.h"

#include <array>
#include <string_view>
#include <utility>

namespace orders {
namespace {

using 代码文本 = std::pair<std::string_view, std::string_view>;

// The size must match the entries: a spare slot would hold an empty code and match an empty
// argument.
constexpr std::array<代码文本, 13> k上传失败 = {{
    {"-1", "MYSQL句柄不能为0"},
    {"-2", "员工编号不能为空"},
    {"-3", "服务器IP不能为空"},
    {"-4", "用户名不能为空"},
    {"-5", "本地文件不能为空文本"},
    {"-6", "服务器文件不能为空文本"},
    {"-7", "窗口标题不能为空文本"},
    {"-8", "提示文本不能为空文本"},
    {"-9", "本地文件名与服务器文件名数目不等"},
    {"-10", "连接服务器失败"},
    {"-11", "服务器文件名不正确"},
    {"-12", "手动停止"},
    {"-13", "取FTP服务器配置信息失败"},
}};

// Codes differ from the upload table: "-10" is a manual stop here but a failed connection there.
constexpr std::array<代码文本, 14> k下载失败 = {{
    {"-1", "MYSQL句柄不能为0"},
    {"-2", "员工编号为空"},
    {"-3", "本地文件为空"},
    {"-4", "服务器文件为空"},
    {"-5", "窗口标题为空"},
    {"-6", "提示文本为空"},
    {"-7", "服务器文件关键字错误"},
    {"-8", "本地文件数目与服务器文件数目不等"},
    {"-9", "取FTP服务器配置失败"},
    {"-10", "手动停止下载"},
    {"-11", "连接服务器失败"},
    {"-12", "取文件尺寸失败或者文件不存在"},
    {"-13", "增加下载任务失败"},
    {"-14", "文件存在且被使用，无法覆盖"},
}};

// Compares codes as text, so "-1" is found while "-01" gives 未知错误. N lets one routine serve both
// table sizes.
template <std::size_t N>
std::string 子程序_查代码(const std::array<代码文本, N>& 表, const std::string& 代码) {
  for (const auto& [码, 文本] : 表) {
    if (码 == 代码) return std::string(文本);
  }
  return "未知错误";
}

}  // namespace

std::string 外部接口_返回发票类别() { return "收据,普通发票,增值税发票"; }

std::string 外部接口_取价格名() {
  return "出厂价,零售价,批发价,进货价,优惠价,最惠价,最低价,最高价";
}

// Flag 1 is an upload; every other flag reads as a download.
std::string 外部接口_上传下载失败原因(int32_t 参数_标记, const std::string& 参数_返回值) {
  return 参数_标记 == 1 ? 子程序_查代码(k上传失败, 参数_返回值)
                        : 子程序_查代码(k下载失败, 参数_返回值);
}

}  // namespace orders
