// A connection killed from outside: the export that meets it fails as documented, and the next
// call on a new connection works.
#include <gtest/gtest.h>
#include <winshim.h>

#include <string>

#include "module.h"
#include "recorders.h"
#include "test_database.h"

namespace {

using ConfigFn = const char* (*)(int32_t, const char*, const char*);
using BranchFn = const char* (*)(int32_t, const char*, const char*, const char*);

TEST(LostConnection, FailsQuietlyAndANewConnectionWorks) {
  dytest::TestDatabase db;
  db.exec("insert into pz (`配置项`,`内容`,`模块号`) values ('份数','3','043')");
  // 乙 names a_1 as its parent, so a lookup from a_1 has one level to descend.
  db.exec(
      "insert into personmanage_sort (`类别编号`,`类别名称`,`上级编号`,`分类项`) values "
      "('a_1','甲','0','树'),('a_2','乙','a_1','树')");
  dytest::Module module;
  dytest::MessageBoxes boxes;
  auto config = module.fn<ConfigFn>("外部接口_取配置");
  auto branch = module.fn<BranchFn>("外部接口_取类别编号");
  // Shows that the row is readable through this handle, so the empty result after the kill comes
  // from the lost connection and not from missing data.
  ASSERT_EQ(std::string(config(db.handle(), "份数", "043")), "3");

  MYSQL* killer = dytest::connect("gbk", db.name());
  const std::string victim = std::to_string(mysql_thread_id(db.mysql()));
  ASSERT_EQ(mysql_query(killer, ("kill connection " + victim).c_str()), 0) << mysql_error(killer);
  mysql_close(killer);

  // Both lookups meet the dead session through the old handle and return an empty string; the
  // branch lookup does not even give back its starting number a_1.
  EXPECT_EQ(std::string(config(db.handle(), "份数", "043")), "");
  EXPECT_EQ(std::string(branch(db.handle(), "personmanage_sort", "a_1", "树")), "");

  MYSQL* fresh = dytest::connect("gbk", db.name());
  const int32_t handle = winshim_register_connection(fresh);
  EXPECT_EQ(std::string(config(handle, "份数", "043")), "3");
  // The start comes first, then its child, each followed by a comma.
  EXPECT_EQ(std::string(branch(handle, "personmanage_sort", "a_1", "树")), "a_1,a_2,");
  // The handle is withdrawn while its connection is still open, so it never refers to a closed
  // one.
  winshim_unregister_connection(handle);
  mysql_close(fresh);
  // Checked last, so it covers the failed calls as well as the working ones.
  EXPECT_TRUE(boxes.shown().empty());
}

}  // namespace
