# The window-system differences: the toolkit faults' version gates, the quit
# on Wayland twenty times in a row with real keys, the work area on X11.
ovilane_add_test(test_desktop LABEL unit SOURCES desktop/test_desktop.cpp LIBS ovilane_desktop)
# Where the program finds its installed data.
ovilane_add_test(test_data_folder LABEL unit SOURCES desktop/test_data_folder.cpp LIBS ovilane_desktop)

add_test(NAME wayland_quit
  COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/endtoend/waylandquit.py
          --build-dir ${CMAKE_BINARY_DIR} --artifacts ${CMAKE_CURRENT_BINARY_DIR}/endtoend-failures)
# Twenty starts take about 100 s in the sanitizer build; the limit guards against a hang.
set_tests_properties(wayland_quit PROPERTIES TIMEOUT 600 LABELS wayland)

# The main window's frame on the X11 work area to the device pixel, at the
# scales from 1 to 2, under openbox.
add_test(NAME x11_work_area
  COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/endtoend/workarea.py --program $<TARGET_FILE:ovilane>)
set_tests_properties(x11_work_area PROPERTIES TIMEOUT 300 LABELS endtoend)
