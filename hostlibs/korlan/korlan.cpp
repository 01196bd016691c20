// Reference common-services library: host messages from the host_messages table, permissions
// from host_permissions ("50,51,52": the codes a user holds for a menu), MySQL error texts.
#include <string>

#include "export_names.h"
#include "host_support.h"

namespace {

// Button set held in the low four bits of a message-box style; the icon bits sit above it.
constexpr uint32_t kYesNo = 4;
constexpr uint32_t kIconQuestion = 0x20;
constexpr uint32_t kIconInformation = 0x40;
constexpr int32_t kIdYes = 6;
constexpr int32_t kIdNo = 7;

// Owns the text whose pointer host_permissions returns, so that pointer holds only until its next
// call.
std::string g_permissions;
std::string g_error;

int32_t show(const std::string& text, uint32_t style) {
#if defined(_WIN32)
  return MessageBoxA(GetActiveWindow(), text.c_str(), "提示", style);
#else
  return winshim_message_box(0, text.c_str(), "提示", style);
#endif
}

}  // namespace

HOST_EXPORT(1) int32_t HOST_STDCALL host_message(int32_t, const char*, const char*) HOST_SYMBOL(1);
HOST_EXPORT(2)
const char* HOST_STDCALL host_permissions(int32_t, const char*, const char*) HOST_SYMBOL(2);
HOST_EXPORT(3) int32_t HOST_STDCALL host_has_permission(const char*, const char*) HOST_SYMBOL(3);
HOST_EXPORT(4) const char* HOST_STDCALL host_mysql_error(int32_t) HOST_SYMBOL(4);

// Shows the message of a code. A scripted answer (host_journal_set_answer) replaces the box.
// Codes whose row has a Yes/No style ask a question: 5 is Yes, 6 is No, as the host answers.
int32_t HOST_STDCALL host_message(int32_t handle, const char* code_arg, const char* extra_arg) {
  const std::string code = hostlib::text(code_arg), extra = hostlib::text(extra_arg);
  hostlib::record("message", {std::to_string(handle), code, extra});
  std::string text = code;
  uint32_t style = kIconInformation;
  // Without a connection or a matching row, the code itself is shown with the information icon and
  // one OK-type result.
  if (MYSQL* mysql = hostlib::connection(handle)) {
    const auto row =
        hostlib::first_row(mysql, "select `text`, `style` from host_messages where `code`='" +
                                      hostlib::escaped(mysql, code) + "'");
    if (row && row->size() == 2) {
      text = (*row)[0];
      style = static_cast<uint32_t>(std::stoul((*row)[1]));
    }
  }
  // The mask drops the icon bits: 0x24 & 0xF is 4, a question, while 0x40 & 0xF is 0, a plain
  // notice.
  const bool question = (style & 0xF) == kYesNo;
  int32_t answer = 0;
  // Returned unchanged, whatever the style, and before any window opens.
  if (host_journal_answer(code.c_str(), &answer)) return answer;
  if (!extra.empty()) text += "\n" + extra;
  const int32_t pressed = show(text, question ? style | kIconQuestion : style);
  if (!question) return 1;
  // The numbering overlaps: a pressed 6 (Yes) becomes 5 and a pressed 7 (No) becomes 6. Other
  // results, such as 0 when the box fails, pass through.
  return pressed == kIdYes ? 5 : (pressed == kIdNo ? 6 : pressed);
}

const char* HOST_STDCALL host_permissions(int32_t handle, const char* employee, const char* menu) {
  hostlib::record("permissions",
                  {std::to_string(handle), hostlib::text(employee), hostlib::text(menu)});
  // Cleared first, so an unknown connection or a missing row yields no rights instead of those of
  // the previous call.
  g_permissions.clear();
  if (MYSQL* mysql = hostlib::connection(handle)) {
    const auto row = hostlib::first_row(
        mysql, "select `rights` from host_permissions where `employee`='" +
                   hostlib::escaped(mysql, hostlib::text(employee)) + "' and `menu`='" +
                   hostlib::escaped(mysql, hostlib::text(menu)) + "'");
    if (row && !row->empty()) g_permissions = (*row)[0];
  }
  return g_permissions.c_str();
}

int32_t HOST_STDCALL host_has_permission(const char* permissions, const char* code) {
  // Commas at both ends make only whole codes match: "50,51,52" becomes ",50,51,52,", which
  // contains ",51," but not ",5,".
  const std::string all = "," + hostlib::text(permissions) + ",";
  const std::string wanted = hostlib::text(code);
  // An empty code is refused because it would search for ",,", which an empty permission list also
  // produces.
  const int32_t granted = !wanted.empty() && all.find("," + wanted + ",") != std::string::npos;
  hostlib::record("has_permission", {hostlib::text(permissions), wanted, std::to_string(granted)});
  return granted;
}

const char* HOST_STDCALL host_mysql_error(int32_t handle) {
  MYSQL* mysql = hostlib::connection(handle);
  // Copied because the client library's own text can change with the next call on that connection.
  g_error = mysql != nullptr ? mysql_error(mysql) : "";
  hostlib::record("mysql_error", {std::to_string(handle), g_error});
  return g_error.c_str();
}
