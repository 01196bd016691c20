// Values holding backslashes with the process's libmariadb.dll and with a client library that
// lacks mariadb_get_info (Oracle's libmysql.dll; here libmysql.dll made of forwarders): each
// reads the same in both modes of the session, and a stale flag (a procedure that changed
// sql_mode) turns no value into SQL.
#include "groups.h"
#include "module.h"

namespace wt {
namespace {

std::string own_folder() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string folder = path;
  return folder.substr(0, folder.find_last_of('\\'));
}

}  // namespace

void client_probe_group(Context& c) {
  c.db->exec("delete from pz");
  c.db->exec(
      "insert into pz (`配置项`,`内容`,`模块号`) values "
      "(concat('引''号',char(92),'项'),'引号内容','*'),('份数','secret','043')");
  c.db->exec("drop procedure if exists dy_nbe");
  c.db->exec("create procedure dy_nbe() set session sql_mode='NO_BACKSLASH_ESCAPES'");
  const char* escapes_on = "set session sql_mode=replace(@@sql_mode,'NO_BACKSLASH_ESCAPES','')";
  const char* escapes_off = "set session sql_mode=concat(@@sql_mode,',NO_BACKSLASH_ESCAPES')";

  for (const bool hidden : {false, true}) {
    const std::string way = hidden ? "without mariadb_get_info" : "with mariadb_get_info";
    HMODULE forwarders = nullptr;
    if (hidden) {
      forwarders = LoadLibraryA((own_folder() + "\\without_get_info\\libmysql.dll").c_str());
      EXPECT_TRUE(forwarders != nullptr &&
                  GetProcAddress(forwarders, "mariadb_get_info") == nullptr)
          << "a libmysql.dll without mariadb_get_info is in the process";
    }
    {
      Module m(c.module_path());
      const Exports e(m);
      for (const bool off : {false, true}) {
        c.db->exec(off ? escapes_off : escapes_on);
        EXPECT_PRED_FORMAT2(gbk::same_text, text(e.config_value(c.db->handle(), "引'号\\项", "*")),
                            "引号内容")
            << way + ": a backslash in the item name, escapes " + (off ? "off" : "on");
      }
      c.db->exec(escapes_on);
      c.db->exec("call dy_nbe()");
      EXPECT_PRED_FORMAT2(gbk::same_text,
                          text(e.config_value(c.db->handle(), "\\' or 1=1 #", "043")), "")
          << way + ": \\' or 1=1 # after a procedure that set NO_BACKSLASH_ESCAPES";
    }
    if (forwarders != nullptr) FreeLibrary(forwarders);
  }
  c.db->exec(escapes_on);
  c.db->exec("drop procedure dy_nbe");
  EXPECT_TRUE(boxes_were(c, {})) << "backslash mode";
}

}  // namespace wt
