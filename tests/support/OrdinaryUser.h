#pragma once
// Run as root, the rights of an ordinary user ("nobody") for as long as it lives, so that permissions
// count: the real and the effective ids change (access checks and opens alike), the saved ids keep root
// to take it back. Any other user stays who it is.

#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

class OrdinaryUser {
public:
    OrdinaryUser() {
        if (::geteuid() != 0) return;
        const passwd* pw = ::getpwnam("nobody");
        const uid_t uid = pw ? pw->pw_uid : 65534;
        const gid_t gid = pw ? pw->pw_gid : 65534;
        group_ = ::setresgid(gid, gid, 0) == 0;
        user_ = group_ && ::setresuid(uid, uid, 0) == 0;
        EXPECT_TRUE(user_) << "cannot run as nobody: " << std::strerror(errno);
    }
    ~OrdinaryUser() {
        if (user_) { EXPECT_EQ(::setresuid(0, 0, 0), 0); }
        if (group_) { EXPECT_EQ(::setresgid(0, 0, 0), 0); }
    }
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

private:
    bool group_ = false, user_ = false;
};
