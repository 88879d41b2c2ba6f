// SPDX-License-Identifier: MIT
#include "SocketFile.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// Makes the socket file by binding a Unix stream socket and closing it without listening.
void MakeSocket(const std::string& Path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(Path.size(), sizeof address.sun_path);
    // copy adds no terminator; the zeroed address supplies it.
    Path.copy(address.sun_path, sizeof address.sun_path - 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    EXPECT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    close(fd);
}
