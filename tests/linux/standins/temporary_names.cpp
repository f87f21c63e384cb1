// Prints the new files' names that two saves of the file named on the command line would take in
// one run, for the test that two running programs never take the same name.
#include <cstdio>

#include "state/temporary_name.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    for (int i = 0; i < 2; i++) std::printf("%s\n", temporaryname(argv[1]).c_str());
    return 0;
}
