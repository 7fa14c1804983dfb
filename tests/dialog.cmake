# The settings dialog and the two small widgets, on the offscreen platform.
# The dialog is compiled straight in, so it is tested without the main window.
# The dialog names its pictures and lists through the accessibility layer.
set(_dialog_libs ovilane_access ovilane_view ovilane_widgets ovilane_game Qt6::Widgets)
if(TARGET ovilane_resources)
  list(APPEND _dialog_libs ovilane_resources)
endif()
ovilane_add_test(test_dialog LABEL gui
  SOURCES dialog/test_dialog.cpp ${PROJECT_SOURCE_DIR}/app/SettingsDialog.cpp ${PROJECT_SOURCE_DIR}/app/SettingsDialog.h
  LIBS ${_dialog_libs})
target_include_directories(test_dialog PRIVATE ${PROJECT_SOURCE_DIR}/app)
ovilane_add_test(test_widgets LABEL gui SOURCES dialog/test_widgets.cpp LIBS ovilane_widgets)
# A dialog inside its window, as the dialogs show on Wayland.
ovilane_add_test(test_dialog_inside LABEL gui SOURCES dialog/test_dialog_inside.cpp LIBS ovilane_desktop)
