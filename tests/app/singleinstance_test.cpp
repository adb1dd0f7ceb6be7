#include "app/singleinstance.h"

#include "tests/support/printers.h"

#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(SingleInstance, FirstProgramTakesTheLockAndFindsNoOther)
{
    QTemporaryDir dir;
    SingleInstance primeira(QStringLiteral("Vururidavo"), dir.path());
    EXPECT_FALSE(primeira.outraInstanciaAtiva());
    EXPECT_FALSE(primeira.outraInstanciaAtiva());  // asking again is no other program
    EXPECT_TRUE(QFile::exists(primeira.lockFileName()));
}

TEST(SingleInstance, SecondProgramFindsTheFirstUntilItEnds)
{
    QTemporaryDir dir;
    auto primeira = std::make_unique<SingleInstance>(QStringLiteral("Vururidavo"), dir.path());
    ASSERT_FALSE(primeira->outraInstanciaAtiva());
    SingleInstance segunda(QStringLiteral("Vururidavo"), dir.path());
    EXPECT_TRUE(segunda.outraInstanciaAtiva());
    primeira.reset();
    EXPECT_FALSE(segunda.outraInstanciaAtiva());
}

TEST(SingleInstance, OtherNamesDoNotCount)
{
    QTemporaryDir dir;
    SingleInstance primeira(QStringLiteral("Vururidavo"), dir.path());
    ASSERT_FALSE(primeira.outraInstanciaAtiva());
    SingleInstance outra(QStringLiteral("Vururidavo2"), dir.path());
    EXPECT_FALSE(outra.outraInstanciaAtiva());
}

TEST(SingleInstance, LockLeftByAProgramThatDiedIsTaken)
{
    QTemporaryDir dir;
    const QString name = dir.path() + QStringLiteral("/Vururidavo.lock");
    QByteArray content;
    {
        QLockFile lock(name);
        ASSERT_TRUE(lock.tryLock(0));
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        content = file.readAll();
        lock.unlock();
    }
    QProcess gone;
    gone.start(QStringLiteral("true"), {});
    ASSERT_TRUE(gone.waitForStarted());
    const QByteArray deadPid = QByteArray::number(gone.processId());
    ASSERT_TRUE(gone.waitForFinished());
    content.replace(0, content.indexOf('\n'), deadPid);
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();

    SingleInstance nova(QStringLiteral("Vururidavo"), dir.path());
    EXPECT_FALSE(nova.outraInstanciaAtiva());
}
