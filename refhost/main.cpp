// The reference host for Linux: loads the module, hands it a connection to its database and
// calls its exports from the command line, printing results and the host journal as UTF-8.
#include <host_journal.h>
#include <winshim.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "host_database.h"
#include "module.h"
#include "output.h"
#include "script.h"

namespace refhost {
namespace {

std::string gbk(const std::string& utf8_text) { return to_gbk(utf8_text); }

using TextFn0 = const char* (*)();
using Args = std::vector<std::string>;  // GBK

// What a command needs to call the module. It refers to the Module without owning it, so it must
// not outlive it; the connection is the number it was registered under, not a pointer.
struct Session {
  const Module& module;
  int32_t connection;

  // For exports without parameters. The result is copied at once, so it no longer depends on the
  // module's buffer.
  std::string text0(const char* name) const { return module.fn<TextFn0>(name)(); }
};

// Takes the text in GBK, as the exports return it. Digits and plain ASCII words are the same bytes
// in GBK, so callers pass those unconverted.
void show(const std::string& label, const std::string& gbk_text) {
  print_text(label, gbk_text);
  print_journal();
}

int32_t new_tree() { return winshim_create_window("SysTreeView32"); }

// A missing argument reads as an empty string, so commands need no count check of their own. The
// static string keeps the returned reference valid in that case.
const std::string& arg(const Args& a, std::size_t i) {
  static const std::string empty;
  return i < a.size() ? a[i] : empty;
}

// A missing or empty argument gives the fallback. Text that does not begin with a number makes
// std::stoi throw, which main reports before returning 1.
int number(const Args& a, std::size_t i, int fallback) {
  return i < a.size() && !a[i].empty() ? std::stoi(a[i]) : fallback;
}

void tree(const Session& s, const Args& a) {
  using Fn = void (*)(int32_t, int32_t, const char*, int32_t, const char*, int32_t);
  // The signature is written by hand, here and in the commands below, and the compiler cannot
  // compare it with the export: if an export's parameters change, its Fn must change too.
  auto read = s.module.fn<Fn>("外部接口_读类别到树");
  const int32_t t = new_tree();
  read(s.connection, t, arg(a, 0).c_str(), -1, arg(a, 1).c_str(), 0);
  // The call above passes item index -1; each further argument is the index of an item to expand,
  // passed with the same tree so that it can name an item an earlier call added. For {部门, "", 1}
  // the export runs twice, with -1 and then with 1.
  for (std::size_t i = 2; i < a.size(); ++i)
    read(s.connection, t, arg(a, 0).c_str(), number(a, i, 0), "", 0);
  std::printf("-- 外部接口_读类别到树 %s\n", utf8(arg(a, 0)).c_str());
  print_tree(t);
  print_journal();
  winshim_destroy_window(t);
}

void time_tree(const Session& s, const Args& a) {
  using Fn =
      void (*)(int32_t, int32_t, const char*, const char*, int32_t, int32_t, int32_t, int32_t);
  const int32_t t = new_tree();
  // Without a third argument the switch for days is 0.
  s.module.fn<Fn>("外部接口_读时间类别到树")(s.connection, t, arg(a, 0).c_str(), arg(a, 1).c_str(),
                                             number(a, 2, 0), 1, 2, 3);
  std::printf("-- 外部接口_读时间类别到树 %s.%s\n", utf8(arg(a, 0)).c_str(),
              utf8(arg(a, 1)).c_str());
  print_tree(t);
  print_journal();
  winshim_destroy_window(t);
}

void branch(const Session& s, const Args& a) {
  using Fn = const char* (*)(int32_t, const char*, const char*, const char*);
  // The table is fixed; the command line supplies only the category number and the classification.
  show("外部接口_取类别编号",
       s.module.fn<Fn>("外部接口_取类别编号")(s.connection, "personmanage_sort", arg(a, 0).c_str(),
                                              arg(a, 1).c_str()));
}

void config(const Session& s, const Args& a) {
  using Fn = const char* (*)(int32_t, const char*, const char*);
  show("外部接口_取配置",
       s.module.fn<Fn>("外部接口_取配置")(s.connection, arg(a, 0).c_str(), arg(a, 1).c_str()));
}

void next_number(const Session& s, const Args& a) {
  using Fn = const char* (*)(int32_t, const char*, const char*, const char*);
  show("外部接口_生成编号",
       s.module.fn<Fn>("外部接口_生成编号")(s.connection, arg(a, 0).c_str(), arg(a, 1).c_str(),
                                            arg(a, 2).c_str()));
}

void has_classification(const Session& s, const Args& a) {
  using Fn = int32_t (*)(int32_t, const char*);
  const int32_t r = s.module.fn<Fn>("外部接口_是否有分类项")(s.connection, arg(a, 0).c_str());
  show("外部接口_是否有分类项 (1 none, 2 exists, 3 error)", std::to_string(r));
}

void add_top_category(const Session& s, const Args& a) {
  using Fn = int32_t (*)(int32_t, const char*, const char*, const char*, const char*, int32_t);
  const int32_t r =
      s.module.fn<Fn>("外部接口_添加父分类")(s.connection, arg(a, 0).c_str(), arg(a, 1).c_str(),
                                             arg(a, 2).c_str(), arg(a, 3).c_str(), number(a, 4, 0));
  show("外部接口_添加父分类 (1 added, 2 failed, 3 exists)", std::to_string(r));
}

void add_master(const Session& s, const Args& a) {
  using Fn = int32_t (*)(int32_t, const char*, const char*, const char*);
  const int32_t r = s.module.fn<Fn>("外部接口_添加主表")(s.connection, arg(a, 0).c_str(),
                                                         arg(a, 1).c_str(), arg(a, 2).c_str());
  // The export returns an int used as a truth value: 0 prints false, anything else true.
  show("外部接口_添加主表", r ? "true" : "false");
}

void delete_order(const Session& s, const Args& a) {
  using Fn = int32_t (*)(int32_t, const char*, const char*, const char*, const char*, const char*,
                         const char*);
  const int32_t r = s.module.fn<Fn>("外部接口_删除数据")(
      s.connection, arg(a, 0).c_str(), arg(a, 1).c_str(), arg(a, 2).c_str(), arg(a, 3).c_str(),
      arg(a, 4).c_str(), arg(a, 5).c_str());
  show("外部接口_删除数据", r ? "true" : "false");
}

void transfer_reason(const Session& s, const Args& a) {
  using Fn = const char* (*)(int32_t, const char*);
  // This export takes no connection. With no first argument it is asked about uploads, 1 in the
  // usage text.
  show("外部接口_上传下载失败原因",
       s.module.fn<Fn>("外部接口_上传下载失败原因")(number(a, 0, 1), arg(a, 1).c_str()));
}

void fixed_lists(const Session& s, const Args&) {
  show("外部接口_返回发票类别", s.text0("外部接口_返回发票类别"));
  show("外部接口_取价格名", s.text0("外部接口_取价格名"));
}

void version(const Session& s, const Args&) {
  show("系统接口_取版本信息", s.text0("系统接口_取版本信息"));
}
void interface_text(const Session& s, const Args&) {
  show("系统接口_取接口信息", s.text0("系统接口_取接口信息"));
}

// Runs a window export with the script of the last argument (a file) driving its windows.
template <class Call>
void scripted(const Args& a, std::size_t script_arg, Call&& call) {
  // The position of the script differs by command: 2 for settings, 3 for people, 1 for
  // departments, 0 for config-manager. Arguments are held in GBK, so the path is turned back into
  // UTF-8 to open the file. Without a script the list is empty.
  Script script(script_arg < a.size() ? read_script(utf8(a[script_arg]))
                                      : std::vector<std::string>{});
  // Installed before the call because the export's windows are driven while it runs, not after it
  // returns. The call prints its own result, so the journal follows it.
  script.install();
  call();
  script.uninstall();
  print_journal();
}

void category_settings(const Session& s, const Args& a) {
  using Fn =
      const char* (*)(int32_t, const char*, const char*, const char*, const char*, int32_t,
                      const char*, const char*, const char*, int32_t, const char*, const char*,
                      const char*, const char*, const char*, int32_t, const char*, const char*);
  auto fn = s.module.fn<Fn>("外部接口_类别设置");
  // The strings made by gbk are temporaries that live until the end of the full expression, which
  // covers the whole call. Keeping one of their c_str pointers in a variable beforehand would
  // leave it dangling.
  scripted(a, 2, [&] {
    // The departments as the demo host keeps them: people belong to a department by number.
    const std::string result = fn(
        s.connection, arg(a, 0).c_str(), gbk("设置部门").c_str(),
        gbk("对部门进行新建、修改、删除的操作").c_str(), gbk("bm_").c_str(), number(a, 1, 0),
        gbk("删除部门").c_str(), gbk("删除该部门会同时删除以下人员，确定删除吗？").c_str(),
        "012_004", 1, "personnel_file", gbk("所属部门").c_str(), "", "", "", 1, "043_01", "E001");
    print_text("外部接口_类别设置", result);
  });
}

void people(const Session& s, const Args& a) {
  using Fn = const char* (*)(int32_t, const char*, const char*, const char*, const char*, int32_t,
                             int32_t, const char*, const char*, int32_t);
  auto fn = s.module.fn<Fn>("外部接口_添加人员");
  scripted(a, 3, [&] {
    // Mode falls back to 1 and single choice to 0 when the arguments are missing.
    const std::string result = fn(s.connection, "", "", "", "E001", number(a, 0, 1),
                                  number(a, 1, 0), gbk("选择收件人").c_str(), arg(a, 2).c_str(), 0);
    print_text("外部接口_添加人员", result);
  });
}

void departments(const Session& s, const Args& a) {
  using Fn = const char* (*)(int32_t, const char*, const char*);
  auto fn = s.module.fn<Fn>("外部接口_选择部门");
  scripted(a, 1, [&] {
    print_text("外部接口_选择部门", fn(s.connection, arg(a, 0).c_str(), gbk("选择部门").c_str()));
  });
}

void config_manager(const Session& s, const Args& a) {
  using Fn = int32_t (*)(int32_t, const char*);
  auto fn = s.module.fn<Fn>("外部接口_配置项管理");
  scripted(a, 0,
           [&] { print_text("外部接口_配置项管理", std::to_string(fn(s.connection, "E001"))); });
}

// The manager on a database without configuration categories: it creates the first one.
void config_manager_empty(const Session& s, const Args& a) {
  MYSQL* mysql = static_cast<MYSQL*>(winshim_connection(s.connection));
  // Sent over the very connection the module uses. It was opened with the gbk character set, so
  // the Chinese column name has to be converted before it goes out.
  const std::string clear = gbk("delete from personmanage_sort where `分类项`='pz_pzx'");
  if (mysql_real_query(mysql, clear.data(), clear.size()) != 0) {
    // A failure is printed rather than thrown, so main still returns 0 and a running demo goes on
    // to its next step.
    std::printf("!! cannot clear the configuration categories: %s\n", mysql_error(mysql));
    return;
  }
  std::printf("-- the classification pz_pzx is now empty\n");
  config_manager(s, a);
}

struct Command {
  const char* usage;
  std::function<void(const Session&, const Args&)> run;
};

const std::map<std::string, Command>& commands() {
  // The single table behind the lookup in main, the usage text and the demo, so a new command
  // needs an entry only here. The map is ordered by name, and usage lists the commands in that
  // order. "demo" is absent because main handles it separately.
  static const std::map<std::string, Command> all = {
      {"version", {"", version}},
      {"interface", {"", interface_text}},
      {"tree", {"<classification> [root text] [expand item index...]", tree}},
      {"timetree", {"<table> <date column> [1 for days]", time_tree}},
      {"branch", {"<category number> <classification>", branch}},
      {"has", {"<classification>", has_classification}},
      {"add-top", {"<number> <name> <remark> <classification> [icon]", add_top_category}},
      {"config", {"<item> <module number>", config}},
      {"number", {"<table> <column> <prefix>", next_number}},
      {"master", {"<kind> <order number> <module number>", add_master}},
      {"delete-order",
       {"<module> <main table> <main column> <detail table> <detail column> <order number>",
        delete_order}},
      {"reason", {"<1 upload|2 download> <code>", transfer_reason}},
      {"lists", {"", fixed_lists}},
      {"settings", {"<classification> <select 0|1> [script]", category_settings}},
      {"people", {"<mode 1-6> <single 0|1> <classification> [script]", people}},
      {"departments", {"<classification> [script]", departments}},
      {"config-manager", {"[script]", config_manager}},
      {"config-manager-empty", {"[script] (clears pz_pzx first)", config_manager_empty}},
  };
  return all;
}

// A walk through the service exports on the demo data.
void demo(const Session& s) {
  // Echoes each step as the command line that would repeat it, then runs it through the same table
  // as main. A name missing from the table makes at throw and ends the demo.
  const auto run = [&](const std::string& name, const Args& a) {
    std::printf("\n$ duoyong_host %s", name.c_str());
    for (const auto& x : a) std::printf(" %s", utf8(x).c_str());
    std::printf("\n");
    commands().at(name).run(s, a);
  };
  run("version", {});
  run("tree", {gbk("部门"), gbk("全部部门")});
  run("tree", {gbk("部门"), "", "1"});
  run("branch", {"bm_1", gbk("部门")});
  run("has", {gbk("部门")});
  // Comes before the next step so that the new category is there when the tree of its
  // classification is printed.
  run("add-top", {"xm_1", gbk("全部项目"), "", gbk("项目"), "1"});
  run("tree", {gbk("项目")});
  run("timetree", {"jxc_zb", gbk("日期"), "0"});
  run("config", {gbk("打印份数"), "043"});
  run("config", {gbk("打印份数"), "012"});
  run("number", {"jxc_zb", gbk("订单号"), "XS"});
  run("lists", {});
  run("reason", {"2", "-14"});
  // The windows, each driven by a scripted session as a person would.
  const std::string scripts = std::string(DUOYONG_SOURCE_DIR) + "/refhost/scripts/";
  run("settings", {gbk("部门"), "0", scripts + "category_settings.txt"});
  run("people", {"1", "0", gbk("部门"), scripts + "people.txt"});
  run("departments", {gbk("部门"), scripts + "departments.txt"});
  run("config-manager", {scripts + "config_manager.txt"});
  run("config", {gbk("小数位数"), "043"});
  // Kept last: it deletes the pz_pzx rows, while the config-manager step above is for a database
  // that still has them.
  run("config-manager-empty", {scripts + "config_manager_empty.txt"});
}

// Returns 2, which tells a wrong command line from a failed run, where main returns 1.
int usage() {
  std::fprintf(stderr,
               "usage: duoyong_host [--dsn host:port:user:password:database] [--module path] "
               "<command> [args]\n  demo\n");
  for (const auto& [name, c] : commands()) std::fprintf(stderr, "  %s %s\n", name.c_str(), c.usage);
  return 2;
}

}  // namespace
}  // namespace refhost

