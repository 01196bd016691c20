// A chain of categories far deeper than any stack: each walk over a branch (the branch lookup,
// the deletion in 窗口_类别设置, the personnel picker's descendants in mode 4) finishes on a
// thread with a 1 MB stack, the size of a Windows user-interface thread.
#include <gtest/gtest.h>
#include <host_journal.h>
#include <pthread.h>
#include <winshim.h>

#include <algorithm>
#include <functional>
#include <string>

#include "duoyong.h"
#include "module.h"
#include "recorders.h"
#include "test_database.h"
#include "window_driver.h"

namespace {

// What every deep case runs at where the suite asks for reduced depth (under valgrind, where each
// statement costs far more on the client, and in the suites beside the plain one): twenty thousand
// levels, still several times the depth a recursive walk survived on 1 MB.
constexpr int kReducedLevels = 20000;

int at_depth(int levels) { return dytest::reduced_depth() ? kReducedLevels : levels; }

// A million levels for the branch lookup.
int levels() { return at_depth(1000000); }

// The deletion reads the branch twice (once by the statements the host logs, once under locks)
// and collects the records of every category, all in one transaction: at a million levels the
// server spends many minutes on its four million row locks. A hundred thousand levels, twenty
// times the depth its recursive walk survived on 1 MB, keep it to about a minute.
int deletion_levels() { return at_depth(100000); }

// The picker reads the branch at once and lists it in one statement whose list of numbers the
// server searches, both linear in the depth; the window's list still stores every category of
// the branch. Fifty thousand levels, ten times the depth its recursive walk survived on 1 MB.
int picker_levels() { return at_depth(50000); }

// The module's report of a recursive branch statement it did not take ("" when none).
std::string fallback_reported(const std::string& err) {
  const std::string mark = "[ui] recursive branch statement: ";
  const size_t at = err.find(mark);
  return at == std::string::npos ? "" : err.substr(at, err.find('\n', at) - at);
}

// Runs the body on a new thread with a 1 MB stack and waits for it.
void on_small_stack(const std::function<void()>& body) {
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  ASSERT_EQ(pthread_attr_setstacksize(&attributes, 1 << 20), 0);
  pthread_t thread;
  auto run = [](void* f) -> void* {
    (*static_cast<const std::function<void()>*>(f))();
    return nullptr;
  };
  ASSERT_EQ(pthread_create(&thread, &attributes, run, const_cast<std::function<void()>*>(&body)),
            0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
}

class DeepBranches : public testing::Test {
 protected:
  // bm_1 > bm_2 > ... > bm_<levels> in the 部门 classification, in one transaction.
  explicit DeepBranches(int levels = ::levels()) : levels_(levels) {
    db_.exec(
        "insert into host_permissions (`employee`,`menu`,`rights`) values "
        "('E001','043_01','50,51,52')");
    // The picker's list of categories (mode 4) has a scheme: without one it collects nothing.
    db_.exec(
        "insert into host_schemes (`code`,`employee`,`number`,`columns`) values "
        "('012_005','','5001','类别编号')");
    db_.exec("start transaction");
    for (int first = 1; first <= levels_; first += 10000) {
      std::string values;
      for (int i = first; i < first + 10000 && i <= levels_; ++i) {
        const std::string n = std::to_string(i);
        values += (values.empty() ? "(" : ",(") + n + ",'bm_" + n + "','第" + n + "级','" +
                  (i == 1 ? "0" : "bm_" + std::to_string(i - 1)) + "','部门')";
      }
      db_.exec(
          "insert into personmanage_sort (`id`,`类别编号`,`类别名称`,`上级编号`,`分类项`) values " +
          values);
    }
    db_.exec("commit");
    dytest::clear_journal();
  }

  long questions() const {
    return std::stol(db_.rows("show session status like 'Questions'")[0][1]);
  }
  long categories_left() const {
    return std::stol(db_.scalar("select count(*) from personmanage_sort"));
  }
  // Logged statements that start with the text, the tree's own (ordered by id) left out.
  long logged(const std::string& start) const {
    const auto calls = dytest::journal({"log"});
    return std::count_if(calls.begin(), calls.end(), [&](const dytest::Call& call) {
      const std::string& text = call.args.back();
      return text.rfind(start, 0) == 0 && text.find("rder by") == std::string::npos &&
             text.find("RDER BY") == std::string::npos;
    });
  }

  const int levels_;
  dytest::TestDatabase db_;
  dytest::Module module_;
  dytest::MessageBoxes boxes_{IDYES};
  dytest::ModalWindows windows_;
};

// The recursion, cut at a thousand levels, then the classification read whole; where the module
// reports that it fell back, the start and a statement per level after it, and the report says
// why.
TEST_F(DeepBranches, TheBranchLookupListsEveryLevel) {
  std::string list;
  const long before = questions();
  testing::internal::CaptureStderr();
  on_small_stack([&] {
    list = module_.fn<DUOYONG_BRANCH_NUMBERS_FN>("外部接口_取类别编号")(
        db_.handle(), "personmanage_sort", "bm_1", "部门");
  });
  const std::string fallback = fallback_reported(testing::internal::GetCapturedStderr());
  const long statements = questions() - before - 1;  // the status read counts itself
  EXPECT_EQ(std::count(list.begin(), list.end(), ','), levels_);
  EXPECT_EQ(list.substr(0, 10), "bm_1,bm_2,");
  EXPECT_EQ(fallback, "") << "the recursive statement was not taken";
  // Beside the table's indexes, read once per session: the recursion stops at a thousand levels
  // and the classification is read whole. A warning is read by one statement more.
  const long per_level = 3 + levels_ + (fallback.find(" warned") != std::string::npos ? 1 : 0);
  EXPECT_EQ(statements, fallback.empty() ? 3 : per_level) << fallback;
}

// Where the recursive statement fails or warns, the module says why, once, on the failure report,
// and reads the same branch level by level.
class BranchFallback : public DeepBranches {
 protected:
  BranchFallback() : DeepBranches(kLevels) {
    // A view of the table whose every row read warns (an integer read from a non-number).
    db_.exec(
        "create view `warning_sort` as select `id`,`类别编号`,`上级编号`,"
        "if(cast('x' as signed)=0,`分类项`,'') as `分类项` from personmanage_sort");
  }
  static constexpr int kLevels = 3000;
};

TEST_F(BranchFallback, TheReasonIsReportedAndTheBranchReadLevelByLevel) {
  struct Case {
    const char* what;
    const char* session;  // run on the connection first
    const char* table;
    const char* reported;
    long statements;  // beside the recursive statement, the start and one per level
  };
  const Case cases[] = {
      // Temporary tables too small for the branch's rows: the server gives up on the statement.
      {"failure", "set session max_heap_table_size=16384, tmp_disk_table_size=16384",
       "personmanage_sort",
       "[ui] recursive branch statement: failed: error 1114 (The table '(temporary)' is full); "
       "the branch is read level by level",
       0},
      {"warning", "do 0", "warning_sort",
       "[ui] recursive branch statement: warned: Warning 1292 (Truncated incorrect INTEGER value: "
       "'x'); the branch is read level by level",
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    db_.exec(c.session);
    const long before = questions();
    testing::internal::CaptureStderr();
    const std::string list = module_.fn<DUOYONG_BRANCH_NUMBERS_FN>("外部接口_取类别编号")(
        db_.handle(), c.table, "bm_1", "部门");
    const std::string err = testing::internal::GetCapturedStderr();
    const long statements = questions() - before - 1;
    EXPECT_EQ(fallback_reported(err), c.reported);
    EXPECT_EQ(err.find("[ui]", err.find("[ui]") + 1), std::string::npos)
        << "reported once: " << err;
    EXPECT_EQ(std::count(list.begin(), list.end(), ','), levels_);
    EXPECT_EQ(list.substr(0, 10), "bm_1,bm_2,");
    // The table's indexes, asked for once per session and table (the view's are not known, and
    // the catalogue cannot be read with such small temporary tables: the recursion is not
    // capped), then the recursive statement.
    EXPECT_EQ(statements, 2 + c.statements + 1 + levels_);
    db_.exec("set session max_heap_table_size=default, tmp_disk_table_size=default");
  }
}

class DeepDeletedBranch : public DeepBranches {
 protected:
  DeepDeletedBranch() : DeepBranches(deletion_levels()) {}
};

TEST_F(DeepDeletedBranch, DeletingTheSecondLevelTakesTheWholeChain) {
  on_small_stack([&] {
    windows_.then("窗口_类别设置", [](int32_t w) {
      const int32_t tree = dytest::control(w, "树型框_类别");
      const auto items = dytest::tree_entries(tree);
      const auto second =
          std::find_if(items.begin(), items.end(), [](const auto& e) { return e.text == "第2级"; });
      ASSERT_NE(second, items.end());
      winshim_tree_select(tree, static_cast<int32_t>(second - items.begin()));
      dytest::click(w, "超级按钮_删除");
      winshim_close_window(w);
    });
    module_.fn<DUOYONG_CATEGORY_SETTINGS_FN>("外部接口_类别设置")(
        db_.handle(), "部门", "设置部门", "部门", "bm_", 0, "删除部门", "", "012_009", 1,
        "personnel_file", "所属部门", "", "", "", 1, "043_01", "E001");
  });
  ASSERT_EQ(windows_.opened(), std::vector<std::string>{"窗口_类别设置"});
  ASSERT_FALSE(boxes_.shown().empty());
  EXPECT_EQ(boxes_.shown().front().text, "是否删除该项及其子项");
  const auto messages = dytest::journal({"message"});
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back().args.at(1), "001_043_00038");
  EXPECT_EQ(categories_left(), 1);
}

class DeepPickerBranch : public DeepBranches {
 protected:
  DeepPickerBranch() : DeepBranches(picker_levels()) {}
};

TEST_F(DeepPickerBranch, ThePickerCollectsEveryDescendantBeforeItsWindowOpens) {
  bool opened = false;
  on_small_stack([&] {
    windows_.then("窗口_添加人员", [&opened](int32_t w) {
      opened = true;
      winshim_close_window(w);
    });
    module_.fn<DUOYONG_PICK_PERSONNEL_FN>("外部接口_添加人员")(db_.handle(), "", "", "", "E001", 4,
                                                               0, "选择类别", "部门", 0);
  });
  EXPECT_TRUE(opened);
  // The start's number, the branch, the look for children in other classifications.
  EXPECT_LE(logged("personmanage_sort|"), 4);
  // Every level below the top one is in the list.
  const auto fills = dytest::journal({"fill"});
  ASSERT_FALSE(fills.empty());
  const std::string& statement = fills.back().args.at(3);
  EXPECT_EQ(std::count(statement.begin(), statement.end(), ',') + 1, levels_ - 1);
}

}  // namespace
