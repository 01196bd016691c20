// Window exports called while 窗口_类别设置 is open, as a host's handler may call them: the
// nested window works on a session of its own, and the settings window goes on with its own
// classification, permissions and delete button.
#include <functional>
#include <utility>

#include "category_ui_fixture.h"

namespace catui {
namespace {

using ChooseFn = const char* (*)(int32_t, const char*, const char*);
using AddFn = const char* (*)(int32_t, const char*, const char*, const char*, const char*, int32_t,
                              int32_t, const char*, const char*, int32_t);
using HandleFn = int32_t (*)();

class NestedCalls : public CategoryUi {
 protected:
  // The settings window on the department classification: 公司 > 财务部.
  Arguments departments() {
    category("bm_1", "公司", "0", "1", "部门");
    category("bm_2", "财务部", "bm_1", "101", "部门");
    Arguments a;
    a.分类项 = "部门";
    a.类别编号 = "bm_";
    return a;
  }
};

// A picker on the log classification opened from the department window: 删除 then deletes the
// department, not log categories.
TEST_F(NestedCalls, ThePickersLeaveTheSettingsWindowsClassification) {
  const std::vector<std::pair<const char*, std::function<void()>>> pickers = {
      {"外部接口_选择部门",
       [this] { module_.fn<ChooseFn>("外部接口_选择部门")(c(), "日志类别", "x"); }},
      {"外部接口_添加人员",
       [this] {
         module_.fn<AddFn>("外部接口_添加人员")(c(), "", "", "", kEmployee, 1, 0, "x", "日志类别",
                                                0);
       }},
  };
  for (const auto& [name, picker] : pickers) {
    SCOPED_TRACE(name);
    const Arguments arguments = departments();
    answer("001_043_00037", 5);
    settings([&](int32_t w) {
      picker();
      select_item(w, "财务部");
      click(w, "超级按钮_删除");
    });
    open(arguments);
    EXPECT_EQ(numbers("部门"), (std::vector<std::string>{"bm_1"}));
    EXPECT_EQ(numbers(), (std::vector<std::string>{"rzbl_1", "rzbl_2", "rzbl_3", "rzbl_4"}));
    db_.exec("delete from personmanage_sort where `分类项`='部门'");
  }
}

// A nested settings window closing gives the outer one back its permissions (新建 still opens
// the edit dialog) and its delete button to 外部接口_返回句柄.
TEST_F(NestedCalls, ANestedSettingsWindowLeavesTheOuterOnesPermissionsAndButton) {
  int32_t button = 0;
  int32_t nested_button = 0;
  int32_t returned = 0;
  bool edited = false;
  settings([&](int32_t w) {
    button = control(w, "超级按钮_删除");
    settings([&](int32_t) { nested_button = module_.fn<HandleFn>("外部接口_返回句柄")(); });
    open();
    returned = module_.fn<HandleFn>("外部接口_返回句柄")();
    select_item(w, "出差");
    click(w, "超级按钮_新建");
  });
  edit([&](int32_t) { edited = true; });
  open();
  EXPECT_NE(nested_button, 0);
  EXPECT_NE(nested_button, button);
  EXPECT_EQ(returned, button);
  EXPECT_TRUE(edited) << "the outer window lost its permissions";
  EXPECT_EQ(module_.fn<HandleFn>("外部接口_返回句柄")(), 0);
}

}  // namespace
}  // namespace catui
