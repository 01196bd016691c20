#include "orders/document_number.h"

#include <charconv>
#include <string_view>

#include "db/query.h"
#include "db/sql.h"
#include "db/statement_log.h"
#include "platform/platform.h"
#include "state/module_state.h"

namespace orders {
namespace {

// "2007-01-29 10:11:55" gives "20070129".
std::string 子程序_日期数字(const std::string& 时间) {
  std::string_view 日期(时间);
  日期 = 日期.substr(0, 日期.find(' '));
  while (!日期.empty() && 日期.back() == ' ') 日期.remove_suffix(1);
  std::string 结果;
  for (char c : 日期) {
    if (c != '-') 结果 += c;
  }
  return 结果;
}

// The day's largest serial plus one, at least three digits. The server's signed cast saturates
// at the 64-bit maximum, whose successor still fits unsigned.
std::string 子程序_下一序号(std::string_view 最大值) {
  int64_t m = 0;
  if (std::from_chars(最大值.data(), 最大值.data() + 最大值.size(), m).ec != std::errc()) m = 0;
  std::string 序号 = m >= 0 ? std::to_string(static_cast<uint64_t>(m) + 1) : std::to_string(m + 1);
  if (序号.size() < 3) 序号.insert(0, 3 - 序号.size(), '0');
  return 序号;
}

// The LIKE pattern of the day's numbers. The "_" of the prefix stay wildcards (they also match
// any one character). A "\" or "%" of the prefix must match only itself; LIKE's default escape
// character differs between the backslash modes, so such a prefix gets an explicit one, "!",
// which then escapes itself and "%". A prefix without either keeps the plain pattern.
struct 日模式 {
  std::string 模式;
  bool 转义 = false;
};

日模式 子程序_日模式(const std::string& 前缀, db::Charset 字符集) {
  日模式 结果;
  for (std::size_t i = 0; i < 前缀.size();) {
    const std::size_t n = db::char_length(字符集, 前缀, i);
    if (n == 1 && (前缀[i] == '\\' || 前缀[i] == '%')) 结果.转义 = true;
    i += n;
  }
  if (!结果.转义) {
    结果.模式 = 前缀 + "%";
    return 结果;
  }
  for (std::size_t i = 0; i < 前缀.size();) {
    const std::size_t n = db::char_length(字符集, 前缀, i);
    if (n == 1 && (前缀[i] == '%' || 前缀[i] == '!')) 结果.模式 += '!';
    结果.模式.append(前缀, i, n);
    i += n;
  }
  结果.模式 += "%";
  return 结果;
}

void 子程序_加模式(db::Sql& 语句, const 日模式& 模式) {
  语句.lit(" like '").q(模式.模式).lit("'");
  if (模式.转义) 语句.lit(" escape '!'");
}

}  // namespace

std::string 外部接口_生成编号(int32_t 参数_Mysql句柄, const std::string& 参数_表名,
                              const std::string& 参数_字段名, const std::string& 参数_单据号) {
  if (参数_Mysql句柄 == 0) {
    platform::message_box("句柄不能为0", "错误信息", MB_ICONERROR);
    return {};
  }

  const std::string 前缀 =
      参数_单据号 + "_" + 子程序_日期数字(db::子程序_取服务器时间(参数_Mysql句柄)) + "_";

  db::Sql 当日(参数_Mysql句柄);
  const 日模式 模式 = 子程序_日模式(前缀, 当日.quoting().charset);
  当日.lit("select * from ").qn(参数_表名).lit(" where ").qn(参数_字段名);
  子程序_加模式(当日, 模式);
  // Whether the day has a number at all: one row tells, however many the day holds.
  当日.lit(" limit 1");
  db::QueryResult 当日编号 =
      db::logged_query(参数_Mysql句柄, module_state::当前员工编号(), 参数_表名, 当日.str());
  if (当日编号.outcome == db::Outcome::failed) return {};
  if (!当日编号.has_rows()) return 前缀 + "001";
  当日编号.rows.release();

  // A last part that is not a number casts to 0.
  db::Sql 最大(参数_Mysql句柄);
  最大.lit("select max(cast(substring_index(")
      .qn(参数_字段名)
      .lit(",'_',-1) as signed)) as '最大值' from ")
      .qn(参数_表名)
      .lit(" where ")
      .qn(参数_字段名);
  子程序_加模式(最大, 模式);
  db::QueryResult 最大编号 =
      db::logged_query(参数_Mysql句柄, module_state::当前员工编号(), 参数_表名, 最大.str());
  if (最大编号.outcome == db::Outcome::failed) return {};
  return 前缀 + 子程序_下一序号(最大编号.rows.text("最大值"));
}

}  // namespace orders