int main(int argc, char** argv) {
  using namespace refhost;
  std::string module_path = DUOYONG_MODULE_PATH, dsn_text;
  int i = 1;
  // Options come in pairs and end at the first word without two dashes. For "--module m.so tree
  // x", i goes from 1 to 3, the command is tree and x its argument. A final "--dsn" without a
  // value is not taken as an option; it becomes the command and is refused below.
  for (; i + 1 < argc && argv[i][0] == '-' && argv[i][1] == '-'; i += 2) {
    if (std::strcmp(argv[i], "--dsn") == 0)
      dsn_text = argv[i + 1];
    else if (std::strcmp(argv[i], "--module") == 0)
      module_path = argv[i + 1];
    else
      return usage();
  }
  if (i >= argc) return usage();
  const std::string command = argv[i];
  // Checked before a server is started or a database touched, so a mistyped command changes
  // nothing.
  if (command != "demo" && commands().count(command) == 0) return usage();
  Args args;
  // The one place where command-line text is converted; from here on the commands hold GBK.
  for (int k = i + 1; k < argc; ++k) args.push_back(gbk(argv[k]));
  try {
    const Dsn dsn = dsn_text.empty() ? private_server(DUOYONG_BUILD_DIR) : parse_dsn(dsn_text);
    // Only demo rebuilds the database, and with --dsn that drops the one named there. Other
    // commands work on what earlier runs left, so rows they add stay.
    MYSQL* mysql = open_database(dsn, command == "demo");
    const int32_t connection = winshim_register_connection(mysql);
    {
      // The block ends the Module's life before the connection is unregistered and closed, so its
      // destructor runs while the connection is still usable.
      Module module(module_path);
      const Session session{module, connection};
      if (command == "demo") {
        std::printf("Reference host: module %s, database %s\n", module_path.c_str(),
                    dsn.database.c_str());
        demo(session);
      } else {
        commands().at(command).run(session, args);
      }
    }
    // Unregistered before closing, so the number never stands for a closed handle.
    winshim_unregister_connection(connection);
    mysql_close(mysql);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "duoyong_host: %s\n", e.what());
    return 1;
  }
  return 0;
}
