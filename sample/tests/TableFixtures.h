// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Table files for the tests: dBase N/F tables written by shapelib, dBase
// tables of the binary types built byte by byte, Paradox tables written by
// pxlib. Names are given as the bytes the table stores (code page 1251 or 866).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// shapelib: Type is 'C', 'N' or 'F'; a cell is the text to store, or nothing
// for shapelib's null value.
struct TShapelibField {
    std::string Name;
    char Type;
    int Width;
    int Decimals;
};
using TShapelibRecord = std::vector<std::optional<std::string>>;
std::string WriteShapelibDbf(const std::string& FileName, const std::string& CodePage,
                             const std::vector<TShapelibField>& Fields, const std::vector<TShapelibRecord>& Records,
                             const std::vector<int>& Deleted = {});

// Byte-built dBase tables. The layout (descriptor size, Visual FoxPro's
// backlink) follows the version byte; Records hold the field bytes after the
// delete flag, which Live gives.
struct TDbfField {
    std::string Name;
    char Type;
    int Length;
    unsigned char Flags = 0;
};
struct TDbfRecord {
    std::string Bytes;
    bool Live = true;
};
std::string DbfBytes(unsigned char Version, unsigned char LanguageDriver, const std::vector<TDbfField>& Fields,
                     const std::vector<TDbfRecord>& Records);

// Value encodings of the binary dBase types.
std::string Int32LE(std::int32_t v);
std::string Int64LE(std::int64_t v);
std::string DoubleLE(double v);
std::string Int32Flipped(std::int32_t v);          // dBase 7 I and +
std::string DoubleFlipped(double v);               // dBase 7 O
std::string Text(const std::string& s, int Width); // right-aligned in blanks

// pxlib: Type is a pxf... code; a cell is the value's text (numbers as the
// engine writes them, BCD as pxlib takes it), or nothing for a missing value.
struct TParadoxField {
    std::string Name;
    int Type;
    int Length;
    int Decimals = 0;
};
using TParadoxRecord = std::vector<std::optional<std::string>>;
std::string WriteParadox(const std::string& FileName, const std::vector<TParadoxField>& Fields,
                         const std::vector<TParadoxRecord>& Records, int CodePage = 1251);
