// SPDX-License-Identifier: MIT
#include "TempFolder.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include <stdlib.h>

namespace fs = std::filesystem;

// Gives tests a private folder made by mkdtemp and helpers that write and read whole files as raw
// bytes. The constructor and both helpers throw on failure, while the destructor hands its file
// system calls an error code, so that they report errors without throwing.
TTempFolder::TTempFolder()
{
    std::string pattern = (fs::temp_directory_path() / "korvalis-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder");
    FPath = pattern;
}

TTempFolder::~TTempFolder()
{
    // Tests take write permission away; give it back so that everything can go.
    std::error_code ec;
    // The iterator enters a folder on increment, after the body has given the owner access to it,
    // so a closed folder can still be listed.
    for (auto it = fs::recursive_directory_iterator(FPath, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::permissions(FPath, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(FPath, ec);
}

void PutFile(const std::string& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

std::string GetFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
