// SPDX-License-Identifier: GPL-3.0-or-later
// korvalis: the wizard's work from the command line.
#include "Commands.h"

#include <iostream>
#include <unistd.h>

int main(int argc, char* argv[])
{
    return RunCommandLine(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr,
                          ::isatty(STDOUT_FILENO) == 1);
}
