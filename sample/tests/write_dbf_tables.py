#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes dBase tables with Python's dbf module (Debian's python3-dbf), an
independent writer, into the folder named by the first argument, for the
reader's tests: dBase III, Clipper and Visual FoxPro, with numeric, integer,
currency, double and nullable fields, with and without null values."""
import os
import sys
import warnings

warnings.simplefilter("ignore")
import dbf  # noqa: E402

folder = sys.argv[1]


def write(name, dbf_type, fields, records):
    table = dbf.Table(os.path.join(folder, name), fields, dbf_type=dbf_type, codepage="cp1251")
    table.open(dbf.READ_WRITE)
    for record in records:
        table.append(record)
    table.close()


write("db3.dbf", "db3", "NAME C(10); COUNT N(5,0); MASS N(10,3); RATE F(12,4)",
      [("a", 7, 12.5, -0.25), ("b", -3, 0, 1000000), ("c", 99999, -0.001, 1e-4)])
write("db3null.dbf", "db3", "COUNT N(5,0); MASS N(10,3)", [(1, 2.5), (2, None)])
write("clipper.dbf", "clp", "NOTE C(300); X N(12,2); Y N(3,0)",
      [("long " * 60, 1234567.89, -12), ("", -0.5, 0)])
write("vfp.dbf", "vfp", "NAME C(4); CNT I; PRICE Y; W B; N N(8,3); F F(10,2)",
      [("x", 7, 12.5, -0.5, 3.25, 1.5), ("y", -2147483647, -0.0001, 1e300, -1, 0)])
write("vfpnullable.dbf", "vfp", "CNT I null; PRICE Y null; W B null; N N(8,3) null",
      [(1, 2.5, 0.125, 4), (-1, 1234.5678, -1e-300, -4.5)])
# The module writes a null of a binary field as 0 and leaves the null flags
# clear; a null number it writes as blanks.
write("vfpnull.dbf", "vfp", "CNT I null; N N(6,2) null", [(1, 2.5), (2, None)])
