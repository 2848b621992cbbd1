# libFuzzer targets (clang only): the saved-game load and the headless
# driver's events file, both run against a real game under ASan and UBSan.
#   cmake -S . -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DVEK_FUZZ=ON -DVEK_TESTS=OFF
#   fuzz/run.sh build/fuzz load 300
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "VEK_FUZZ needs clang (-DCMAKE_CXX_COMPILER=clang++)")
endif()

# -O1 whatever the build type: libFuzzer wants many runs a second.
set(VEK_FUZZ_FLAGS -O1 -g -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
  -fno-omit-frame-pointer)
foreach(t ${VEK_GAME_LIBRARIES} vekorath_headless_platform)
  target_compile_options(${t} PRIVATE ${VEK_FUZZ_FLAGS})
endforeach()
# Comparison tracing guides the fuzzer through the checks of the file and
# the events; in the tick, the drawing and the checker, which compare values
# by the million each run, it only slows every run down.
file(GLOB VEK_FUZZ_NO_CMP CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/sim/*.cpp ${CMAKE_SOURCE_DIR}/render/*.cpp ${CMAKE_SOURCE_DIR}/platform/*.cpp
  ${CMAKE_SOURCE_DIR}/resources/*.cpp ${CMAKE_SOURCE_DIR}/media/*.cpp ${CMAKE_SOURCE_DIR}/state/*.cpp
  ${CMAKE_SOURCE_DIR}/app/*.cpp ${CMAKE_SOURCE_DIR}/tests/support/invariants.cpp)
set_source_files_properties(${VEK_FUZZ_NO_CMP} PROPERTIES COMPILE_OPTIONS -fno-sanitize-coverage=trace-cmp)
# Everything that links the instrumented libraries (all of them link the
# canvas) needs the sanitizer runtimes.
target_link_options(vekorath_canvas INTERFACE -fsanitize=address,undefined)

foreach(name load_saved_game events)
  add_executable(fuzz_${name}
    ${CMAKE_SOURCE_DIR}/fuzz/${name}_fuzz.cpp
    ${CMAKE_SOURCE_DIR}/fuzz/fuzz_game.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/invariants.cpp
    ${CMAKE_SOURCE_DIR}/tools/headless/virtual_time.cpp)
  target_compile_options(fuzz_${name} PRIVATE ${VEK_FUZZ_FLAGS})
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_include_directories(fuzz_${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(fuzz_${name} PRIVATE vekorath_headless_platform)
  target_compile_definitions(fuzz_${name} PRIVATE VEK_BUILD_DIR="${CMAKE_BINARY_DIR}")
  add_dependencies(fuzz_${name} vekorath-audio vekorath-help)
endforeach()
