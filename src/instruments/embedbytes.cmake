# Turns a file into a C++ source that defines `std::string_view <FUNCTION>()`
# returning the file's bytes unchanged, so the logic library carries them
# without a Qt resource. Run with -DINPUT=... -DOUTPUT=... -DHEADER=...
# -DFUNCTION=... (cmake -P).
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" hexLength)
math(EXPR byteCount "${hexLength} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
# Sixteen bytes to a line keeps the generated file readable. CMake's regular
# expressions have no {n} repetition, so the pattern is spelt out.
set(sixteen "")
foreach(i RANGE 1 16)
    string(APPEND sixteen "0x[0-9a-f][0-9a-f],")
endforeach()
string(REGEX REPLACE "(${sixteen})" "\\1\n    " bytes "${bytes}")
get_filename_component(inputName "${INPUT}" NAME)
file(WRITE "${OUTPUT}.tmp"
"// Generated from ${inputName} at build time; do not edit.
#include \"${HEADER}\"

namespace zembrak {

namespace {
const unsigned char kBytes[${byteCount}] = {
    ${bytes}
};
} // namespace

std::string_view ${FUNCTION}()
{
    return {reinterpret_cast<const char*>(kBytes), sizeof kBytes};
}

} // namespace zembrak
")
# Only touch the output when it changed, so an unchanged file rebuilds nothing.
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
