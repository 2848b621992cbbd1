# The Python module for agents, built for Debian's interpreter with pybind11:
# build/<dir>/python/vekorath/ holds the extension and the package's files,
# so PYTHONPATH=build/<dir>/python imports it. The module links the same
# libraries as the headless driver; static libraries go into a shared object,
# so they are built position-independent.
set(Python_EXECUTABLE /usr/bin/python3 CACHE FILEPATH "the interpreter the module is built for")
set(PYBIND11_FINDPYTHON ON)
find_package(Python COMPONENTS Interpreter Development.Module REQUIRED)
find_package(pybind11 CONFIG REQUIRED)

set_property(TARGET ${VEK_GAME_LIBRARIES} vekorath_builtin_art vekorath_headless_platform
  vekorath_headless_game PROPERTY POSITION_INDEPENDENT_CODE ON)
file(GLOB PYTHON_MODULE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/python/src/*.cpp)
pybind11_add_module(_vekorath ${PYTHON_MODULE_SOURCES})
target_include_directories(_vekorath PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(_vekorath PRIVATE vekorath_headless_game)
set_target_properties(_vekorath PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/python/vekorath)
# The game's files beside the build: the sounds, music and help the module reads.
add_dependencies(_vekorath vekorath-headless)

file(GLOB PYTHON_PACKAGE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/python/vekorath/*.py)
foreach(f ${PYTHON_PACKAGE_FILES})
  get_filename_component(n ${f} NAME)
  configure_file(${f} ${CMAKE_BINARY_DIR}/python/vekorath/${n} COPYONLY)
endforeach()

if(VEK_TESTS)
  # The package's tests, with the sanitizers' runtime in the interpreter when
  # the module is built with them (CPython itself leaks by design).
  set(PYTEST_ENV PYTHONPATH=${CMAKE_BINARY_DIR}/python VEK_BUILD_DIR=${CMAKE_BINARY_DIR} PYTHONDONTWRITEBYTECODE=1)
  if(VEK_SANITIZE)
    # libstdc++ too: without it in the interpreter from the start, the
    # runtime finds no __cxa_throw to intercept and aborts at the first throw.
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libasan.so
      OUTPUT_VARIABLE VEK_ASAN_RUNTIME OUTPUT_STRIP_TRAILING_WHITESPACE)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++.so
      OUTPUT_VARIABLE VEK_CXX_RUNTIME OUTPUT_STRIP_TRAILING_WHITESPACE)
    list(APPEND PYTEST_ENV "LD_PRELOAD=${VEK_ASAN_RUNTIME} ${VEK_CXX_RUNTIME}"
      ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:halt_on_error=1)
  endif()
  add_test(NAME python.pytest
    COMMAND ${CMAKE_COMMAND} -E env ${PYTEST_ENV} /usr/bin/python3 -m pytest -q -p no:cacheprovider
      ${CMAKE_SOURCE_DIR}/python/tests
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(python.pytest PROPERTIES TIMEOUT 900)
endif()

if(VEK_BENCH)
  # The allocations per step of the C++ part (bench/agents.sh).
  list(FILTER PYTHON_MODULE_SOURCES EXCLUDE REGEX ".*/module\\.cpp$")
  add_executable(vekorath-agent-allocations ${CMAKE_SOURCE_DIR}/bench/agents/allocations.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/counting_allocator.cpp ${PYTHON_MODULE_SOURCES})
  target_include_directories(vekorath-agent-allocations PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(vekorath-agent-allocations PRIVATE vekorath_headless_game)
endif()
