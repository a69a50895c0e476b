/*
 * Checks that LoginName() gives the password-database name of the effective user and that a false
 * USER variable does not change it.
 */
#include "platform/rtl/LoginName.h"

#include <pwd.h>
#include <unistd.h>

#include <gtest/gtest.h>

TEST(LoginName, IsTheAccountOfTheProcess) {
    const passwd *entry = getpwuid(geteuid());
    if (!entry)
        GTEST_SKIP() << "this account has no password entry";
    EXPECT_EQ(LoginName(), QString::fromLocal8Bit(entry->pw_name));
}

TEST(LoginName, DoesNotDependOnTheEnvironmentWhileTheAccountIsKnown) {
    if (!getpwuid(geteuid()))
        GTEST_SKIP() << "this account has no password entry";
    // Set and unset are told apart so that a USER that was missing is removed again, not left
    // behind empty.
    const bool hadUser = qEnvironmentVariableIsSet("USER");
    const QByteArray saved = qgetenv("USER");
    qputenv("USER", "somebody-else");
    const QString name = LoginName();
    if (hadUser)
        qputenv("USER", saved);
    else
        qunsetenv("USER");
    EXPECT_NE(name, QStringLiteral("somebody-else"));
    EXPECT_FALSE(name.isEmpty());
}
