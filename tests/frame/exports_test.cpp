// The module's boundary as a host meets it: the export table, the returned-text rule and the
// state the exports start with.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>

#include "module.h"
#include "recorders.h"

namespace {

// The 19 names as a host spells them; this file is compiled to GBK, so these are GBK bytes.
const std::set<std::string> kExports = {
    "外部接口_读类别到树",   "外部接口_读时间类别到树",   "外部接口_返回发票类别",
    "外部接口_返回句柄",     "外部接口_类别设置",         "外部接口_配置项管理",
    "外部接口_取价格名",     "外部接口_取类别编号",       "外部接口_取配置",
    "外部接口_删除数据",     "外部接口_上传下载失败原因", "外部接口_生成编号",
    "外部接口_是否有分类项", "外部接口_添加父分类",       "外部接口_添加人员",
    "外部接口_添加主表",     "外部接口_选择部门",         "系统接口_取版本信息",
    "系统接口_取接口信息",
};

std::set<std::string> defined_dynamic_symbols(const std::string& library) {
  std::set<std::string> names;
  const std::string command = "nm -D --defined-only --format=posix '" + library + "'";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  char line[4096];
  while (pipe && std::fgets(line, sizeof line, pipe.get()) != nullptr) {
    std::string text(line);
    names.insert(text.substr(0, text.find(' ')));
  }
  return names;
}

TEST(Exports, TheLibraryExportsExactlyTheNineteenGbkNames) {
  EXPECT_EQ(defined_dynamic_symbols(DUOYONG_MODULE_PATH), kExports);
}

TEST(Exports, EveryNameResolvesThroughTheLoader) {
  dytest::Module module;
  for (const auto& name : kExports)
    EXPECT_NE(module.symbol(name.c_str()), nullptr) << dytest::utf8(name);
}

TEST(Exports, AReturnedTextStaysValidUntilTheNextCallOfTheSameExport) {
  dytest::Module module;
  auto version = module.fn<dytest::TextFn0>("系统接口_取版本信息");
  auto interface = module.fn<dytest::TextFn0>("系统接口_取接口信息");
  const char* first = version();
  const std::string first_copy = first;
  const char* other = interface();  // another export's slot leaves the first text alone
  EXPECT_EQ(std::string(first), first_copy);
  const char* second = version();
  EXPECT_EQ(std::string(second), first_copy);
  EXPECT_NE(static_cast<const void*>(second), static_cast<const void*>(first));
  EXPECT_FALSE(std::string(other).empty());
}

TEST(Exports, TheDeleteButtonHandleIsZeroWhileNoSettingsWindowIsOpen) {
  dytest::Module module;
  dytest::clear_journal();
  EXPECT_EQ(module.fn<dytest::IntFn0>("外部接口_返回句柄")(), 0);
  const std::vector<dytest::Call> expected = {
      {"trace", {"001_043_2001_003", "", "2.0.00.07.0123"}}};
  EXPECT_EQ(dytest::journal({"trace"}), expected);
}

}  // namespace
