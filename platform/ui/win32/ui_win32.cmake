# The Win32 backend of the window toolkit (ui::run_modal on real windows), as the static library
# duoyong_ui_win32. Include this file from a Windows build:
#   include(${PROJECT_SOURCE_DIR}/platform/ui/win32/ui_win32.cmake)
#   target_link_libraries(<the module> PRIVATE duoyong_ui_win32)
get_filename_component(_dy_ui_win32_root "${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)
set(_dy_ui_win32 "${CMAKE_CURRENT_LIST_DIR}")
add_library(duoyong_ui_win32 STATIC
  ${_dy_ui_win32}/../declaration.cpp
  ${_dy_ui_win32}/../keyboard.cpp
  ${_dy_ui_win32}/../report.cpp
  ${_dy_ui_win32}/build_window.cpp
  ${_dy_ui_win32}/button.cpp
  ${_dy_ui_win32}/control_styles.cpp
  ${_dy_ui_win32}/edit_box.cpp
  ${_dy_ui_win32}/form.cpp
  ${_dy_ui_win32}/keyboard.cpp
  ${_dy_ui_win32}/list_view.cpp
  ${_dy_ui_win32}/live_controls.cpp
  ${_dy_ui_win32}/modal_session.cpp
  ${_dy_ui_win32}/notifications.cpp
  ${_dy_ui_win32}/paint.cpp
  ${_dy_ui_win32}/picture_box.cpp
  ${_dy_ui_win32}/report.cpp
  ${_dy_ui_win32}/resources.cpp
  ${_dy_ui_win32}/run_modal.cpp
  ${_dy_ui_win32}/session_messages.cpp
  ${_dy_ui_win32}/shape_box.cpp
  ${_dy_ui_win32}/splitter.cpp
  ${_dy_ui_win32}/subclass.cpp
  ${_dy_ui_win32}/toolbar.cpp
  ${_dy_ui_win32}/tree_view.cpp
  ${_dy_ui_win32}/window_classes.cpp
)
include(${_dy_ui_win32_root}/cmake/IncludeRoot.cmake)
duoyong_include_root(duoyong_ui_win32 platform ${_dy_ui_win32_root}/platform)
target_link_libraries(duoyong_ui_win32 PUBLIC comctl32 gdi32 user32)
target_compile_features(duoyong_ui_win32 PUBLIC cxx_std_20)
target_compile_options(duoyong_ui_win32 PRIVATE -Wall -Wextra -Werror -finput-charset=UTF-8)
