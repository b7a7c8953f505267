# Helpers shared by the per-folder CMakeLists files.

include(GoogleTest)

# vardel_qt_target(<target>)
# A target with Qt classes or Designer forms: moc, uic and rcc run for it, and
# for no other target (engines never see them).
function(vardel_qt_target target)
  set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOUIC ON AUTORCC ON)
endfunction()

# vardel_engine_tests(<name> SOURCES <files...> LIBS <targets...>)
# A GoogleTest executable whose cases are labelled "engine".
function(vardel_engine_tests name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${name} PROPERTIES LABELS engine DISCOVERY_TIMEOUT 60)
endfunction()

# vardel_qt_tests(<name> SOURCES <files...> LIBS <targets...> [PLATFORM <qpa>])
# A GoogleTest executable that needs a QApplication (offscreen), labelled "ui".
# PLATFORM gives the platform plugin with its options (a virtual screen of a
# given size: "offscreen:configfile=<screens.json>"); its cases are then
# named with the executable's name after them, so that one source can run on
# several screens.
function(vardel_qt_tests name)
  cmake_parse_arguments(ARG "" "PLATFORM" "SOURCES;LIBS" ${ARGN})
  set(platform offscreen)
  set(suffix "")
  if(ARG_PLATFORM)
    set(platform ${ARG_PLATFORM})
    set(suffix ".${name}")
  endif()
  add_executable(${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/shell/tests/qt_gtest_main.cpp)
  vardel_qt_target(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest Qt6::Widgets Qt6::Test)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${name}
    TEST_SUFFIX "${suffix}"
    PROPERTIES LABELS ui ENVIRONMENT "QT_QPA_PLATFORM=${platform}"
    DISCOVERY_TIMEOUT 60
    DISCOVERY_MODE PRE_TEST)
endfunction()

# vardel_drive_tests(<dir>)
# Every <dir>/<case>.scn is a scripted session of the real windows; its
# transcript must equal <dir>/<case>.out, and every file in <dir>/<case>.files/
# must equal the file of the same name the session left in its working folder.
# Run the tests with VARDEL_REGEN=1 in the environment to rewrite the expected
# transcripts and files (then review the diff).
function(vardel_drive_tests dir)
  file(GLOB scenarios CONFIGURE_DEPENDS ${dir}/*.scn)
  get_filename_component(folder ${dir} DIRECTORY)
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${folder})
  string(REPLACE "/" "." prefix "${rel}")
  foreach(scn ${scenarios})
    get_filename_component(case ${scn} NAME_WE)
    add_test(NAME drive.${prefix}.${case}
      COMMAND ${CMAKE_COMMAND}
        -DDRIVE=$<TARGET_FILE:vardel-drive>
        -DSCENARIO=${scn}
        -DWORK=${CMAKE_BINARY_DIR}/drive-work/${prefix}.${case}
        -P ${PROJECT_SOURCE_DIR}/cmake/RunScenario.cmake)
    set_tests_properties(drive.${prefix}.${case} PROPERTIES LABELS ui TIMEOUT 120)
  endforeach()
endfunction()

# vardel_register_windows(<ui-library> <function>)
# A tool's ui library declares `void <function>(vardel::Registry&)`, which adds
# its window factories; the program and vardel-drive call every declared one.
function(vardel_register_windows lib fn)
  set_property(GLOBAL APPEND PROPERTY VARDEL_WINDOW_LIBS ${lib})
  set_property(GLOBAL APPEND PROPERTY VARDEL_WINDOW_FUNCS ${fn})
endfunction()

# vardel_register_reports(<ui-library> <function>)
# A tool's ui library declares `void <function>()`, which adds the tool to
# the typeset reports (report/tools.h); vardel-report calls every declared one.
function(vardel_register_reports lib fn)
  set_property(GLOBAL APPEND PROPERTY VARDEL_REPORT_LIBS ${lib})
  set_property(GLOBAL APPEND PROPERTY VARDEL_REPORT_FUNCS ${fn})
endfunction()

# vardel_generate_registrations(<kind> <parameter> <argument> <template> <out> <libs-var>)
# Writes <out> from <template> with @decls@ (one `void f(<parameter>);` per
# function declared for <kind>, WINDOW or REPORT) and @calls@ (one
# `f(<argument>);` each), and sets <libs-var> to the libraries that hold them.
function(vardel_generate_registrations kind parameter argument template out libs_var)
  get_property(libs GLOBAL PROPERTY VARDEL_${kind}_LIBS)
  get_property(funcs GLOBAL PROPERTY VARDEL_${kind}_FUNCS)
  set(decls "")
  set(calls "")
  foreach(fn ${funcs})
    string(APPEND decls "void ${fn}(${parameter});\n")
    string(APPEND calls "    ${fn}(${argument});\n")
  endforeach()
  configure_file(${template} ${out} @ONLY)
  set(${libs_var} ${libs} PARENT_SCOPE)
endfunction()
