// Deleting a branch while the world moves: the host's connection lost in the middle (it
// reconnects by itself) and a category added under the branch by someone else while the
// question is open. The deletion is all or nothing, says so only when it knows, and leaves no
// category under a deleted parent.
#include <host_journal.h>
#include <unistd.h>

#include <functional>
#include <thread>

#include "category_ui_fixture.h"
#include "killer.h"

namespace catui {
namespace {

// 会议记录 (rzbl_2) with five categories below it (rzbl_3, rzbl_5, rzbl_6, rzbl_7, rzbl_8 in
// the order of the deletion); rzbl_2 goes last, in a statement of its own.
class DeletionRaces : public CategoryUi {
 protected:
  DeletionRaces() {
    category("rzbl_5", "周一", "rzbl_3", "1010101");
    category("rzbl_6", "月会", "rzbl_2", "10102");
    category("rzbl_7", "一月", "rzbl_6", "1010201");
    category("rzbl_8", "一日", "rzbl_7", "101020101");
  }

  void delete_meetings(const Arguments& arguments = {}) {
    settings([](int32_t w) {
      select_item(w, "会议记录");
      click(w, "超级按钮_删除");
    });
    open(arguments);
  }

  std::vector<std::string> messages() {
    std::vector<std::string> codes;
    for (const auto& call : dytest::journal({"message"})) codes.push_back(call.args.at(1));
    return codes;
  }

  // Categories whose parent number names no category of the classification.
  std::string orphans() {
    return db_.scalar(
        "select count(*) from personmanage_sort c where c.`分类项`='日志类别' and "
        "c.`上级编号`<>'0' "
        "and not exists (select 1 from personmanage_sort p where p.`类别编号`=c.`上级编号` and "
        "p.`分类项`=c.`分类项`)");
  }

