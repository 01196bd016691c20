// The common-services library (dll_Korlan): host messages by code, permissions, MySQL errors.
#pragma once

#include <cstdint>
#include <string>

namespace host {

// The host's answers to a question of 外部接口_信息框: its 是 and 否 buttons.
inline constexpr int32_t kAnswerYes = 5;
inline constexpr int32_t kAnswerNo = 6;

// Shows the host's message for code with the extra text; the button pressed (kAnswerYes,
// kAnswerNo), or 0 when the library is missing.
int32_t 外部接口_信息框(int32_t connection, const std::string& code, const std::string& extra);

// The user's permission text for a menu (a copy); empty when the library is missing.
std::string 外部接口_取权限(int32_t connection, const std::string& employee,
                            const std::string& menu);

bool 外部接口_是否有某权限(const std::string& permissions, const std::string& code);

// The host's wording of the last error on the connection (a copy).
std::string 外部接口_取mysql错误(int32_t connection);

}  // namespace host
