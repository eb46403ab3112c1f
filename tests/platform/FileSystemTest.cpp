#include "platform/FileSystem.h"
#include "support/TempDir.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using kvtest::TempDir;

TEST(FileSystem, FindsNamesThatDifferOnlyInCaseAndWindowsSeparators) {
    TempDir dir;
    dir.write("kvn/TCR134a.kvn", "x");
    const QString root = QString::fromStdString(dir.str());
    EXPECT_EQ(FileSystem::findInFolder(root, QStringLiteral("Kvn\\tcr134A.KVN")),
              root + QStringLiteral("/kvn/TCR134a.kvn"));
    EXPECT_EQ(FileSystem::findInFolder(root, QStringLiteral("kvn/missing")), QString());
    EXPECT_EQ(FileSystem::resolveInFolder(root, QStringLiteral("KVN/New.kvn")),
              root + QStringLiteral("/kvn/New.kvn"));
}

TEST(FileSystem, NamesThatLeaveTheFolderAreTreatedAsMissing) {
    TempDir dir;
    dir.write("inner/a.jpg", "x");
    dir.write("secret.txt", "x");
    const QString inner = QString::fromStdString(dir.str()) + QStringLiteral("/inner");
    for (const char* name :
         {"../secret.txt", "..\\secret.txt", "/etc/passwd", "C:\\x", "a/../../secret.txt"}) {
        EXPECT_FALSE(FileSystem::staysInside(QString::fromLatin1(name))) << name;
        EXPECT_EQ(FileSystem::findInFolder(inner, QString::fromLatin1(name)), QString()) << name;
        EXPECT_EQ(FileSystem::resolveInFolder(inner, QString::fromLatin1(name)), QString()) << name;
    }
    EXPECT_FALSE(FileSystem::findInFolder(inner, QStringLiteral("A.JPG")).isEmpty());
}

TEST(FileSystem, ReadOnlyIsTheOwnerWriteBitEvenForRoot) {
    TempDir dir;
    const QString file = QString::fromStdString(dir.write("f.ini", "x").string());
    EXPECT_FALSE(FileSystem::isReadOnly(file));
    ASSERT_TRUE(FileSystem::setReadOnly(file, true));
    EXPECT_TRUE(FileSystem::isReadOnly(file));
    ASSERT_TRUE(FileSystem::setReadOnly(file, false));
    EXPECT_FALSE(FileSystem::isReadOnly(file));
}