  const std::vector<std::string> all_ = {"rzbl_1", "rzbl_2", "rzbl_3", "rzbl_4",
                                         "rzbl_5", "rzbl_6", "rzbl_7", "rzbl_8"};
};

// The host's connection, reconnecting by itself after a loss.
struct ReconnectingConnection {
  explicit ReconnectingConnection(const std::string& database)
      : mysql(dytest::connect("gbk", database)) {
    const my_bool reconnect = 1;
    mysql_optionsv(mysql, MYSQL_OPT_RECONNECT, &reconnect);
    handle = winshim_register_connection(mysql);
  }
  ~ReconnectingConnection() {
    winshim_unregister_connection(handle);
    mysql_close(mysql);
  }
  MYSQL* mysql;
  int32_t handle;
};

TEST_F(DeletionRaces, ALossInTheMiddleUndoesEverythingAndSendsNothingMore) {
  db_.exec(
      "create trigger slow before delete on personmanage_sort for each row begin "
      "if old.`类别编号`='rzbl_7' then do sleep(30); end if; end");
  ReconnectingConnection host(db_.name());
  Arguments arguments;
  arguments.句柄 = host.handle;
  dytest::Killer killer(db_.name(), mysql_thread_id(host.mysql));
  delete_meetings(arguments);
  ASSERT_TRUE(killer.stop()) << "the fourth deletion never slept";
  // Nothing after the lost statement ran on the new session: rzbl_2 is still there.
  EXPECT_EQ(numbers(), all_);
  EXPECT_EQ(messages(), (std::vector<std::string>{"001_043_00039"}));
}

// The commit goes out on a session that was just killed: whether the server took it, the module
// cannot know, and says so in its own words, never that it was undone.
TEST_F(DeletionRaces, ACommitOnALostSessionIsToldAsUnknown) {
  ReconnectingConnection host(db_.name());
  struct Context {
    std::string database;
    unsigned long victim;
  } context{db_.name(), mysql_thread_id(host.mysql)};
  host_journal_set_hook(
      [](const char* kind, int32_t, const char* const*, void* c) {
        if (std::string(kind) != "commit") return;
        const auto* k = static_cast<Context*>(c);
        dytest::kill_session(k->database, k->victim);
      },
      &context);
  Arguments arguments;
  arguments.句柄 = host.handle;
  delete_meetings(arguments);
  host_journal_set_hook(nullptr, nullptr);
  EXPECT_EQ(messages(), std::vector<std::string>{});
  ASSERT_EQ(boxes_.shown().size(), 2u);
  EXPECT_EQ(boxes_.shown()[1],
            (dytest::Box{"删除时与数据库的连接中断，无法确定哪些已被删除，请刷新后核对。", "错误",
                         MB_OK | MB_ICONERROR}));
  EXPECT_EQ(numbers(), all_);  // the server rolled the killed session back
}

// Another connection adds a category under the branch while the question is open.
struct ConcurrentAdd {
  const char* name;
  bool committed;  // else its transaction stays open past the deletion's lock wait
  std::vector<std::string> left;
  std::vector<std::string> messages;
};

void PrintTo(const ConcurrentAdd& k, std::ostream* os) { *os << k.name; }

class ConcurrentAdds : public DeletionRaces, public testing::WithParamInterface<ConcurrentAdd> {};

TEST_P(ConcurrentAdds, AreDeletedWithTheBranchOrFailItAndLeaveNoOrphan) {
  const ConcurrentAdd& k = GetParam();
  db_.exec("set session innodb_lock_wait_timeout=1");
  MYSQL* other = dytest::connect("gbk", db_.name());
  struct Context {
    MYSQL* other;
    bool committed;
  } context{other, k.committed};
  winshim_set_message_box_handler(
      [](void* c, const char* text, const char*, uint32_t) -> int32_t {
        const auto* k = static_cast<Context*>(c);
        if (std::string(text) == "是否删除该项及其子项") {
          if (!k->committed) mysql_query(k->other, "start transaction");
          mysql_query(k->other,
                      "insert into personmanage_sort (`类别编号`,`类别名称`,`上级编号`,`分类项`) "
                      "values ('rzbl_9','新增','rzbl_5','日志类别')");
        }
        return IDYES;
      },
      &context);
  delete_meetings();
  winshim_set_message_box_handler(nullptr, nullptr);
  if (!k.committed) {
    EXPECT_EQ(mysql_query(other, "commit"), 0) << mysql_error(other);
  }
  mysql_close(other);
  EXPECT_EQ(numbers(), k.left);
  EXPECT_EQ(messages(), k.messages);
  EXPECT_EQ(orphans(), "0");
}

INSTANTIATE_TEST_SUITE_P(
    WhileTheQuestionIsOpen, ConcurrentAdds,
    testing::Values(ConcurrentAdd{"committed_goes_with_the_branch",
                                  true,
                                  {"rzbl_1", "rzbl_4"},
                                  {"001_043_00038"}},
                    ConcurrentAdd{"still_open_fails_the_deletion",
                                  false,
                                  {"rzbl_1", "rzbl_2", "rzbl_3", "rzbl_4", "rzbl_5", "rzbl_6",
                                   "rzbl_7", "rzbl_8", "rzbl_9"},
                                  {"001_043_00039"}}),
    [](const testing::TestParamInfo<ConcurrentAdd>& info) { return std::string(info.param.name); });

// An add as the edit dialog makes it, on another connection, racing the deletion's own
// transaction: the add reads its parent with a shared lock as the deletion begins, and inserts and
// commits its category only once the deletion waits for it. The deletion must then find the new
// category with the branch (it waits before it reads the branch), under either isolation level;
// reading the branch first, it would delete the parent and leave the new category orphaned.
struct RacingAdd {
  const char* name;
  const char* isolation;
  const char* parent;  // the add's parent: the selected category or one deep in the branch
};

void PrintTo(const RacingAdd& k, std::ostream* os) { *os << k.name; }

// Whether the engine's report shows a transaction waiting for a lock whose text holds `thread`
// (" thread id N,": the server's name stands before it).
bool in_lock_wait(MYSQL* mysql, const std::string& thread) {
  if (mysql_query(mysql, "show engine innodb status") != 0) return false;
  MYSQL_RES* r = mysql_store_result(mysql);
  MYSQL_ROW row = r != nullptr ? mysql_fetch_row(r) : nullptr;
  const std::string status = row != nullptr && row[2] != nullptr ? row[2] : "";
  if (r != nullptr) mysql_free_result(r);
  for (size_t at = status.find("---TRANSACTION"); at != std::string::npos;) {
    const size_t next = status.find("---TRANSACTION", at + 1);
    const std::string_view one = std::string_view(status).substr(at, next - at);
    if (one.find("LOCK WAIT") != std::string_view::npos &&
        one.find(thread) != std::string_view::npos)
      return true;
    at = next;
  }
  return false;
}

class RacingAdds : public DeletionRaces, public testing::WithParamInterface<RacingAdd> {};

TEST_P(RacingAdds, WaitForTheDeletionsLockAndGoWithTheBranch) {
  const RacingAdd& k = GetParam();
  const std::string isolation =
      std::string("set session transaction isolation level ") + k.isolation;
  db_.exec(isolation);
  db_.exec("set session innodb_lock_wait_timeout=60");  // a hang guard, far above the wait
  struct Context {
    MYSQL* other;
    const char* parent;
    unsigned long deleter;
    std::thread adder;
  } context{dytest::connect("gbk", db_.name()), k.parent, mysql_thread_id(db_.mysql()), {}};
  ASSERT_EQ(mysql_query(context.other, isolation.c_str()), 0) << mysql_error(context.other);
  host_journal_set_hook(
      [](const char* kind, int32_t argc, const char* const* argv, void* c) {
        if (std::string(kind) != "begin" || argc < 2 || std::string(argv[1]) != "personmanage_sort")
          return;
        auto* k = static_cast<Context*>(c);
        mysql_query(k->other, "start transaction");
        const std::string parent =
            std::string("select `id` from personmanage_sort where `类别编号`='") + k->parent +
            "' and `分类项`='日志类别' lock in share mode";
        mysql_query(k->other, parent.c_str());
        if (MYSQL_RES* r = mysql_store_result(k->other)) mysql_free_result(r);
        // The rest once the deletion waits for a lock (or after a hang guard).
        k->adder = std::thread([k] {
          MYSQL* watch = dytest::connect("gbk");
          // The engine's own report, made when asked: information_schema.innodb_trx is a
          // cache that is not refreshed while it is read more often than every 0.1 s (as the
          // watchers of tests running side by side do).
          const std::string waiting = " thread id " + std::to_string(k->deleter) + ",";
          for (int i = 0; i < 600 && !in_lock_wait(watch, waiting); ++i) usleep(50 * 1000);
          mysql_close(watch);
          const std::string add =
              std::string(
                  "insert into personmanage_sort (`类别编号`,`类别名称`,`上级编号`,`分类项`) "
                  "values ('rzbl_9','新增','") +
              k->parent + "','日志类别')";
          mysql_query(k->other, add.c_str());
          mysql_query(k->other, "commit");
        });
      },
      &context);
  delete_meetings();
  host_journal_set_hook(nullptr, nullptr);
  if (context.adder.joinable()) context.adder.join();
  mysql_close(context.other);
  EXPECT_EQ(numbers(), (std::vector<std::string>{"rzbl_1", "rzbl_4"}));
  EXPECT_EQ(messages(), (std::vector<std::string>{"001_043_00038"}));
  EXPECT_EQ(orphans(), "0");
}

INSTANTIATE_TEST_SUITE_P(
    WhileTheDeletionRuns, RacingAdds,
    testing::Values(RacingAdd{"read_committed_under_the_selected", "read committed", "rzbl_2"},
                    RacingAdd{"repeatable_read_under_the_selected", "repeatable read", "rzbl_2"},
                    RacingAdd{"read_committed_deep_in_the_branch", "read committed", "rzbl_5"},
                    RacingAdd{"repeatable_read_deep_in_the_branch", "repeatable read", "rzbl_5"}),
    [](const testing::TestParamInfo<RacingAdd>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace catui
