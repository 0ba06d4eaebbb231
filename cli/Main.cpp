// veltrano-cli: Veltrano without a window (cli/Commands.h).
#include <iostream>
#include <string>
#include <vector>

#include "cli/Commands.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const int code = cli::RunCli(args, std::cout, std::cerr);
    std::cout.flush();
    return code;
}
