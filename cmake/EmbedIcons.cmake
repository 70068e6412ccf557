# Run as a script (cmake -P) at build time: writes OUTPUT, a C++ header that
# holds the project's PNG icons, the files given in ICONS (separated by |), as byte
# arrays, with a table of them, so that the program carries its own icon
# wherever it runs from.
string(REPLACE "|" ";" ICONS "${ICONS}")
set(arrays "")
set(table "")
set(index 0)
foreach(png IN LISTS ICONS)
  file(READ "${png}" bytes HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
  cmake_path(GET png PARENT_PATH folder)
  cmake_path(GET folder FILENAME size)
  string(APPEND arrays "// ${size}\nconst unsigned char kIcon${index}[] = {\n    ${bytes}\n};\n")
  string(APPEND table "    {kIcon${index}, sizeof kIcon${index}},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE "${OUTPUT}.new" "\
// Made by cmake/EmbedIcons.cmake from data/icons: do not edit.
#include <cstddef>

namespace program_icon {

${arrays}
struct Png {
    const unsigned char* data;
    std::size_t size;
};

const Png kPngs[] = {
${table}};

}  // namespace program_icon
")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
