/* SPDX-License-Identifier: MIT */
/* Runs a header written by korvalis export (as "network.h", with the name
   "net") on records read from standard input: an int count, then net_INPUTS
   doubles per record. Writes for each record the code that net_compute
   returns and the net_OUTPUTS doubles of out[], which start as the record's
   number so that an out[] left unchanged shows. Binary both ways, so that no
   number conversion stands between the test and the header. Every other
   record goes through the copy of the header in second.c. */
#include "network.h"

#include <stdio.h>

int net_compute_elsewhere(const double in[], double out[]);

int main(void)
{
    double in[net_INPUTS > 0 ? net_INPUTS : 1];
    double out[net_OUTPUTS > 0 ? net_OUTPUTS : 1];
    int count = 0;
    int record;
    if (fread(&count, sizeof count, 1, stdin) != 1)
        return 2;
    for (record = 0; record < count; ++record) {
        int code;
        int k;
        if (fread(in, sizeof in[0], net_INPUTS, stdin) != net_INPUTS)
            return 2;
        for (k = 0; k < net_OUTPUTS; ++k)
            out[k] = record;
        code = record % 2 ? net_compute_elsewhere(in, out) : net_compute(in, out);
        if (fwrite(&code, sizeof code, 1, stdout) != 1 || fwrite(out, sizeof out[0], net_OUTPUTS, stdout) != net_OUTPUTS)
            return 2;
    }
    return 0;
}
