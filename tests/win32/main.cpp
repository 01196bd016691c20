// The Windows test host: loads duoyong.dll as a host does and checks it from the outside, first
// in a process without host libraries and client library, then with the reference host
// libraries, the host journal and a TCP connection to the test database.
//   duoyong_win32_tests.exe [folder of duoyong.dll]
// Without an argument the module's folder is the build folder two levels above this program.
#include <windows.h>

#include <cstdio>
#include <memory>

#include "check.h"
#include "groups.h"

namespace {

std::string full_path(const std::string& path) {
  char out[MAX_PATH] = {};
  GetFullPathNameA(path.c_str(), sizeof out, out, nullptr);
  return out;
}

std::string own_folder() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, sizeof path);
  std::string folder = path;
  return folder.substr(0, folder.find_last_of("\\/"));
}

}  // namespace

int main(int argc, char** argv) {
  const std::string here = own_folder();
  const std::string module_dir = full_path(argc > 1 ? argv[1] : here + "\\..\\..");
  std::printf("module folder: %s\n", module_dir.c_str());
  // Neither this program's folder nor the current one holds a library: until the DLL directory
  // is set below, the module finds no host library and no client library.
  SetCurrentDirectoryA(here.c_str());

  wt::HostWindow host;
  wt::MessageBoxes boxes;
  wt::Context c{module_dir, host, boxes};
  wt::run_group("export table", [&] { wt::export_table_group(c); });
  wt::run_group("calling convention", [&] { wt::calling_convention_group(c); });
  wt::run_group("descriptive texts and returned texts", [&] { wt::descriptive_texts_group(c); });
  wt::run_group("version resource", [&] { wt::version_resource_group(c); });
  wt::run_group("fixed lists and transfer texts", [&] { wt::fixed_texts_group(c); });
  wt::run_group("tree export argument errors", [&] { wt::tree_argument_group(c); });
  wt::run_group("missing host and client libraries", [&] { wt::missing_libraries_group(c); });

  // From here on the host's libraries are found in the module's folder.
  SetDllDirectoryA(module_dir.c_str());
  std::unique_ptr<wt::Database> db;
  std::unique_ptr<wt::Journal> journal;
  wt::run_group("test database over TCP and host journal", [&] {
    db = std::make_unique<wt::Database>(module_dir + "\\libmariadb.dll");
    journal = std::make_unique<wt::Journal>();
  });
  if (db && journal) {
    c.db = db.get();
    c.journal = journal.get();
    wt::run_group("unload", [&] { wt::unload_group(c); });
    wt::run_group("category trees", [&] { wt::category_tree_group(c); });
    wt::run_group("branch lookup", [&] { wt::branch_lookup_group(c); });
    wt::run_group("time trees", [&] { wt::time_tree_group(c); });
    wt::run_group("configuration lookup", [&] { wt::config_lookup_group(c); });
    wt::run_group("backslash mode with any client library", [&] { wt::client_probe_group(c); });
    wt::run_group("document numbers", [&] { wt::document_number_group(c); });
    wt::run_group("order deletion", [&] { wt::order_deletion_group(c); });
    wt::run_group("category windows", [&] { wt::category_window_group(c); });
    wt::run_group("personnel and department pickers", [&] { wt::picker_window_group(c); });
    wt::run_group("configuration windows", [&] { wt::config_window_group(c); });
  }
  wt::print_summary();
  return wt::failures() == 0 ? 0 : 1;
}
