# orvane_library(NAME SOURCES ... HEADERS ...): a static library whose headers its users include as
# "folder/header.h". Each library publishes only its own headers, from a folder of links of its own
# in the build tree, so a target sees the headers of what it links and nothing else: an include
# across the layers that the links do not allow fails the build.
function(orvane_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;HEADERS")
  add_library(${name} STATIC ${arg_SOURCES} ${arg_HEADERS})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(root ${CMAKE_BINARY_DIR}/headers/${name})
  file(MAKE_DIRECTORY ${root}/${folder})
  foreach(header IN LISTS arg_HEADERS)
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${header} ${root}/${folder}/${header} SYMBOLIC)
  endforeach()
  target_include_directories(${name} PUBLIC ${root})
endfunction()

# The helpers the tests share, included as "tests/folder/helper.h".
function(orvane_test_headers)
  set(root ${CMAKE_BINARY_DIR}/headers/orvane_test_headers)
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/tests ${root}/tests SYMBOLIC)
  add_library(orvane_test_headers INTERFACE)
  target_include_directories(orvane_test_headers INTERFACE ${root})
endfunction()

# orvane_x_server_test(NAME SCRIPT [SANITIZED] [ARGS ...]): a test script of this folder that runs the
# real strip on X servers of its own, as `bash SCRIPT path/to/orvane ARGS...`. Its waits are bounded
# only by two-minute guards against a hang, hence the time limit; 77 means it cannot run here.
# SANITIZED keeps it in the sanitizer pass.
function(orvane_x_server_test name script)
  cmake_parse_arguments(PARSE_ARGV 2 arg "SANITIZED" "" "ARGS")
  add_test(NAME ${name} COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/${script} $<TARGET_FILE:orvane> ${arg_ARGS})
  set(labels xvfb)
  if(NOT arg_SANITIZED)
    list(APPEND labels no-sanitize)
  endif()
  set_tests_properties(${name} PROPERTIES LABELS "${labels}" TIMEOUT 600 SKIP_RETURN_CODE 77)
endfunction()
