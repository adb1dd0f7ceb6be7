// The DAV's photos: the folders' lists whatever their case, and the download from the image
// service against a local server that wants the store's bearer token.
#include "sales/forms/fotosdav.h"

#include "tests/support/recordingdialogs.h"
#include "tests/support/servidorhttplocal.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(FotosDav, DownloadsOnceWithTheTokenAndRefusesHostileNames)
{
    RecordingDialogs dialogs;
    QTemporaryDir ged;
    ServidorHttpLocal servidor;
    ASSERT_FALSE(servidor.url().isEmpty());
    servidor.exigeCabecalho("Authorization: Bearer segredo-da-loja");
    servidor.responde(200, "JPEGBYTES", "image/jpeg");
    FotosDav fotos({ged.path(), servidor.url(), [] { return u"segredo-da-loja"_s; }});

    ASSERT_TRUE(fotos.baixa(u"12"_s, u"chave/1 & 2"_s, u"entrega-12-1.jpg"_s)) << dialogs.lastMessage().toStdString();
    EXPECT_TRUE(dialogs.lastMessage().startsWith(u"Imagem baixada com sucesso em: "_s));
    QFile baixado(ged.filePath(u"Entregas/entrega-12-1.jpg"_s));
    ASSERT_TRUE(baixado.open(QIODevice::ReadOnly));
    EXPECT_EQ(baixado.readAll(), QByteArray("JPEGBYTES"));
    EXPECT_EQ(servidor.pedidos().value(0), u"/v1-vexa/getimagensentregas?ent_numero=12&img_url=chave%2F1%20%26%202"_s);
    EXPECT_EQ(fotos.fotosEntrega(u"12"_s), QStringList{u"ENTREGA-12-1.JPG"_s});

    // A second download is refused, naming the file.
    EXPECT_FALSE(fotos.baixa(u"12"_s, u"k"_s, u"entrega-12-1.jpg"_s));
    EXPECT_EQ(dialogs.lastMessage(),
              u"A imagem já foi baixada: "_s + QDir::toNativeSeparators(ged.filePath(u"Entregas/entrega-12-1.jpg"_s)));

    // A wrong token or a server error leaves no file.
    FotosDav semToken({ged.path(), servidor.url(), [] { return u"outro"_s; }});
    EXPECT_FALSE(semToken.baixa(u"12"_s, u"k"_s, u"entrega-12-2.jpg"_s));
    EXPECT_TRUE(dialogs.lastMessage().startsWith(u"Erro ao baixar a imagem: "_s));
    servidor.responde(500, "erro");
    EXPECT_FALSE(fotos.baixa(u"12"_s, u"k"_s, u"entrega-12-3.jpg"_s));
    EXPECT_EQ(QDir(ged.filePath(u"Entregas"_s)).entryList(QDir::Files), QStringList{u"entrega-12-1.jpg"_s});

    // Names from the database with a path in them never leave the folder.
    const int pedidos = servidor.pedidos().size();
    for (const QString& nome : {u"../fora.jpg"_s, u"a/b.jpg"_s, u"a\\b.jpg"_s, u""_s, u".."_s}) {
        EXPECT_FALSE(fotos.baixa(u"12"_s, u"k"_s, nome)) << nome.toStdString();
        EXPECT_TRUE(dialogs.lastMessage().startsWith(u"Nome de imagem inválido"_s));
    }
    EXPECT_EQ(servidor.pedidos().size(), pedidos);
    EXPECT_FALSE(QFile::exists(ged.filePath(u"fora.jpg"_s)));
}

TEST(FotosDav, TheSalePhotosAreFoundWhateverTheCaseOfTheFolder)
{
    QTemporaryDir ged;
    ASSERT_TRUE(QDir(ged.path()).mkpath(u"VENDAS"_s));
    for (const char* nome : {"55-a.jpg", "55-doc.pdf", "550-b.jpg", "56-c.jpg"}) {
        QFile f(ged.filePath(u"VENDAS/"_s + QLatin1String(nome)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    FotosDav fotos({ged.path(), {}, {}});
    EXPECT_EQ(fotos.fotosVenda(55), (QStringList{u"55-A.JPG"_s, u"55-DOC.PDF"_s}));
    EXPECT_TRUE(FotosDav({QString(), {}, {}}).fotosVenda(55).isEmpty());
}
