/* SPDX-License-Identifier: MIT */
/* A second file of the same program that includes the same header. */
#include "network.h"

int net_compute_elsewhere(const double in[], double out[]);

int net_compute_elsewhere(const double in[], double out[])
{
    return net_compute(in, out);
}
