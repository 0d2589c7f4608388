// Build-time helper: turns a file into a C++ source holding its bytes as a constant array, so that
// fonts and design tokens travel inside the executable (the compiler has no #embed yet).
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: embed <input> <output.cpp> <symbol>\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "embed: cannot read %s\n", argv[1]);
    return 1;
  }
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
  std::string out = "#include <cstddef>\n";
  out += "extern const unsigned char ";
  out += argv[3];
  out += "[];\nextern const std::size_t ";
  out += argv[3];
  out += "_size;\nalignas(16) const unsigned char ";
  out += argv[3];
  out += "[] = {";
  char buf[8];
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i % 24 == 0) out += "\n";
    std::snprintf(buf, sizeof buf, "%u,", static_cast<unsigned>(bytes[i]));
    out += buf;
  }
  // A trailing zero keeps text resources usable as C strings; the size excludes it.
  out += "0};\nconst std::size_t ";
  out += argv[3];
  out += "_size = " + std::to_string(bytes.size()) + ";\n";
  std::ofstream o(argv[2], std::ios::binary);
  o << out;
  return o ? 0 : 1;
}
