# Turns a file into a C++ source that returns its bytes, unchanged, from mp::page_bytes().
# Runs as a script (cmake -P) so that every generator and cross build can use it without
# building a host tool first.
#   cmake -DINPUT=<file> -DOUTPUT=<generated .cpp> -P embed_bytes.cmake
if(NOT INPUT OR NOT OUTPUT)
  message(FATAL_ERROR "embed_bytes.cmake needs -DINPUT=... and -DOUTPUT=...")
endif()

file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")

if(size EQUAL 0)
  set(body "0")  # a C++ array cannot be empty; the span below still has length 0
else()
  # Sixteen bytes a line keeps compilers and editors comfortable with a large array.
  string(REGEX REPLACE "(................................)" "\\1\n" hex "${hex}")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," body "${hex}")
endif()

file(WRITE "${OUTPUT}.tmp" "// Generated from ${INPUT} by embed_bytes.cmake. Do not edit.
#include \"page.h\"

namespace mp {
namespace {
const unsigned char bytes[] = {
${body}
};
}  // namespace

std::span<const unsigned char> page_bytes() { return {bytes, ${size}u}; }

}  // namespace mp
")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
