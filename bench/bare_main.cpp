// The calculator's yardstick: a C++ program linked like tavro_k9_calc that only reads its
// input file and writes one line, so the two differ by the calculator's own work alone.
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 2) return 2;
    std::ifstream in(argv[1], std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::cout << text.size() << " bytes read\n";
    return in.bad() ? 1 : 0;
}
