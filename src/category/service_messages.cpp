/*
 * Both boxes go through platform::message_box; only the fixed title and icon tell the errors
 * apart.
 */
#include "category/service_messages.h"

#include "platform/platform.h"

namespace category {

void show_argument_error(const char* text) {
  platform::message_box(text, "参数错误", MB_ICONEXCLAMATION | MB_OK);
}

void show_query_error(const char* text) {
  platform::message_box(text, "错误", MB_ICONERROR | MB_OK);
}

}  // namespace category
