#include <iostream>

#include "tests/architecture/layer_rules.h"

// floors-check <source root> <table>: lists the includes the table forbids.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: floors-check <source root> <floors table>\n";
        return 2;
    }
    return runFloorCheck(argv[1], argv[2], std::cout, std::cerr);
}
