# Shared build helpers. Every module is a static library made of the sources
# in its folders, so helpers can add files without touching the build.

set(ZESTREL_WARNINGS -Wall -Wextra -Wno-unused-parameter)

# zestrel_module(NAME DIRS dir... [DEPS target...] [PUBLIC_DEPS target...])
function(zestrel_module name)
  cmake_parse_arguments(M "" "" "DIRS;DEPS;PUBLIC_DEPS;EXCLUDE" ${ARGN})
  set(srcs)
  foreach(d IN LISTS M_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
         ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.cpp)
    list(APPEND srcs ${found})
  endforeach()
  foreach(x IN LISTS M_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${x}")
  endforeach()
  if(NOT srcs)
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${stub} "// empty module\n")
    set(srcs ${stub})
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${ZESTREL_WARNINGS})
  target_link_libraries(${name} PUBLIC ${M_PUBLIC_DEPS} PRIVATE ${M_DEPS})
endfunction()

# zestrel_tests(NAME DIRS dir... DEPS target...): one GoogleTest binary per module.
function(zestrel_tests name)
  cmake_parse_arguments(T "" "" "DIRS;DEPS" ${ARGN})
  set(srcs)
  foreach(d IN LISTS T_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.cpp)
    list(APPEND srcs ${found})
  endforeach()
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_compile_options(${name} PRIVATE ${ZESTREL_WARNINGS})
  target_link_libraries(${name} PRIVATE ${T_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    ZESTREL_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    ZESTREL_BINARY_DIR="${PROJECT_BINARY_DIR}"
    ZESTREL_ASSETS_DIR="${PROJECT_SOURCE_DIR}/assets")
  # The sanitizer build uses SDL's dummy video: the GL drivers behind the offscreen
  # one are unloaded before the leak check and cannot be told apart from our code.
  if(ZESTREL_SANITIZE)
    set(video dummy)
  else()
    set(video offscreen)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=${video};SDL_AUDIODRIVER=dummy")
endfunction()
