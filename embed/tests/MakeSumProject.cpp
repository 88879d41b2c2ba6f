// SPDX-License-Identifier: MIT
// Writes the trained sum project into the file named by its argument and
// prints what the network makes of 1 + 2, in the shortest number form.
#include "Conversions.h"
#include "KorvalisNet.h"
#include "SumProject.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: make_sum_project FILE.krv\n";
        return 2;
    }
    try {
        WriteSumProject(argv[1]);
        TKorvalisNetwork net;
        net.LoadFromFile(argv[1]);
        net.SetInputByName("s1", 1);
        net.SetInputByName("s2", 2);
        net.Compute();
        std::cout << "1 + 2 = " << FloatToStr(net.GetOutputByName("res")) << '\n';
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
    return 0;
}
