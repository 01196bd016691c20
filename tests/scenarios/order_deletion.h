// Orders spread over jxc_zb, the three detail tables and two tables of the host, and what
// 外部接口_删除数据 leaves of them. Rows are named "module/order"; the host's tables have no
// module column and name the order alone.
#pragma once

#include <string>
#include <vector>

namespace scenarios {

inline constexpr const char* kHostOrders = "dy_orders";         // the host's master table
inline constexpr const char* kHostOrderRows = "dy_order_rows";  // the host's detail table
inline constexpr const char* kOrderColumn = "单据号";

// The orders of the fixture: order DD1 of module 043 and its neighbours, which share its module
// or its number.
struct OrderKey {
  const char* module;
  const char* order;
};
inline const std::vector<OrderKey>& fixture_orders() {
  static const std::vector<OrderKey> orders = {{"043", "DD1"}, {"043", "DD2"}, {"012", "DD1"}};
  return orders;
}
inline const std::vector<std::string>& fixture_host_orders() {
  static const std::vector<std::string> orders = {"DD1", "DD2"};
  return orders;
}

struct OrderDeletionCase {
  const char* what;
  const char* module;
  const char* detail_table;  // 参数_副表表名
  const char* order;
  bool result;
  // What remains, sorted: the rows of each of jxc_dd_js, jxc_dd_tp and jxc_dd_wd, of jxc_zb, and
  // of the host's two tables.
  std::vector<std::string> details, masters, host_rows;
};

inline const std::vector<OrderDeletionCase>& order_deletion_cases() {
  static const std::vector<OrderDeletionCase> cases = {
      {"the order and nothing else",
       "043",
       kHostOrderRows,
       "DD1",
       true,
       {"012/DD1", "043/DD2"},
       {"012/DD1", "043/DD2"},
       {"DD2"}},
      // The six statements are one host transaction: a failure deletes nothing.
      {"a failing fourth statement deletes nothing",
       "043",
       "dy_no_such_table",
       "DD1",
       false,
       {"012/DD1", "043/DD1", "043/DD2"},
       {"012/DD1", "043/DD1", "043/DD2"},
       {"DD1", "DD2"}},
      {"an order without rows deletes nothing and succeeds",
       "043",
       kHostOrderRows,
       "DD9",
       true,
       {"012/DD1", "043/DD1", "043/DD2"},
       {"012/DD1", "043/DD1", "043/DD2"},
       {"DD1", "DD2"}},
  };
  return cases;
}

}  // namespace scenarios
